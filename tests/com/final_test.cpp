// The final pad: detours, the jump plan and its quirks, side steps, fall-out boxes,
// hazard floors and hazard walls.
#include <algorithm>

#include "com/com_final_steps.h"
#include "com_fixture.h"

namespace {

class FinalPad : public ComSoloTest {
 protected:
  void SetUp() override {
    ComSoloTest::SetUp();
    if (HasFatalFailure()) return;
    stage = h->stage;
    ASSERT_GE(stage->mapWidth, 20);
    ASSERT_GT(stage->mapDepth, 10);
    // Plain level ground everywhere, the fighter standing in the middle of it.
    {
      Stage::TerrainEdit edit = stage->EditTerrain();
      std::ranges::fill(edit.floors.Cells(), std::int16_t{0});
      std::ranges::fill(edit.heights.Cells(), std::int16_t{0});
    }
    stage->deleteAreaCol1.clear();
    stage->deleteAreaCol2.clear();
    stage->deleteAreaRow1.clear();
    stage->deleteAreaRow2.clear();
    stage->deleteAreaHeight1.clear();
    stage->deleteAreaHeight2.clear();
    stage->airObjectCol.clear();
    stage->airObjectRow.clear();
    stage->airObjectBase.clear();
    stage->TerrainChanged();
    col = stage->mapWidth / 2;
    row = stage->mapDepth / 2;
    st->areaXLA = st->areaXMA = st->areaXRA = col;
    st->areaYA = row;
    st->z = st->topographyZ = st->floatZ = 0;
    st->movestate = MoveStand;
    st->moveX = st->moveZ = 0;
    com->jumpRise[0] = 68;
    com->jumpRise[1] = 97;
  }
  void Release() { *pad = Inputconvert(); }
  void AddBox(int c1, int c2, int r1, int r2, int lowest) {
    stage->deleteAreaCol1.push_back(static_cast<std::int16_t>(c1));
    stage->deleteAreaCol2.push_back(static_cast<std::int16_t>(c2));
    stage->deleteAreaRow1.push_back(static_cast<std::int16_t>(r1));
    stage->deleteAreaRow2.push_back(static_cast<std::int16_t>(r2));
    stage->deleteAreaHeight1.push_back(static_cast<std::int16_t>(lowest));
    stage->deleteAreaHeight2.push_back(static_cast<std::int16_t>(lowest + 50));
  }
  void Floor(int c, int r, int type, int height = 0) {
    stage->SetTerrainCells(-1, c, r, c, r, static_cast<std::int16_t>(height), -1, static_cast<std::int16_t>(type));
  }
  short JumpButtons() const { return pad->punchPush + pad->kickPush + pad->punchHold + pad->kickHold; }

  Stage* stage = nullptr;
  int col = 0, row = 0;
};

TEST_F(FinalPad, DetoursRunDownTowardZero) {
  com->xDetour = 2;
  com->depthDetour = -1;
  com->FinalAdjust();
  EXPECT_EQ(com->xDetour, 1);
  EXPECT_EQ(com->depthDetour, 0);
  com->FinalAdjust();
  EXPECT_EQ(com->xDetour, 0);
  EXPECT_EQ(com->depthDetour, 0);
}

TEST_F(FinalPad, HopPressesThenLetsGoAndTheLandingQuirkPressesOnceMore) {
  com->jumpPlan = ComJumpHop;
  com->FinalAdjust();
  EXPECT_EQ(JumpButtons(), 4);
  EXPECT_TRUE(com->jumpStarted);
  Release();
  st->movestate = MoveJump;
  st->z = 30;
  com->FinalAdjust();
  EXPECT_EQ(JumpButtons(), 0);
  EXPECT_EQ(com->jumpPlan, ComJumpHop);
  // Back at its ground while no longer airborne: the plan ends, yet the jump is pressed again.
  st->z = st->topographyZ;
  st->movestate = MoveLand;
  com->FinalAdjust();
  EXPECT_EQ(com->jumpPlan, ComJumpNone);
  EXPECT_TRUE(com->jumpStarted);
  EXPECT_EQ(JumpButtons(), 4);
  // The next plan finds the flag set on the ground: ended at once, then its single press.
  Release();
  st->movestate = MoveStand;
  com->jumpPlan = ComJumpFull;
  com->FinalAdjust();
  EXPECT_EQ(com->jumpPlan, ComJumpNone);
  EXPECT_EQ(JumpButtons(), 4);
}

TEST_F(FinalPad, HeldJumpHoldsEightFrames) {
  com->jumpPlan = ComJumpHeld;
  com->FinalAdjust();
  EXPECT_EQ(com->jumpHoldTimer, 7);
  st->movestate = MoveJump;
  st->z = 10;
  int held = 0;
  for (int frame = 0; frame < 12; ++frame) {
    Release();
    com->FinalAdjust();
    held += pad->punchHold;
  }
  EXPECT_EQ(held, 7);
}

TEST_F(FinalPad, TenguJumpsAgainOnceItStopsRising) {
  com->jumpPlan = ComJumpFull;
  com->jumpStarted = true;
  st->movestate = MoveJump;
  st->z = 40;
  st->moveZ = 1;
  st->skillTengu = true;
  com->FinalAdjust();
  EXPECT_EQ(pad->punchPush, 0);
  EXPECT_EQ(pad->punchHold, 1);
  st->moveZ = 0;
  com->FinalAdjust();
  EXPECT_EQ(pad->punchPush, 1);
  Release();
  st->airJumpUsed = true;
  com->FinalAdjust();
  EXPECT_EQ(pad->punchPush, 0);
}

TEST_F(FinalPad, SideStepEndsWithItsTimerAndPressesItsDirection) {
  com->sideStep = 3;
  com->sideStepTimer = 0;
  com->FinalAdjust();
  EXPECT_EQ(com->sideStep, 0);
  struct Case {
    int step, runMode;
    short move;
    short facing;
    short xPush;
  };
  const Case cases[] = {
      {1, 0, MoveStand, 1, 0}, {1, 0, MoveRun, 0, 1},  {1, 1, MoveStand, 1, 1},
      {1, 1, MoveRun, 1, 0},   {5, 1, MoveRun, 1, -1}, {5, 0, MoveRun, 0, 0},
  };
  for (const Case& c : cases) {
    Release();
    pad->backXHold = pad->backXPush = 1;
    com->sideStep = c.step;
    com->sideStepTimer = 5;
    com->runMode = c.runMode;
    st->movestate = c.move;
    st->facing = c.facing;
    com->FinalAdjust();
    EXPECT_EQ(pad->xPush, c.xPush) << c.step << "/" << c.runMode << "/" << c.move << "/" << c.facing;
    EXPECT_EQ(pad->backXHold + pad->backXPush, 0);
  }
}

TEST_F(FinalPad, FallOutBoxPushesTowardTheNearerHalf) {
  AddBox(col - 1, col + 3, row - 2, row + 2, 0);  // middle column col + 1, middle row row
  com->FinalAdjust();
  EXPECT_EQ(pad->xHold, -1);
  EXPECT_EQ(pad->xPush, -1);
  EXPECT_EQ(pad->yHold, 1);  // exactly on the middle row: toward larger rows
  Release();
  st->areaXMA = col + 1;
  com->FinalAdjust();
  EXPECT_EQ(pad->xHold, 1);
  // A box whose lowest level is above the fighter leaves it alone, as does a probe's jump.
  Release();
  stage->deleteAreaHeight1[0] = 1;
  com->FinalAdjust();
  EXPECT_EQ(pad->xHold, 0);
  stage->deleteAreaHeight1[0] = 0;
  com->probeJumped = true;
  com->FinalAdjust();
  EXPECT_EQ(pad->xHold, 0);
}

TEST_F(FinalPad, AirborneFighterSteersAwayFromABoxAhead) {
  AddBox(col + 1, col + 4, row - 1, row + 1, 0);
  st->movestate = MoveRunJump;
  st->speed = 60;  // walk 2.75: looks 6.875 ahead
  st->x = (col - stage->outsideLeft) * 16.0 + 12 - st->footWidth;
  st->y = 406 - (stage->mapDepth - 1 - row) * 4.0;
  com->FinalAdjust();
  EXPECT_EQ(pad->xHold, -1);
  EXPECT_EQ(pad->yHold, 0);
  // On the ground it looks no further than its own cell.
  Release();
  st->movestate = MoveStand;
  com->FinalAdjust();
  EXPECT_EQ(pad->xHold, 0);
}

TEST_F(FinalPad, HazardFloorEscapesTowardReachableGround) {
  Floor(col, row, 26);
  // Safe ground one cell away on either side: the way up wins the tie.
  com->FinalAdjust();
  EXPECT_EQ(pad->xHold, 1);
  EXPECT_EQ(pad->yHold, 1);
  EXPECT_EQ(pad->punchHold + pad->kickHold, 2);
  // Safe ground too high on both sides (heights read one cell beyond it): no way along x.
  Release();
  Floor(col - 2, row, 0, 100);
  Floor(col + 2, row, 0, 100);
  com->FinalAdjust();
  EXPECT_EQ(pad->xHold, 0);
  EXPECT_EQ(pad->punchHold + pad->kickHold, 2);
  // A longer hazard run toward larger columns sends it the other way when that side is reachable.
  Release();
  Floor(col - 2, row, 0, 0);
  Floor(col + 1, row, 34);
  com->FinalAdjust();
  EXPECT_EQ(pad->xHold, -1);
}

TEST_F(FinalPad, HazardWallTooHighStopsThePushTowardIt) {
  Floor(col + 2, row, 27, 49);  // 98 above the ground: more than the 97 of a bigger jump
  pad->xHold = 1;
  pad->xPush = 1;
  com->FinalAdjust();
  EXPECT_EQ(pad->xHold, 0);
  EXPECT_EQ(pad->xPush, 0);
  // Running at it turns the fighter back; a push away is left alone.
  Release();
  st->movestate = MoveRun;
  st->moveX = 3;
  com->FinalAdjust();
  EXPECT_EQ(pad->xHold, -1);
  Release();
  st->moveX = -3;
  pad->xHold = -1;
  com->FinalAdjust();
  EXPECT_EQ(pad->xHold, -1);
  // Three columns out is beyond the look; a wall a jump clears is no wall.
  Release();
  Floor(col + 2, row, 0, 0);
  Floor(col + 3, row, 27, 49);
  Floor(col - 2, row, 33, 48);
  pad->xHold = 1;
  st->moveX = 0;
  com->FinalAdjust();
  EXPECT_EQ(pad->xHold, 1);
  pad->xHold = -1;
  com->FinalAdjust();
  EXPECT_EQ(pad->xHold, -1);
}

TEST_F(FinalPad, CellsCountOneLessBelowZero) {
  struct Case {
    double x;
    int col;
  };
  for (const Case& c : {Case{0, 0}, Case{15.9, 0}, Case{16, 1}, Case{-1, -1}, Case{-16, -2}})
    EXPECT_EQ(ComColumnOf(*stage, c.x), c.col + stage->outsideLeft) << c.x;
  EXPECT_EQ(ComRowOf(*stage, 406), stage->mapDepth - 1);
  EXPECT_EQ(ComRowOf(*stage, 402), stage->mapDepth - 2);
  EXPECT_EQ(ComRowOf(*stage, 406 - 4.0 * stage->mapDepth - 1), -1);
}

}  // namespace
