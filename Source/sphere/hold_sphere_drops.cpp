// The phases and drops of a hold: what SyncHold does for the take values that carry,
// set down, let go or drop what is held.
#include <cstdlib>

#include "chara/chara_sound.h"
#include "chara/real_convert.h"
#include "chara/status.h"
#include "chara/weapon_states.h"
#include "engine/audio.h"
#include "sphere/hold_sphere.h"
#include "sphere/hold_sphere_rules.h"
#include "stage/stage.h"

namespace {
// Applies the effect of the taker's take value t on the held owner o. SyncHold calls HoldPhaseRow
// last, when holdType and takeType already agree; true ends the step, false passes the pair on to
// HoldThrowRow. Carrying rows leave the links standing, while releasing rows set reaction, motion
// or down count and cut them. A cut clears zone.taker, so SyncHold then returns early until a new
// take links the zone again.
bool isFighter(const Status& o) { return o.charaType < 2; }
void addDown(Status& o, int n) { o.downCount = ClampShort(static_cast<long long>(o.downCount) + n); }
// Swaps facing 0 and 1: |0 - 1| = 1 and |1 - 1| = 0.
void turnAbout(Status& o) { o.facing = static_cast<short>(std::abs(o.facing - 1)); }

// Let go (take value 0): dropped beside the taker's front, unless out or bursting.
void letGo(HoldSphere& zone, Status& o, Status& t) {
  // The guard covers only the reaction; a body or object it skips is still placed, drawn and cut
  // loose below.
  if (!HoldDefeatedFighter(o) && !o.objectMark) {
    o.hitType = isFighter(o) ? HitPopUp : WeaponTumble;
    o.actionStart = true;
  }
  o.keepDown = false;
  HoldDropDraw(o);
  addDown(o, -30);
  o.actionPhase = 0;
  o.throwerStats[StatThrow] = o.throwerStats[StatSpeed] = o.throwerStats[StatSpring] = o.throwerStats[StatDefence] = 0;
  // Bodies span x to x + 2 * footWidth, so facing 0 lines up the left edges and facing 1 the right
  // ones. With t.x 100 and half widths 20 and 15, x becomes 110 and both end at 140.
  o.x = t.facing == 0 ? t.x : t.x + 2 * t.footWidth - 2 * o.footWidth;
  HoldCutAll(zone, t, o);
}

// Rows 92, 98, 138 and 173: a fighter gets its reaction, an object tumbles; a defeated
// fighter keeps its reaction, hold value, flight and facing.
void throwOff(HoldSphere& zone, Status& o, Status& t, short row) {
  bool out = HoldDefeatedFighter(o);
  if (isFighter(o)) {
    if (row == 92) o.hitDirection = static_cast<short>(std::abs(o.facing - 1));
    // Row 98 reads the facing before the turn and row 173 after it. From facing 0, both end at
    // facing 1, but hitDirection is 0 for row 98 and 1 for row 173.
    if (row == 98) o.hitDirection = o.facing;
    if (!out && (row == 98 || row == 173)) turnAbout(o);
    if (row == 173) o.hitDirection = o.facing;
    if (row == 138) o.keepDown = false;
    if (!out) {
      o.hitType = row == 92 ? HitStrong : row == 98 ? HitKnockedOff : row == 138 ? HitDown : HitNeckDropped;
      o.holdType = TakeNone;
      if (row != 138) o.actionStart = true;
    }
  } else {
    o.hitType = WeaponTumble;
    o.actionStart = true;
  }
  if (row != 173) HoldDropDraw(o);
  if (row != 173) addDown(o, row == 98 ? 30 : -120);
  HoldCutAll(zone, t, o);
}

void shoulderRide(HoldSphere& zone, Status& o, Status& t) {
  // Tested before movestate is overwritten below, or the rider's own jump would be lost and the
  // ride would not end.
  if (o.movestate == MoveJump || o.movestate == MoveRunJump || o.hitType != 0) {
    t.takeType = TakeNone;
    o.holdType = TakeNone;
    HoldCutAll(zone, t, o);
    o.downCount = 0;
    return;
  }
  o.movestate = MoveStand;
  // Refilled on each riding step, so the count cannot run out during the ride.
  o.downCount = 30;
}

void jumpOff(HoldSphere& zone, Status& o, Status& t) {
  o.holdType = TakeNone;
  // A weaponThrow of 40 gives a push of 5 + 2 = 7; a spring of 300 gives a rise of 5 + 8 = 13.
  double push = 5 + 0.05 * t.weaponThrow;
  o.moveX = t.facing == 0 ? -push : push;
  o.moveZ = o.spring / 60.0 + 8;
  // Unlike HoldCutAll, this leaves the rider's holdStatus and the taker's gravity as they are.
  HoldCut(zone, t, o);
  o.movestate = MoveJump;
  o.downCount = 0;
  o.keepDown = false;
  CharaPlaySound(o, SoundJump);
}
}  // namespace

bool HoldPhaseRow(HoldSphere& zone, Status& o, Status& t) {
  switch (t.takeType) {
    case TakeNone: letGo(zone, o, t); return true;
    case TakeCarry:
      t.carryType = o.charaType;
      // HoldPhaseFrame runs only when the phase changes, so the carried frame is renewed here to
      // follow the holder's situation.
      HoldCarryFrame(o, t);
      if (o.hitType != HitCarried && !o.objectMark) o.hitType = HitCarried;
      return true;
    case 3:
      t.carryType = o.charaType;
      if (o.charaType == WeaponStump) o.objectFrame = 4;
      return true;
    case 34:
      t.takeType = TakeNone;
      o.holdType = TakeNone;
      o.hitType = isFighter(o) ? HitPopUp : WeaponSetDown;
      o.actionStart = true;
      if (o.charaType == WeaponBucket) HoldRandomFrame(o, 4);
      addDown(o, -30);
      HoldCutAll(zone, t, o);
      return true;
    case TakeShoulderRide: shoulderRide(zone, o, t); return true;
    case 37: jumpOff(zone, o, t); return true;
    case 38:
      t.carryType = o.charaType;
      o.keepDown = false;
      return true;
    case HoldLimp:
      o.holdType = TakeNone;
      if (!o.objectMark) o.hitType = HitDown;
      addDown(o, -120);
      o.moveX = o.moveY = o.moveZ = 0;
      HoldCutAll(zone, t, o);
      return true;
    case 92:
    case 98:
    case 138:
    case TakeNeckDropRelease: throwOff(zone, o, t, t.takeType); return true;
    case TakeYawaraHold:
      // Only a step that finds the count at exactly 1 releases the body; the others still return
      // true, which keeps the throw rows out.
      if (o.downCount != 1) return true;
      o.hitType = HitDazed;
      o.count = 72;
      t.takeType = TakeNone;
      o.holdType = TakeNone;
      HoldCutAll(zone, t, o);
      o.keepDown = false;
      o.downCount = 0;
      return true;
    case 148: {
      // Fuller gauges shorten the count: spirit 100, life 200 and spiritMax 200 give (432 - 200) /
      // 3 = 77. Empty gauges give 144.
      int v = (432 - (o.spirit + o.life / 4 + o.spiritMax / 4)) / 3;
      o.downCount = ClampShort(v > 432 ? 0 : v);
      return true;
    }
    case 152:
    case 177:
      o.holdType = TakeNone;
      // Row 152 stops the sideways and depth motion, row 177 keeps it; both take over the taker's
      // vertical speed.
      if (t.takeType == 152) o.moveX = o.moveY = 0;
      o.moveZ = t.moveZ;
      t.carryType = 0;
      HoldCutAll(zone, t, o);
      return true;
    case 167: o.hitType = HitDown; return true;
    default: return false;
  }
}
