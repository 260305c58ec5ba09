/*
 * Checks how MoveChara limits a body's planned move against steps, slopes, ledges, walls,
 * ceilings, water and the stage ends. A fresh grid is built before each test; the test shapes some
 * cells, places a Status with StandAt and calls Move, which rewrites that record in place. The
 * expected numbers rest on columns 16 units wide, height levels of 2 units, and a body that by
 * default reaches from its x to 32 units right of it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/random.h"
#include "stage/stage.h"
#include "stage_grid_fixture.h"

namespace {

// A 10x6 stage with a step, a slope and a water strip laid out per test.
class StageMove : public StageGridTest {
 protected:
  void SetUp() override {
    StageGridTest::SetUp();
    st = MakeStage(10, 6);
  }
  // Sets a column of cells over every row.
  void SetColumn(int col, int height, int slope = -1, int floor = -1) {
    for (int r = 0; r < st->mapDepth; ++r) SetCell(*st, col, r, height, slope, floor);
  }
  // The planned move is corrected in s but not added to x, so a test that follows a body over
  // several frames adds it itself.
  void Move(Status& s) { st->MoveChara(&s, 0); }
  std::unique_ptr<Stage> st;
};

TEST_F(StageMove, StandingStillStaysOnTheGround) {
  Status s;
  StandAt(*st, s, 3, 2);
  Move(s);
  EXPECT_EQ(s.moveX, 0);
  EXPECT_EQ(s.moveY, 0);
  EXPECT_EQ(s.moveZ, 0);
  EXPECT_EQ(s.z, 0);
  EXPECT_TRUE(s.smoothOn);
  EXPECT_FALSE(s.blockedX);
  // The footprint spans x 48 to 80. Its right edge lies exactly on the start of column 5 and still
  // counts as column 4.
  EXPECT_EQ(s.areaXLA, 3);
  EXPECT_EQ(s.areaXRA, 4);
  EXPECT_EQ(s.areaYA, 2);
  EXPECT_EQ(s.prevAreaXLA, 1);  // the fresh record's value, copied before the move
}

TEST_F(StageMove, StepsStopWalkersButNotJumpersOrWaders) {
  SetColumn(4, 2);
  struct Case {
    short movestate;
    double z;
    int floorUnderFeet;
    bool blocked;
    double moveX;  // NaN: not looked at
  } cases[] = {
      {MoveWalk, 0, 0, true, 2},              // the right edge of the footprint stops on the boundary
      {MoveJump, 5, 0, false, 3},             // feet above the step after this frame
      {MoveJump, 3, 0, true, 2},              // feet still below it
      {MoveWalk, 0, 1, false, std::nan("")},  // water of depth 16 lets a walker climb 4
  };
  for (const Case& c : cases) {
    SetColumn(2, 0, 0, c.floorUnderFeet);
    SetColumn(3, 0, 0, c.floorUnderFeet);
    Status s;
    StandAt(*st, s, 2, 2);
    // The footprint becomes 30 to 62, so a move of 3 takes the right edge to 65, one unit past the
    // step at 64, and a blocked move is cut to 2. The step is 2 levels, 4 units, high: a jump at z
    // 5 clears it, one at z 3 does not.
    s.x -= 2;
    s.z = c.z;
    s.movestate = c.movestate;
    s.moveX = 3;
    Move(s);
    EXPECT_EQ(s.blockedX, c.blocked) << c.movestate << " " << c.z;
    if (!std::isnan(c.moveX)) {
      EXPECT_NEAR(s.moveX, c.moveX, 1e-9) << c.movestate << " " << c.z;
    }
  }
}

TEST_F(StageMove, SlopeFromFlatGroundIsLevelAndCarriesTheBody) {
  SetColumn(4, 0, 1);  // rises 2 toward +x
  SetColumn(5, 1);
  Status s;
  StandAt(*st, s, 2, 2);
  s.x += 10;  // footprint 42..74: its middle (58) lies in column 3
  s.moveX = 16;
  Move(s);
  EXPECT_FALSE(s.blockedX);
  EXPECT_EQ(s.moveX, 16);
  EXPECT_EQ(s.areaXOA, 4);
  EXPECT_DOUBLE_EQ(s.topographyZ, 10 * 2.0 / 16);  // middle at x 74, 10 into the slope
  EXPECT_TRUE(s.smoothOn);
}

TEST_F(StageMove, WalkerFollowsSlopesUpAndDown) {
  // Sixty frames of 2 units take the footprint to 136..168, past the 160 units of ten columns,
  // hence the wider grid.
  st = MakeStage(16, 6);
  SetColumn(5, 0, 1);  // up by 2 toward +x
  SetColumn(6, 1);
  SetColumn(7, 1);
  SetColumn(8, 0, 6);  // down by 2 toward +x
  Status s;
  StandAt(*st, s, 1, 2);
  s.movestate = MoveWalk;
  double highest = 0;
  for (int frame = 0; frame < 60; ++frame) {
    s.moveX = 2;
    s.moveZ = 0;
    Move(s);
    ASSERT_FALSE(s.blockedX) << frame;
    s.x += s.moveX;
    s.z += s.moveZ;
    ASSERT_EQ(s.z, s.topographyZ) << frame;
    highest = std::max(highest, s.z);
  }
  EXPECT_EQ(s.x, 16 + 120);
  EXPECT_EQ(highest, 2);
  EXPECT_EQ(s.z, 0);
}

TEST_F(StageMove, WalkingOffALedgeFalls) {
  for (int c = 0; c <= 3; ++c) SetColumn(c, 4);
  Status s;
  StandAt(*st, s, 2, 2, 4);
  // The whole footprint has to leave the ledge, which ends at 64: the left edge goes to 32 + 33 =
  // 65.
  s.moveX = 33;
  Move(s);
  EXPECT_FALSE(s.blockedX);
  EXPECT_FALSE(s.smoothOn);
  EXPECT_EQ(s.topographyZ, 0);
  EXPECT_EQ(s.moveZ, 0);
  EXPECT_EQ(s.z, 8);
}

TEST_F(StageMove, DepthWallKeepsTheBodyInsideItsRow) {
  for (int c = 0; c < 10; ++c) SetCell(*st, c, 1, 4);
  Status s;
  StandAt(*st, s, 3, 2);
  s.y -= 2;
  s.moveY = -3;
  Move(s);
  EXPECT_TRUE(s.blockedY);
  // The body starts 2 units toward row 1, so -2 - 1.989 = -3.989 stops it 0.011 short of the limit
  // 4 units from its row's y.
  EXPECT_NEAR(s.moveY, -1.989, 1e-9);
  EXPECT_NEAR(s.y + s.moveY - (RowY(*st, 2) - 4), 0.011, 1e-9);
}

TEST_F(StageMove, ThrownObjectReboundsOffAWallNextFrame) {
  SetColumn(6, 20);
  Status s;
  StandAt(*st, s, 4, 2);
  s.charaType = WeaponRock;
  s.footWidth = 8;
  s.boxHeight = 8;
  s.hitType = 22;
  s.facing = 1;
  // The narrower body's right edge is at 64 + 16 = 80, so the wall at 96 leaves 16 of the 20
  // units. The uncut 20 is kept in reboundX for the next frame.
  s.moveX = 20;
  Move(s);
  EXPECT_TRUE(s.reboundOn);
  EXPECT_EQ(s.reboundX, 20);
  EXPECT_EQ(s.moveX, 16);
  EXPECT_TRUE(s.blockedX);
  s.x += s.moveX;
  // With the plan cleared, the -20 below can come only from the stored rebound.
  s.moveX = 0;
  Move(s);
  EXPECT_FALSE(s.reboundOn);
  EXPECT_EQ(s.moveX, -20);
  EXPECT_EQ(s.hitDirection, 1);
  EXPECT_EQ(s.facing, 0);
}

TEST_F(StageMove, StageEndsCutTheMoveAndSetARebound) {
  Status s;
  StandAt(*st, s, 0, 2);
  s.x = 2;
  s.moveX = -5;
  Move(s);
  EXPECT_NEAR(s.moveX, -2 + 0.0001, 1e-12);
  EXPECT_FALSE(s.reboundOn);

  // Already beyond the left end (high above the outside, so not inside the terrain).
  Status out;
  StandAt(*st, out, 0, 2);
  out.x = -8;
  out.z = 1800;
  out.moveX = -1;
  Move(out);
  EXPECT_TRUE(out.reboundOn);
  EXPECT_EQ(out.reboundX, -8);
}

TEST_F(StageMove, BodyInsideABlockEscapesToTheNearestFreeColumnsTiesGoingRight) {
  for (int c = 0; c < 10; ++c) SetCell(*st, c, 2, c == 2 || c == 6 ? 0 : 200);
  Status s;
  StandAt(*st, s, 4, 2);
  Move(s);
  // Columns 2 and 6 are both two columns away from column 4; the tie goes right, to 6 * 16 = 96.
  EXPECT_EQ(s.x, 96);
  s.x = 64;
  s.hitType = 61;  // caught bodies stay where they are
  Move(s);
  EXPECT_EQ(s.x, 64);
}

TEST_F(StageMove, HeadStopsUnderAnAirObject) {
  AddAirObject(*st, 0, 0, 40, 10, 6);
  Status s;
  StandAt(*st, s, 3, 2);
  s.boxHeight = 20;
  s.z = 30;
  s.movestate = MoveJump;
  // The body is 2 * 20 = 40 tall, so its top would go from 70 to 85, through the underside at 40
  // levels, which is 80 units. The move is dropped and z is set so that the top rests 2.0001 below
  // it.
  s.moveZ = 15;
  Move(s);
  EXPECT_EQ(s.moveZ, 0);
  EXPECT_NEAR(s.z + 40, 80 - 2.0001, 1e-9);
}

TEST_F(StageMove, BodyOnTopOfTheOutsideIsPushedTowardTheMiddle) {
  Status s;
  StandAt(*st, s, 0, 1);
  s.z = 1100;
  plat::SeedRand(7);
  Move(s);
  EXPECT_EQ(s.moveX, 1.5);  // within one column of the left end: +1 and +0.5
  EXPECT_EQ(s.moveY, 1.5);  // within three rows of the far end
}

TEST_F(StageMove, FloatingBucketRidesTheWaterByItsCount) {
  for (int c = 0; c < 10; ++c) SetColumn(c, 0, 0, 1);
  struct Case {
    int floatCount;
    double floatZ;
    bool floating;
  } cases[] = {{8, 2, true}, {0, 0, true}, {-1, 0, false}};
  for (const Case& c : cases) {
    Status s;
    StandAt(*st, s, 3, 2);
    s.charaType = WeaponBucket;
    s.footWidth = 8;
    s.boxHeight = 8;
    s.floatCount = c.floatCount;
    Move(s);
    EXPECT_EQ(s.floatZ, c.floatZ) << c.floatCount;
    EXPECT_EQ(s.floating, c.floating) << c.floatCount;
    EXPECT_EQ(s.footing, c.floating ? 0.6 : 1.0) << c.floatCount;
    EXPECT_EQ(s.waterDepth, 16);
  }
}

TEST_F(StageMove, ProbePastTheLastColumnReportsTheOutsideWall) {
  Status s;
  StandAt(*st, s, 9, 2);
  // Apart from level, the start values differ from the expected ones, so an output that was not
  // written shows up. The 7 in level has to survive the call.
  std::int32_t high = 0, stand = 0, slope = -1;
  double ground = 0, standZ = 0, floorValue = -1;
  std::uint8_t level = 7;
  st->TestMoveStep(0, 0, &high, &stand, &slope, &ground, &standZ, &floorValue, &level, &s);
  EXPECT_EQ(ground, 2000);
  EXPECT_EQ(standZ, 2000);
  EXPECT_EQ(high, 10);
  EXPECT_EQ(stand, 10);
  EXPECT_EQ(slope, 0);
  EXPECT_EQ(floorValue, 0);
  EXPECT_EQ(level, 7);
}

TEST_F(StageMove, CoordinatesThatAreNotFiniteCountAsOutside) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // 1e300 is finite but outside the range of int, where a plain conversion to a column number is
  // undefined in C++, so it belongs with the infinities.
  const double values[] = {nan, inf, -inf, 1e300, -1e300};
  for (double v : values) {
    Status s;
    StandAt(*st, s, 3, 2);
    s.x = v;
    Move(s);
    EXPECT_TRUE(std::isfinite(s.x)) << v;  // freed from the outside wall
    Status t;
    StandAt(*st, t, 3, 2);
    t.moveX = v;
    t.moveY = v;
    Move(t);
    EXPECT_TRUE(std::isfinite(t.moveX) && std::isfinite(t.moveY)) << v;
  }
}

TEST_F(StageMove, NoAllocationOnceTheStepListHasGrown) {
  SetColumn(4, 2);
  Status s;
  StandAt(*st, s, 3, 2);
  // This first move lets stepColumns grow, with the footprint 48..80 already reaching over the
  // step in column 4. The later moves have to reuse that storage.
  Move(s);
  const auto* data = st->stepColumns.data();
  const auto capacity = st->stepColumns.capacity();
  for (int i = 0; i < 20; ++i) Move(s);
  EXPECT_TRUE(st->stepColumns.empty());
  EXPECT_EQ(st->stepColumns.data(), data);
  EXPECT_EQ(st->stepColumns.capacity(), capacity);
}

}  // namespace
