// The shared pieces of the route planner: platform links, the edge walk's laps and the
// candidate draw, on tiny hand-made stages.
#include "com/com_route_terrain.h"
#include "platform_rule.h"
#include "terrain_fixture.h"

namespace {

using namespace ComRoute;
using RouteLinks = TerrainTest;
using RouteWalks = TerrainTest;

TEST_F(RouteLinks, OneEmptyColumnLinksTwoDoNotAndABodyHeightApartNeverDoes) {
  ASSERT_TRUE(Use("flat"));
  Place(1, 1, 0);  // boxHeight 20: bases link while they are less than 20 apart
  using PlatformRule::Footprint;
  struct Case {
    Footprint a, b;  // {col, row, width, depth, base}
    bool linked;
    const char* why;
  } cases[] = {
      {{2, 3, 2, 2, 10}, {5, 3, 2, 2, 10}, true, "one empty column"},
      {{5, 3, 2, 2, 10}, {9, 3, 2, 2, 10}, false, "two empty columns"},
      {{9, 3, 2, 2, 10}, {12, 3, 2, 2, 30}, false, "bases exactly a body height apart"},
      {{9, 3, 2, 2, 10}, {12, 3, 2, 2, 29}, true, "bases a level less than a body height apart"},
      {{12, 3, 2, 2, 30}, {15, 3, 2, 2, 29}, true, "bases one level apart"},
      {{0, 7, 2, 2, 10}, {3, 7, 2, 2, 10}, true, "a platform starting at column 0"},
      {{0, 7, 2, 2, 10}, {2, 3, 2, 2, 10}, false, "rows apart"},
      {{2, 3, 2, 2, 10}, {2, 5, 2, 2, 10}, false, "rows touching"},
      {{2, 3, 2, 2, 10}, {3, 4, 2, 2, 10}, true, "one row and one column shared"},
  };
  for (const Case& k : cases) {
    // Only the two platforms on the stage: the group of either is the other too, or not.
    SetPlatforms({k.a, k.b});
    EXPECT_EQ(PlatformRule::Linked(*grid, 0, 1, S().boxHeight), k.linked) << k.why;
    for (const int from : {0, 1}) {
      SearchGroup(*com, from);
      EXPECT_EQ(com->visitedPlatforms, (std::vector<bool>{k.linked || from == 0, k.linked || from == 1}))
          << k.why << ", from " << from;
    }
  }
  ASSERT_TRUE(Use("links"));
  Place(1, 1, 0);
  SearchGroup(*com, 0);
  EXPECT_EQ(com->visitedPlatforms, (std::vector<bool>{true, true, false, false, false, false, false}));
  EXPECT_TRUE(com->platformQueue.empty());
}

TEST_F(RouteLinks, NoAirObjectsMeansNoPlatform) {
  ASSERT_TRUE(Use("flat"));
  EXPECT_EQ(AirCount(*grid), 0);
  EXPECT_EQ(PlatformOf(*grid, 0, 23, 5), -1);
}

TEST_F(RouteWalks, CellRuleCutsTowardZeroAndCountsOneLessLeftOfZero) {
  ASSERT_TRUE(Use("flat"));
  EXPECT_EQ(Column(*grid, 17), 1);
  EXPECT_EQ(Column(*grid, -0.5), -1);
  EXPECT_EQ(Column(*grid, -16), -2);
  EXPECT_EQ(Row(*grid, 406), 9);
  EXPECT_EQ(Row(*grid, 406 - 39), 0);
  EXPECT_EQ(Row(*grid, 406 - 41), -1);  // behind the far edge
}

TEST_F(RouteWalks, TwoByOneLapTestsTheCornersInBothStatesAndEndsOnItsStart) {
  ASSERT_TRUE(Use("lap2x1"));
  Place(4, 3, 20);  // on top of the platform
  SearchGroup(*com, 0);
  ResetQueue(*com, 0);
  const EdgeWalkResult walk = EdgeWalk(*com, 0, {4, 3}, kLeft, 66, false);
  ASSERT_TRUE(walk.found);
  // Left cell in states 1 and 3, right cell in 3, 0 and 2, then back on the left cell.
  EXPECT_EQ(walk.first.col, 2);
  EXPECT_EQ(walk.first.row, 3);
  EXPECT_EQ(walk.last.col, 5);
  EXPECT_EQ(walk.last.row, 4);
  EXPECT_EQ(walk.lapStart.col, 4);
  EXPECT_EQ(walk.platform, 0);
  EXPECT_TRUE(com->platformQueue.empty());
}

TEST_F(RouteWalks, OneCellLapEndsAfterAllFourStates) {
  ASSERT_TRUE(Use("lap1x1"));
  Place(5, 3, 20);
  SearchGroup(*com, 0);
  ResetQueue(*com, 0);
  // Only the near side steps down: the fourth state tested finds it.
  EdgeWalkResult walk = EdgeWalk(*com, 0, {5, 3}, kLeft, 66, false);
  ASSERT_TRUE(walk.found);
  EXPECT_EQ(walk.first.col, 5);
  EXPECT_EQ(walk.first.row, 4);
  EXPECT_EQ(walk.last.row, 4);
  // Walled in all round: the lap still ends, with nothing.
  SetHeight(5, 4, 60);
  ResetQueue(*com, 0);
  walk = EdgeWalk(*com, 0, {5, 3}, kLeft, 66, false);
  EXPECT_FALSE(walk.found);
}

TEST_F(RouteWalks, CandidateDrawFavoursTheNearerCandidate) {
  ASSERT_TRUE(Use("flat"));
  int lastTaken = 0;
  for (int k = 0; k < 400; ++k) {
    const Cell c = ChooseCandidate(*com, {5, 5}, {6, 5}, {5, 2});  // distances 16 and 12
    EXPECT_LT(com->draw, 28);
    if (c.col == 5) ++lastTaken;
  }
  EXPECT_GT(lastTaken, 400 * 16 / 28 - 60);
  EXPECT_LT(lastTaken, 400 * 16 / 28 + 60);
}

}  // namespace
