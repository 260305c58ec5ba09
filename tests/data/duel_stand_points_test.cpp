// Every stage a versus match can be fought on, story area or duel stage, stands its eight
// fighters apart on open, level ground that neither hurts nor drowns them, the even slots on
// the left facing the odd ones on the right.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "data/data_files.h"
#include "stage/stage.h"

using namespace datatest;

namespace {

void CheckStandPoints(const Stage& st, const std::string& name) {
  SCOPED_TRACE(name);
  ASSERT_EQ(st.loadError, 0);
  std::set<std::pair<int, int>> cells;
  int evenRight = -1, oddLeft = 1 << 20;
  for (std::size_t k = 0; k < 8; ++k) {
    const int c = st.duelStandPointCol[k] - st.outsideLeft, r = st.duelStandPointRow[k];
    ASSERT_TRUE(c >= 0 && c < st.mapWidth && r >= 0 && r < st.mapDepth) << "point " << k;
    cells.insert({c, r});
    (k % 2 == 0 ? evenRight : oddLeft) = k % 2 == 0 ? std::max(evenRight, c) : std::min(oddLeft, c);
    const int f = st.floorMap[std::size_t(r)][std::size_t(c)];
    EXPECT_TRUE(f != 22 && (f < 25 || f > 33)) << "point " << k << " floor " << f;
    EXPECT_EQ(st.slopeMap[std::size_t(r)][std::size_t(c)], 0) << "point " << k;
    EXPECT_LT(st.heightMap[std::size_t(r)][std::size_t(c)], OutsideHeight) << "point " << k;
  }
  EXPECT_EQ(cells.size(), 8u);
  EXPECT_LT(evenRight, oddLeft);
}

TEST(DataDuelStandPoints, EveryAreaAndDuelStageStandsEightApartOnSafeGround) {
  int areas = 0, duels = 0;
  for (int no = 0; Exists(StageFileName(no, 0, false, false)); ++no)
    for (int sub = 0; Exists(StageFileName(no, sub, false, false)); ++sub, ++areas)
      CheckStandPoints(Stage(no, sub, false, false), StageFileName(no, sub, false, false));
  for (; Exists(StageFileName(duels, 0, true, false)); ++duels)
    CheckStandPoints(Stage(duels, 0, true, false), StageFileName(duels, 0, true, false));
  EXPECT_GE(areas, 10);
  EXPECT_GE(duels, 3);
}

}  // namespace
