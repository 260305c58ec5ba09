// The approach routine: walking or running toward the target, or toward a loose object
// two frames ahead, over the planned route, the terrain probes and the two detours.
#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/com_codes.h"
#include "com/com_move.h"
#include "engine/inputconvert.h"

namespace {

using namespace ComMove;

constexpr int kLeaveX = 2;  // the x step leaves the pad alone

void probeX(COMAction& com, const Goal& g, int side, int level) { ProbeToward(com, g.who, true, side, level); }
void probeZ(COMAction& com, const Goal& g, int side, int level) { ProbeToward(com, g.who, false, side, level); }

// +1 or -1 to go that way, 0 to stop along x, kLeaveX to leave x alone.
int xSide(const COMAction& com, const Goal& g, const Status& st, bool running) {
  if (com.hasWaypoint) {
    const int c = com.waypointCol - st.areaXMA;
    if (running) return c >= 0 ? 1 : -1;
    return c >= 1 ? 1 : (c == 0 ? 0 : -1);
  }
  const double dx = g.x - g.selfX;
  if (!g.fetch) {
    if (running && g.follow) return dx >= 0 ? 1 : -1;
    if (running) return dx > 0 ? 1 : -1;
    return dx > 8 ? 1 : (dx < -8 ? -1 : 0);
  }
  if (running) {
    const double gap = (g.x + g.boxWidth) - (g.selfX + st.boxWidth);
    return gap >= 2 ? 1 : (gap < -2 ? -1 : kLeaveX);
  }
  if ((g.x + 2 * g.boxWidth) - (g.selfX + 2 * st.boxWidth) > 4) return 1;
  return dx >= -4 ? 0 : -1;
}

// +1, -1 or 0 (stand) in depth; a zone of 0 means the waypoint row decides.
int depthSide(const COMAction& com, const Goal& g, const Status& st) {
  if (com.hasWaypoint) {
    const int r = com.waypointRow - st.areaYA;
    return r >= 1 ? 1 : (r == 0 ? 0 : -1);
  }
  const double zone = g.fetch ? 2 : 8;
  const double d = g.y - g.selfY;
  return d > zone ? 1 : (d < -zone ? -1 : 0);
}

void alongX(COMAction& com, const Goal& g, const Status& st, Inputconvert& pad, bool running) {
  const int side = xSide(com, g, st, running);
  if (side == kLeaveX) return;
  if (side == 0) {
    StopX(pad);
    return;
  }
  if (running)
    RunTap(st, pad, side);
  else if (!g.follow)
    BrakeTap(st, pad);
  else if (Running(st))
    pad.xPush = static_cast<short>(com.hasWaypoint ? side : -side);  // toward a waypoint, braking toward a player
  probeX(com, g, side, running ? 1 : 0);
}

// Step 5: something blocks the way along x, so the fighter steps around it in depth.
void depthDetourStep(COMAction& com, const Goal& g, const Status& st, Inputconvert& pad, bool running) {
  if (running) {
    pad.xPush = 0;
    StopTap(st, pad);
  }
  if (com.depthDetour == 0) StartDepthDetour(com);
  const int side = com.hasWaypoint ? (com.waypointRow - st.areaYA >= 0 ? 1 : -1) : (com.depthDetour > 0 ? 1 : -1);
  probeZ(com, g, side, running ? 1 : 0);
  UpdateDepthDetour(com);
}

// The x detour: the depth way is shut right in front, so the fighter sidesteps along x.
void xDetourStep(COMAction& com, const Goal& g, const Status& st, Inputconvert& pad, bool running) {
  const double off = com.hasWaypoint ? WaypointX(com) - g.selfX - st.footWidth : g.x - g.selfX;
  const bool narrow = running && !g.fetch && !g.follow;
  const double lo = narrow ? -8 : -16;
  const double hi = narrow ? 8 : (g.fetch && !com.hasWaypoint ? 32 : 16);
  const bool inWindow = com.blockedDepth && off > lo && off < hi;
  if (!inWindow && (running || com.xDetour == 0)) return;
  // A follower on the run steps aside at once, probing along x at the walking level.
  const bool farFollow = running && g.follow;
  const int again = depthSide(com, g, st);
  if (again != 0 && !farFollow) probeZ(com, g, again, 1);
  if ((farFollow || !com.blockedDepth) && com.xDetour == 0) {
    if (running) {
      com.xDetour = static_cast<short>(5 + com.Draw(10));
      const double goalX = com.hasWaypoint ? WaypointX(com) : g.x;
      if (goalX < g.selfX) com.xDetour = static_cast<short>(-com.xDetour);
    } else {
      StartXDetour(com);
    }
  }
  if (com.xDetour != 0) {
    const int side = com.xDetour > 0 ? 1 : -1;
    const double height = com.hasWaypoint ? com.waypointHeight : g.z;
    if (running) {
      RunTap(st, pad, side);
      probeX(com, g, side, farFollow ? 0 : 1);
    } else if (g.fetch && height == st.z) {
      probeX(com, g, side, 1);
    } else {
      DetourTap(st, pad, side);
    }
  }
  if (com.blockedAhead) com.xDetour = static_cast<short>(-com.xDetour);
  if (!running && !InAnyRun(st) && com.depthDetour == 0 && com.xDetour != 0) {
    ReleaseButtons(pad);
    if (!com.hasWaypoint) com.jumpPlan = ComJumpNone;
  }
}

void closeStop(COMAction& com, const Goal& g, const Status& st, Inputconvert& pad) {
  const double dx = g.x - g.selfX;
  const double dy = g.y - g.selfY;
  if (g.fetch) {
    if (dx >= -8 && dx <= 24 && dy >= -8 && dy <= 8) {
      StopTap(st, pad);
      com.runMode = 0;
    }
    return;
  }
  const double dz = g.z - st.z;
  if (dx >= -16 && dx <= 16 && dy >= -8 && dy <= 8 && dz >= -16 && dz <= 16) StopTap(st, pad);
}

}  // namespace

namespace ComMove {

Goal TargetGoal(const Status& self, Chara* target) {
  Goal g;
  g.who = target;
  const Status& t = *target->status;
  g.x = t.x;
  g.y = t.y;
  g.z = t.z;
  g.halfWidth = t.footWidth;
  g.boxHeight = t.boxHeight;
  g.boxWidth = t.boxWidth;
  g.selfX = self.x;
  g.selfY = self.y;
  return g;
}

Goal ObjectGoal(const Status& self, Chara* object) {
  Goal g = TargetGoal(self, object);
  const Status& o = *object->status;
  g.x = o.x + 2 * o.moveX;
  g.y = o.y + 2 * o.moveY;
  g.selfX = self.x + 2 * self.pushX;
  g.selfY = self.y + 0.5 * self.pushY;
  g.fetch = true;
  return g;
}

void Approach(COMAction& com, const Goal& g, bool running) {
  const Status& st = *com.chara->status;
  Inputconvert& pad = *com.chara->inputconvert;
  // 1-2. The route: drop what was reached, plan anew when the timer allows.
  KeepRoute(com, st);
  PlanToward(com, g.x, g.y, g.z, g.halfWidth, g.boxHeight, running ? 1 : 0);
  // 3-4. Backward steps, or along x.
  if (com.backOff != 0) {
    BackOffSteps(com, st, pad);
  } else {
    alongX(com, g, st, pad, running);
    if (running && !InAnyRun(st)) ReleaseButtons(pad);
  }
  // 5-6. Depth: a detour around what blocks x, or straight on with the x detour.
  if (com.blockedAhead || com.depthDetour != 0) {
    depthDetourStep(com, g, st, pad, running);
  } else {
    const int side = depthSide(com, g, st);
    if (side == 0)
      StopDepth(pad);
    else
      probeZ(com, g, side, running ? 1 : 0);
    xDetourStep(com, g, st, pad, running);
    if (running && !InAnyRun(st) && com.depthDetour == 0) {
      ReleaseButtons(pad);
      com.jumpPlan = ComJumpNone;
    }
  }
  // 7. Close to the goal a run is stopped.
  if (!g.follow) closeStop(com, g, st, pad);
}

}  // namespace ComMove
