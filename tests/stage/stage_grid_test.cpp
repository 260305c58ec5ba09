/*
 * Checks that a Grid16 keeps its shared cells through successive reshapes, and that At gives 0
 * outside the grid.
 */
#include <gtest/gtest.h>

#include "stage/stage_grid.h"
#include "stage_test_util.h"

namespace {

TEST(StageGrid, ReshapeKeepsTheCellsBothShapesShareAndOutsideReadsZero) {
  Grid16 g{{1, 2, 3}, {4}};  // the short row is padded
  EXPECT_EQ(g, (Grid16{{1, 2, 3}, {4, 0, 0}}));
  g.Reshape(3, 2);
  EXPECT_EQ(g, (Grid16{{1, 2}, {4, 0}, {0, 0}}));
  g[2][1] = 9;
  // The regrown third column reads 0, not the 3 cut off before; the 9 goes with row 2.
  g.Reshape(2, 4);
  EXPECT_EQ(g, (Grid16{{1, 2, 0, 0}, {4, 0, 0, 0}}));
  // With no columns the four rows remain, each empty: size() counts rows, not cells.
  g.Reshape(4, 0);
  EXPECT_EQ(g.size(), 4u);
  EXPECT_TRUE(g[3].empty());

  const Grid16 h{{5, 6}, {7, 8}};
  struct Case {
    int row, col, value;
  } cases[] = {{1, 0, 7}, {1, 1, 8}, {-1, 0, 0}, {0, -1, 0}, {2, 0, 0}, {0, 2, 0}};
  for (const Case& c : cases) EXPECT_EQ(h.At(c.row, c.col), c.value) << c.row << "," << c.col;
}

}  // namespace
