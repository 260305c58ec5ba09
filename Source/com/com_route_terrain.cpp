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

// Each member reached is tested against every platform not yet reached, over flat copies
// of their footprints and bases (several at a time); those reached leave the copies now
// and then. The group is the same whatever order its members are found in, and is kept
// while the air objects stay as they are.
void SearchGroup(COMAction& com, int s) {
  const Stage& st = *com.stage;
  const int n = AirCount(st);
  com.platformQueue.clear();
  const int twice = 2 * com.chara->status->boxHeight;
  if (s >= 0 && s < n) {
    if (com.groupCells.Holds(st, n, {s, twice})) {
      com.visitedPlatforms = com.groupCells.Listed();
      return;
    }
    for (PlatformCells& kept : com.groupsKept) {
      if (!kept.Holds(st, n, {s, twice})) continue;
      std::swap(kept, com.groupCells);
      com.visitedPlatforms = com.groupCells.Listed();
      return;
    }
  }
  // The group last searched is kept; the oldest kept makes room for it.
  std::rotate(com.groupsKept.rbegin(), com.groupsKept.rbegin() + 1, com.groupsKept.rend());
  std::swap(com.groupsKept.front(), com.groupCells);
  com.visitedPlatforms.assign(static_cast<std::size_t>(n), false);
  com.groupCells.Clear();
  if (s < 0 || s >= n) return;
  // The platforms not yet reached: number, columns [col0, col1), rows [row0, row1), base x 2.
  thread_local std::vector<int> id, col0, col1, row0, row1, base2, queue;
  thread_local std::vector<unsigned char> linked;
  id.clear(), col0.clear(), col1.clear(), row0.clear(), row1.clear(), base2.clear();
  for (int j = 0; j < n; ++j) {
    if (j == s) continue;
    id.push_back(j);
    col0.push_back(AirCol(st, j)), col1.push_back(AirCol(st, j) + AirWidth(st, j));
    row0.push_back(AirRow(st, j)), row1.push_back(AirRow(st, j) + AirDepth(st, j));
    base2.push_back(2 * AirBase(st, j));
  }
  linked.assign(id.size(), 0);
  queue.assign(1, s);
  std::size_t gone = 0;  // reached since the copies were last made smaller
  for (std::size_t head = 0; head < queue.size() && gone < id.size(); ++head) {
    // Two platforms are linked when their rows overlap, their columns overlap or come within
    // two columns, and their bases differ by less than a body height: every platform left at once.
    const int c = queue[head];
    const int c0 = AirCol(st, c) - 2, c1 = AirCol(st, c) + AirWidth(st, c) + 2;
    const int r0 = AirRow(st, c), r1 = AirRow(st, c) + AirDepth(st, c), b = 2 * AirBase(st, c);
    const std::size_t left = id.size();
    for (std::size_t k = 0; k < left; ++k)
      linked[k] |= static_cast<unsigned char>(((row0[k] < r1) & (r0 < row1[k]) & (col0[k] < c1) & (c0 < col1[k]) &
                                               (base2[k] < b + twice) & (b < base2[k] + twice))
                                              << 1);
    for (std::size_t k = 0; k < left; ++k) {
      if (linked[k] != 2) continue;  // not linked now, or reached before
      linked[k] = 1;
      queue.push_back(id[k]);
      ++gone;
    }
    if (gone * 2 < left) continue;
    std::size_t kept = 0;
    for (std::size_t k = 0; k < left; ++k) {
      if (linked[k]) continue;
      id[kept] = id[k], col0[kept] = col0[k], col1[kept] = col1[k];
      row0[kept] = row0[k], row1[kept] = row1[k], base2[kept] = base2[k];
      ++kept;
    }
    for (auto* v : {&id, &col0, &col1, &row0, &row1, &base2}) v->resize(kept);
    linked.assign(kept, 0);
    gone = 0;
  }
  for (const int j : queue) com.visitedPlatforms[static_cast<std::size_t>(j)] = true;
  // The group by the rows and columns beside its members, for the walks that follow.
  com.groupCells.Build(st, n, com.visitedPlatforms, 1, {s, twice});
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

int MarkedNeighbour(COMAction& com, int f, int col, int row, bool jumpFilter, double stepLimit,
                    PlatformCells::Stretch along, long long* same) {
  const Stage& st = *com.stage;
  const Status& s = *com.chara->status;
  const long long most = same != nullptr ? std::max(*same, 1LL) : 1;
  if (same != nullptr) *same = 1;
  int found = -1;
  const int n = std::min(AirCount(st), static_cast<int>(com.visitedPlatforms.size()));
  const auto queue = [&](int j) {
    if (j < 0 || static_cast<std::size_t>(j) >= com.queuedPlatforms.size() ||
        com.queuedPlatforms[static_cast<std::size_t>(j)])
      return;
    com.queuedPlatforms[static_cast<std::size_t>(j)] = true;
    com.platformQueue.push_back(static_cast<short>(j));
  };
  // Only a platform whose top over the cell (its nearest column) is within a jump.
  const auto withinJump = [&](int j, int atCol, int atRow) {
    const int c0 = AirCol(st, j), r0 = AirRow(st, j), w = AirWidth(st, j);
    const int c = std::clamp(atCol, c0, c0 + w - 1) - c0;
    const double top = 2.0 * (st.airObjectHeightMaps[static_cast<std::size_t>(j)].At(atRow - r0, c) + AirBase(st, j));
    return top < s.topographyZ + stepLimit;
  };
  if (com.groupCells.Current(st, n)) {
    // The run of cells along the walk that fare alike, each cell's neighbour queued.
    PlatformCells::Run run{};
    if (jumpFilter) {
      run = com.groupCells.RunBelow(col, row, along, f, s.topographyZ + stepLimit, most, withinJump, queue);
    } else {
      run = com.groupCells.RunAt(col, row, along, f);
      run.same = std::min(run.same, most);
      queue(run.highest);
    }
    found = run.highest;
    if (same != nullptr) *same = run.same;
    return found;
  } else {
    // The last marked platform other than f beside the cell (columns widened by one).
    for (int j = 0; j < n; ++j) {
      if (j == f || !com.visitedPlatforms[static_cast<std::size_t>(j)]) continue;
      const int c0 = AirCol(st, j), r0 = AirRow(st, j), w = AirWidth(st, j), d = AirDepth(st, j);
      if (w == 0 || !(c0 - 1 <= col && col < c0 + w + 1 && row >= r0 && row < r0 + d)) continue;
      if (!jumpFilter || withinJump(j, col, row)) found = j;
    }
  }
  queue(found);
  return found;
}

Cell ChooseCandidate(COMAction& com, Cell lapStart, Cell first, Cell last) {
  const int d1 = std::abs(lapStart.col - first.col) * 16 + std::abs(lapStart.row - first.row) * 4;
  const int d2 = std::abs(lapStart.col - last.col) * 16 + std::abs(lapStart.row - last.row) * 4;
  return com.Draw(d1 + d2) < d1 ? last : first;
}

}  // namespace ComRoute
