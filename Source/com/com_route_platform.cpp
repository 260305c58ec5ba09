// The platform search: a fighter and a target on two levels of one group of air objects
// get a waypoint just off the fighter's level beside an edge where the other level is entered.
#include <algorithm>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/com_route_terrain.h"
#include "stage/stage.h"

using namespace ComRoute;

namespace {

// The exit cell beside f on a side: column sides on row r, row sides on column c.
Cell exitCell(const Stage& st, int f, int side, int c, int r) {
  switch (side) {
    case kLeft: return {AirCol(st, f) - 1, r};
    case kRight: return {AirCol(st, f) + AirWidth(st, f), r};
    case kFar: return {c, AirRow(st, f) - 1};
    default: return {c, AirRow(st, f) + AirDepth(st, f)};
  }
}

// The first cell of a side in the perimeter walk's order.
Cell sideStart(const Stage& st, int f, int side) {
  const int c0 = AirCol(st, f), r0 = AirRow(st, f), w = AirWidth(st, f), d = AirDepth(st, f);
  switch (side) {
    case kLeft: return {c0 - 1, r0};
    case kRight: return {c0 + w, r0 + d - 1};
    case kFar: return {c0 + w - 1, r0 - 1};
    default: return {c0, r0 + d};
  }
}

// Whether some marked platform other than f lies at the cell (columns widened by one).
bool onGroup(const COMAction& com, int f, Cell c) {
  const Stage& st = *com.stage;
  for (int j = 0; j < AirCount(st) && static_cast<std::size_t>(j) < com.visitedPlatforms.size(); ++j) {
    if (j == f || !com.visitedPlatforms[static_cast<std::size_t>(j)]) continue;
    if (AirCol(st, j) - 1 <= c.col && c.col < AirCol(st, j) + AirWidth(st, j) + 1 && c.row >= AirRow(st, j) &&
        c.row < AirRow(st, j) + AirDepth(st, j))
      return true;
  }
  return false;
}

}  // namespace

bool COMAction::FindPlatformRoute(double targetX, double targetY, double targetZ, double targetHalfWidth,
                                  double targetBoxHeight, double stepLimit) {
  if (chara == nullptr || chara->status == nullptr || stage == nullptr) return false;
  const Stage& st = *stage;
  const Status& s = *chara->status;
  // 1-2. Both platforms and levels; one level of one platform needs no search.
  const int centre = Column(st, targetX + targetHalfWidth), row = Row(st, targetY);
  const int own = PlatformOf(st, s.areaXLA, s.areaXRA, s.areaYA);
  int f = PlatformOf(st, Column(st, targetX), Column(st, targetX + 2 * targetHalfWidth), row);
  if (own < 0 || f < 0) return false;
  const bool ownTop = OnTop(st, own, s.z, s.boxHeight), targetTop = OnTop(st, f, targetZ, targetBoxHeight);
  if (own == f && ownTop == targetTop) return false;
  // 3. The target's platform must belong to the fighter's group, on the other level.
  SearchGroup(*this, own);
  if (!visitedPlatforms[static_cast<std::size_t>(f)] || ownTop == targetTop) return false;
  // 4. The side of f nearest the target.
  const int c = std::clamp(centre, AirCol(st, f), AirCol(st, f) + AirWidth(st, f) - 1);
  int side = NearestSide(st, f, c, row);
  const RouteTarget t{targetX, targetY, targetZ, targetHalfWidth, targetBoxHeight, c, row};
  // 5. The first usable exit in the side order, else the walk starts on the start side.
  static const int kOrder[4][4] = {{kRight, kLeft, kNear, kFar},
                                   {kLeft, kRight, kFar, kNear},
                                   {kNear, kFar, kRight, kLeft},
                                   {kFar, kNear, kLeft, kRight}};
  Cell exit;
  bool found = false;
  for (int k = 0; k < 4 && !found; ++k) {
    const int tried = kOrder[side][k];
    const Cell cell = exitCell(st, f, tried, c, row);
    if (UsableExit(*this, f, cell.col, cell.row, tried, t, stepLimit)) exit = cell, side = tried, found = true;
  }
  if (!found) exit = sideStart(st, f, side);
  // 6-7. An exit on the group, or none, sends the walk around the platforms.
  ResetQueue(*this, f);
  if ((!found || onGroup(*this, f, exit)) && !PerimeterWalk(*this, f, exit, side, t, stepLimit)) return false;
  // 8. One cell inward onto f's edge; the edge walk's state is the side itself.
  Cell start = exit;
  const int c0 = AirCol(st, f), r0 = AirRow(st, f);
  if (side == kLeft) start.col = c0;
  if (side == kRight) start.col = c0 + AirWidth(st, f) - 1;
  if (side == kFar) start.row = r0;
  if (side == kNear) start.row = r0 + AirDepth(st, f) - 1;
  // 9-10. The edge walk at the fighter's level gives the waypoint.
  ResetQueue(*this, f);
  const EdgeWalkResult walk = EdgeWalk(*this, f, start, side, stepLimit, false);
  if (!walk.found) return false;
  hasWaypoint = true;
  const Cell chosen = ChooseCandidate(*this, walk.lapStart, walk.first, walk.last);
  waypointCol = chosen.col, waypointRow = chosen.row;
  waypointHeight = targetZ >= s.z ? s.z : targetZ;
  return true;
}
