// The special effects of the story (CScreenStage::effects, one state each) and the three
// states an effect or a technique of the fighters' tables can be in.
#pragma once

enum ToggleState : unsigned char { ToggleNone = 0, ToggleOff = 1, ToggleOn = 2 };

enum EffectSlot : int {
  EffectMapCursor = 0,
  EffectEnemyStatus = 1,
  EffectTwoComs = 2,
  EffectThreeComs = 3,
  EffectFamilyRevival = 4,
  EffectSettingsPlus = 5,
  EffectTacticsPlus = 6,
  EffectLimitRelease = 7,
  EffectStatusDown = 8,
  EffectAllotUp = 9,
  EffectSlotCount = 18,
};
