// The reactions a fighter plays on its feet: flinch, stagger, stun, stumble, the get-up
// rolls, the daze and the crumple.
#include "chara/human.h"
#include "chara/human_action.h"
#include "chara/human_reaction.h"
#include "chara/status.h"

namespace {
constexpr int kStunFrames = 40;

bool airborne(const Status& s) { return s.movestate == MoveJump || s.movestate == MoveRunJump; }

void flinch(Status& s) {
  s.movestate = MoveStand;
  ReactionReduceTake(s);
  if (s.count == 0) s.hitType = 0;
}

// Hits that wore the endurance below half its full value turn the stagger into a stun.
void stagger(Human& h) {
  Status& s = *h.status;
  ReactionReduceTake(s);
  int half = (s.spirit + s.life / 4 + s.spiritMax / 4) / 2;
  if (half > s.stunThreshold) {
    ReactionEnsureFinishSphere(h);
    if (s.count == 0) {
      s.stunThreshold = 0;
      s.hitType = HitStun;
      s.count = kStunFrames;
      s.stunRecovery = kStunFrames;
      if (!s.skillSticky) {
        s.takeType = TakeNone;
        s.takeStatus = nullptr;
        s.carryType = 0;
      }
    }
  } else if (s.count == 0) {
    s.hitType = 0;
  }
  s.movestate = MoveStand;
}

// Stunned: finishable in front and open to a grab; a stun caught in the air ends lying.
void stun(Human& h) {
  Status& s = *h.status;
  ReactionEnsureFinishSphere(h);
  ReactionEnsureHoldSphere(h);
  if (s.skillSticky && s.takeType != TakeNone && s.takeType != TakeCartPush && s.takeType != 32)
    s.takeType = TakeHolding;
  if (!ReactionOnGround(s)) return;
  if (airborne(s)) {
    ReactionDeleteHoldSphere(h);
    h.StartReaction(HitDown);
  } else if (s.count <= 0) {
    ReactionDeleteHoldSphere(h);
    s.hitType = 0;
  }
  s.movestate = MoveStand;
}

void daze(Human& h) {
  Status& s = *h.status;
  s.holdType = TakeNone;
  s.movestate = MoveStand;
  s.holdStatus = nullptr;
  if (s.count != 0) return;
  s.hitType = 0;
  h.SetMoveState(MoveStand);
}
}  // namespace

bool ReactionStandFrame(Human& h) {
  Status& s = *h.status;
  switch (s.hitType) {
    case HitLight: flinch(s); return true;
    case HitStagger: stagger(h); return true;
    case HitStun: stun(h); return true;
    case HitStumble:
    case HitCrumple:
      if (s.count == 0) h.StartReaction(HitDown);
      return true;
    case HitRollForward:
    case HitRollBack:
    case HitRollNear:
    case HitRollFar:
      if (s.count != 0) return true;
      s.hitType = 0;
      h.SetMoveState(MoveLand);
      return true;
    case HitDazed: daze(h); return true;
    default: return false;
  }
}

bool ReactionFrameI(Human& h) {
  if (!h.status) return false;
  return ReactionStandFrame(h) || ReactionDownFrame(h) || ReactionFlightFrame(h);
}
