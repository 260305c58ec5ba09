// Nothing to fight: facing a finished target, walking off the stage when leaving, or
// keeping up with one of the human players.
#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/com_codes.h"
#include "com/com_move.h"
#include "engine/inputconvert.h"

namespace {

using namespace ComMove;

bool finished(const Status& self, const Chara* target) {
  if (target == nullptr || target->status == nullptr) return false;
  const Status& t = *target->status;
  return t.hitType == HitDefeated || t.hitType == HitDefeatedWait || t.neutral || self.neutral;
}

// Away from the target along x; with no target, toward the nearer screen edge.
void walkAway(COMAction& com, const Status& st, Inputconvert& pad) {
  const bool hasTarget = com.target != nullptr && com.target->status != nullptr;
  const bool goLeft = hasTarget ? com.target->status->x >= st.x : st.screenX + st.boxWidth < 320;
  if (goLeft) {
    if (!(Running(st) && st.facing == 0)) pad.xPush = -1;
    com.ProbeTargetX(com.target, 0, com.jumpRise[1], com.jumpReach[1]);
  } else {
    if (!(Running(st) && st.facing == 1)) pad.xPush = 1;
    com.ProbeTargetX(com.target, 1, com.jumpRise[1], com.jumpReach[1]);
  }
}

void leave(COMAction& com, Status& st, Inputconvert& pad) {
  if (com.backOff != 0) {
    StopX(pad);
    StopTap(st, pad);
  }
  if (com.backOff != 0) {
    BackOffHold(com, pad);
  } else {
    walkAway(com, st, pad);
    if (!InAnyRun(st)) ReleaseButtons(pad);
  }
  if (OffScreen(st) || com.leaveTimer < 1) {
    st.removed = true;
    if (st.takeStatus != nullptr && st.takeStatus->charaType >= 2) st.takeStatus->removed = true;
  }
  --com.leaveTimer;
}

}  // namespace

void COMAction::NoFight() {
  if (chara == nullptr || chara->status == nullptr || chara->inputconvert == nullptr) return;
  Status& st = *chara->status;
  Inputconvert& pad = *chara->inputconvert;
  // 1. A finished target (or no fight for a bystander): face it and wait.
  if (finished(st, target)) {
    ComMove::TurnTap(st, pad, target->status->x - st.x);
    ComMove::StopTap(st, pad);
    return;
  }
  // 2. Leaving the stage.
  if (st.suspended) {
    leave(*this, st, pad);
    return;
  }
  // 3. Following a player.
  FollowPlayer();
}
