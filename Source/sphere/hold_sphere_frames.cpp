// The rotation frames a hold gives what it holds: by phase, carried at rest, dropped
// and thrown; and the fuse a throw lights.
#include <cstddef>
#include <iterator>

#include "chara/status.h"
#include "chara/weapon_states.h"
#include "sphere/hold_sphere_rules.h"
#include "stage/stage.h"

namespace {
// Chooses objectFrame, the rotation frame of whatever is held, mainly by its charaType.
// HoldPhaseFrame looks it up from holdType when SyncHold changes the phase, and HoldCarryFrame
// then overrides it on each carried step from the holder's situation. HoldDropDraw and
// HoldThrowDraw mostly draw a random frame for the release. Several branches write nothing on
// purpose of the lookup, so the frame of the earlier phase stays in view.
struct Frame {
  short holdType;
  unsigned char rotation;
};
// Blades: holdType 3 and 20 turn to 21 while the holder performs technique 154 (254).
constexpr Frame kSwordFrames[] = {
    {2, 13},   {3, 14},   {20, 13},  {4, 19},   {21, 21},  {22, 21},  {23, 21},  {24, 9},   {25, 10},  {26, 19},
    {27, 11},  {28, 12},  {46, 14},  {47, 13},  {48, 20},  {49, 19},  {50, 23},  {51, 15},  {56, 14},  {57, 13},
    {58, 19},  {63, 18},  {77, 13},  {78, 19},  {79, 15},  {111, 19}, {112, 18}, {113, 15}, {114, 14}, {115, 21},
    {133, 22}, {158, 19}, {159, 23}, {187, 19}, {188, 20}, {189, 1},  {190, 13}, {191, 19},
};
// Each entry has the same rotation as its twin in kSwordFrames except 159, which is 18 here and 23
// there. The holdTypes listed only for the sword leave a spear's frame unchanged.
constexpr Frame kSpearFrames[] = {
    {3, 14},   {20, 13},  {4, 19},   {21, 21},  {22, 21},  {23, 21},  {56, 14},  {57, 13},
    {58, 19},  {63, 18},  {111, 19}, {112, 18}, {113, 15}, {114, 14}, {115, 21}, {158, 19},
    {159, 18}, {187, 19}, {188, 20}, {189, 1},  {190, 13}, {191, 19},
};
// The chain has its own frame numbers, so rotations cannot be copied over from the blade tables.
// HoldTypes 64 to 70, 72 and 84 to 86 occur in this table alone.
constexpr Frame kChainFrames[] = {
    {3, 5},    {20, 6},   {4, 7},   {21, 8},   {22, 6},  {23, 7},   {56, 5},  {57, 6},   {58, 7},  {63, 6},   {64, 12},
    {65, 13},  {66, 15},  {67, 15}, {68, 15},  {69, 16}, {70, 17},  {72, 14}, {84, 9},   {85, 17}, {86, 6},   {111, 20},
    {112, 19}, {113, 18}, {114, 5}, {115, 13}, {158, 7}, {159, 23}, {187, 6}, {188, 18}, {189, 6}, {190, 20}, {191, 7},
};
constexpr Frame kFireworkFrames[] = {{3, 4}, {20, 5}, {4, 6}};

// N is deduced from the array, so a table can grow without a count to update. A holdType that is
// not listed leaves objectFrame alone; if one were listed twice, the later entry would win.
template <std::size_t N>
void pick(Status& held, const Frame (&table)[N]) {
  for (const Frame& f : table) {
    if (f.holdType == held.holdType) held.objectFrame = f.rotation;
  }
}

// The technique is tested before the table, since both tables also list 3 and 20. A sword at
// holdType 3 shows 14 normally and 21 during the technique. Pointer and length let two tables of
// different size share this code.
void bladeFrame(Status& held, const Status& taker, const Frame* table, std::size_t n) {
  if ((held.holdType == 3 || held.holdType == 20) && taker.attackType == AttackTechniqueBase + 154) {
    held.objectFrame = 21;
    return;
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (table[i].holdType == held.holdType) held.objectFrame = table[i].rotation;
  }
}
}  // namespace

// SyncHold writes holdType before this call, so the lookup sees the new phase.
void HoldPhaseFrame(Status& held, const Status& taker) {
  short k = held.holdType;
  switch (held.charaType) {
    case CharaTypeHuman: held.objectFrame = k == 53 || k == 54 ? 1 : 0; return;
    case WeaponDoorPlank: return;
    case WeaponBucket: held.objectFrame = k == TakeWearBucket ? 2 : 0; return;
    case WeaponStump:
      // Holds outside these two groups keep the stump's frame.
      if (k == 3 || k == 20 || k == 4) held.objectFrame = 4;
      if (k == 57 || k == 58 || (k >= 157 && k <= 159)) held.objectFrame = 0;
      return;
    case WeaponLongSword: bladeFrame(held, taker, kSwordFrames, std::size(kSwordFrames)); return;
    case WeaponBambooSpear: bladeFrame(held, taker, kSpearFrames, std::size(kSpearFrames)); return;
    case WeaponIronDart: held.objectFrame = k == 42 ? 1 : 0; return;
    case WeaponChainWeight: pick(held, kChainFrames); return;
    case WeaponBomb:
    case WeaponFirework:
      // Taking up a bomb or firework clears the stumpFlag that a drop may have set. In other
      // phases the bomb keeps its frame and only the firework has a table.
      if (k == TakeCarry) {
        held.objectFrame = 0;
        held.stumpFlag = false;
      } else if (held.charaType == WeaponFirework) {
        pick(held, kFireworkFrames);
      }
      return;
    default: held.objectFrame = 0; return;
  }
}

// Carried at rest: the first of hit (front, behind), stunned, landing and taking up.
void HoldCarryFrame(Status& held, const Status& taker) {
  // The order decides when situations overlap: a holder stunned while landing gets column 2, so a
  // blade shows 18, not the landing frame 20. Landing and taking up cannot overlap, because
  // HolderLanding requires AttackNone.
  int column = HolderHit(taker)           ? (HolderHitFront(taker) ? 0 : 1)
               : HolderStunnedOr23(taker) ? 2
               : HolderLanding(taker)     ? 3
               : HolderTakingUp(taker)    ? 4
                                          : 5;
  static constexpr unsigned char kBlade[6] = {13, 20, 18, 20, 19, 13};
  // Same columns as kBlade: a chain shows 11 when its holder is hit from the front, 9 on landing
  // and 8 at rest.
  static constexpr unsigned char kChain[6] = {11, 10, 10, 9, 22, 8};
  switch (held.charaType) {
    case WeaponStump: held.objectFrame = 4; return;
    case WeaponLongSword:
    case WeaponBambooSpear: held.objectFrame = kBlade[column]; return;
    case WeaponChainWeight: held.objectFrame = kChain[column]; return;
    default: held.objectFrame = 0; return;
  }
}

// Planks and darts are handled here because HoldThrowDraw would leave their frame unchanged on
// this path. The plankZero argument passed below therefore has no effect on a drop.
void HoldDropDraw(Status& held) {
  switch (held.charaType) {
    case WeaponDoorPlank:
    case WeaponIronDart: held.objectFrame = 0; return;
    case WeaponFirework:
      held.stumpFlag = true;
      HoldRandomFrame(held, 4);
      return;
    default: HoldThrowDraw(held, false); return;
  }
}

// The second argument to HoldRandomFrame is the number of frames to draw from: 8 for blades, 5 for
// the chain, 4 for the rest. A firework gets its stumpFlag on a drop but not here, and a dart
// keeps its frame.
void HoldThrowDraw(Status& held, bool plankZero) {
  switch (held.charaType) {
    case WeaponDoorPlank:
      if (plankZero) held.objectFrame = 0;
      return;
    case WeaponBucket:
    case WeaponRock: HoldRandomFrame(held, 4); return;
    case WeaponStump:
    case WeaponBomb:
      held.stumpFlag = true;
      HoldRandomFrame(held, 4);
      return;
    case WeaponFirework: HoldRandomFrame(held, 4); return;
    case WeaponLongSword:
    case WeaponBambooSpear: HoldRandomFrame(held, 8); return;
    case WeaponChainWeight: HoldRandomFrame(held, 5); return;
    default: return;
  }
}

// Draws nothing at random: the flag depends on the held kind, the zero frame on the caller alone.
void HoldSpin(Status& held, bool zeroFrame) {
  if (held.charaType == WeaponStump || held.charaType == WeaponBomb) held.stumpFlag = true;
  if (zeroFrame) held.objectFrame = 0;
}

void HoldLightFirework(Status& held, const Status& taker) {
  if (held.charaType != WeaponFirework || taker.skillFireFighter) return;
  // The timer is set only while the fuse is unlit, so throwing a burning firework again does not
  // restart it. The test must come before the flag is set. TryTake refuses a lit one once
  // regenTimer reaches 0.
  if (!held.fuseLit()) held.regenTimer = 224;
  held.fuseLit() = true;
}
