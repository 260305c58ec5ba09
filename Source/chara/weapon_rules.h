// Small rules the state machine and the physics of a loose object share.
#pragma once

#include "chara/status.h"

// Height above its ground (the ground raised by a floating stage object).
inline double WeaponHeight(const Status& s) { return s.z - s.topographyZ - s.floatZ; }

// The object stops turning and shows its first frame.
inline void WeaponLoseSpin(Status& s) {
  s.stumpFlag = false;
  s.objectFrame = 0;
}

// The thrower's spin throws turn into their landing forms once the object comes down.
inline void WeaponLandTakeType(Status& s) {
  if (s.takeType == TakeWeaponCatch) s.takeType = 152;
  if (s.takeType == TakeSkewer) s.takeType = 177;
}

// A speed given for facing 0, turned for facing 1.
inline double WeaponMirrored(const Status& s, double vx) { return s.facing == 1 ? -vx : vx; }

// All three aim values 0: no aim.
inline bool WeaponNoAim(const Status& s) { return s.targetX == 0 && s.targetY == 0 && s.targetZ == 0; }

// An eight-frame flash, started only when none runs.
inline void WeaponFlash(Status& s) {
  if (s.objectCount == 0) s.objectCount = 8;
}

// The kinds that stop turning whenever they come to rest.
inline bool WeaponLosesSpinOnLanding(short kind) { return kind == 2 || kind == 11 || kind == 14; }

// One more rotation frame, back to 0 after `last`.
inline void WeaponStepRotation(Status& s, int last) {
  s.objectFrame = s.objectFrame >= last ? 0 : static_cast<unsigned char>(s.objectFrame + 1);
}

// The turn of a flying object at the end of a five-frame count, by its kind.
void WeaponKindTurn(Status& s);
