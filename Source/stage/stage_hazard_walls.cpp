// The hazard walls: a body the last terrain move stopped at a wall of floor 27, 26 or 28
// is hurt; a runner or a flung body stopped at any wall bounces or crashes.
#include <cmath>

#include "chara/weapon_states.h"
#include "engine/audio.h"
#include "stage/stage.h"
#include "stage/stage_hazard_effects.h"

namespace StageHazard {

namespace {

// Exact comparison with no tolerance: a body even a fraction above its ground does not count as
// standing on it.
bool onGround(const Status* s) { return s->z - s->topographyZ - s->floatZ == 0; }

// Swaps 0 and 1 and suits only such two-way flags: 3 would give 2.
short flip(short v) { return static_cast<short>(std::abs(v - 1)); }

// The common end of the hurting walls.
void wallHurtEnd(Status* s) {
  s->movestate = MoveStand;
  s->attackConnected = s->attackLanded = s->actionFlagA = s->techniqueFlag = s->actionFlagB = 0;
  // Drops the links whose types wallHurtStart set to TakeNone, so neither outlives its type.
  s->takeStatus = s->holdStatus = nullptr;
  PlaySound(s, SoundDown0);
}

// The common start of the hurting walls.
void wallHurtStart(Status* s) {
  s->gravity = 0.5;
  s->takeType = TakeNone;
  s->holdType = TakeNone;
  s->reboundOn = 0;
  s->carryType = 0;
}

}  // namespace

// At most one branch acts, in order: floor 27 comes before 26 and 28, and any hurting wall before
// the run and flung cases.
void Walls(const Stage& st, Status* s, const WallCells& k) {
  const auto floorAt = [&](std::int32_t c) { return st.GroundFloorFor(c, k.r, s); };
  const auto tall = [&](std::int32_t c) { return 2.0 * st.GroundHeightFor(c, k.r, s) > s->moveZ; };
  const std::int32_t fR = floorAt(k.eR);
  const std::int32_t fL = floorAt(k.eL);
  const bool human = s->charaType == CharaTypeHuman;
  if ((fR == 27 && tall(k.eR)) || (fL == 27 && tall(k.eL))) {
    wallHurtStart(s);
    s->hitDirection = fR == 27 ? 1 : 0;
    s->moveZ = 0;
    if (human) {
      // Raised only on entering HitTumbling; the count and the damage roll below are repeated on
      // every call.
      if (s->hitType != HitTumbling) s->actionStart = 1;
      s->hitType = HitTumbling;
      s->attackType = AttackNone;
      s->count = 8;
      RollDamage(s, 7);
    } else {
      s->hitType = WeaponBatted;
      // Direction 1 means the wall is on the right, so -2 sends the object back left.
      s->moveX = s->hitDirection == 0 ? 2 : -2;
    }
    wallHurtEnd(s);
  } else if (((fR == 26 || fR == 28) && tall(k.eR)) || ((fL == 26 || fL == 28) && tall(k.eL))) {
    wallHurtStart(s);
    s->hitDirection = fR == 26 || fR == 28 ? 1 : 0;
    s->actionStart = 1;
    if (human) {
      // A 26 on either side wins; HitStrong is left for 28 with no 26 opposite.
      s->hitType = static_cast<short>(fR == 26 || fL == 26 ? HitFloorBounce : HitStrong);
      s->attackType = AttackNone;
      s->moveZ = 0;
      RollDamage(s, 5);
    } else {
      s->hitType = WeaponBatted;
      // Adds to the speed where floor 27 replaces it: 3 against a right wall becomes 2.5.
      s->moveX += s->hitDirection == 0 ? 0.5 : -0.5;
    }
    wallHurtEnd(s);
  } else if (s->movestate == MoveRun ||
             ((s->hitType == HitRolled || s->hitType == HitYawaraKicked || s->attackType == AttackTechniqueBase + 14 ||
               s->attackType == -(AttackTechniqueBase + 14) || s->attackType == AttackTechniqueBase + 17) &&
              onGround(s))) {
    s->reboundOn = 0;
    // Only the column on the facing side counts, so a floor 25 behind the body does not turn it.
    const bool springAhead =
        (s->facing == 1 && floorAt(k.nR) == 25 && tall(k.nR)) || (s->facing == 0 && floorAt(k.nL) == 25 && tall(k.nL));
    if (springAhead) {
      s->facing = flip(s->facing);
      s->hitDirection = flip(s->hitDirection);
      // The movestate is left alone, so a runner keeps running, now the other way.
      s->moveX = -s->moveX;
    } else {
      s->takeType = TakeNone;
      s->hitDirection = s->facing;
      s->carryType = 0;
      s->hitType = HitPopUp;
      s->attackType = AttackNone;
      s->count = 0;
      s->movestate = MoveStand;
      s->actionStart = 1;
      s->moveZ = 0;
    }
  } else {
    const short h = s->hitType;
    const bool flung = h == WeaponThrown || h == WeaponShot26 || h == WeaponShot53 || h == WeaponShot56 ||
                       h == WeaponShot58 || h == WeaponShot77 || h == WeaponShot78;
    // The charaType limit does not apply to WeaponShot73.
    if ((s->charaType >= 11 && flung) || h == WeaponShot73) {
      s->reboundOn = 0;
      s->hitType = WeaponTumble;
    }
  }
}

}  // namespace StageHazard
