// The platform group and the marked-neighbour lookup of the route planner, which ask only
// about the platforms near a cell, against the rule's walks over every platform: crowds of
// small, large, empty, overlapping and far-off air objects give the same answers.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "com/com_route_terrain.h"
#include "platform_rule.h"
#include "terrain_fixture.h"

namespace {

using namespace ComRoute;
using RouteGroups = TerrainTest;

TEST_F(RouteGroups, NearbySearchesAnswerAsTheWalksOverEveryPlatform) {
  ASSERT_TRUE(Use("flat"));
  Place(2, 2, 0);
  Stage& st = *grid;
  std::uint32_t seed = 12345;
  const auto draw = [&](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
  };
  struct Crowd {
    int count, maxSide, spread, levels;
    bool farOff;  // a few objects thousands of columns away
  } crowds[] = {
      {1, 3, 10, 1, false},      // one platform
      {300, 3, 40, 1, false},    // small platforms packed on one level
      {300, 3, 40, 3, false},    // ... on three levels
      {200, 12, 80, 2, true},    // larger ones, some far off
      {120, 90, 120, 2, false},  // some larger than the lists hold
  };
  for (const Crowd& k : crowds) {
    const auto n = static_cast<std::size_t>(k.count);
    st.airObjectCol.assign(n, 0);
    st.airObjectRow.assign(n, 0);
    st.airObjectBase.assign(n, 0);
    {
      // The index is made afresh when the edit ends.
      Stage::TerrainEdit edit = st.EditTerrain();
      edit.airHeights.assign(n, Grid16());
      for (std::size_t i = 0; i < n; ++i) {
        const bool far = k.farOff && draw(20) == 0;
        st.airObjectCol[i] = static_cast<std::int16_t>(far ? 20000 + draw(5000) : draw(k.spread) - 5);
        st.airObjectRow[i] = static_cast<std::int16_t>(draw(k.spread / 2) - 3);
        // Levels ten apart: the third lies a body height (20) over the first, just too high
        // to link with it.
        st.airObjectBase[i] = static_cast<std::int16_t>(draw(k.levels) * 10);
        // Now and then an empty grid, or one of width 0.
        const int shape = draw(12);
        const auto depth = static_cast<std::size_t>(shape == 0 ? 0 : 1 + draw(k.maxSide));
        const auto width = static_cast<std::size_t>(shape == 1 ? 0 : 1 + draw(k.maxSide));
        edit.airHeights[i] = Grid16(depth, width, static_cast<std::int16_t>(draw(30)));
      }
    }
    for (int s = 0; s < k.count; s += std::max(1, k.count / 15)) {
      // Bodies of two heights: a group found for one is not the other's.
      S().boxHeight = static_cast<short>(draw(2) == 0 ? 20 : 10);
      SearchGroup(*com, s);
      const std::vector<bool> group = PlatformRule::Group(st, s, S().boxHeight);
      ASSERT_EQ(com->visitedPlatforms, group) << k.count << " objects, from " << s;
      EXPECT_TRUE(com->platformQueue.empty());
      for (int probe = 0; probe < 60; ++probe) {
        const int col = draw(k.spread + 20) - 10, row = draw(k.spread / 2 + 6) - 5;
        const bool jumpFilter = draw(2) == 1;
        ResetQueue(*com, s);
        const int want = PlatformRule::MarkedNeighbour(st, group, s, col, row, jumpFilter, S().topographyZ + 40);
        ASSERT_EQ(MarkedNeighbour(*com, s, col, row, jumpFilter, 40), want) << col << "," << row;
        // A neighbour not yet queued is queued once.
        EXPECT_EQ(com->platformQueue.size(), want >= 0 && want != s ? 2u : 1u);
      }
    }
  }
}

}  // namespace
