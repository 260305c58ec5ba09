// The probes along x: steps a jump takes, walls it does not, drops toward the target, and
// hazard floors, fall-out boxes and hazardous scenery ahead; they press the pad themselves.
#include <algorithm>

#include "com/com_probe_util.h"
#include "stage/stage.h"
#include "stage/stage_cells.h"

namespace ComProbe {

// A probe turns a target or waypoint into an aim, measures the ceiling over the fighter, fixes how
// many columns to look at, then runs the step, drop and hazard scans before it presses jump or
// walks on. The scans report through flags on the COMAction; jumpAhead and blockedAhead are not
// cleared at the start, so earlier values persist. The ceiling comes first because the step scan
// compares against edgeCeiling. The landing check reads the pad's depth hold, so that must be
// settled before an x probe.
void HeadRoom(COMAction& com) {
  const Status& s = *com.chara->status;
  com.edgeCeiling = 1024;
  for (int c = s.areaXLA; c < s.areaXRA; ++c)
    com.edgeCeiling = std::min(com.edgeCeiling, 2.0 * com.stage->CeilingHeight(c, s.areaYA, s.z, s.boxHeight));
}

void FallOutBoxesAhead(const Stage& st, bool alongX, int sign, int across, int next, int end, bool* hazardNear,
                       bool* noLanding) {
  // The four lists are read in parallel, so the shortest one bounds the index.
  const std::size_t boxes = std::min(
      {st.deleteAreaCol1.size(), st.deleteAreaCol2.size(), st.deleteAreaRow1.size(), st.deleteAreaRow2.size()});
  for (std::size_t i = 0; i < boxes; ++i) {
    const int lo = alongX ? st.deleteAreaCol1[i] : st.deleteAreaRow1[i];
    const int hi = alongX ? st.deleteAreaCol2[i] : st.deleteAreaRow2[i];
    const int acrossLo = alongX ? st.deleteAreaRow1[i] : st.deleteAreaCol1[i];
    const int acrossHi = alongX ? st.deleteAreaRow2[i] : st.deleteAreaCol2[i];
    // The near edge must equal next exactly. With sign 1, next 11 and end 14, a box over 11-13 is
    // only near, while 11-14 also leaves no landing.
    if (across < acrossLo || across > acrossHi || (sign > 0 ? lo : hi) != next) continue;
    *hazardNear = true;
    if (sign * ((sign > 0 ? hi : lo) - end) >= 0) *noLanding = true;
  }
}

}  // namespace ComProbe

using namespace ComProbe;

namespace {

// Where a probe along x aims: a target or waypoint that may end it early, the height its
// edge queries use for the cells ahead, and whether a drop toward it is jumped.
struct AimX {
  bool counts = false;
  double front = 0, back = 0;  // the edge a +x probe stops at, and the one a -x probe stops at
  double z2 = 0;
  bool dropCheck = false;
};

// Step 2: a rise a jump takes, a wall close ahead, or level ground.
void stepScan(COMAction& com, const AimX& aim, int sign, int n, double rise) {
  const Status& s = *com.chara->status;
  const int o = s.areaXOA;
  bool stepBehind = false;
  for (int k = -1; k <= n; ++k) {  // k: columns ahead of the fighter's own
    const int j = o + sign * k;
    double nearSurf = 0, farSurf = 0, nearFloor = 0, farFloor = 0;
    if (sign > 0) {
      // Each query overwrites the four edge fields on com, so they are copied at once into near
      // and far, which lets one set of tests serve both directions.
      com.stage->EdgeSurfacesRight(j, s.areaYA, s.y, s.z, s.boxHeight, aim.z2, &com.edgeSurfaceLeft,
                                   &com.edgeSurfaceRight, &com.edgeFloorLeft, &com.edgeFloorRight);
      nearSurf = com.edgeSurfaceLeft, farSurf = com.edgeSurfaceRight;
      nearFloor = com.edgeFloorLeft, farFloor = com.edgeFloorRight;
    } else {
      com.stage->EdgeSurfacesLeft(j, s.areaYA, s.y, s.z, s.boxHeight, aim.z2, &com.edgeSurfaceLeft,
                                  &com.edgeSurfaceRight, &com.edgeFloorLeft, &com.edgeFloorRight);
      nearSurf = com.edgeSurfaceRight, farSurf = com.edgeSurfaceLeft;
      nearFloor = com.edgeFloorRight, farFloor = com.edgeFloorLeft;
    }
    const double nearSum = nearSurf + nearFloor, farSum = farSurf + farFloor;
    // The pass at k = -1 notes a change of level just behind the fighter. A close rise is then
    // jumped from where it stands instead of after backing off.
    if (nearSum != farSum && k < 0) stepBehind = true;
    if (!(farSum > nearSum)) continue;
    // The climb is judged on the surfaces alone, although the sums that found it include the floor
    // values. The body must also fit under the ceiling measured over the fighter's own columns.
    if (farSurf - nearSurf <= rise && farSurf + 2 * s.boxHeight <= com.edgeCeiling) {
      if (!stepBehind && k <= 1 && !Airborne(s))
        com.backOff = static_cast<short>(sign * (15 + com.Draw(70)));
      else if (k >= 0)
        com.jumpAhead = true;
      return;
    }
    // A rise too high to take is a wall only at columns 0 to 2; a farther one is passed over and
    // the scan goes on.
    if (k >= 0 && k <= 2) {
      com.blockedAhead = true;
      return;
    }
  }
}

// Step 3: a drop right ahead toward a target that is not lower is jumped across.
void dropCheck(COMAction& com, const AimX& aim, int sign) {
  const Status& s = *com.chara->status;
  if (!aim.dropCheck) return;
  if (sign > 0)
    com.stage->EdgeSurfacesRight(s.areaXOA, s.areaYA, s.y, s.z, s.boxHeight, aim.z2, &com.edgeSurfaceLeft,
                                 &com.edgeSurfaceRight, &com.edgeFloorLeft, &com.edgeFloorRight);
  else
    com.stage->EdgeSurfacesLeft(s.areaXOA, s.areaYA, s.y, s.z, s.boxHeight, aim.z2, &com.edgeSurfaceLeft,
                                &com.edgeSurfaceRight, &com.edgeFloorLeft, &com.edgeFloorRight);
  const double left = com.edgeSurfaceLeft + com.edgeFloorLeft, right = com.edgeSurfaceRight + com.edgeFloorRight;
  const double nearSum = sign > 0 ? left : right, farSum = sign > 0 ? right : left;
  // This runs after the step scan so that it can withdraw a wall reported there.
  if (farSum < nearSum && aim.z2 >= s.z) {
    com.jumpAhead = true;
    com.blockedAhead = false;
  }
}

// Step 4: hazards right ahead, and whether a landing lies beyond them.
void hazardScan(COMAction& com, int sign, int n, double reach, bool* hazardNear, bool* noLanding) {
  const Status& s = *com.chara->status;
  const Stage& st = *com.stage;
  // Signed distance of 11 frames of walking, doubled while running: at speed 0 that is 1.75 * 11 =
  // 19.25, or 38.5 running.
  const double reach11 = sign * WalkSpeed(s) * 11 * (Running(s) ? 2 : 1);
  const int landCol =
      StageCells::Column(sign > 0 ? s.x + reach11 + 2 * s.footWidth - 0.0001 : s.x + reach11, st.outsideLeft);
  const int edge = sign > 0 ? s.areaXRA : s.areaXLA;
  for (int k = 0; k <= n; ++k) {
    const int col = edge + sign * k;
    const int f = st.GroundFloor(col, s.areaYA, s.z, s.boxHeight);
    // Only a floor strictly beyond the column reached in those frames counts as a landing. If the
    // scan ends before that column, noLanding stays true.
    if (sign * (col - landCol) > 0 && !HazardFloor(f)) *noLanding = false;
    if (k <= 1 && HazardFloor(f)) *hazardNear = true;
    AvoidFloor34(com, f, sign > 0 ? 1 : 5);
  }
  // Boxes and scenery come after the floors because they can only set noLanding; checked earlier,
  // their verdict could be wiped out by a harmless floor.
  FallOutBoxesAhead(st, true, sign, s.areaYA, edge + sign, edge + sign * (n + 1), hazardNear, noLanding);
  for (Chara* c : com.candidates) {
    if (c == nullptr || c->status == nullptr || c->status->backKind != 2) continue;
    const Status& h = *c->status;
    // Scenery is skipped unless its depth range meets the fighter's y, stretched by this frame's
    // movement.
    if (h.y - 2 * h.boxDepth > s.y + std::max(s.moveY, 0.0) || h.y < s.y + std::min(s.moveY, 0.0)) continue;
    const double hl = h.x, hr = h.x + 2 * h.boxWidth;
    if (sign > 0) {
      if (hr >= s.x && hl <= s.x + 2 * s.boxWidth + reach11) *hazardNear = true;
      // With the fighter at x 100, boxWidth 10, reach11 19.25 and reach 60, scenery spanning
      // 130-225 leaves no landing (130 <= 139.25 and 225 >= 220), while 130-200 is merely near.
      if (hl <= s.x + 2 * s.boxWidth + reach11 && hr >= s.x + 2 * reach) *noLanding = true;
    } else {
      if (hr >= s.x + reach11 && hl <= s.x + 2 * s.boxWidth) *hazardNear = true;
      if (hl <= s.x + 2 * s.boxWidth - 2 * reach && hr >= s.x + reach11) *noLanding = true;
    }
  }
}

void probeX(COMAction& com, const AimX& aim, char direction, double rise, double reach) {
  if (com.chara == nullptr || com.chara->status == nullptr || com.chara->inputconvert == nullptr ||
      com.stage == nullptr)
    return;
  const Status& s = *com.chara->status;
  const Stage& st = *com.stage;
  Inputconvert& pad = *com.chara->inputconvert;
  if (direction != 0 && direction != 1) {
    pad.xHold = 0;
    return;
  }
  const int sign = direction == 1 ? 1 : -1;
  HeadRoom(com);
  // 1. The length of the probe: the jump's reach, the stage's end, or the aim.
  double t = s.footWidth + reach;
  const int reachCols = StageCells::Trunc(reach / 16);
  if (sign > 0) {
    const double front = s.x + 2 * s.footWidth - 0.0001;
    // With mapWidth 40, the fighter in column 37 and reach 60, reachCols is 3, so t becomes 2 * 16
    // = 32 and n is 2. An aim within reach replaces this length.
    if (reachCols + s.areaXOA >= st.mapWidth) t = (st.mapWidth - s.areaXOA - 1) * 16.0;
    if (aim.counts && front <= aim.front && aim.front <= front + reach) t = aim.front - s.x - 2 * s.footWidth;
  } else {
    if (s.areaXOA - reachCols < 0) t = s.areaXOA * 16.0;
    if (aim.counts && s.x - reach <= aim.back && aim.back <= s.x) t = s.x - aim.back;
  }
  // A negative length becomes 0 columns. The inner max keeps the upper bound above the lower one,
  // which std::clamp requires.
  const int n = std::clamp(StageCells::Trunc(t / 16), 0, std::max(st.mapWidth, 0) + 2);
  // 2-4.
  stepScan(com, aim, sign, n, rise);
  dropCheck(com, aim, sign);
  bool hazardNear = false, noLanding = true;
  hazardScan(com, sign, n, reach, &hazardNear, &noLanding);
  // 5. Nowhere to land: step back and come on running, or step aside.
  if (hazardNear && noLanding) {
    if (com.runMode == 0) {
      com.backOff = static_cast<short>(sign * (10 + com.Draw(20)));
      com.runMode = 1;
    } else if (com.sideStep == 0) {
      NewSideStep(com);
    }
    com.hazardStop = true;
    // Leaving here skips the xHold write below, so the pad keeps the x hold it had, and no jump is
    // pressed even if jumpAhead is set.
    return;
  }
  if (hazardNear) com.jumpAhead = true;
  if (com.jumpAhead) {
    if (Airborne(s)) {
      HoldJump(pad);
    } else {
      // The check uses the fighter's facing and its own jump figures, not this probe's direction,
      // rise and reach. An unsafe landing withholds the press, but the walk below still goes on.
      com.CheckJumpLanding(static_cast<char>(s.facing), com.jumpRise[1], com.jumpReach[1]);
      if (!com.unsafeLanding) {
        PressJump(pad);
        com.probeJumped = true;
      }
    }
  } else if (Airborne(s)) {
    HoldJump(pad);
    com.blockedAhead = false;
  }
  pad.xHold = static_cast<short>(sign);
}

}  // namespace

void COMAction::ProbeTargetX(Chara* probeTarget, char direction, double rise, double reach) {
  AimX aim;
  if (chara == nullptr || chara->status == nullptr) return;
  // Without a target the edge queries use the fighter's own height, and the aim neither shortens
  // the probe nor asks for the drop check.
  aim.z2 = chara->status->z;
  if (probeTarget != nullptr && probeTarget->status != nullptr) {
    const Status& t = *probeTarget->status;
    aim.counts = aim.dropCheck = true;
    aim.front = t.x + 2 * t.footWidth, aim.back = t.x, aim.z2 = t.z;
  }
  probeX(*this, aim, direction, rise, reach);
}

void COMAction::ProbeWaypointX(int col, int, double height, char direction, double rise, double reach) {
  if (stage == nullptr) return;
  AimX aim;
  aim.counts = aim.dropCheck = true;
  // Both edges are the column's left side: with outsideLeft 4, column 10 gives 96.
  aim.front = aim.back = (col - stage->outsideLeft) * 16.0;
  aim.z2 = height;
  probeX(*this, aim, direction, rise, reach);
}
