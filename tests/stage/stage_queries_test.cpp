/*
 * Checks the terrain lookups that tell which surface carries a body and what hangs above it.
 * Surfaces are given in levels of 2 units, while z is in units. A body's top is z plus twice its
 * half height plus verticalSlack: an air object whose underside lies below that top competes for
 * the ground, otherwise it is a ceiling. The highest competing surface, main grid included,
 * supplies height, slope and floor together.
 */
#include <gtest/gtest.h>

#include "stage/stage.h"
#include "stage_grid_fixture.h"

namespace {

class StageQueries : public StageGridTest {
 protected:
  void SetUp() override {
    StageGridTest::SetUp();
    // A 6x4 grid; air object 0 over columns 2-3, rows 1-2 (underside z 40, surface 22),
    // air object 1 over columns 3-4 of row 1 (underside z 60, surface 30).
    st = MakeStage(6, 4);
    SetCell(*st, 1, 1, 3, 0, 5);
    SetCell(*st, 2, 2, 50, 3, 4);
    AddAirObject(*st, 2, 1, 20, 2, 2, 2, 1, 7);
    AddAirObject(*st, 3, 1, 30, 2, 1, 0, 2, 9);
  }
  std::unique_ptr<Stage> st;
};

TEST_F(StageQueries, GroundAndCeilingFollowTheBodyTop) {
  struct Case {
    int col, row;
    double z;
    int body;
    double slack;
    int height, slope, floor, ceiling;
    const char* what;
  } cases[] = {
      {-1, 0, 0, 10, 0, 512, 0, 0, 1024, "left of the grid"},
      {6, 0, 0, 10, 0, 512, 0, 0, 1024, "right of the grid"},
      {0, 4, 0, 10, 0, 512, 0, 0, 1024, "in front of the grid"},
      {1, 1, 0, 10, 0, 3, 0, 5, 1024, "main grid"},
      {2, 1, 0, 10, 0, 0, 0, 0, 20, "well under an air object"},
      {2, 1, 0, 20, 0, 0, 0, 0, 20, "top exactly at the underside"},
      {2, 1, 0.5, 20, 0, 22, 1, 7, 1024, "top just above the underside"},
      {3, 1, 1, 20, 0, 22, 1, 7, 30, "one air object ground, the next a ceiling"},
      {3, 1, 1, 20, 20, 30, 2, 9, 1024, "slack turns the ceiling into ground"},
      {3, 1, 1, 30, 0, 30, 2, 9, 1024, "a taller body likewise"},
      {2, 2, 1, 20, 0, 50, 3, 4, 1024, "air object lower than the main grid"},
  };
  for (const Case& c : cases) {
    // With slack 20, the top 1 + 2 * 20 + 20 = 61 passes the underside at 60, so air object 1
    // becomes ground at level 30. Without slack the top is 41 and the object stays a ceiling.
    st->verticalSlack = c.slack;
    EXPECT_EQ(st->GroundHeight(c.col, c.row, c.z, c.body), c.height) << c.what;
    EXPECT_EQ(st->GroundSlope(c.col, c.row, c.z, c.body), c.slope) << c.what;
    EXPECT_EQ(st->GroundFloor(c.col, c.row, c.z, c.body), c.floor) << c.what;
    EXPECT_EQ(st->CeilingHeight(c.col, c.row, c.z, c.body), c.ceiling) << c.what;
  }
}

TEST_F(StageQueries, TheForFormsReadTheBodyFromItsStatus) {
  Status s;
  s.z = 0.5;
  s.boxHeight = 20;
  EXPECT_EQ(st->GroundHeightFor(2, 1, &s), 22);
  EXPECT_EQ(st->GroundSlopeFor(2, 1, &s), 1);
  EXPECT_EQ(st->GroundFloorFor(2, 1, &s), 7);
  s.z = 0;
  EXPECT_EQ(st->GroundHeightFor(2, 1, &s), 0);
}

TEST_F(StageQueries, EqualSurfacesGoToTheLowerIndex) {
  AddAirObject(*st, 3, 1, 10, 1, 1, 12, 4, 8);  // surface 22, like air object 0
  EXPECT_EQ(st->GroundHeight(3, 1, 1, 20), 22);
  EXPECT_EQ(st->GroundSlope(3, 1, 1, 20), 1);
  EXPECT_EQ(st->GroundFloor(3, 1, 1, 20), 7);
}

TEST_F(StageQueries, AnObjectReachingLeftOfColumnZeroIsNotFoundThere) {
  AddAirObject(*st, -1, 3, 0, 3, 1, 5, 0, 0);
  EXPECT_EQ(st->GroundHeight(-1, 3, 0, 10), 512);
  EXPECT_EQ(st->GroundHeight(0, 3, 0, 10), 5);
  AddAirObject(*st, -3, 0, 0, 2, 1, 600, 0, 0);  // wholly left of the grid
  // Level 600 rises above the outside's 512, so the result shows the object itself and not the
  // outside.
  EXPECT_EQ(st->GroundHeight(-2, 0, 0, 10), 600);
}

}  // namespace
