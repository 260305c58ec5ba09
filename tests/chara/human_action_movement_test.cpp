/*
 * Feeds pad presses and holds to a player fighter and checks the movestate, facing, counts and
 * take that come out. Tests that need timers to run down go through Frame(), which counts down
 * first and clears the presses afterwards. The others call Action() directly, so a value is read
 * just as that call left it. SetUp() inside a loop makes a fresh fighter but leaves the pad as it
 * was, so each case writes the pad fields it depends on.
 */
#include <gtest/gtest.h>

#include "chara/human.h"
#include "chara/status.h"
#include "human_action_fixture.h"

namespace {

using Movement = ActionTest;

// Taps are (frame, x press); the run starts only from two presses the same way, the
// window opening only toward the facing.
TEST_F(Movement, DoubleTapRuns) {
  struct Case {
    const char* what;
    short facing;
    std::vector<short> presses;  // one per frame, 0 for none
    bool runs;
    short facingAfter;
  } cases[] = {
      {"right right", 1, {1, 0, 0, 1}, true, 1},
      {"right left left", 1, {1, 0, -1, 0, -1}, true, 0},
      {"lone left", 1, {-1}, false, 0},
      {"right then right too late", 1, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, false, 1},
  };
  // In "right left left" the first left press only turns the fighter, and the second one, two
  // frames later, starts the run. In the last case the window opened by the first press has run
  // out before the second.
  for (const Case& c : cases) {
    SetUp();
    s->facing = c.facing;
    for (short press : c.presses) {
      pad.xPush = press;
      pad.xHold = 0;
      Frame();
    }
    EXPECT_EQ(s->movestate == MoveRun, c.runs) << c.what;
    EXPECT_EQ(s->facing, c.facingAfter) << c.what;
  }
}

TEST_F(Movement, RunSpeedsUpToEightyAndStopsByFloor) {
  s->movestate = MoveRun;
  // Ninety calls are more than the 80 steps to the cap, so the last ones show that the speed-up
  // stays there.
  for (int i = 0; i < 90; ++i) {
    h->Action();
    EXPECT_LE(s->runSpeedUp, 80);
  }
  EXPECT_EQ(s->runSpeedUp, 80);
  struct Case {
    short resist;
    bool slimy;
    int runTime;
  } cases[] = {{ResistNone, false, 10}, {5, false, 16},          {ResistIce, false, 6},
               {ResistSnow, false, 20}, {ResistSand, false, 16}, {ResistSnow, true, 40}};
  for (const Case& c : cases) {
    SetUp();
    s->movestate = MoveRun;
    s->resistType = c.resist;
    s->skillSlimy = c.slimy;
    // A press against the facing stops the run, and runTime then holds the length of the stop: 20
    // on snow, doubled to 40 for a slimy fighter.
    pad.xPush = -1;
    h->Action();
    EXPECT_EQ(s->runTime, c.runTime) << c.resist;
    EXPECT_EQ(s->runSpeedUp, 0);  // the stop ends the speed-up
  }
}

TEST_F(Movement, LandingToleranceAndLength) {
  for (double above : {0.0001, 0.00011}) {
    SetUp();
    s->movestate = MoveRunJump;
    s->z = above;
    h->Action();
    bool landed = above <= 0.0001;
    EXPECT_EQ(s->movestate, landed ? MoveRunLand : MoveRunJump) << above;
    if (landed) {
      EXPECT_EQ(s->count, 12);
    }
  }
  // The take-off frame never lands.
  s->movestate = MoveJump;
  // This reuses the fighter of the last case. It stands exactly on the ground, so only actionStart
  // keeps the jump from landing.
  s->z = 0;
  s->actionStart = true;
  h->Action();
  EXPECT_EQ(s->movestate, MoveJump);
}

TEST_F(Movement, LandingEndsInStandOrDaze) {
  s->movestate = MoveLand;
  // The countdown in Frame() takes this to 0 before the action, which ends the landing in the same
  // frame.
  s->count = 1;
  s->dazeOnLanding = true;
  Frame();
  EXPECT_EQ(s->movestate, MoveStand);
  EXPECT_FALSE(s->dazeOnLanding);
}

TEST_F(Movement, WalkCycleAndStepBack) {
  pad.xHold = 1;
  h->Action();
  EXPECT_EQ(s->movestate, MoveWalk);
  EXPECT_EQ(s->count, 24);
  pad.xHold = 0;
  pad.backXHold = -1;
  h->Action();
  EXPECT_EQ(s->movestate, MoveDepthWalk);
  EXPECT_EQ(s->facing, 1);  // a back step to the left keeps facing right
  pad.backXHold = 0;
  h->Action();
  EXPECT_EQ(s->movestate, MoveStand);
  s->movestate = MoveSit;
  s->count = 0;
  h->Action();
  EXPECT_EQ(s->count, 24);
}

TEST_F(Movement, TapWindowsAndAirTime) {
  pad.yPush = -1;
  pad.xPush = 1;
  s->movestate = MoveJump;
  s->z = 30;
  s->autoGuard = true;
  h->Action();
  // The sign keeps the direction of the press, and the size is the full window because no
  // countdown has run.
  EXPECT_EQ(s->tapWindowY, -16);
  EXPECT_EQ(s->tapWindowX, 16);
  EXPECT_EQ(s->airTime, 1);
  EXPECT_FALSE(s->autoGuard);
}

// With the tengu ability a jump begun in the air is the one air jump; a second is refused.
TEST_F(Movement, TenguJumpsOnceInTheAir) {
  s->skillTengu = true;
  s->movestate = MoveJump;
  s->z = 40;
  Punch();
  Kick();
  h->Action();
  Release();
  EXPECT_TRUE(s->airJumpUsed);
  EXPECT_TRUE(s->actionStart);
  // Cleared by hand, so that a refused second jump shows as a flag that stays false.
  s->actionStart = false;
  Punch();
  Kick();
  h->Action();
  EXPECT_FALSE(s->actionStart);
}

TEST_F(Movement, JumpEndsMostMovesAndTurnsTheTake) {
  struct Case {
    short attackType;
    short take;
    short attackAfter;
    short takeAfter;
  } cases[] = {{2, 21, 0, 2}, {117, 9, 117, 6}, {2, 83, 0, 6}, {2, 167, 0, 167}};
  for (const Case& c : cases) {
    SetUp();
    s->attackType = c.attackType;
    s->takeType = c.take;
    // The jump ends move 2 but keeps 117, and it turns takes 21, 9 and 83 into 2, 6 and 6 while
    // 167 stays.
    h->SetMoveState(MoveJump);
    EXPECT_EQ(s->attackType, c.attackAfter) << c.attackType;
    EXPECT_EQ(s->takeType, c.takeAfter) << c.take;
  }
}

}  // namespace
