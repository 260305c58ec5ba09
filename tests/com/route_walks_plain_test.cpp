// The perimeter walk and the edge walk, which pass at once the cells of a side that fare
// alike, against walks that test every cell in turn: crowds of platforms long and short,
// flat and uneven, over uneven ground, give the same exits, candidates and queues, and
// leave the same edge results behind.
#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

#include "com/com_route_terrain.h"
#include "terrain_fixture.h"

namespace {

using namespace ComRoute;
using RouteWalksPlain = TerrainTest;

bool edgeCandidate(COMAction& com, int f, Cell c, int state, double stepLimit, bool jumpFilter, Cell* candidate) {
  const Stage& st = *com.stage;
  const Status& s = *com.chara->status;
  static const int kDx[4] = {1, -1, 0, 0}, kDz[4] = {0, 0, 1, -1};
  const double ceiling = Ceiling(com, c.col, c.row, s.z);
  const Cell next{c.col + kDx[state], c.row + kDz[state]};
  if (MarkedNeighbour(com, f, next.col, next.row, jumpFilter, stepLimit) >= 0) return false;
  const double x = s.x + (c.col - s.areaXOA) * 16.0, y = s.y + (c.row - s.areaYA) * 4.0;
  double from = 0, to = 0;
  Surfaces(com, state, c.col, c.row, x, y, s.z, s.z, s.boxHeight, s.footWidth, &from, &to);
  if (!StepPasses(s, ceiling, from, to, stepLimit)) return false;
  switch (state) {
    case kFar: *candidate = next; return next.row > 0;
    case kRight: *candidate = {c.col + 2, c.row}; return c.col + 2 < st.mapWidth;
    case kNear: *candidate = next; return next.row < st.mapDepth - 1;
    default: *candidate = {c.col - 2, c.row}; return c.col - 2 >= 0;
  }
}

bool plainPerimeterWalk(COMAction& com, int& f, Cell& cell, int& side, const RouteTarget& t, double stepLimit) {
  const Stage& st = *com.stage;
  Cell lapStart = cell;
  int steps = 0;
  while (true) {
    const bool neighbour = MarkedNeighbour(com, f, cell.col, cell.row, false, stepLimit) >= 0;
    if (!neighbour && UsableExit(com, f, cell.col, cell.row, side, t, stepLimit)) return true;
    PerimeterStep(st, f, cell, side);
    if ((cell.col == lapStart.col && cell.row == lapStart.row) || ++steps > LapCap(st, f)) {
      com.platformQueue.erase(com.platformQueue.begin());
      if (com.platformQueue.empty()) return false;
      f = com.platformQueue.front();
      cell = lapStart = {AirCol(st, f) - 1, AirRow(st, f)};
      side = kLeft;
      steps = 0;
    }
  }
}

EdgeWalkResult plainEdgeWalk(COMAction& com, int f, Cell start, int state, double stepLimit, bool jumpFilter) {
  const Stage& st = *com.stage;
  EdgeWalkResult out;
  Cell cell = start, lapStart = start;
  int steps = 0, turnsInRow = 0;
  while (true) {
    Cell candidate;
    if (edgeCandidate(com, f, cell, state, stepLimit, jumpFilter, &candidate)) {
      if (!out.found) out.first = candidate, out.lapStart = lapStart, out.platform = f;
      out.last = candidate;
      out.found = true;
    }
    const bool moved = EdgeStep(st, f, cell, state);
    turnsInRow = moved ? 0 : turnsInRow + 1;
    const bool lapOver =
        (moved && cell.col == lapStart.col && cell.row == lapStart.row) || turnsInRow >= 4 || ++steps > LapCap(st, f);
    if (!lapOver) continue;
    com.platformQueue.erase(com.platformQueue.begin());
    if (com.platformQueue.empty() || out.found) return out;
    f = com.platformQueue.front();
    cell = lapStart = {AirCol(st, f), AirRow(st, f)};
    state = kLeft;
    steps = turnsInRow = 0;
  }
}

// What a walk leaves behind besides its answer.
auto leftBehind(const COMAction& com) {
  return std::make_tuple(com.platformQueue, com.queuedPlatforms, com.edgeCeiling, com.edgeSurfaceLeft,
                         com.edgeSurfaceRight, com.edgeSurfaceNear, com.edgeSurfaceFar, com.edgeFloorLeft,
                         com.edgeFloorRight);
}

TEST_F(RouteWalksPlain, WalksThatPassAlikeCellsAtOnceAnswerAsTheCellByCellWalks) {
  ASSERT_TRUE(Use("flat"));
  Stage& st = *grid;
  std::uint32_t seed = 4321;
  const auto draw = [&](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
  };
  struct Crowd {
    int count, longSide, levels;
    bool unevenTops, unevenGround;
  } crowds[] = {
      {6, 60, 1, false, false},   // a few long platforms on one level, flat ground
      {40, 200, 2, false, true},  // long strips over uneven ground
      {40, 200, 3, true, false},  // uneven tops
      {120, 30, 3, true, true},   // a crowd of every kind
  };
  int walks = 0, found = 0;
  for (const Crowd& k : crowds) {
    {
      // The index is made afresh when the edit ends.
      Stage::TerrainEdit edit = st.EditTerrain();
      for (int r = 0; r < st.mapDepth; ++r)
        for (int c = 0; c < st.mapWidth; ++c)
          edit.heights[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
              static_cast<std::int16_t>(k.unevenGround && draw(4) == 0 ? draw(30) : 0);
      const auto n = static_cast<std::size_t>(k.count);
      st.airObjectCol.assign(n, 0);
      st.airObjectRow.assign(n, 0);
      st.airObjectBase.assign(n, 0);
      edit.airHeights.assign(n, Grid16());
      edit.airSlopes.assign(n, Grid16());
      edit.airFloors.assign(n, Grid16());
      for (std::size_t i = 0; i < n; ++i) {
        // Strips along a row or a column, longer than the grid, and small platforms.
        const int shape = draw(3);
        const int width = shape == 0 ? 1 + draw(k.longSide) : 1 + draw(4);
        const int depth = shape == 1 ? 1 + draw(k.longSide) : 1 + draw(3);
        st.airObjectCol[i] = static_cast<std::int16_t>(draw(st.mapWidth + 10) - 5 - (shape == 0 ? width / 2 : 0));
        st.airObjectRow[i] = static_cast<std::int16_t>(draw(st.mapDepth + 4) - 2 - (shape == 1 ? depth / 2 : 0));
        st.airObjectBase[i] = static_cast<std::int16_t>(draw(k.levels) * 12 + draw(3));
        Grid16 tops(static_cast<std::size_t>(depth), static_cast<std::size_t>(width),
                    static_cast<std::int16_t>(draw(8)));
        if (k.unevenTops && draw(2) == 0)
          for (int r = 0; r < depth; ++r)
            for (int c = 0; c < width; ++c)
              tops[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = static_cast<std::int16_t>(draw(12));
        edit.airHeights[i] = tops;
        edit.airSlopes[i] = Grid16(static_cast<std::size_t>(depth), static_cast<std::size_t>(width));
        edit.airFloors[i] = Grid16(static_cast<std::size_t>(depth), static_cast<std::size_t>(width));
      }
    }
    for (int f = 0; f < k.count; ++f) {
      const int c0 = AirCol(st, f), r0 = AirRow(st, f), w = AirWidth(st, f), d = AirDepth(st, f);
      if (w <= 0 || d <= 0) continue;
      for (const bool onTop : {true, false}) {
        const int col = std::clamp(c0 + draw(w), 0, st.mapWidth - 1),
                  row = std::clamp(r0 + draw(d), 0, st.mapDepth - 1);
        Place(col, row, onTop ? 2.0 * (AirBase(st, f) + 8) : 0.0);
        SearchGroup(*com, f);
        for (const bool jumpFilter : {true, false}) {
          // Now and then a step limit that no level cell passes: the walk goes round every
          // platform of the queue.
          const double stepLimit = draw(3) == 0 ? -1.0 : 40.0;
          const int state = draw(4);
          const Cell start{state == kLeft    ? c0
                           : state == kRight ? c0 + w - 1
                                             : c0 + draw(w),
                           state == kFar    ? r0
                           : state == kNear ? r0 + d - 1
                                            : r0 + draw(d)};
          ResetQueue(*com, f);
          const EdgeWalkResult want = plainEdgeWalk(*com, f, start, state, stepLimit, jumpFilter);
          const auto wantLeft = leftBehind(*com);
          ResetQueue(*com, f);
          const EdgeWalkResult got = EdgeWalk(*com, f, start, state, stepLimit, jumpFilter);
          ++walks;
          found += want.found ? 1 : 0;
          ASSERT_EQ(std::tie(got.found, got.first.col, got.first.row, got.last.col, got.last.row, got.lapStart.col,
                             got.lapStart.row, got.platform),
                    std::tie(want.found, want.first.col, want.first.row, want.last.col, want.last.row,
                             want.lapStart.col, want.lapStart.row, want.platform))
              << "edge walk of " << f << " from " << start.col << "," << start.row << " state " << state;
          ASSERT_TRUE(leftBehind(*com) == wantLeft) << "edge walk of " << f;
        }
        // The perimeter walk toward a target on the ground or on a platform.
        const int side = draw(4);
        const Cell cell{side == kLeft    ? c0 - 1
                        : side == kRight ? c0 + w
                                         : c0 + draw(w),
                        side == kFar    ? r0 - 1
                        : side == kNear ? r0 + d
                                        : r0 + draw(d)};
        const RouteTarget t{X(col), Y(row), onTop ? 0.0 : 2.0 * (AirBase(st, f) + 8), 8, 60, col, row};
        int wantF = f, gotF = f, wantSide = side, gotSide = side;
        Cell wantCell = cell, gotCell = cell;
        ResetQueue(*com, f);
        const bool wantExit = plainPerimeterWalk(*com, wantF, wantCell, wantSide, t, 40);
        const auto wantLeft = leftBehind(*com);
        ResetQueue(*com, f);
        const bool gotExit = PerimeterWalk(*com, gotF, gotCell, gotSide, t, 40);
        ASSERT_EQ(std::tie(gotExit, gotF, gotCell.col, gotCell.row, gotSide),
                  std::tie(wantExit, wantF, wantCell.col, wantCell.row, wantSide))
            << "perimeter walk of " << f << " from " << cell.col << "," << cell.row << " side " << side;
        ASSERT_TRUE(leftBehind(*com) == wantLeft) << "perimeter walk of " << f;
      }
    }
  }
  // The crowds gave walks that find candidates and walks that do not.
  EXPECT_GT(found, walks / 10);
  EXPECT_LT(found, walks - walks / 10);
}

}  // namespace
