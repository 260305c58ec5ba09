// The probes in depth: a step into the next row jumped or refused, then hazard floors,
// fall-out boxes and hazardous scenery in the rows ahead.
#include <algorithm>

#include "com/com_probe_util.h"
#include "stage/stage.h"
#include "stage/stage_cells.h"

using namespace ComProbe;

namespace {

// Steps 1-3: a step up into the next row; gives true when there is none.
bool stepInto(COMAction& com, int sign, double z2, double rise, Inputconvert& pad) {
  const Status& s = *com.chara->status;
  const Stage& st = *com.stage;
  const int next = s.areaYA + sign;
  bool step = false;
  // The first test compares the fighter's row with the next at its own column; the loop below then
  // looks for level changes between columns inside the next row, counting only those whose higher
  // side is above the fighter's level.
  if (sign > 0) {
    st.EdgeSurfacesNear(s.areaXOA, s.areaYA, s.x, s.z, s.footWidth, s.boxHeight, z2, &com.edgeSurfaceFar,
                        &com.edgeSurfaceNear);
    step = com.edgeSurfaceNear > com.edgeSurfaceFar;
  } else {
    st.EdgeSurfacesFar(s.areaXOA, s.areaYA, s.x, s.z, s.footWidth, s.boxHeight, z2, &com.edgeSurfaceFar,
                       &com.edgeSurfaceNear);
    step = com.edgeSurfaceFar > com.edgeSurfaceNear;
  }
  const double ownLevel = s.topographyZ + FloorValue(s.groundFloor);
  for (int c = s.areaXLA; c < s.areaXRA && !step; ++c) {
    st.EdgeSurfacesRight(c, next, s.y, s.z, s.boxHeight, z2, &com.edgeSurfaceLeft, &com.edgeSurfaceRight,
                         &com.edgeFloorLeft, &com.edgeFloorRight);
    const double l = com.edgeSurfaceLeft + com.edgeFloorLeft, r = com.edgeSurfaceRight + com.edgeFloorRight;
    step = l != r && std::max(l, r) > ownLevel;
  }
  if (!step) return true;
  const int base = st.GroundHeight(s.areaXOA, s.areaYA, s.z, s.boxHeight);
  // Ground heights are doubled to match rise. With rise 40 and base 10, a next-row height of 30
  // gives exactly 40 and passes, while 31 gives 42 and blocks, and one such column out of the
  // three is enough.
  for (int c : {s.areaXOA, s.areaXLA, s.areaXRA})
    if (2.0 * (st.GroundHeight(c, next, s.z, s.boxHeight) - base) > rise) com.blockedDepth = true;
  if (2.0 * st.GroundHeight(s.areaXOA, next, s.z, s.boxHeight) + 2 * s.boxHeight > com.edgeCeiling)
    com.blockedDepth = true;
  if (!com.blockedDepth) {
    if (Airborne(s))
      HoldJump(pad);
    else
      PressJump(pad);
  }
  // Still rising with room above, it waits for the height before moving in depth.
  const bool rising = s.moveZ > 1.0 && s.topographyZ + rise + 2 * s.boxHeight <= com.edgeCeiling;
  // On the ground the depth hold is 0 even as jump is pressed; the move into the row starts in the
  // air, once the climb slows to 1.0 or at once under a low ceiling.
  pad.yHold = static_cast<short>(!Airborne(s) || rising ? 0 : sign);
  return false;
}

// Handles a step into the next row first, then judges hazards, and presses jump last. Unlike the x
// probe it goes on after a hazard stop, so a jumpAhead already set, perhaps by an x probe, can
// still lead to a jump. Another direction than 0 or 1 clears blockedDepth but leaves the pad
// alone.
void probeZ(COMAction& com, double z2, char direction, double rise, double reach, double objectMargin) {
  if (com.chara == nullptr || com.chara->status == nullptr || com.chara->inputconvert == nullptr ||
      com.stage == nullptr)
    return;
  const Status& s = *com.chara->status;
  const Stage& st = *com.stage;
  Inputconvert& pad = *com.chara->inputconvert;
  com.blockedDepth = false;
  HeadRoom(com);
  if (direction != 0 && direction != 1) return;
  const int sign = direction == 1 ? 1 : -1;
  // When there is a step, stepInto has already written yHold, so it is set here only without one.
  if (stepInto(com, sign, z2, rise, pad)) pad.yHold = static_cast<short>(sign);
  // 4. The rows a jump would cross; a reach under 8 looks at none.
  const double reach3 = sign * WalkSpeed(s) * 3;
  // A reach of 60 gives 15, then 7 rows; a reach of 7 gives 1, then 0, so no row is scanned and
  // noLanding stays true.
  const int span = StageCells::Trunc(StageCells::Trunc(reach / 4) / 2.0);
  const int endRow = sign > 0 ? std::min(s.areaYA + span, st.mapDepth - 1) : std::max(s.areaYA - span, 1);
  bool noLanding = true, hazardNear = false;
  for (int r = s.areaYA + sign; sign * (endRow - r) >= 0; r += sign) {
    const int f = st.GroundFloor(s.areaXOA, r, s.z, s.boxHeight);
    // One harmless row anywhere in the span is enough for a landing, but only the adjacent row
    // makes a hazard near.
    if (!HazardFloor(f)) noLanding = false;
    if (r == s.areaYA + sign && HazardFloor(f)) hazardNear = true;
    AvoidFloor34(com, f, sign > 0 ? 3 : 7);
  }
  FallOutBoxesAhead(st, false, sign, s.areaXOA, s.areaYA + sign, endRow, &hazardNear, &noLanding);
  for (Chara* c : com.candidates) {
    if (c == nullptr || c->status == nullptr || c->status->backKind != 2) continue;
    const Status& h = *c->status;
    if (h.x > s.x + 2 * s.boxWidth + std::max(s.moveX, 0.0) || h.x + 2 * h.boxWidth < s.x + std::min(s.moveX, 0.0))
      continue;
    const double hFar = h.y - 2 * h.boxDepth, hNear = h.y;
    if (sign > 0) {
      if (hNear >= s.y && hFar <= s.y + reach3) hazardNear = true;
      // Scenery leaves no landing when it starts within three frames of walking and extends at
      // least objectMargin past the fighter.
      if (hFar <= s.y + reach3 && hNear >= s.y + objectMargin) noLanding = true;
    } else {
      if (hNear >= s.y + reach3 && hFar <= s.y) hazardNear = true;
      if (hFar <= s.y - objectMargin && hNear >= s.y + reach3) noLanding = true;
    }
  }
  // 5. Nowhere to land stops the fighter in depth; a hazard close ahead is jumped.
  if (hazardNear && noLanding) {
    com.blockedDepth = true;
    // Cleared so that this hazard does not itself ask for a jump below.
    hazardNear = false;
    if (com.sideStep == 0) NewSideStep(com);
    pad.yHold = static_cast<short>(Airborne(s) ? -sign : 0);
    com.hazardStop = true;
  }
  if (hazardNear) com.jumpAhead = true;
  if (!com.jumpAhead) {
    if (Airborne(s)) HoldJump(pad);
    return;
  }
  if (Airborne(s)) {
    HoldJump(pad);
    return;
  }
  // This must follow every write to yHold, since the landing check carries the jump in depth by
  // the pad's current hold.
  com.CheckJumpLanding(static_cast<char>(s.facing), com.jumpRise[1], com.jumpReach[1]);
  if (com.unsafeLanding) return;
  PressJump(pad);
  com.probeJumped = true;
  // Replaces the ComJumpNone that floor 34 may have set during the row scan.
  com.jumpPlan = ComJumpFull;
}

}  // namespace

void COMAction::ProbeTargetZ(Chara* probeTarget, char direction, double rise, double reach) {
  if (chara == nullptr || chara->status == nullptr) return;
  const bool aimed = probeTarget != nullptr && probeTarget->status != nullptr;
  // The scenery margin is half the reach for a target but a quarter for a waypoint: 30 against 15
  // at reach 60.
  probeZ(*this, aimed ? probeTarget->status->z : chara->status->z, direction, rise, reach, reach / 2);
}

void COMAction::ProbeWaypointZ(int, int, double height, char direction, double rise, double reach) {
  probeZ(*this, height, direction, rise, reach, reach / 4);
}
