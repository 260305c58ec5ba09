// The terrain probes and the landing check on level ground with one feature raised, sunk
// or laid in by each case; the fighter stands in cell (5, 4), one column wide, facing +x.
#include "com/com_codes.h"
#include "terrain_fixture.h"

namespace {

using ProbeEdge = TerrainTest;
using ProbeLanding = TerrainTest;

// One raised column and what the probe must do about it. Grid heights count double in z, so height
// 10 is a rise of 20: it equals a jump limit of 20 but exceeds 19.9, and height 40 gives 80, over
// 68.
struct StepCase {
  const char* name;
  int col, height;
  double rise;
  bool airborne;
  bool backOff, jumpAhead, blocked, pressed, held;
};

TEST_F(ProbeEdge, StepsAheadAreJumpedBackedOffOrRefused) {
  const StepCase cases[] = {
      {"jumpable step next to a standing fighter", 7, 10, 20, false, true, false, false, false, false},
      {"the same step met in the air", 7, 10, 20, true, false, true, false, false, true},
      {"a rise equal to the jump two columns on", 8, 10, 20, false, false, true, false, true, true},
      {"a rise a fraction over the jump", 8, 10, 19.9, false, false, false, true, false, false},
      {"a wall too high three columns on", 9, 40, 68, false, false, false, false, false, false},
  };
  for (const StepCase& k : cases) {
    // The stage is set up anew for each case, so column 7 raised for one case does not still stand
    // before column 8 in the next.
    ASSERT_TRUE(Use("flat")) << k.name;
    for (int r = 0; r < 10; ++r) SetHeight(k.col, r, k.height);
    Place(5, 4, 0);
    if (k.airborne) S().movestate = MoveJump;
    com->ProbeTargetX(nullptr, 1, k.rise, 60);  // reach 60: four columns probed
    EXPECT_EQ(com->edgeCeiling, 1024) << k.name;
    // The back-off may be any length from 15 to 84; a case that expects none needs a value outside
    // that range.
    EXPECT_EQ(com->backOff >= 15 && com->backOff <= 84, k.backOff) << k.name << " " << com->backOff;
    EXPECT_EQ(com->jumpAhead, k.jumpAhead) << k.name;
    EXPECT_EQ(com->blockedAhead, k.blocked) << k.name;
    // Push and hold are checked apart because the airborne case expects the buttons held without a
    // new press.
    EXPECT_EQ(Pad().punchPush == 1 && Pad().kickPush == 1, k.pressed) << k.name;
    EXPECT_EQ(Pad().punchHold == 1 && Pad().kickHold == 1, k.held) << k.name;
    EXPECT_EQ(Pad().xHold, 1) << k.name;
  }
}

// Facing and direction are both 0 here, so the back-off and the stick take negative signs: -84 to
// -15, and -1.
TEST_F(ProbeEdge, LookingLeftMirrorsTheBackOff) {
  ASSERT_TRUE(Use("flat"));
  for (int r = 0; r < 10; ++r) SetHeight(4, r, 10);
  Place(5, 4, 0);
  S().facing = 0;
  com->ProbeTargetX(nullptr, 0, 68, 28);
  EXPECT_LE(com->backOff, -15);
  EXPECT_GE(com->backOff, -84);
  EXPECT_EQ(Pad().xHold, -1);
}

TEST_F(ProbeEdge, DropTowardATargetNotLowerIsJumped) {
  for (double targetZ : {0.0, -20.0}) {
    ASSERT_TRUE(Use("flat"));
    // The pit's floor is at z -20, the second target's height. Toward a target at 0 the drop is
    // jumped; toward one at -20 it is not.
    for (int c = 6; c <= 13; ++c) SetHeight(c, 4, -10);
    Place(5, 4, 0);
    COMAction* other = AddCom(2, Style());
    ASSERT_NE(other, nullptr);
    Status& t = *other->chara->status;
    t.x = X(15), t.y = Y(4), t.z = targetZ, t.footWidth = 8;
    com->ProbeTargetX(other->chara, 1, 68, 28);
    EXPECT_EQ(com->jumpAhead, targetZ == 0) << targetZ;
    EXPECT_EQ(Pad().punchPush, targetZ == 0 ? 1 : 0) << targetZ;
  }
}

// The hazard always starts at column 6, beside the fighter. Ending at 7 it leaves a landing
// beyond; running on to 12 it leaves none within the reach of 28.
TEST_F(ProbeEdge, HazardFloorsAreJumpedWhenThereIsALandingElseAvoided) {
  struct Case {
    const char* name;
    int lastHazardCol, runMode;
    bool jump, stop;
  } cases[] = {
      {"two hazard columns, safe beyond", 7, 0, true, false},
      {"hazard all through, walking", 12, 0, false, true},
      {"hazard all through, running", 12, 1, false, true},
  };
  for (const Case& k : cases) {
    ASSERT_TRUE(Use("flat")) << k.name;
    for (int c = 6; c <= k.lastHazardCol; ++c) SetFloor(c, 4, 26);
    Place(5, 4, 0);
    com->runMode = k.runMode;
    com->ProbeTargetX(nullptr, 1, 68, 28);
    EXPECT_EQ(Pad().punchPush == 1, k.jump) << k.name;
    EXPECT_EQ(com->hazardStop, k.stop) << k.name;
    if (k.stop) {
      EXPECT_EQ(Pad().xHold, 0) << k.name;
    }
    // A walking fighter retreats and is switched to running, while one already running steps aside
    // instead.
    if (k.stop && k.runMode == 0) {
      EXPECT_TRUE(com->backOff >= 10 && com->backOff <= 29) << k.name;
      EXPECT_EQ(com->runMode, 1) << k.name;
    }
    if (k.stop && k.runMode == 1) {
      EXPECT_TRUE(com->sideStep >= 1 && com->sideStep <= 8) << k.name;
    }
  }
}

TEST_F(ProbeEdge, FallOutBoxCountsOnlyFromTheNextColumn) {
  for (int firstCol : {7, 8}) {
    ASSERT_TRUE(Use("flat"));
    // One box is one entry in each of the six lists. It covers the fighter's row 4, so only its
    // first column differs between the passes.
    grid->deleteAreaCol1 = {static_cast<std::int16_t>(firstCol)}, grid->deleteAreaCol2 = {12};
    grid->deleteAreaRow1 = {3}, grid->deleteAreaRow2 = {5};
    grid->deleteAreaHeight1 = {-64}, grid->deleteAreaHeight2 = {-20};
    Place(5, 4, 0);
    com->ProbeTargetX(nullptr, 1, 68, 28);
    EXPECT_EQ(com->hazardStop, firstCol == 7) << firstCol;
  }
}

TEST_F(ProbeEdge, AnyOtherDirectionOnlyStopsTheXProbe) {
  ASSERT_TRUE(Use("flat"));
  Place(5, 4, 0);
  // Both axes start held, so the cleared x and the untouched y can be told apart.
  Pad().xHold = 1, Pad().yHold = 1;
  com->ProbeTargetX(nullptr, 2, 68, 28);
  com->ProbeTargetZ(nullptr, 2, 68, 28);
  EXPECT_EQ(Pad().xHold, 0);
  EXPECT_EQ(Pad().yHold, 1);
}

TEST_F(ProbeEdge, DepthProbeLooksAtRowsOnlyFromAReachOfEight) {
  // Row 5 is a hazard in both passes. A reach of 7 leaves it unnoticed, and 28 finds it and plans
  // a full jump.
  for (double reach : {7.0, 28.0}) {
    ASSERT_TRUE(Use("flat"));
    SetFloor(5, 5, 26);
    Place(5, 4, 0);
    com->ProbeTargetZ(nullptr, 1, 68, reach);
    const bool looked = reach >= 8;
    EXPECT_EQ(com->jumpAhead, looked) << reach;
    EXPECT_EQ(com->jumpPlan, looked ? ComJumpFull : ComJumpNone) << reach;
    EXPECT_EQ(Pad().yHold, 1) << reach;
    EXPECT_FALSE(com->hazardStop) << reach;
  }
}

TEST_F(ProbeEdge, DepthStepIsJumpedOrRefused) {
  for (int h : {10, 40}) {
    ASSERT_TRUE(Use("flat"));
    for (int c = 0; c < 24; ++c) SetHeight(c, 5, h);
    Place(5, 4, 0);
    // Held beforehand, so that the zero expected below shows the probe let go, whether it jumps
    // (rise 20) or is blocked (rise 80, over 68).
    Pad().yHold = 1;
    com->ProbeTargetZ(nullptr, 1, 68, 28);
    EXPECT_EQ(com->blockedDepth, h == 40) << h;
    EXPECT_EQ(Pad().punchPush, h == 10 ? 1 : 0) << h;
    EXPECT_EQ(Pad().yHold, 0) << h;  // on the ground it waits for the jump
  }
}

// A column of -1 leaves that feature out. The fall from column 5 ends near column 10, so water at
// 8 counts only when a wall at 9 cuts the flight short.
TEST_F(ProbeLanding, JudgesTheFloorWhereTheFallEnds) {
  struct Case {
    const char* name;
    int floorCol, floor, wallCol;
    bool box, unsafe;
  } cases[] = {
      {"level ground", -1, 0, -1, false, false},
      {"deep water at the landing", 10, 22, -1, false, true},
      {"floor 28 is no landing hazard", 10, 28, -1, false, false},
      {"a fall-out box at the landing", -1, 0, -1, true, true},
      {"water before a wall met on the way down", 8, 22, 9, false, true},
      {"the same water with no wall is flown over", 8, 22, -1, false, false},
      {"the top of the jump inside a wall", 7, 33, 7, false, true},
  };
  for (const Case& k : cases) {
    ASSERT_TRUE(Use("flat")) << k.name;
    if (k.floorCol >= 0) SetFloor(k.floorCol, 4, k.floor);
    // Doubled, these walls stand 80 and 120 high, both above the jump's 68.
    if (k.wallCol >= 0) SetHeight(k.wallCol, 4, k.wallCol == 7 ? 40 : 60);
    if (k.box) {
      // The box reaches up to z 0, the ground level on which the fall ends.
      grid->deleteAreaCol1 = {9}, grid->deleteAreaCol2 = {11}, grid->deleteAreaRow1 = {3};
      grid->deleteAreaRow2 = {5}, grid->deleteAreaHeight1 = {-64}, grid->deleteAreaHeight2 = {0};
    }
    Place(5, 4, 0);
    com->CheckJumpLanding(1, 68, 28);
    EXPECT_EQ(com->unsafeLanding, k.unsafe) << k.name;
  }
}

// Without gravity the jump never comes down by itself, so the call must end by another condition
// and still report no bad landing.
TEST_F(ProbeLanding, NoGravityStillEnds) {
  ASSERT_TRUE(Use("flat"));
  Place(5, 4, 0);
  S().gravity = 0;
  com->CheckJumpLanding(1, 68, 28);
  EXPECT_FALSE(com->unsafeLanding);
}

}  // namespace
