// The speeds of a thrown object: the ordinary throw with its run-up, and the two straight
// shots. T, S and J are the thrower's weaponThrow, speed and spring.
#include "chara/status.h"
#include "chara/weapon_physics.h"
#include "chara/weapon_rules.h"
#include "chara/weapon_states.h"
#include "stage/stage.h"

namespace {

// A speed of the form T / div + add (integer division, as the thrower's stats are).
struct Speed {
  int div;
  int add;
  // Integer division drops the remainder, so the stat counts in whole steps of `div`: with {20, 5}
  // a T of 59 gives 2 + 5 = 7 and a T of 60 gives 8.
  int Of(int t) const { return t / div + add; }
};

// The launch speeds hold for the first frame only, the others for the frames after it. Both are
// given for facing 0, and the callers mirror them.
struct ThrowRow {
  short kind;
  Speed thrown, thrownLaunch;
  Speed straight, straightLaunch;  // 53 and 58
  Speed fast, fastLaunch;          // 77
};

// The plank's launch add is negative: a T of 100 gives 100 / 20 - 7 = -2, so for that frame it
// moves against its facing.
constexpr ThrowRow kRows[] = {
    {WeaponDoorPlank, {20, 7}, {20, -7}, {15, 9}, {15, -7}, {5, 18}, {15, -7}},
    {WeaponBucket, {20, 5}, {20, 15}, {15, 7}, {15, 15}, {5, 18}, {15, 15}},
    {WeaponStump, {20, 5}, {20, 15}, {15, 7}, {15, 15}, {5, 18}, {15, 15}},
    {WeaponRock, {20, 5}, {20, 15}, {15, 7}, {15, 15}, {5, 18}, {15, 15}},
    {WeaponCart, {20, 5}, {20, 15}, {15, 7}, {15, 15}, {5, 18}, {15, 15}},
    {WeaponPebble, {15, 10}, {20, 35}, {10, 12}, {15, 35}, {5, 18}, {15, 35}},
    {WeaponLongSword, {15, 10}, {20, 25}, {10, 12}, {15, 25}, {5, 18}, {15, 25}},
    {WeaponBambooSpear, {15, 10}, {20, 40}, {10, 12}, {15, 40}, {5, 18}, {15, 40}},
    {WeaponIronDart, {15, 10}, {20, 25}, {10, 12}, {15, 25}, {5, 18}, {15, 25}},
    {WeaponChainWeight, {15, 10}, {20, 35}, {10, 12}, {15, 35}, {5, 18}, {15, 35}},
    {WeaponBomb, {45, 2}, {20, 17}, {40, 4}, {15, 17}, {10, 6}, {15, 35}},
    {WeaponFirework, {15, 10}, {20, 35}, {10, 12}, {15, 35}, {5, 18}, {15, 35}},
};

// Null for a kind without a row; both callers then return and leave the speeds as they were.
const ThrowRow* rowOf(short kind) {
  for (const ThrowRow& r : kRows) {
    if (r.kind == kind) return &r;
  }
  return nullptr;
}

// The height of the launch frame, by kind; the blades fly level afterwards.
void launchHeight(Status& s, bool sinkingBomb) {
  // WeaponKindForces has already set gravity to 0.5 in the same call, so kinds that don't assign
  // it here launch with that value.
  switch (s.charaType) {
    case WeaponPebble: s.moveZ = -24, s.gravity = -24; break;
    case WeaponLongSword:
    case WeaponIronDart: s.moveZ = s.charaType == WeaponLongSword ? -28 : -24, s.gravity = 0; break;
    case WeaponBambooSpear: s.moveZ = -32, s.gravity = 0; break;
    case WeaponChainWeight: s.moveZ = -44, s.gravity = 0; break;
    case WeaponBomb:
      // Only the 77 shot passes true: the bomb is lowered by 24 at once and gets the smaller lift.
      if (sinkingBomb)
        s.z -= 24, s.moveZ = 4;
      else
        s.moveZ = 12;
      break;
    case WeaponFirework: s.z -= 24, s.moveZ = 4; break;
    default: s.moveZ = 1; break;
  }
}

// Relies on the numbering of the kinds: one placed between the sword and the chain weight would
// fly level too.
bool fliesLevel(short kind) { return kind >= WeaponLongSword && kind <= WeaponChainWeight; }

// Each stat is divided on its own before adding: speed 60 and spring 90 give 2 + 2 = 4 in a
// running jump.
int runUp(const Status& s) {
  const int speed = s.throwerStats[StatSpeed] / 25;
  const int spring = s.throwerStats[StatSpring] / 40;
  switch (s.actionPhase) {
    case MoveRun: return speed;
    case MoveJump:
    case MoveLand: return spring;
    case MoveRunJump:
    case MoveRunLand: return spring + speed;
    default: return 0;
  }
}

}  // namespace

// Sets moveX outright on every call instead of building it up. A pebble thrown with T 100 at
// facing 1 launches at -(5 + 35) = -40, then flies at -(6 + 10) = -16, plus any run-up.
void WeaponThrownForces(Status& s, bool launch) {
  const ThrowRow* row = rowOf(s.charaType);
  if (!row) return;
  const int t = s.throwerStats[StatThrow];
  s.moveY = 0;
  if (launch) {
    s.moveX = WeaponMirrored(s, row->thrownLaunch.Of(t));
    launchHeight(s, false);
    return;
  }
  s.moveX = WeaponMirrored(s, row->thrown.Of(t) + runUp(s));
  // Needed in every later frame, because WeaponKindForces puts gravity back to 0.5 before each
  // call.
  if (fliesLevel(s.charaType)) s.moveZ = 0;
}

void WeaponStraightShotForces(Status& s, bool launch) {
  const ThrowRow* row = rowOf(s.charaType);
  if (!row) return;
  const bool fast = s.hitType == WeaponShot77;
  const int t = s.throwerStats[StatThrow];
  const bool grounded = WeaponHeight(s) <= 0.0001;
  // Tested before the ground cases, so a stump or bomb that starts on the ground still gets its
  // launch speed.
  if (launch) {
    s.moveX = WeaponMirrored(s, (fast ? row->fastLaunch : row->straightLaunch).Of(t));
    s.moveY = 0;
    launchHeight(s, fast);
    return;
  }
  // The stump rolls on and the bomb skids once they are down.
  if (!fast && grounded && s.charaType == WeaponStump) {
    s.moveY = 0;
    // The first frame after a bounce takes a fixed 7 in the current direction; friction starts
    // with the next one.
    if (s.objectBounced) {
      s.moveX = s.moveX > 0 ? 7 : s.moveX < 0 ? -7 : 0;
      s.objectBounced = false;
    } else {
      WeaponPlainFriction(s.moveX, 0.1, s.footing, s.pushX);
    }
    return;
  }
  if (!fast && grounded && s.charaType == WeaponBomb) {
    // Unlike the stump, the bomb keeps its own speed in the bounce frame.
    if (s.objectBounced)
      s.objectBounced = false;
    else
      WeaponPlainFriction(s.moveX, 0.01, s.footing, s.pushX);
    return;
  }
  // Fast shots get here even on the ground, so they hold the table speed there.
  s.moveX = WeaponMirrored(s, (fast ? row->fast : row->straight).Of(t));
  s.moveY = 0;
  if (fliesLevel(s.charaType)) s.moveZ = 0;
}
