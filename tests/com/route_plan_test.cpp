// The route planner and its tracer on tiny hand-made stages: open ways, walls with and
// without an end, the platform search up and down, and the frame's route token.
#include "terrain_fixture.h"

namespace {

using RoutePlan = TerrainTest;
using RouteTrace = TerrainTest;

TEST_F(RoutePlan, OpenWayKeepsTheTargetCellAndTakesTheToken) {
  ASSERT_TRUE(Use("flat"));
  Place(3, 4, 0);
  g_routePlannedThisFrame = false;
  com->PlanRoute(X(12), Y(6), 0, 8, 20, 68, 28);
  EXPECT_TRUE(g_routePlannedThisFrame);
  EXPECT_FALSE(com->hasWaypoint);
  EXPECT_EQ(com->waypointCol, 12);
  EXPECT_EQ(com->waypointRow, 6);
  EXPECT_TRUE(com->waypointRight);
  EXPECT_TRUE(com->waypointNear);
  EXPECT_FALSE(com->intermediateWaypoint);
  for (const auto& list : com->routeLists) EXPECT_TRUE(list.empty());
  // The target in the fighter's own cell: nothing to test, still no waypoint.
  com->PlanRoute(X(3), Y(4), 0, 0, 0, 68, 28);
  EXPECT_FALSE(com->hasWaypoint);
  EXPECT_EQ(com->waypointCol, 3);
}

TEST_F(RoutePlan, PlanRouteToCellAimsAtThatCell) {
  ASSERT_TRUE(Use("flat"));
  Place(3, 4, 0);
  com->PlanRouteToCell(9, 2, 0, 68, 28);
  EXPECT_EQ(com->waypointCol, 9);
  EXPECT_EQ(com->waypointRow, 2);
  EXPECT_FALSE(com->waypointNear);
}

TEST_F(RoutePlan, WallEndingNearerIsPassedAtItsEnd) {
  ASSERT_TRUE(Use("wall_end"));
  Place(5, 4, 0);
  com->PlanRoute(X(12), Y(4), 0, 8, 20, 68, 28);
  EXPECT_TRUE(com->hasWaypoint);
  EXPECT_TRUE(com->routeBlocked);  // the far pass met the grid's limit
  EXPECT_EQ(com->waypointCol, 8);
  EXPECT_EQ(com->waypointRow, 7);
  EXPECT_EQ(com->waypointHeight, 0);
  EXPECT_TRUE(com->intermediateWaypoint);
  EXPECT_EQ(com->routeLists[0], std::vector<int>{8});
}

TEST_F(RoutePlan, EveryRowBarredGoesToTheTracerAlongXOnly) {
  ASSERT_TRUE(Use("wall_rows"));
  Place(5, 2, 0);
  com->PlanRoute(X(12), Y(6), 0, 8, 20, 68, 28);
  EXPECT_EQ(com->routeLists[0].size(), 5u);  // rows 2-6, each barred at the wall
  EXPECT_TRUE(com->routeLists[2].empty());   // no column scan
  EXPECT_FALSE(com->hasWaypoint);            // a wall from edge to edge: no way round
  EXPECT_TRUE(com->routeBlocked);
}

TEST_F(RoutePlan, UnderARoofTheWayUpLeavesFromBeneathIt) {
  ASSERT_TRUE(Use("levels"));
  Place(6, 4, 0);
  com->PlanRoute(X(7), Y(4), 64, 8, 20, 68, 28);  // the target stands on the roof
  ASSERT_TRUE(com->hasWaypoint);
  EXPECT_EQ(com->waypointHeight, 0);
  EXPECT_EQ(com->waypointRow, 6);  // out from under the near side
  EXPECT_TRUE(com->waypointCol == 7 || com->waypointCol == 8) << com->waypointCol;
}

TEST_F(RoutePlan, OnTheRoofTheWayDownStepsOffItsEdge) {
  ASSERT_TRUE(Use("levels"));
  Place(6, 4, 64);
  com->PlanRoute(X(7), Y(4), 0, 8, 20, 68, 28);  // the target stands under the roof
  ASSERT_TRUE(com->hasWaypoint);
  EXPECT_EQ(com->waypointHeight, 0);  // the lower of the two levels
  const int c = com->waypointCol, r = com->waypointRow;
  EXPECT_FALSE(c >= 5 && c <= 8 && r >= 3 && r <= 5) << c << "," << r;
}

TEST_F(RoutePlan, TwoLinkedPlatformsOnOneLevelLeaveItToTheScans) {
  ASSERT_TRUE(Use("links"));
  Place(2, 3, 20);
  EXPECT_FALSE(com->FindPlatformRoute(X(5), Y(3), 20, 8, 20, 66));
}

TEST_F(RouteTrace, LastUsableRowEndsBothPassesAtTheLimit) {
  ASSERT_TRUE(Use("flat"));
  Place(5, 4, 0);
  com->TraceRoute(2, 5, 8, X(5), Y(8), 0, X(5), Y(9), 0, 0, 0, 66, 28);
  EXPECT_FALSE(com->hasWaypoint);
  EXPECT_TRUE(com->routeBlocked);
}

TEST_F(RouteTrace, AfterABackOffTheWaypointIsTheCellBeforeTheOpening) {
  ASSERT_TRUE(Use("wall_end"));
  SetHeight(7, 5, 40);
  SetHeight(7, 6, 40);
  Place(5, 4, 0);
  com->TraceRoute(0, 7, 4, X(7), Y(4), 0, X(12), Y(4), 0, 8, 20, 66, 28);
  EXPECT_TRUE(com->hasWaypoint);
  EXPECT_EQ(com->waypointCol, 6);
  EXPECT_EQ(com->waypointRow, 7);
}

TEST_F(RouteTrace, BarredPassesOnAPlatformWalkItsEdgeOrSwapRememberedCandidates) {
  ASSERT_TRUE(Use("lap2x1"));
  Place(4, 3, 20);
  // Heading near from the last usable row bars both passes; the platform gives the way.
  com->TraceRoute(2, 3, 6, X(3), Y(6), 20, X(3), Y(7), 0, 0, 0, 66, 28);
  ASSERT_TRUE(com->hasWaypoint);
  EXPECT_EQ(com->waypointHeight, 0);  // down onto the main grid
  EXPECT_NE(com->routeFirstCol, -1);
  EXPECT_NE(com->routeLastCol, -1);
  // Starting on a remembered candidate after an intermediate plan: the other one.
  com->routeFirstCol = 3, com->routeFirstRow = 6, com->routeLastCol = 9, com->routeLastRow = 1;
  com->intermediateWaypoint = true;
  com->waypointHeight = 77;
  com->TraceRoute(2, 3, 6, X(3), Y(6), 20, X(3), Y(7), 0, 0, 0, 66, 28);
  EXPECT_FALSE(com->hasWaypoint);
  EXPECT_EQ(com->waypointCol, 9);
  EXPECT_EQ(com->waypointRow, 1);
  EXPECT_EQ(com->waypointHeight, 77);
}

TEST_F(RouteTrace, NoPlatformAnywhereGivesNoWaypoint) {
  ASSERT_TRUE(Use("wall_rows"));
  Place(5, 4, 0);
  com->TraceRoute(0, 7, 4, X(7), Y(4), 0, X(12), Y(4), 0, 8, 20, 66, 28);
  EXPECT_FALSE(com->hasWaypoint);
}

}  // namespace
