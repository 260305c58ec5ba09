// The versus stage the computer fighters are tried on: every obstacle their route planner
// and probes must handle is there, read through the game's own stage loader.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "data/data_files.h"
#include "stage/stage.h"

namespace {

constexpr int kBodyHeight = 32;  // a standing fighter's box height
constexpr int kBestJump = 150;   // above any jump of the game (world units)

bool Linked(const Stage& st, std::size_t a, std::size_t b) {
  const int ca = st.airObjectCol[a], cb = st.airObjectCol[b], ra = st.airObjectRow[a], rb = st.airObjectRow[b];
  const int wa = int(st.airObjectHeightMaps[a][0].size()), wb = int(st.airObjectHeightMaps[b][0].size());
  const int da = int(st.airObjectHeightMaps[a].size()), db = int(st.airObjectHeightMaps[b].size());
  const int gap = std::abs(st.airObjectBase[a] - st.airObjectBase[b]);
  return ra < rb + db && rb < ra + da && ca < cb + wb + 2 && cb - 2 < ca + wa && gap < kBodyHeight;
}

TEST(DataComCourse, DuelStage2HoldsEveryObstacleOfTheComputerFighters) {
  ASSERT_TRUE(datatest::Exists(StageFileName(2, 0, true, false)));
  const Stage st(2, 0, true, false);
  ASSERT_EQ(st.loadError, 0);
  // Two linked platforms and a higher one linked to neither.
  bool linkedPair = false, higherAlone = false;
  const std::size_t n = st.airObjectHeightMaps.size();
  for (std::size_t a = 0; a < n; ++a)
    for (std::size_t b = 0; b < n; ++b) {
      if (a == b || !Linked(st, a, b)) continue;
      linkedPair = true;
      for (std::size_t c = 0; c < n; ++c)
        if (c != a && c != b && !Linked(st, c, a) && !Linked(st, c, b) && st.airObjectBase[c] > st.airObjectBase[b] &&
            std::abs(st.airObjectCol[c] - st.airObjectCol[b]) < 6)
          higherAlone = true;
    }
  EXPECT_TRUE(linkedPair);
  EXPECT_TRUE(higherAlone);
  // A wall no jump clears, a fall-out box, and the floors the probes avoid.
  bool wall = false;
  std::set<int> floors;
  for (int r = 0; r < st.mapDepth; ++r)
    for (int c = 0; c < st.mapWidth; ++c) {
      wall = wall || 2 * st.heightMap[size_t(r)][size_t(c)] > kBestJump;
      floors.insert(st.floorMap[size_t(r)][size_t(c)]);
    }
  EXPECT_TRUE(wall);
  EXPECT_FALSE(st.deleteAreaCol1.empty());
  for (int f : {22, 26, 33, 34}) EXPECT_TRUE(floors.count(f)) << "floor " << f;
  // Deep water with a dry bank beside it.
  bool bank = false;
  for (int r = 1; r + 1 < st.mapDepth; ++r)
    for (int c = 1; c + 1 < st.mapWidth; ++c)
      if (st.floorMap[size_t(r)][size_t(c)] == 22 && st.floorMap[size_t(r)][size_t(c - 1)] == 0) bank = true;
  EXPECT_TRUE(bank);
  EXPECT_EQ(st.duelStandPointCol.size(), 8u);
}

}  // namespace
