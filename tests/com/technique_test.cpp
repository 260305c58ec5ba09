// The technique actions: each row's windows at their limits, the own lead, preparations,
// give-ups, the kept actionDone, the held techniques and the ids without a row.
#include "technique_fixture.h"

namespace {

// まっはぱんち: the x window mirrors with the facing, limits inclusive; the press clears the buttons.
TEST_F(ComTechniqueTest, PunchWindowAtItsLimitsBothFacings) {
  struct Case {
    short facing;
    double dx;
    bool press;
  } cases[] = {
      {1, -16, true}, {1, 56, true}, {1, 56.5, false}, {1, -16.5, false},
      {0, -56, true}, {0, 16, true}, {0, 16.5, false}, {0, -56.5, false},
  };
  for (const Case& c : cases) {
    Place(c.dx, 0, 0, c.facing);
    com->actionDone = !c.press;
    ClearPad();
    Pad().punchPush = Pad().kickHold = 1;  // what an earlier stage may have written
    com->actionId = 100;
    com->RunTechnique();
    EXPECT_EQ(Pushed(0), c.press ? 1 : 0) << c.facing << " " << c.dx;
    EXPECT_EQ(com->actionDone, c.press) << c.facing << " " << c.dx;
    EXPECT_EQ(Pad().punchPush + Pad().kickHold, c.press ? 0 : 2) << c.facing << " " << c.dx;
  }
  // Depth and height limits, and a fighter that is busy or has the cancel skill.
  Place(40, 16, 60);
  Run(100);
  EXPECT_EQ(Pushed(0), 1);
  Place(40, 0, 60.5);
  Run(100);
  EXPECT_EQ(Pushed(0), 0);
  Place(40, 0, 0);
  F().attackType = 1;
  Run(100);
  EXPECT_EQ(Pushed(0), 0);
  F().skillCancel = true;
  Run(100);
  EXPECT_EQ(Pushed(0), 1);
}

// The own lead: running counts k frames of its own speed, landing or walking in depth none.
TEST_F(ComTechniqueTest, OwnLeadByMovementState) {
  struct Case {
    short movestate;
    double dx;
    bool press;
  } cases[] = {
      {MoveRun, 60, true},                                                    // 60 - 18 = 42
      {MoveRun, -2, false},                                                   // -2 - 18 = -20
      {MoveLand, 56, true},                                                   // no lead whatever the speed
      {MoveDepthWalk, 56, true}, {MoveWalk, 56, true}, {MoveJump, 74, true},  // 74 - 18
  };
  for (const Case& c : cases) {
    Place(c.dx, 0, 0);
    F().movestate = c.movestate;
    F().moveX = 3;
    Run(100);
    EXPECT_EQ(Pushed(0), c.press ? 1 : 0) << c.movestate << " " << c.dx;
  }
}

// ぼでぃぷれす: the x window moves with the fighter's speed, the depth window widens with it.
TEST_F(ComTechniqueTest, BodyPressWindowMovesWithSpeed) {
  struct Case {
    short facing;
    double moveX, dx;
    bool press;
  } cases[] = {
      {1, 2, 4, true},    {1, 2, 72, true},  {1, 2, 3.5, false},    {1, 2, 72.5, false},
      {0, -2, -24, true}, {0, -2, 44, true}, {0, -2, -24.5, false}, {0, -2, 44.5, false},
  };
  for (const Case& c : cases) {
    Place(c.dx, 0, 0, c.facing);
    F().movestate = MoveJump;
    F().moveX = c.moveX;
    T().x = 300 + c.dx + 6 * c.moveX;  // the jump's own lead is 6 frames of moveX
    Run(209);
    EXPECT_EQ(Pushed(109), c.press ? 1 : 0) << c.facing << " " << c.dx;
  }
  // Moving far in depth empties the depth window.
  Place(20, 0, 0);
  F().movestate = MoveJump;
  F().moveY = -1.5;
  T().y = 200 - 9;
  Run(209);
  EXPECT_EQ(Pushed(109), 0);
}

// きあいだま: held while its count runs, let go below 8 with a shorter re-plan.
TEST_F(ComTechniqueTest, HeldThrowLetsGoAtCountSeven) {
  F().attackType = 250;
  F().count = 8;
  com->intentTimer = 100;
  Run(250);
  EXPECT_EQ(Held(150), 1);
  EXPECT_FALSE(com->actionDone);
  F().count = 7;
  ClearPad();
  Pad().punchHold = 1;
  com->actionId = 250;
  com->RunTechnique();
  EXPECT_TRUE(PadEmpty());
  EXPECT_TRUE(com->actionDone);
  EXPECT_EQ(com->intentTimer, 33);
  // Not started: thrown only with an object in the idle carry state.
  Place(40, 0, 0);
  Run(250);
  EXPECT_TRUE(com->actionDone);
  EXPECT_TRUE(PadEmpty());
  F().carryType = 6, F().takeType = TakeCarry;
  Run(250);
  EXPECT_EQ(Pushed(150) + Held(150), 2);
  EXPECT_FALSE(com->actionDone);
}

// Ids without a row write nothing and leave actionDone as it was.
TEST_F(ComTechniqueTest, IdsWithoutRowPressNothing) {
  Place(40, 0, 0);
  for (int id : {108, 144, 151, 208, 210, 230, 243, -115, -200, 300}) {
    for (bool done : {false, true}) {
      com->actionDone = done;
      com->jumpPlan = ComJumpNone;
      Run(id);
      EXPECT_TRUE(PadEmpty()) << id;
      EXPECT_EQ(com->actionDone, done) << id;
      EXPECT_EQ(com->jumpPlan, ComJumpNone) << id;
    }
  }
}

}  // namespace
