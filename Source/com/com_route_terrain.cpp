// The cell rule, the air-object footprints, the step test and the platform lookups of the
// route planner.
#include "com/com_route_terrain.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_platform_cells.h"
#include "stage/stage.h"
#include "stage/stage_air.h"
#include "stage/stage_cells.h"

namespace ComRoute {

int Column(const Stage& st, double x) { return StageCells::Column(x, st.outsideLeft); }
int Row(const Stage& st, double y) { return StageCells::Row(y, st.mapDepth); }

int AirCount(const Stage& st) { return static_cast<int>(StageAir::Count(st)); }
int AirCol(const Stage& st, int i) { return st.airObjectCol[static_cast<std::size_t>(i)]; }
int AirRow(const Stage& st, int i) { return st.airObjectRow[static_cast<std::size_t>(i)]; }
int AirBase(const Stage& st, int i) { return st.airObjectBase[static_cast<std::size_t>(i)]; }
int AirDepth(const Stage& st, int i) {
  return static_cast<int>(st.airObjectHeightMaps[static_cast<std::size_t>(i)].size());
}
int AirWidth(const Stage& st, int i) {
  const Grid16& g = st.airObjectHeightMaps[static_cast<std::size_t>(i)];
  return g.empty() ? 0 : static_cast<int>(g.Width());
}

bool StepPasses(const Status& s, double ceiling, double surfaceFrom, double surfaceTo, double stepLimit) {
  return s.boxHeight * 2.0 + surfaceTo <= ceiling && surfaceTo - surfaceFrom <= stepLimit;
}

double Ceiling(COMAction& com, int col, int row, double z) {
  com.edgeCeiling = 2.0 * com.stage->CeilingHeight(col, row, z, com.chara->status->boxHeight);
  return com.edgeCeiling;
}

void Surfaces(COMAction& com, int dir, int col, int row, double x, double y, double zCell, double zNext,
              double bodyHeight, double offset, double* cell, double* next) {
  const Stage& st = *com.stage;
  switch (dir) {
    case kRight:
      st.EdgeSurfacesRight(col, row, y, zCell, bodyHeight, zNext, &com.edgeSurfaceLeft, &com.edgeSurfaceRight,
                           &com.edgeFloorLeft, &com.edgeFloorRight);
      *cell = com.edgeSurfaceLeft;
      *next = com.edgeSurfaceRight;
      break;
    case kLeft:
      st.EdgeSurfacesLeft(col, row, y, zCell, bodyHeight, zNext, &com.edgeSurfaceLeft, &com.edgeSurfaceRight,
                          &com.edgeFloorLeft, &com.edgeFloorRight);
      *cell = com.edgeSurfaceRight;
      *next = com.edgeSurfaceLeft;
      break;
    case kNear:
      st.EdgeSurfacesNear(col, row, x, zCell, offset, bodyHeight, zNext, &com.edgeSurfaceFar, &com.edgeSurfaceNear);
      *cell = com.edgeSurfaceFar;
      *next = com.edgeSurfaceNear;
      break;
    default:
      st.EdgeSurfacesFar(col, row, x, zCell, offset, bodyHeight, zNext, &com.edgeSurfaceFar, &com.edgeSurfaceNear);
      *cell = com.edgeSurfaceNear;
      *next = com.edgeSurfaceFar;
      break;
  }
}

int PlatformOf(const Stage& st, int left, int right, int row) {
  int found = -1;
  for (int i = 0; i < AirCount(st); ++i) {
    const int c0 = AirCol(st, i), r0 = AirRow(st, i), w = AirWidth(st, i), d = AirDepth(st, i);
    if (w == 0 || d == 0) continue;
    if (right >= c0 && left < c0 + w && row >= r0 && row < r0 + d) found = i;
  }
  return found;
}

bool OnTop(const Stage& st, int platform, double z, double bodyHeight) {
  return AirBase(st, platform) * 2.0 <= z + 2.0 * bodyHeight;
}

bool Linked(const Stage& st, int j, int c, double boxHeight) {
  if (!(AirRow(st, j) < AirRow(st, c) + AirDepth(st, c) && AirRow(st, c) < AirRow(st, j) + AirDepth(st, j)))
    return false;
  if (!(AirCol(st, j) < AirCol(st, c) + AirWidth(st, c) + 2 && AirCol(st, c) - 2 < AirCol(st, j) + AirWidth(st, j)))
    return false;
  const double bj = AirBase(st, j) * 2.0, bc = AirBase(st, c) * 2.0;
  return !(bj >= bc + 2 * boxHeight) && !(bc >= bj + 2 * boxHeight);
}

// A link joins c only to platforms whose rows meet c's and whose columns come within two
// of c's: the search looks only at the small platforms over the cells around c (the large
// ones always), and tests each with the link rule. The group is the same whatever order its
// members are found in.
void SearchGroup(COMAction& com, int s) {
  const Stage& st = *com.stage;
  const int n = AirCount(st);
  com.visitedPlatforms.assign(static_cast<std::size_t>(n), false);
  com.platformQueue.clear();
  com.groupCells.Clear();
  if (s < 0 || s >= n) return;
  thread_local PlatformCells buckets;
  buckets.Build(st, n, nullptr, 0);
  const double boxHeight = com.chara->status->boxHeight;
  const auto visit = [&](int j, int c) {
    if (com.visitedPlatforms[static_cast<std::size_t>(j)] || !Linked(st, j, c, boxHeight)) return;
    com.visitedPlatforms[static_cast<std::size_t>(j)] = true;
    com.platformQueue.push_back(static_cast<short>(j));
  };
  com.visitedPlatforms[static_cast<std::size_t>(s)] = true;
  com.platformQueue.push_back(static_cast<short>(s));
  for (std::size_t head = 0; head < com.platformQueue.size(); ++head) {
    const int c = com.platformQueue[head];
    // A link needs col(j) < col(c) + width(c) + 2 and col(j) + width(j) > col(c) - 2, and
    // row(j) < row(c) + depth(c) and row(c) < row(j) + depth(j): j then lies over a cell of
    // these columns and c's rows (an empty platform over its own cell).
    const long long col = AirCol(st, c), row = AirRow(st, c);
    buckets.ForEachNear(col - 2, col + AirWidth(st, c) + 1, row, row + std::max(AirDepth(st, c), 1) - 1,
                        [&](int j) { visit(j, c); });
    for (int j : buckets.large) visit(j, c);
  }
  com.platformQueue.clear();
  // The group by the cells beside its members, for the walks that follow.
  com.groupCells.Build(st, n, &com.visitedPlatforms, 1);
}

void ResetQueue(COMAction& com, int f) {
  com.queuedPlatforms.assign(static_cast<std::size_t>(AirCount(*com.stage)), false);
  com.queuedPlatforms[static_cast<std::size_t>(f)] = true;
  com.platformQueue.assign(1, static_cast<short>(f));
}

int NearestSide(const Stage& st, int f, int c, int r) {
  const int c0 = AirCol(st, f), r0 = AirRow(st, f), w = AirWidth(st, f), d = AirDepth(st, f);
  const int dxs = std::min(c - c0, c0 + w - c), dzs = std::min(r - r0, r0 + d - r);
  if (dzs < dxs) return r - r0 < r0 + d - 1 - r ? kFar : kNear;
  return c - c0 < c0 + w - 1 - c ? kLeft : kRight;
}

int MarkedNeighbour(COMAction& com, int f, int col, int row, bool jumpFilter, double stepLimit) {
  const Stage& st = *com.stage;
  const Status& s = *com.chara->status;
  int found = -1;
  const int n = std::min(AirCount(st), static_cast<int>(com.visitedPlatforms.size()));
  // The last marked platform other than f beside the cell (columns widened by one).
  const auto test = [&](int j) {
    if (j <= found || j >= n || j == f || !com.visitedPlatforms[static_cast<std::size_t>(j)]) return;
    const int c0 = AirCol(st, j), r0 = AirRow(st, j), w = AirWidth(st, j), d = AirDepth(st, j);
    if (w == 0 || !(c0 - 1 <= col && col < c0 + w + 1 && row >= r0 && row < r0 + d)) return;
    if (jumpFilter) {
      const int c = std::clamp(col, c0, c0 + w - 1) - c0;
      const double top = 2.0 * (st.airObjectHeightMaps[static_cast<std::size_t>(j)].At(row - r0, c) + AirBase(st, j));
      if (!(top < s.topographyZ + stepLimit)) return;
    }
    found = j;
  };
  if (com.groupCells.For(st, n)) {
    com.groupCells.ForEachNear(col, col, row, row, test);
    for (int j : com.groupCells.large) test(j);
  } else {
    for (int j = 0; j < n; ++j) test(j);
  }
  if (found >= 0 && static_cast<std::size_t>(found) < com.queuedPlatforms.size() &&
      !com.queuedPlatforms[static_cast<std::size_t>(found)]) {
    com.queuedPlatforms[static_cast<std::size_t>(found)] = true;
    com.platformQueue.push_back(static_cast<short>(found));
  }
  return found;
}

Cell ChooseCandidate(COMAction& com, Cell lapStart, Cell first, Cell last) {
  const int d1 = std::abs(lapStart.col - first.col) * 16 + std::abs(lapStart.row - first.row) * 4;
  const int d2 = std::abs(lapStart.col - last.col) * 16 + std::abs(lapStart.row - last.row) * 4;
  return com.Draw(d1 + d2) < d1 ? last : first;
}

}  // namespace ComRoute
