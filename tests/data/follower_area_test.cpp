// Where newcomers are put down: every follower area of every stage, story or versus, holds
// only ground the fighters can get to from where they stand and back, read through the
// game's own stage loader and ground queries.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/data_files.h"
#include "stage/stage.h"
#include "stage/stage_cells.h"

using namespace datatest;

namespace {

// A body of a standing fighter (32 height units), and the weakest fighter's standing jump:
// 8 world units up in its first frame, 0.5 less in each frame after, 68 in all.
constexpr int kBody = 32;
constexpr int kClimb = 68;

// The lowest and highest standing height (world z) of the ground that a body whose feet are at
// z feels on a cell: the main grid or an air object its body reaches into, with its slope.
std::pair<int, int> Standing(const Stage& st, int c, int r, double z) {
  const int g = 2 * st.GroundHeight(c, r, z, kBody);
  return {g, g + StageCells::Rise(st.GroundSlope(c, r, z, kBody))};
}

// The cells reachable from every stand point (the party's and the versus fighters') for a
// body at level `level`: neighbouring cells whose ground rises or drops no more than a jump.
std::vector<bool> Reachable(const Stage& st, int level) {
  const int w = st.mapWidth, d = st.mapDepth;
  const double z = 2.0 * level;
  std::vector<bool> reach(std::size_t(w) * std::size_t(d), false);
  std::vector<std::pair<int, int>> todo;
  auto enter = [&](int c, int r) {
    if (c < 0 || r < 0 || c >= w || r >= d || reach[std::size_t(r) * w + c]) return;
    reach[std::size_t(r) * w + c] = true;
    todo.emplace_back(c, r);
  };
  for (std::size_t row = 0; row < st.standPointCol.size(); ++row)
    for (std::size_t k = 0; k < st.standPointCol[row].size(); ++k)
      enter(st.standPointCol[row][k], st.standPointRow[row][k]);
  for (std::size_t k = 0; k < st.duelStandPointCol.size(); ++k) enter(st.duelStandPointCol[k], st.duelStandPointRow[k]);
  while (!todo.empty()) {
    const auto [c, r] = todo.back();
    todo.pop_back();
    const auto here = Standing(st, c, r, z);
    for (const auto& [dc, dr] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
      const int nc = c + dc, nr = r + dr;
      if (nc < 0 || nr < 0 || nc >= w || nr >= d) continue;
      const auto there = Standing(st, nc, nr, z);
      if (there.second - here.first <= kClimb && here.second - there.first <= kClimb) enter(nc, nr);
    }
  }
  return reach;
}

// Every story area (with the changed layouts) and every versus stage of the data set.
struct StageKey {
  int no, sub;
  bool duel, s;
};

std::vector<StageKey> AllStages() {
  std::vector<StageKey> out;
  for (int no = 0; Exists(StageFileName(no, 0, false, false)); ++no)
    for (int sub = 0; Exists(StageFileName(no, sub, false, false)); ++sub) {
      out.push_back({no, sub, false, false});
      if (Exists(StageFileName(no, sub, false, true))) out.push_back({no, sub, false, true});
    }
  for (int no = 0; Exists(StageFileName(no, 0, true, false)); ++no) out.push_back({no, 0, true, false});
  return out;
}

}  // namespace

// A newcomer (an arriving family, a new fighter of a continuous match, a passer-by, an
// object that comes back) is put on a random cell of a follower area at the area's level:
// every cell of the box the row names lies on ground the fighters reach, not in a wall, a pit
// or the closed rows, and no higher above that level than a fighter climbs.
TEST(DataStages, FollowerAreasHoldOnlyGroundTheFightersReach) {
  int stages = 0;
  bool duelStage2 = false;
  for (const StageKey& key : AllStages()) {
    const Stage st(key.no, key.sub, key.duel, key.s);
    SCOPED_TRACE(st.fileName);
    ASSERT_EQ(st.loadError, 0);
    ++stages;
    duelStage2 = duelStage2 || (key.duel && key.no == 2);
    ASSERT_FALSE(st.followerAreaCol1.empty());
    for (std::size_t k = 0; k < st.followerAreaCol1.size(); ++k) {
      const int c1 = st.followerAreaCol1[k], c2 = st.followerAreaCol2[k];
      const int r1 = st.followerAreaRow1[k], r2 = st.followerAreaRow2[k], level = st.followerAreaHeight[k];
      // The columns are drawn from the first to the last but three: at least one of them.
      EXPECT_GE(c2 - c1, 3) << "follower area " << k;
      EXPECT_LE(r1, r2) << "follower area " << k;
      const std::vector<bool> reach = Reachable(st, level);
      // The cells out of reach, or whose ground rises over a body put there; the first named.
      int bad = 0;
      std::string first;
      for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c) {
          const bool inside = c >= 0 && r >= 0 && c < st.mapWidth && r < st.mapDepth;
          const bool reached = inside && reach[std::size_t(r) * std::size_t(st.mapWidth) + std::size_t(c)];
          if (reached && Standing(st, c, r, 2.0 * level).first - 2 * level <= kClimb) continue;
          if (bad++ == 0) first = "column " + std::to_string(c) + ", row " + std::to_string(r);
        }
      EXPECT_EQ(bad, 0) << "follower area " << k << " holds cells out of reach, the first at " << first;
    }
  }
  EXPECT_GE(stages, 18);
  EXPECT_TRUE(duelStage2);
}
