// The perimeter walk and the edge walk, which pass at once the cells of a side that fare
// alike, against the walks written out here from their rule, a cell at a time, over the
// stage's fields and its terrain queries alone, round the group the link rule gives:
// crowds of platforms long and short, flat, uneven and sloped, over uneven ground, with
// targets on top of them and under them, give the same exits, candidates and queues, and
// leave the same edge results behind.
#include <algorithm>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "com/com_route_terrain.h"
#include "platform_rule.h"
#include "platform_walks_rule.h"
#include "terrain_fixture.h"

namespace {

using namespace ComRoute;
using PlatformRule::Footprint;
using PlatformRule::leftoversOf;
using PlatformRule::RuleWalks;
using RouteWalksPlain = TerrainTest;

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
      {40, 200, 3, true, false},  // uneven and sloped tops
      {120, 30, 3, true, true},   // a crowd of every kind
      {16, 6, 3, false, false},   // a few small platforms on three levels over level ground
      {40, 4, 3, false, false},   // more of them, smaller: exits on the grid, beside each other
  };
  constexpr double kStepLimits[] = {-2.0, 0.0, 40.0};
  int walks = 0, found = 0, perimeterWalks = 0, perimeterExits = 0, targetUnder = 0, justFits = 0;
  for (const Crowd& k : crowds) {
    {
      // The index is made afresh when the edit ends.
      Stage::TerrainEdit edit = st.EditTerrain();
      // Uneven ground: raised cells, half of them sloped any way.
      for (int r = 0; r < st.mapDepth; ++r) {
        for (int c = 0; c < st.mapWidth; ++c) {
          const bool raised = k.unevenGround && draw(4) == 0;
          edit.heights[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
              static_cast<std::int16_t>(raised ? draw(30) : 0);
          edit.slopes[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
              static_cast<std::int16_t>(raised && draw(2) == 0 ? draw(19) : 0);
        }
      }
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
        // Levels ten apart: the third lies a body height (20) over the first, so that a body
        // under it on level ground just fits.
        st.airObjectBase[i] = static_cast<std::int16_t>(draw(k.levels) * 10 + draw(3));
        Grid16 tops(static_cast<std::size_t>(depth), static_cast<std::size_t>(width),
                    static_cast<std::int16_t>(draw(8)));
        Grid16 slopes(static_cast<std::size_t>(depth), static_cast<std::size_t>(width));
        if (k.unevenTops && draw(2) == 0) {
          for (int r = 0; r < depth; ++r) {
            for (int c = 0; c < width; ++c) {
              tops[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = static_cast<std::int16_t>(draw(12));
              slopes[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = static_cast<std::int16_t>(draw(19));
            }
          }
        }
        edit.airHeights[i] = tops;
        edit.airSlopes[i] = slopes;
        edit.airFloors[i] = Grid16(static_cast<std::size_t>(depth), static_cast<std::size_t>(width));
      }
    }
    for (int f = 0; f < k.count; ++f) {
      const Footprint p = PlatformRule::Of(st, f);
      const int c0 = p.col, r0 = p.row, w = p.width, d = p.depth;
      if (w <= 0 || d <= 0) continue;
      for (const bool onTop : {true, false}) {
        const int col = std::clamp(c0 + draw(w), 0, st.mapWidth - 1),
                  row = std::clamp(r0 + draw(d), 0, st.mapDepth - 1);
        Place(col, row, onTop ? 2.0 * (p.base + 8) : 0.0);
        // On top of a platform above the lowest level, a fighter as high as its base: it
        // just fits under it over level ground.
        if (onTop && p.base >= 10) S().boxHeight = static_cast<short>(p.base);
        SearchGroup(*com, f);
        const std::vector<bool> group = PlatformRule::Group(st, f, S().boxHeight);
        ASSERT_EQ(com->visitedPlatforms, group) << "group of " << f;
        for (const bool jumpFilter : {true, false}) {
          // A step limit that no level cell passes (the walk goes round every platform of
          // the queue), one that a level cell just passes, or a jump's.
          const double stepLimit = kStepLimits[draw(3)];
          const int state = draw(4);
          const Cell start{state == kLeft    ? c0
                           : state == kRight ? c0 + w - 1
                                             : c0 + draw(w),
                           state == kFar    ? r0
                           : state == kNear ? r0 + d - 1
                                            : r0 + draw(d)};
          RuleWalks rule(st, S(), group, f, leftoversOf(*com));
          const EdgeWalkResult want = rule.Edge(f, start, state, stepLimit, jumpFilter);
          ResetQueue(*com, f);
          const EdgeWalkResult got = EdgeWalk(*com, f, start, state, stepLimit, jumpFilter);
          ++walks;
          found += want.found ? 1 : 0;
          ASSERT_EQ(std::tie(got.found, got.first.col, got.first.row, got.last.col, got.last.row, got.lapStart.col,
                             got.lapStart.row, got.platform),
                    std::tie(want.found, want.first.col, want.first.row, want.last.col, want.last.row,
                             want.lapStart.col, want.lapStart.row, want.platform))
              << "edge walk of " << f << " from " << start.col << "," << start.row << " state " << state;
          ASSERT_TRUE(leftoversOf(*com) == rule.left) << "edge walk of " << f;
        }
        // The perimeter walk toward a target on the ground or on a platform. On the ground
        // 8 or 20 high: the first is under every platform above the lowest level, the
        // second only under the highest level's but its lowest (a base of 20 is level with
        // its head: on top). Over the platform 60 high.
        const double targetHeight = !onTop ? 60.0 : f % 3 == 0 ? 20.0 : 8.0;
        const double exitLimit = kStepLimits[draw(3)];
        const int side = draw(4);
        const Cell cell{side == kLeft    ? c0 - 1
                        : side == kRight ? c0 + w
                                         : c0 + draw(w),
                        side == kFar    ? r0 - 1
                        : side == kNear ? r0 + d
                                        : r0 + draw(d)};
        const RouteTarget t{X(col), Y(row), onTop ? 0.0 : 2.0 * (p.base + 8), 8, targetHeight, col, row};
        int wantF = f, gotF = f, wantSide = side, gotSide = side;
        Cell wantCell = cell, gotCell = cell;
        RuleWalks rule(st, S(), group, f, leftoversOf(*com));
        const bool wantExit = rule.Perimeter(wantF, wantCell, wantSide, t, exitLimit);
        ResetQueue(*com, f);
        const bool gotExit = PerimeterWalk(*com, gotF, gotCell, gotSide, t, exitLimit);
        ASSERT_EQ(std::tie(gotExit, gotF, gotCell.col, gotCell.row, gotSide),
                  std::tie(wantExit, wantF, wantCell.col, wantCell.row, wantSide))
            << "perimeter walk of " << f << " from " << cell.col << "," << cell.row << " side " << side;
        ASSERT_TRUE(leftoversOf(*com) == rule.left) << "perimeter walk of " << f;
        perimeterExits += wantExit ? 1 : 0;
        ++perimeterWalks;
        targetUnder += rule.targetUnder;
        justFits += rule.justFits;
      }
    }
  }
  // The crowds gave walks that find candidates and walks that do not.
  EXPECT_GT(found, walks / 10);
  EXPECT_LT(found, walks - walks / 10);
  EXPECT_GT(perimeterExits, perimeterWalks / 10);
  EXPECT_LT(perimeterExits, perimeterWalks - perimeterWalks / 10);
  // Exits were tested for targets under a platform, some of which the fighter just fits.
  EXPECT_GT(targetUnder, 0);
  EXPECT_GT(justFits, 0);
}

}  // namespace
