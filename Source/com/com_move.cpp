// Movement by tactic: the tactic of the frame becomes directions, taps and probes on the
// pad; then the think's timers are counted.
#include "com/com_move.h"

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/com_codes.h"
#include "engine/inputconvert.h"

namespace {

using namespace ComMove;

// Tactic 3 and anything unknown: hold toward the target, dx = 0 counting as right.
void holdToward(const Status& st, Inputconvert& pad, double dx) {
  if (dx >= 0 && st.facing == 0) pad.xHold = 1;
  if (dx < 0 && st.facing == 1) pad.xHold = -1;
}

// Backs away facing the target, stepping aside in depth when the tactic says so.
void retreat(COMAction& com, const Status& st, Inputconvert& pad, double dx) {
  const short side = dx >= 0 ? -1 : 1;
  pad.backXHold = side;
  if (st.movestate != MoveDepthWalk) pad.backXPush = side;
  if (com.retreatSide == 1) com.ProbeTargetZ(com.target, 1, com.jumpRise[0], com.jumpReach[0]);
  if (com.retreatSide == 2) com.ProbeTargetZ(com.target, 0, com.jumpRise[0], com.jumpReach[0]);
}

// Walks off the screen away from the target; gone with what it holds once off screen.
void leave(COMAction& com, Status& st, Inputconvert& pad, double dx) {
  if (com.backOff != 0) {
    BackOffSteps(com, st, pad);
  } else {
    const int side = dx >= 0 ? -1 : 1;
    RunTap(st, pad, side);
    com.ProbeTargetX(com.target, side > 0 ? 1 : 0, com.jumpRise[1], com.jumpReach[1]);
    if (!InAnyRun(st)) ReleaseButtons(pad);
  }
  if (!OffScreen(st)) return;
  st.removed = true;
  if (st.takeStatus != nullptr && st.takeStatus->charaType >= 2) st.takeStatus->removed = true;
}

short countDown(short timer, int base, COMAction& com, int spread) {
  if (timer <= 0) timer = static_cast<short>(base + com.Draw(spread));
  return static_cast<short>(timer - 1);
}

}  // namespace

void COMAction::MoveByTactic() {
  if (chara == nullptr || chara->status == nullptr || chara->inputconvert == nullptr) return;
  Status& st = *chara->status;
  Inputconvert& pad = *chara->inputconvert;
  // 0. The chosen object is kept only while fetching or carrying.
  if (tactic != ComTacticFetch && st.carryType == 0) objectTarget = nullptr;
  const bool hasTarget = target != nullptr && target->status != nullptr;
  const double dx = hasTarget ? target->status->x - st.x : 0.0;
  switch (tactic) {
    case ComTacticStand:
      TurnTap(st, pad, dx);
      StopTap(st, pad);
      break;
    case ComTacticApproach:
      if (hasTarget)
        Approach(*this, TargetGoal(st, target), runMode != 0);
      else
        StopTap(st, pad);
      break;
    case ComTacticRetreat: retreat(*this, st, pad, dx); break;
    case ComTacticFetch: MoveFetch(); break;
    case ComTacticLeave: leave(*this, st, pad, dx); break;
    case ComTacticCallWeapon: MoveCallWeapon(); break;
    default:
      holdToward(st, pad, dx);
      StopTap(st, pad);
      break;
  }
}

// The mood timer is the think's own (RunMoodTimer), counted right after these.
void COMAction::CountTimers() {
  tacticTimer = countDown(tacticTimer, 30, *this, 90);
  actionTimer = countDown(actionTimer, 10, *this, 20);
  if (intentTimer <= 0) intentTimer = 180 + Draw(240);
  --intentTimer;
  if (sideStepTimer > 0) --sideStepTimer;
  if (specialCooldown > 0) --specialCooldown;
  CountReplan(*this);
}
