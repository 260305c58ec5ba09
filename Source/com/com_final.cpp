// The last word on the pad: detours run down, a planned jump is pressed and held, a side
// step is walked through the probes, the take and hold states, the escapes, and a push
// toward a hazard wall too high to jump is taken back.
#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/com_codes.h"
#include "com/com_final_steps.h"
#include "engine/inputconvert.h"
#include "stage/stage.h"

namespace {

bool airborne(const Status& st) { return st.movestate == MoveJump || st.movestate == MoveRunJump; }

void towardZero(short& v) {
  if (v > 0)
    --v;
  else if (v < 0)
    ++v;
}

void holdJump(Inputconvert& pad, short held) { pad.punchHold = pad.kickHold = held; }

void pressJump(Inputconvert& pad) {
  pad.punchPush = pad.kickPush = 1;
  holdJump(pad, 1);
}

void runJumpPlan(COMAction& com, const Status& st, Inputconvert& pad) {
  const int plan = com.jumpPlan;
  if (plan < ComJumpHop || plan > ComJumpFull) return;
  const bool air = airborne(st);
  if (com.jumpStarted && st.z == st.topographyZ) {
    com.jumpPlan = ComJumpNone;
    com.jumpStarted = false;
  }
  // てんぐすきる: a second jump as soon as the first stops rising.
  const bool secondJump = plan != ComJumpHop && st.skillTengu && !st.airJumpUsed && st.moveZ <= 0;
  if ((!com.jumpStarted && !air) || secondJump) {
    pressJump(pad);
    com.jumpStarted = true;
    if (plan == ComJumpHeld) com.jumpHoldTimer = 8;
  }
  const bool flying = com.jumpStarted && air;
  if (plan == ComJumpHop && flying) holdJump(pad, 0);
  if (plan == ComJumpFull && flying) holdJump(pad, 1);
  if (plan == ComJumpHeld) {
    if (flying) holdJump(pad, com.jumpHoldTimer >= 1 ? 1 : 0);
    --com.jumpHoldTimer;
  }
}

// One side step along x (toward larger x when `right`), pressed as the run mode wants it.
void stepAlongX(COMAction& com, const Status& st, Inputconvert& pad, bool right) {
  const bool running = st.movestate == MoveRun;
  const bool facingAway = right ? st.facing == 0 : st.facing == 1;
  const short push = right ? 1 : -1;
  const int level = com.runMode == 0 ? 0 : 1;
  if (com.runMode == 0)
    pad.xPush = running && facingAway ? push : 0;
  else
    pad.xPush = !running || facingAway ? push : 0;
  com.ProbeTargetX(nullptr, right ? 1 : 0, com.jumpRise[level], com.jumpReach[level]);
}

void runSideStep(COMAction& com, const Status& st, Inputconvert& pad) {
  if (com.sideStepTimer < 1) {
    com.sideStep = 0;
    return;
  }
  pad.backXHold = pad.backXPush = 0;
  // Directions 1-8 go round from +x: x part (+1, 0, -1) and depth part (0 none, 1 near, -1 far).
  static constexpr int kX[9] = {0, 1, 1, 0, -1, -1, -1, 0, 1};
  static constexpr int kY[9] = {0, 0, 1, 1, 1, 0, -1, -1, -1};
  const int d = com.sideStep;
  if (d < 1 || d > 8) return;
  if (kX[d] == 0)
    pad.xHold = 0;
  else
    stepAlongX(com, st, pad, kX[d] > 0);
  if (kY[d] == 0)
    pad.yHold = 0;
  else
    com.ProbeTargetZ(nullptr, kY[d] > 0 ? 1 : 0, com.jumpRise[0], com.jumpReach[0]);
}

bool wallFloor(int floor) { return floor == 26 || floor == 27 || floor == 28 || floor == 33 || floor == 34; }

// A hazard wall up to two columns beyond an edge stops a push toward it; a fighter already
// carried toward it by its run or its jump is turned back.
void stopAtHazardWalls(const COMAction& com, const Status& st, Inputconvert& pad) {
  const bool moving = st.movestate == MoveRun || airborne(st);
  for (int side : {1, -1}) {
    const int edge = side > 0 ? st.areaXRA : st.areaXLA;
    for (int k = 0; k < 3; ++k) {
      const int col = edge + side * k;
      if (!wallFloor(com.stage->GroundFloor(col, st.areaYA, st.z, st.boxHeight))) continue;
      if (2.0 * com.stage->GroundHeight(col, st.areaYA, st.z, st.boxHeight) - st.topographyZ <= com.jumpRise[1])
        continue;
      if (pad.xHold == side || pad.backXHold == side) pad.xHold = pad.backXHold = pad.xPush = pad.backXPush = 0;
      if (moving && st.moveX * side > 0) pad.xHold = pad.xPush = static_cast<short>(-side);
    }
  }
}

}  // namespace

void COMAction::FinalAdjust() {
  const Status& st = *chara->status;
  Inputconvert& pad = *chara->inputconvert;
  towardZero(xDetour);
  towardZero(depthDetour);
  runJumpPlan(*this, st, pad);
  runSideStep(*this, st, pad);
  HoldStates();
  if (stage == nullptr) return;
  if (!probeJumped) ComEscapeHazards(*this);
  stopAtHazardWalls(*this, st, pad);
}
