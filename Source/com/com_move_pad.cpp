// The taps and route upkeep that walking, fetching, leaving, calling a weapon and
// following all share.
#include "com/com_move.h"

#include "chara/status.h"
#include "com/com_action.h"
#include "engine/inputconvert.h"
#include "screen/game_state.h"
#include "stage/stage.h"

namespace ComMove {

// Turns movement choices into pushes on the pad and keeps up the route that steers them. The taps
// read the fighter's state and write the pad. The route functions work on the waypoint, replan
// timer and detour counters in COMAction. KeepRoute goes before PlanToward, since it drops a
// reached waypoint, and the probes then aim at whatever waypoint is left.
bool Running(const Status& st) { return st.movestate == MoveRun; }
bool RunJumping(const Status& st) { return st.movestate == MoveRunJump; }
bool Airborne(const Status& st) { return st.movestate == MoveJump || st.movestate == MoveRunJump; }
bool InAnyRun(const Status& st) { return Running(st) || RunJumping(st); }
bool OffScreen(const Status& st) { return st.screenX - 0.01 <= -32.0 || st.screenX + 0.01 >= 640.0; }
bool CarriesNothing(const Status& st) { return st.carryType == 0; }

void StopTap(const Status& st, Inputconvert& pad) {
  if (Running(st)) pad.xPush = st.facing == 1 ? -1 : 1;
}

// Goes by the sign of moveX, not by facing as StopTap does; a run with moveX at 0 gets no push.
void BrakeTap(const Status& st, Inputconvert& pad) {
  if (!Running(st)) return;
  if (st.moveX > 0)
    pad.xPush = -1;
  else if (st.moveX < 0)
    pad.xPush = 1;
}

void RunTap(const Status& st, Inputconvert& pad, int side) {
  const short facingSide = side > 0 ? 1 : 0;
  if (!(Running(st) && st.facing == facingSide)) pad.xPush = static_cast<short>(side > 0 ? 1 : -1);
}

// Unlike RunTap, this leaves a running jump alone and pushes in a run only when it faces the other
// way.
void DetourTap(const Status& st, Inputconvert& pad, int side) {
  const short otherFacing = side > 0 ? 0 : 1;
  if (!InAnyRun(st) || (Running(st) && st.facing == otherFacing)) pad.xPush = static_cast<short>(side > 0 ? 1 : -1);
}

void ReleaseButtons(Inputconvert& pad) { pad.punchPush = pad.kickPush = pad.punchHold = pad.kickHold = 0; }
void StopX(Inputconvert& pad) { pad.xPush = pad.xHold = 0; }
void StopDepth(Inputconvert& pad) { pad.yPush = pad.yHold = 0; }

void TurnTap(const Status& st, Inputconvert& pad, double dx) {
  if (dx > 0 && st.facing == 0) pad.xPush = 1;
  if (dx < 0 && st.facing == 1) pad.xPush = -1;
}

void BackOffHold(const COMAction& com, Inputconvert& pad) {
  if (com.backOff > 0) pad.backXHold = -1;
  if (com.backOff < 0) pad.backXHold = 1;
}

void BackOffSteps(const COMAction& com, const Status& st, Inputconvert& pad) {
  // Clearing comes first: after StopTap it would wipe out the push that ends the run.
  StopX(pad);
  StopTap(st, pad);
  BackOffHold(com, pad);
}

void KeepRoute(COMAction& com, const Status& st) {
  if (com.replanTimer == 0) {
    com.hasWaypoint = false;
    return;
  }
  if (!com.hasWaypoint) return;
  // Passing the waypoint counts as reaching it: going right to column 12, column 13 also satisfies
  // this, so an overshoot does not turn the fighter back.
  const bool alongX = com.waypointRight ? st.areaXMA >= com.waypointCol : com.waypointCol >= st.areaXMA;
  const bool inDepth = com.waypointNear ? st.areaYA >= com.waypointRow : com.waypointRow >= st.areaYA;
  if (alongX && inDepth) {
    com.hasWaypoint = false;
    // A zero timer lets PlanToward plan the next route in the same tick.
    com.replanTimer = 0;
  }
}

void PlanToward(COMAction& com, double x, double y, double z, double halfWidth, double boxHeight, int level) {
  const double rise = com.jumpRise[level];
  const double reach = com.jumpReach[level];
  if (com.replanTimer == 0 && !g_routePlannedThisFrame) com.PlanRoute(x, y, z, halfWidth, boxHeight, rise, reach);
  // The frame flag is read again here because PlanRoute has run in between.
  if (com.hasWaypoint && com.intermediateWaypoint && !g_routePlannedThisFrame) {
    com.PlanRouteToCell(com.waypointCol, com.waypointRow, com.waypointHeight, rise, reach);
    com.hasWaypoint = true;
  }
}

void ProbeToward(COMAction& com, Chara* who, bool alongX, int side, int level) {
  const char dir = side > 0 ? 1 : 0;
  const double rise = com.jumpRise[level];
  const double reach = com.jumpReach[level];
  if (com.hasWaypoint && alongX)
    com.ProbeWaypointX(com.waypointCol, com.waypointRow, com.waypointHeight, dir, rise, reach);
  else if (com.hasWaypoint)
    com.ProbeWaypointZ(com.waypointCol, com.waypointRow, com.waypointHeight, dir, rise, reach);
  else if (alongX)
    com.ProbeTargetX(who, dir, rise, reach);
  else
    com.ProbeTargetZ(who, dir, rise, reach);
}

double WaypointX(const COMAction& com) {
  const int left = com.stage != nullptr ? com.stage->outsideLeft : 0;
  // Columns count from the outer left edge: with outsideLeft 2, column 12 lies at x 160.
  return static_cast<double>(com.waypointCol - left) * 16.0;
}

void StartDepthDetour(COMAction& com) {
  com.depthDetour = static_cast<short>(120 + com.Draw(120));
  // The sign holds the side to walk and the size how much detour is left.
  if (com.Draw(2) == 0) com.depthDetour = static_cast<short>(-com.depthDetour);
}

void StartXDetour(COMAction& com) {
  com.xDetour = static_cast<short>(5 + com.Draw(10));
  if (com.Draw(2) == 0) com.xDetour = static_cast<short>(-com.xDetour);
}

void UpdateDepthDetour(COMAction& com) {
  // Division truncates toward zero, so an unblocked detour always ends: 120 becomes 108, then 97,
  // and at last 1 becomes 0.
  if (!com.blockedAhead) com.depthDetour = static_cast<short>(com.depthDetour * 9 / 10);
  if (com.blockedDepth) com.depthDetour = static_cast<short>(-com.depthDetour);
}

void CountReplan(COMAction& com) {
  // Reloading before the decrement means a timer at 0 stays there only until the next call, so
  // KeepRoute and PlanToward must run in between to see it.
  if (com.replanTimer <= 0) com.replanTimer = static_cast<short>(60 + com.Draw(120));
  --com.replanTimer;
}

}  // namespace ComMove
