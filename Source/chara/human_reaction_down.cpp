// The reactions of a fighter on the floor: lying, carried, run over, the get-up, and the
// defeat with its waiting and vanishing.
#include "chara/human.h"
#include "chara/human_reaction.h"
#include "chara/human_timeline.h"
#include "chara/status.h"
#include "engine/inputconvert.h"
#include "screen/game_state.h"
#include "sphere/hold_sphere.h"

namespace {
constexpr int kWaitCycle = 16;

void countDown(Status& s) {
  if (s.downCount > 0) --s.downCount;
}

// A body let go by its holder lies in front of the holder's hands.
void placeByHolder(Status& s) {
  const Status& holder = *s.holdStatus;
  s.x = holder.facing == 0 ? holder.x : holder.x + 2 * holder.footWidth - 2 * s.footWidth;
}

void lying(Human& h) {
  Status& s = *h.status;
  s.commandCode = AttackNone;
  countDown(s);
  if (ReactionLanded(s, true)) s.movestate = MoveStand;
  bool holderBusy = h.holdSphere && h.holdSphere->taker && s.holdStatus;
  if (!holderBusy) s.keepDown = false;
  if (ReactionSpent(s) && !s.invulnerable) {
    ReactionDefeat(h);
    return;
  }
  ReactionEnsureHoldSphere(h);
  if (s.downCount <= 0 && !s.keepDown) ReactionGetUp(h, true, true);
}

// Carried: lies in the holder's arms until the count runs out, then jumps free.
void carried(Human& h) {
  Status& s = *h.status;
  s.commandCode = AttackNone;
  countDown(s);
  Timeline::ClearAll(h);
  if (!s.holdStatus || (h.holdSphere && !h.holdSphere->taker)) s.hitType = HitDown;
  if (s.downCount > 0 || s.keepDown) return;
  s.downCount = 0;
  s.hitType = 0;
  s.holdType = TakeNone;
  if (s.holdStatus) {
    placeByHolder(s);
    s.holdStatus = nullptr;
  }
  if (!h.holdSphere) return;
  ReactionDeleteHoldSphere(h);
  h.SetMoveState(MoveJump);
  s.actionStart = true;
}

// Run over by a cart. An invulnerable fighter is not defeated here either.
void runOver(Human& h) {
  Status& s = *h.status;
  countDown(s);
  if (ReactionSpent(s) && !s.invulnerable) {
    ReactionDefeat(h);
    return;
  }
  ReactionEnsureHoldSphere(h);
  if (s.downCount <= 0 && !s.keepDown)
    ReactionGetUp(h, false, false);
  else if (s.count == 0)
    h.StartReaction(HitDown);
}

// An enemy leaves with its coins; anyone else is out, and outside a duel its party loses
// half its money once.
void defeated(Human& h) {
  Status& s = *h.status;
  if (s.count != 0) return;
  if (s.side < 0) {
    h.StartReaction(HitVanish);
    return;
  }
  if (s.defeated) return;
  s.defeated = true;
  if (g_duelActive) return;
  s.defeatNotice = true;
  if (s.purse) *s.purse /= 2;
}
}  // namespace

void ReactionDefeat(Human& h) {
  const Status& s = *h.status;
  h.StartReaction(s.named && s.side < 0 ? HitDefeatedWait : HitDefeated);
}

void ReactionGetUp(Human& h, bool placeNext, bool dazeRule) {
  Status& s = *h.status;
  ReactionDeleteHoldSphere(h);
  s.keepDown = false;
  s.downCount = 0;
  s.hitType = 0;
  s.holdType = TakeNone;
  if (placeNext && s.holdStatus) placeByHolder(s);
  s.holdStatus = nullptr;
  short x = h.inputconvert ? h.inputconvert->xHold : 0;
  short y = h.inputconvert ? h.inputconvert->yHold : 0;
  bool forward = s.facing == 0 ? x < 0 : x > 0;
  if (forward)
    h.StartReaction(HitRollForward);
  else if (x != 0)
    h.StartReaction(HitRollBack);
  else if (y > 0)
    h.StartReaction(HitRollNear);
  else if (y < 0)
    h.StartReaction(HitRollFar);
  else {
    h.SetMoveState(MoveLand);
    if (dazeRule && s.life * 4 < s.lifeMax) s.dazeOnLanding = true;
  }
}

bool ReactionDownFrame(Human& h) {
  Status& s = *h.status;
  switch (s.hitType) {
    case HitDown: lying(h); return true;
    case HitCarried: carried(h); return true;
    case HitRunOver: runOver(h); return true;
    case HitDefeated: defeated(h); return true;
    case HitDefeatedWait:
      if (s.count == 0) s.count = kWaitCycle;
      if (s.suspended) h.StartReaction(HitVanish);
      return true;
    case HitVanish:
      if (s.count == 0 && s.side < 0) s.removed = true;
      return true;
    default: return false;
  }
}
