// The links of a hold, the turning rule and the holder's situations.
#include <cstdlib>

#include "chara/real_convert.h"
#include "chara/status.h"
#include "screen/game_state.h"
#include "sphere/hold_sphere.h"
#include "sphere/hold_sphere_rules.h"

namespace {
// Keeps the pointers that tie zone, taker and owner together, and the facing between the two.
// HoldLink sets all three pointers, HoldCut clears the zone's and the taker's, and HoldCutAll the
// owner's as well. HoldTurn runs first in SyncHold, on the holdType of the previous step, and
// raises zone.reseat when it turns the held one. The Holder tests only read state, for frames and
// seats.
bool sameFacingKind(short kind, const Status& held, const Status& taker) {
  if (kind == TakeCartPush) return taker.movestate != MoveJump && taker.movestate != MoveRunJump;
  if (kind == 91 || kind == 105 || kind == 107 || kind == 172 || (kind >= 143 && kind <= 148)) return true;
  return kind == TakeCarry && held.charaType >= 2 && held.charaType <= 11 &&
         (taker.attackType == AttackCatch || taker.attackType == AttackCatchFlying);
}
}  // namespace

// Standing exactly on the ground is not airborne: z 20 over topographyZ 12 and floatZ 8 gives 0.
bool HoldAirborne(const Status& c) { return c.z - c.topographyZ - c.floatZ > 0; }

void HoldRandomFrame(Status& c, int frames) {
  // Limiting the roll to 0..32767 keeps the result below frames: 32767 * 8 / 32768 is 7.
  long long roll = c.objectRoll < 0 ? 0 : c.objectRoll > 32767 ? 32767 : c.objectRoll;
  c.objectFrame = static_cast<unsigned char>(roll * frames / 32768);
}

void HoldResetHops(Status& c) { c.comboStep = 0; }

bool HoldDefeatedFighter(const Status& c) {
  return c.charaType == CharaTypeHuman && (c.hitType == HitDefeated || c.hitType == HitDefeatedWait || c.defeated);
}

void HoldLink(HoldSphere& zone, Status& taker, Status& owner) {
  zone.taker = &taker;
  taker.takeStatus = &owner;
  owner.holdStatus = &taker;
}

void HoldDuelPoint(Status& taker) {
  if (!g_duelActive) return;
  taker.duelScore = ClampShort(static_cast<long long>(taker.duelScore) + 1);
  taker.duelScoreChange = 1;
  taker.duelScoreTimer = 32;
}

// The owner's holdStatus survives this cut.
void HoldCut(HoldSphere& zone, Status& taker, Status& owner) {
  taker.takeStatus = nullptr;
  zone.taker = nullptr;
  owner.inExitZone = false;
}

void HoldCutAll(HoldSphere& zone, Status& taker, Status& owner) {
  HoldCut(zone, taker, owner);
  owner.holdStatus = nullptr;
  taker.gravity = 0.5;
}

void HoldTurn(HoldSphere& zone, Status& held, const Status& taker, short kind) {
  bool same = sameFacingKind(kind, held, taker);
  // These kinds do not force the two face to face, so a shoulder rider keeps its own facing.
  if (!same && (kind == TakeShoulderRide || kind == 38 || kind == 151 || kind == 176)) return;
  // Returns when the facing already fits. With both at 0 and a face-to-face kind, false == true
  // fails and the held one turns to 1.
  if (same == (held.facing == taker.facing)) return;
  held.facing = static_cast<short>(std::abs(held.facing - 1));
  zone.reseat = true;
}

bool HolderLanding(const Status& t) {
  return (t.movestate == MoveLand || t.movestate == MoveRunLand) && t.attackType == AttackNone;
}
bool HolderHit(const Status& t) { return t.hitType == HitLight || t.hitType == HitStagger || t.hitType == HitPounded; }
bool HolderHitFront(const Status& t) { return t.facing == t.hitDirection; }
bool HolderStunnedOr23(const Status& t) { return t.hitType == HitStun || t.attackType == AttackTechniqueBase + 23; }
bool HolderTakingUp(const Status& t) { return t.attackType == AttackCatch || t.attackType == AttackCatchFlying; }
bool HolderInAir(const Status& t) { return t.movestate == MoveJump || t.movestate == MoveRunJump; }
