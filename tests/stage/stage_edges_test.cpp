#include <gtest/gtest.h>

#include "stage/stage.h"
#include "stage_grid_fixture.h"

namespace {

using StageEdges = StageGridTest;

struct Pair {
  double first = -1, second = -1, floor1 = -1, floor2 = -1;
};

Pair right(const Stage& st, int col, int row, double y) {
  Pair p;
  st.EdgeSurfacesRight(col, row, y, 0, 10, 0, &p.first, &p.second, &p.floor1, &p.floor2);
  return p;
}

TEST_F(StageEdges, StepsAlongXBySlopeType) {
  auto st = MakeStage(6, 4);
  const double y = RowY(*st, 1);
  struct Case {
    int leftHeight, leftSlope, rightHeight, rightSlope;
    double yOffset;  // toward the far side
    double first, second;
  } cases[] = {
      {3, 0, 5, 0, 0, 6, 10},   // two flat cells
      {0, 1, 1, 0, 0, 2, 2},    // a slope rising right meets the next cell level
      {2, 6, 2, 6, 0, 4, 6},    // rising left: low at its right edge, high at its left
      {2, 11, 2, 15, 0, 4, 6},  // depth slopes on the near boundary
      {2, 11, 2, 15, 2, 5, 5},  // and halfway through the row
      {1, 19, 1, 0, 0, 2, 2},   // an unknown slope type stands flat
  };
  for (const Case& c : cases) {
    SetCell(*st, 2, 1, c.leftHeight, c.leftSlope);
    SetCell(*st, 3, 1, c.rightHeight, c.rightSlope);
    const Pair p = right(*st, 2, 1, y - c.yOffset);
    EXPECT_EQ(p.first, c.first) << c.leftSlope << "/" << c.rightSlope;
    EXPECT_EQ(p.second, c.second) << c.leftSlope << "/" << c.rightSlope;
  }
}

TEST_F(StageEdges, VariantsNameTheLowerCellFirst) {
  auto st = MakeStage(6, 4);
  const double y = RowY(*st, 1);
  SetCell(*st, 0, 1, 1);
  SetCell(*st, 1, 1, 2);
  SetCell(*st, 3, 1, 4, 0, 20);
  SetCell(*st, 5, 1, 7, 0, 22);
  Pair p;
  st->EdgeSurfacesLeft(0, 1, y, 0, 10, 0, &p.first, &p.second, &p.floor1, &p.floor2);
  EXPECT_EQ(p.first, 1024);
  EXPECT_EQ(p.second, 2);
  p = right(*st, 5, 1, y);
  EXPECT_EQ(p.first, 14);
  EXPECT_EQ(p.second, 1024);
  EXPECT_EQ(p.floor1, 16);
  st->EdgeSurfacesRightBy(1, 1, y, 0, 10, 0, &p.first, &p.second, &p.floor1, &p.floor2, 2);
  EXPECT_EQ(p.first, 4);
  EXPECT_EQ(p.second, 8);
  EXPECT_EQ(p.floor2, 64);
  st->EdgeSurfacesLeftBy(3, 1, y, 0, 10, 0, &p.first, &p.second, &p.floor1, &p.floor2, 3);
  EXPECT_EQ(p.first, 2);
  EXPECT_EQ(p.second, 8);

  // n = 1 answers as the plain form: slope 2 at height 0 stands 4 high at its right edge,
  // the flat cell of height 4 beyond it 8, over floor 20's water. n = 0 gives the given
  // cell at both its edges.
  SetCell(*st, 2, 1, 0, 2);
  const Pair plain = right(*st, 2, 1, y);
  st->EdgeSurfacesRightBy(2, 1, y, 0, 10, 0, &p.first, &p.second, &p.floor1, &p.floor2, 1);
  for (const Pair& q : {plain, p}) {
    EXPECT_EQ(q.first, 4);
    EXPECT_EQ(q.second, 8);
    EXPECT_EQ(q.floor2, 64);
  }
  st->EdgeSurfacesRightBy(2, 1, y, 0, 10, 0, &p.first, &p.second, &p.floor1, &p.floor2, 0);
  EXPECT_EQ(p.first, 4);
  EXPECT_EQ(p.second, 0);
}

TEST_F(StageEdges, StepsInDepthTakeTheXOffset) {
  auto st = MakeStage(6, 4, 1);
  SetCell(*st, 2, 1, 1, 3);
  SetCell(*st, 2, 2, 1, 3);
  const double x = ColumnX(*st, 2);
  double first = -1, second = -1;
  st->EdgeSurfacesNear(2, 1, x, 0, 8, 10, 0, &first, &second);
  EXPECT_EQ(first, 6);
  EXPECT_EQ(second, 6);
  SetCell(*st, 2, 1, 1, 12);  // rises toward the far side: low at its near edge
  SetCell(*st, 2, 2, 1, 16);  // rises toward the near side: low at its far edge
  st->EdgeSurfacesFar(2, 2, x, 0, 0, 10, 0, &first, &second);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 2);
  st->EdgeSurfacesNearBy(2, 1, x, 0, 0, 10, 0, &first, &second, 0);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 6);
  st->EdgeSurfacesFarBy(2, 3, x, 0, 0, 10, 0, &first, &second, 2);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 0);
}

TEST(FloorValue, WaterDepthByFloorType) {
  struct Case {
    int floor, depth;
  } cases[] = {{0, 0},   {1, 16}, {5, 16},  {17, 16}, {22, 16}, {2, 32}, {18, 32}, {3, 48},
               {19, 48}, {4, 64}, {20, 64}, {21, 0},  {23, 0},  {-1, 0}, {33, 0}};
  for (const Case& c : cases) EXPECT_EQ(FloorValue(c.floor), c.depth) << c.floor;
}

}  // namespace
