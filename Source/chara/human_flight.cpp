// The reactions in which a fighter flies: knock-backs, hurled bodies, thrown bodies and the
// body rolled along as a weapon.
#include "chara/human.h"
#include "chara/human_action.h"
#include "chara/human_reaction.h"
#include "chara/human_timeline.h"
#include "chara/status.h"

namespace {
constexpr int kRollerCycle = 32;
constexpr int kRollerDamageCount = 33;  // the first frame after the release

// Knocked back: the reaction that follows on landing, 0 when the value is not one.
short knockBackEnd(short hitType) {
  switch (hitType) {
    case HitStrong:
    case HitBlownBack:
    case HitBlownUp: return HitStumble;
    case HitPopUp:
    case HitLaunchHigh:
    case HitBlownFar:
    case HitKnockedOff: return HitDown;
    default: return 0;
  }
}

// Thrown by a holder: the landing damage of the throw.
bool throwLanding(Human& h) {
  const Status& s = *h.status;
  const int* t = s.throwerStats;
  switch (s.hitType) {
    case HitThrown:
    case HitThrownFar:
    case HitThrownUp: ThrowLandingDamage(h, 2.0 * t[3] + 1, true, true, 0.4); return true;
    case HitSwungThrow: ThrowLandingDamage(h, 1.5 * t[2] + 1, true, true, 0.4); return true;
    case HitThrownBack: ThrowLandingDamage(h, 2.0 * t[3] + 1, true, false, 0.4); return true;
    default: return false;
  }
}

bool thrown(short hitType) {
  return hitType == HitThrown || hitType == HitThrownFar || hitType == HitThrownUp || hitType == HitSwungThrow ||
         hitType == HitThrownBack;
}

// Rolled along: strikes with a fresh body every 32 frames, gets up once on the floor.
void rolled(Human& h) {
  Status& s = *h.status;
  ReactionEnsureHoldSphere(h);
  if (s.count == kRollerDamageCount) ThrowLandingDamage(h, 3.5 * s.throwerStats[StatThrow] + 1, true, false, 0.3);
  bool floor = ReactionOnGround(s, true);
  if (floor) s.movestate = MoveStand;
  if (s.count == 0) {
    Timeline::ClearAll(h);
    s.count = kRollerCycle;
  }
  ReactionBodySpheres(h);
  s.downCount = ReactionShort(s.downCount - 1);
  if (s.actionStart || s.downCount > 0 || !floor) return;
  Timeline::ClearAll(h);
  if (ReactionSpent(s) && !s.invulnerable)
    ReactionDefeat(h);
  else
    ReactionGetUp(h, false, true);
}
}  // namespace

bool ReactionFlightFrame(Human& h) {
  Status& s = *h.status;
  short hitType = s.hitType;
  if (short end = knockBackEnd(hitType)) {
    if (hitType != HitKnockedOff) Timeline::ClearAll(h);
    if (ReactionLanded(s)) h.StartReaction(end);
    return true;
  }
  if (hitType == HitHurled || hitType == HitHurledHigh || hitType == HitHurledThrough) {
    ReactionBodySpheres(h);
    if (ReactionLanded(s)) h.StartReaction(HitDown);
    return true;
  }
  if (thrown(hitType)) {
    ReactionBodySpheres(h);
    if (!ReactionLanded(s)) return true;
    Timeline::ClearAll(h);
    throwLanding(h);
    h.StartReaction(HitDown);
    return true;
  }
  if (hitType != HitRolled) return false;
  rolled(h);
  return true;
}
