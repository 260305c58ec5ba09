// Effect sounds placed at a character.
#include "chara/chara_sound.h"

#include "chara/status.h"
#include "engine/audio.h"
#include "engine/effect_sound.h"

void CharaPlaySound(const Status& s, int slot) {
  // The range test comes before the lookup, so slot -1 or EffectSoundSlots yields null instead of
  // indexing the table.
  EffectSound* sound = slot >= 0 && slot < EffectSoundSlots ? g_effectSounds[slot] : nullptr;
  if (sound) sound->PlayAt(s.screenX + s.boxWidth, s.y, s.z, s.moveX, s.moveY, s.moveZ, false);
}
