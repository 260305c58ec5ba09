// Voice lines and stage sounds: vectors of sound effects sized and filled by the
// screens and stages that use them (a null slot is not loaded).
#pragma once

#include <vector>

class EffectSound;

// Slot i is the voice of line i of the narrator, talk and event dialogue tables.
extern std::vector<EffectSound*> g_qelvornteiVoices;
extern std::vector<EffectSound*> g_talkVoices;
extern std::vector<EffectSound*> g_eventVoices;
// The sounds of the current stage's moving objects.
extern std::vector<EffectSound*> g_stageSounds;

// Program exit: deletes every sound still held by the three voice vectors (each entry
// once) and empties them. The stage sounds are left to the stages that own them (none
// is left once the screen's stages are gone). Call it before the DirectSound device is
// released.
void ReleaseVoiceSounds();

// Puts `sound` into `slot` (an entry of one of the four vectors). The sound the slot held
// before is deleted, and every other entry that held it too is set to null, so that it
// is freed exactly once.
void ReplaceVoiceSound(EffectSound*& slot, EffectSound* sound);
