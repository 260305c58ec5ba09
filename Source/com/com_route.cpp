// The route planner: one plan per frame, the straight scans between the fighter's cell
// and the target's, the tracer where every line is barred, and the nudge away from a
// higher neighbour.
#include <algorithm>
#include <cstdlib>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/com_route_terrain.h"
#include "screen/game_state.h"
#include "stage/stage.h"

using ComRoute::Cell;

namespace {

// What one straight scan needs: the fighter, the target's height, the strides.
struct Scan {
  COMAction* com;
  const Status* s;
  double targetZ, stepLimit;
  int fighterCol, fighterRow, col, row, dx, dz, stride, xSkip, ySkip;
};

// The far cell counts at the target's height when the body fits there and it is not lower.
double farHeight(const Scan& sc, double ceiling) {
  const Status& s = *sc.s;
  return 2.0 * s.boxHeight + sc.targetZ <= ceiling && sc.targetZ >= s.z ? sc.targetZ : s.z;
}

// Whether the step of n cells from (c, r) along x (alongX) or in depth is barred.
bool barred(const Scan& sc, int c, int r, int n, bool alongX) {
  COMAction& com = *sc.com;
  const Status& s = *sc.s;
  const Stage& st = *com.stage;
  const double ceiling = ComRoute::Ceiling(com, c, r, s.z);
  const double z2 = farHeight(sc, ceiling);
  double a = 0, b = 0;
  if (alongX) {
    const double y = s.y + (r - sc.fighterRow) * 4.0;
    if (sc.dx > 0) {
      st.EdgeSurfacesRightBy(c, r, y, s.z, s.boxHeight, z2, &com.edgeSurfaceLeft, &com.edgeSurfaceRight,
                             &com.edgeFloorLeft, &com.edgeFloorRight, n);
      a = com.edgeSurfaceLeft, b = com.edgeSurfaceRight;
    } else {
      st.EdgeSurfacesLeftBy(c, r, y, s.z, s.boxHeight, z2, &com.edgeSurfaceLeft, &com.edgeSurfaceRight,
                            &com.edgeFloorLeft, &com.edgeFloorRight, n);
      a = com.edgeSurfaceRight, b = com.edgeSurfaceLeft;
    }
  } else {
    const double x = s.x + (c - sc.fighterCol) * 16.0;
    if (sc.dz > 0) {
      st.EdgeSurfacesNearBy(c, r, x, s.z, s.footWidth, s.boxHeight, z2, &com.edgeSurfaceFar, &com.edgeSurfaceNear, n);
      a = com.edgeSurfaceFar, b = com.edgeSurfaceNear;
    } else {
      st.EdgeSurfacesFarBy(c, r, x, s.z, s.footWidth, s.boxHeight, z2, &com.edgeSurfaceFar, &com.edgeSurfaceNear, n);
      a = com.edgeSurfaceNear, b = com.edgeSurfaceFar;
    }
  }
  return !ComRoute::StepPasses(s, ceiling, a, b, sc.stepLimit);
}

// The next line of a scan: single steps for the first `stride` lines, then jumps of
// skip + 1; `exclusive` lands the last jump just before the end instead of on it.
int nextLine(int v, int from, int to, int dir, int stride, int skipAfter, int& skip, bool exclusive) {
  if (v - from == dir * stride) skip = skipAfter;
  const int ahead = v + dir * (skip + 1);
  if (exclusive ? (dir > 0 ? ahead >= to : ahead <= to) : (dir > 0 ? ahead > to : ahead < to))
    skip = std::max(0, std::abs(to - v) - (exclusive ? 2 : 1));
  return v + dir * (skip + 1);
}

bool beyond(int v, int to, int dir) { return dir > 0 ? v > to : v < to; }

// Scans the rows (alongX) or the columns; gives whether some line was clear, the last
// clear line and the first barred cell. Barred cells go into the route lists.
bool scanLines(const Scan& sc, bool alongX, int& lastClear, Cell& firstBarred) {
  COMAction& com = *sc.com;
  const int lineFrom = alongX ? sc.fighterRow : sc.fighterCol, lineTo = alongX ? sc.row : sc.col;
  const int lineDir = alongX ? sc.dz : sc.dx, lineSkipAfter = alongX ? sc.ySkip : sc.xSkip;
  const int cellFrom = alongX ? sc.fighterCol : sc.fighterRow, cellTo = alongX ? sc.col : sc.row;
  const int cellDir = alongX ? sc.dx : sc.dz, cellSkipAfter = alongX ? sc.xSkip : sc.ySkip;
  bool anyClear = false;
  int lineSkip = 0;
  for (int line = lineFrom; !beyond(line, lineTo, lineDir);) {
    bool clear = true;
    int cellSkip = 0, prev = cellFrom;
    for (int v = cellFrom; v != cellTo && !beyond(v, cellTo, cellDir);) {
      const int n = v == cellFrom ? 1 : std::abs(v - prev);
      const int c = alongX ? v : line, r = alongX ? line : v;
      if (barred(sc, c, r, n, alongX)) {
        com.hasWaypoint = true;
        if (firstBarred.col == -1 && firstBarred.row == -1) firstBarred = {c, r};
        com.routeLists[alongX ? 0 : 2].push_back(alongX ? c + sc.dx : c);
        com.routeLists[alongX ? 1 : 3].push_back(alongX ? r : r + sc.dz);
        clear = false;
        break;
      }
      prev = v;
      v = nextLine(v, cellFrom, cellTo, cellDir, sc.stride, cellSkipAfter, cellSkip, true);
    }
    if (clear) anyClear = true, lastClear = line;
    if (line == lineTo) break;
    line = nextLine(line, lineFrom, lineTo, lineDir, sc.stride, lineSkipAfter, lineSkip, false);
  }
  return anyClear;
}

}  // namespace

void COMAction::PlanRoute(double targetX, double targetY, double targetZ, double targetHalfWidth,
                          double targetBoxHeight, double rise, double reach) {
  if (chara == nullptr || chara->status == nullptr || stage == nullptr) return;
  const Status& s = *chara->status;
  // 1. The target's cell is the waypoint until something else is chosen.
  hasWaypoint = false;
  const int col = ComRoute::Column(*stage, targetX + targetHalfWidth), row = ComRoute::Row(*stage, targetY);
  waypointCol = col, waypointRow = row, waypointHeight = targetZ;
  waypointRight = col >= s.areaXOA, waypointNear = row >= s.areaYA;
  // 2. This fighter takes the frame's route token.
  for (std::vector<int>& list : routeLists) list.clear();
  g_routePlannedThisFrame = true;
  Scan sc{this, &s, targetZ, rise - 2, s.areaXOA, s.areaYA, col, row, 0, 0, 0, 0, 0};
  // 3. A new stride each plan, so long ways are tested at different cells.
  sc.stride = 8 + Draw(8);
  const int dCol = std::abs(col - sc.fighterCol), dRow = std::abs(row - sc.fighterRow);
  sc.xSkip = dCol > sc.stride ? dCol / sc.stride - 1 : 0;
  sc.ySkip = dRow > sc.stride ? dRow / sc.stride - 1 : 0;
  sc.dx = col >= sc.fighterCol ? 1 : -1, sc.dz = row >= sc.fighterRow ? 1 : -1;
  // 4. Fighter and target on two levels of one group of platforms.
  if (!FindPlatformRoute(targetX, targetY, targetZ, targetHalfWidth, targetBoxHeight, sc.stepLimit)) {
    auto trace = [&](char direction, Cell from) {
      TraceRoute(direction, from.col, from.row, s.x + (from.col - sc.fighterCol) * 16.0,
                 s.y + (from.row - sc.fighterRow) * 4.0, s.z, targetX, targetY, targetZ, targetHalfWidth,
                 targetBoxHeight, sc.stepLimit, reach);
    };
    // 5-6. The rows; every row barred hands the obstacle to the tracer along x.
    Cell rowBarred, colBarred;
    int clearRow = row, clearCol = col;
    if (!scanLines(sc, true, clearRow, rowBarred)) {
      trace(sc.dx > 0 ? ComRoute::kRight : ComRoute::kLeft, rowBarred);
    } else {
      waypointRow = clearRow;
      // 7. The columns, then the tracer in depth where both scans were barred at one cell.
      const char depthDir = sc.dz > 0 ? ComRoute::kNear : ComRoute::kFar;
      if (!scanLines(sc, false, clearCol, colBarred)) {
        trace(depthDir, colBarred);
      } else {
        waypointCol = clearCol;
        bool crossed = false;
        for (std::size_t i = 0; i < routeLists[0].size() && !crossed; ++i)
          for (std::size_t j = 0; j < routeLists[2].size() && !crossed; ++j)
            crossed = routeLists[0][i] - sc.dx == routeLists[2][j] && routeLists[1][i] == routeLists[3][j] - sc.dz;
        if (crossed)
          trace(depthDir, colBarred);
        else if (waypointCol != col && waypointRow != row)
          waypointCol = col;
      }
    }
  }
  // 8. Which way the waypoint lies, before the nudge.
  waypointRight = waypointCol >= sc.fighterCol, waypointNear = waypointRow >= sc.fighterRow;
  // 9. Away from a higher neighbour on one side only.
  const double y = s.y + (waypointRow - sc.fighterRow) * 4.0;
  stage->EdgeSurfacesRight(waypointCol, waypointRow, y, s.z, s.boxHeight, targetZ, &edgeSurfaceLeft, &edgeSurfaceRight,
                           &edgeFloorLeft, &edgeFloorRight);
  const bool risesRight = edgeSurfaceLeft + edgeFloorLeft < edgeSurfaceRight + edgeFloorRight;
  stage->EdgeSurfacesLeft(waypointCol, waypointRow, y, s.z, s.boxHeight, targetZ, &edgeSurfaceLeft, &edgeSurfaceRight,
                          &edgeFloorLeft, &edgeFloorRight);
  const bool risesLeft = edgeSurfaceRight + edgeFloorRight < edgeSurfaceLeft + edgeFloorLeft;
  if (risesRight && !risesLeft) --waypointCol;
  if (risesLeft && !risesRight) ++waypointCol;
  // 10.
  intermediateWaypoint = waypointCol != col || waypointRow != row;
}

void COMAction::PlanRouteToCell(int col, int row, double height, double rise, double reach) {
  if (stage == nullptr) return;
  PlanRoute((col - stage->outsideLeft) * 16.0, 406 - (stage->mapDepth - 1 - row) * 4.0, height, 0, 0, rise, reach);
}
