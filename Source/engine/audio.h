// The audio devices made at start-up (DirectMusic performance and loader, DirectSound
// with its primary buffer and 3D listener) and the effect-sound table.
#pragma once

#include "platform/dmusic.h"
#include "platform/dsound.h"

class EffectSound;

// Indices of g_effectSounds. Slot 24 has no sound.
enum EffectSoundSlot {
  SoundPunch = 0,
  SoundKick,
  SoundHit1,
  SoundHit2,
  SoundHit3,
  SoundGuard,
  SoundWeapon01,
  SoundWeapon02,
  SoundWeapon03,
  SoundCatch0,
  SoundDown0,
  SoundWeapon04,
  SoundWeapon05,
  SoundWeapon06,
  SoundWeapon07,
  SoundJump,
  SoundWeapon08,
  SoundWeapon09,
  SoundWeapon10,
  SoundWeapon11,
  SoundWeapon12,
  SoundWater,
  SoundStart,
  SoundSelect,
  SoundSpecial00 = 25,
  SoundSpecial01,
  SoundHit4,
  SoundSpecial02,
  SoundSpecial03,
  SoundSpecial04,
  SoundSpecial05,
  SoundSpecial06,
  SoundRemove,
  SoundOut,
  SoundSpecial07,
  SoundCoin0,
  SoundCoin1,
  SoundUp,
  SoundTransfer,
  SoundWeapon13,
  SoundSpecial08,
  SoundSpecial09,
  SoundSpecial10,
  SoundHit5,
  SoundSpecial11,
  SoundBet,
  SoundSpecial12,
  SoundSpecial13,
  SoundDown1,
  SoundSpecial14,
  SoundSpecial15,
  SoundSpecial16,
  SoundSpecial17,
  SoundSpecial18,
  SoundSpecial19,
  SoundHit6,
  SoundExplosion,
  SoundSpecial20,
  SoundSpecial21,
  SoundSpecial22,
  SoundSpecial23,
  SoundSpecial24,
  SoundSpecial25,
  SoundHit7,
  SoundGong,
  SoundCatch1,
  SoundHit8,
  SoundLauncher,
  SoundTrap0,
  SoundHit9,
  SoundCount,
  SoundTimeout,
  SoundSpecial26,
  SoundWeapon14,
  SoundWeapon15,
  SoundSpecial27,
  SoundWeapon16,
};
constexpr int EffectSoundSlots = 78;
static_assert(SoundWeapon16 == 77);

// File of each slot ("Sounds/punch.wav" ...); null for slot 24.
extern const char* const g_effectSoundFiles[EffectSoundSlots];

extern IDirectMusicPerformance8* g_pPerformance;
extern IDirectMusicAudioPath* g_pAudioPath;
extern IDirectMusicLoader8* g_pLoader;
extern IDirectSound8* g_pDirectSound;
extern IDirectSound3DListener* g_pListener;
extern EffectSound* g_effectSounds[EffectSoundSlots];

// The game position where plain effect sounds are placed in 3D.
extern double g_listenerX;
extern double g_listenerY;
extern double g_listenerZ;

// 3D sound (from the start-up settings): effect sounds get 3D buffers.
extern bool g_sound3D;

enum class AudioSetUpResult { Ok, Quit };

// Start-up step: COM, DirectMusic (performance, audio path, master volume, loader at
// the current directory), DirectSound at priority level with its primary buffer and
// listener (origin, facing +z, +y up, rolloff 0.2, Doppler 10), then the 77 effect
// sounds. Quit means WinMain returns 0: the current directory could not be read
// (silently) or a DirectSound step failed (its message box has been shown).
AudioSetUpResult SetUpAudio(HWND window);

// The Direct3D window's close: stops and closes down the performance and releases the
// three DirectMusic objects (each only when it exists), setting them to null.
void CloseDirectMusic();

// Program exit: the effect sounds, the listener, DirectSound, and DirectMusic if still
// there. Safe to call when the set-up failed part way, and twice.
void ReleaseAudio();

// Message box of a start-up failure (no owner, caption "Error", OK only).
void ShowAudioError(const char* text);
