/*
 * Checks how the movement state, the held directions and the current attack are turned into moveX,
 * moveY and, at a jump's start, moveZ. MotionLocomotion is mostly called alone, so gravity does
 * not act and footing and slide keep the values a test gives them. The tests about rising and
 * gliding use the whole forces step, because there the order of gravity and locomotion shows.
 * Expected speeds are written as multiples of the fixture's walking speed, 2.75. The pad outlives
 * a fresh Status, so the rows write the pad fields they depend on.
 */
#include <gtest/gtest.h>

#include "human_motion_fixture.h"

namespace {

using LocomotionTest = MotionTest;

// Depth is walked at three quarters of the walking speed, and a diagonal scales both axes by 5/7:
// right and down together give about 1.96 and 1.47. MoveDepthWalk takes its sideways direction
// from backXHold, at the depth speed.
TEST_F(LocomotionTest, WalkingInEightDirections) {
  const double d = 5.0 / 7.0;
  struct Case {
    short movestate, xHold, yHold, backXHold;
    double moveX, moveY;
  } cases[] = {
      {MoveWalk, 1, 0, 0, 2.75, 0},
      {MoveWalk, -1, 0, 0, -2.75, 0},
      {MoveWalk, 0, 1, 0, 0, 0.75 * 2.75},
      {MoveWalk, 0, -1, 0, 0, -0.75 * 2.75},
      {MoveWalk, 1, 1, 0, d * 2.75, d * 0.75 * 2.75},
      {MoveWalk, -1, -1, 0, -d * 2.75, -d * 0.75 * 2.75},
      {MoveStand, 0, 0, 0, 0, 0},
      {MoveDepthWalk, 0, 0, 1, 0.75 * 2.75, 0},
      {MoveDepthWalk, 1, -1, -1, -d * 0.75 * 2.75, -d * 0.75 * 2.75},  // xHold plays no part
      {MoveSit, 0, 1, 0, 0, 0.75 * 2.75},
  };
  for (const auto& c : cases) {
    s = Status();
    s.movestate = c.movestate;
    s.moveX = 9;  // a stale speed never leaks into the walk
    s.moveY = 9;
    pad.xHold = c.xHold;
    pad.yHold = c.yHold;
    pad.backXHold = c.backXHold;
    MotionLocomotion(Motion());
    EXPECT_DOUBLE_EQ(s.moveX, c.moveX) << c.movestate << " " << c.xHold << c.yHold << c.backXHold;
    EXPECT_DOUBLE_EQ(s.moveY, c.moveY) << c.movestate << " " << c.xHold << c.yHold << c.backXHold;
  }
  s = Status();
  s.footing = 0.5;
  s.slideY = 0.5;
  s.moveY = 2;
  // The last row left yHold at 1, which would hide the case of no depth held.
  pad = Inputconvert();
  pad.xHold = 1;
  MotionLocomotion(Motion());
  // A held direction replaces the old speed and takes the grip alone: 2.75 * 0.5.
  EXPECT_DOUBLE_EQ(s.moveX, 1.375);
  EXPECT_DOUBLE_EQ(s.moveY, 0.5);  // no depth held: the slide share, then the grip
}

// Running is twice the walking speed and its depth is the plain walking speed, both times the
// grip: 5.5 * 0.5 = 2.75 and 2.75 * 0.5 = 1.375. Facing 0 runs left.
TEST_F(LocomotionTest, TheRunAndItsSkid) {
  s.movestate = MoveRun;
  s.facing = 0;
  s.footing = 0.5;
  MotionLocomotion(Motion());
  EXPECT_DOUBLE_EQ(s.moveX, -2.75);
  EXPECT_EQ(s.moveY, 0);
  pad.yHold = 1;
  MotionLocomotion(Motion());
  EXPECT_DOUBLE_EQ(s.moveY, 1.375);
  s.attackType = 1;  // punching while running: no depth
  MotionLocomotion(Motion());
  EXPECT_EQ(s.moveY, 0);

  struct Case {
    short attackType;
    short endState;
    bool pending;
  } cases[] = {{0, MoveStand, false}, {20, MoveStand, false}, {30, MoveRun, true}};
  for (const auto& c : cases) {
    s = Status();
    s.movestate = MoveRun;
    s.runTime = 1;
    s.moveX = -5.5;
    s.footing = 0.5;  // the skid ignores the grip
    s.attackType = c.attackType;
    MotionLocomotion(Motion());
    // The skid sets the walking speed in the direction the body was going. Times the grip it would
    // have been -1.375.
    EXPECT_DOUBLE_EQ(s.moveX, -2.75);
    EXPECT_EQ(s.runTime, 0);
    EXPECT_EQ(s.movestate, c.endState) << c.attackType;
    EXPECT_EQ(s.runStopPending, c.pending) << c.attackType;
  }
  // The pending stop slides on and stands once the technique is over.
  s.slideX = 0.5;
  // Goes on from the last row, whose attack 30 left the stop pending at -2.75, so that row has to
  // stay last. The slide share gives -2.75 * 0.5.
  MotionLocomotion(Motion());
  EXPECT_DOUBLE_EQ(s.moveX, -1.375);
  EXPECT_EQ(s.movestate, MoveRun);
  s.attackType = 0;
  MotionLocomotion(Motion());
  EXPECT_EQ(s.movestate, MoveStand);
  EXPECT_FALSE(s.runStopPending);
}

// A plain jump takes the walking speed sideways and half of it in depth; held together they become
// 0.625 and 5/14. A run jump goes at 5.5 and rises 1.2 times as high a speed, 10.8, and a
// runSpeedUp of 80 multiplies by 1.2 once more, to 12.96. Attacks 114 and 117 ignore the pad and
// keep the sign of the old moveX: -3 becomes -2.75 and -1 becomes -5.5.
TEST_F(LocomotionTest, JumpLaunches) {
  struct Case {
    short movestate, attackType, xHold, yHold;
    int runSpeedUp;
    double moveX0, moveX, moveY, moveZ;
  } cases[] = {
      {MoveJump, 0, 1, 0, 0, 0, 2.75, 0, 9},
      {MoveJump, 0, -1, 1, 0, 0, -0.625 * 2.75, 5.0 / 14.0 * 2.75, 9},
      {MoveJump, 0, 0, -1, 0, 0, 0, -0.5 * 2.75, 9},
      {MoveJump, 114, 1, 0, 0, -3, -2.75, 0, 9},  // keeps the way it was going
      {MoveJump, 17, 1, 1, 0, 4, 0, 0, 6},
      {MoveRunJump, 0, 0, 1, 0, 0, 5.5, 0.5 * 2.75, 9 * 1.2},
      {MoveRunJump, 0, 0, 0, 80, 0, 5.5, 0, 9 * 1.2 * 1.2},
      {MoveRunJump, 0, 0, 0, 79, 0, 5.5, 0, 9 * 1.2},
      {MoveRunJump, 117, 0, 0, 0, -1, -5.5, 0, 9 * 1.2},
  };
  for (const auto& c : cases) {
    s = Status();
    s.facing = 1;
    s.movestate = c.movestate;
    s.attackType = c.attackType;
    s.runSpeedUp = c.runSpeedUp;
    s.moveX = c.moveX0;
    // The launch speeds are set on the first frame of the action.
    s.actionStart = true;
    s.z = 0;
    pad.xHold = c.xHold;
    pad.yHold = c.yHold;
    pad.punchHold = pad.kickHold = 1;  // held buttons: the full height
    MotionLocomotion(Motion());
    EXPECT_DOUBLE_EQ(s.moveX, c.moveX) << c.movestate << "/" << c.attackType;
    EXPECT_DOUBLE_EQ(s.moveY, c.moveY) << c.movestate << "/" << c.attackType;
    EXPECT_DOUBLE_EQ(s.moveZ, c.moveZ) << c.movestate << "/" << c.attackType;
  }
}

// With no button held, the rise is multiplied by 2/3 on the launch frame too: 9 becomes 6. In the
// next frame gravity comes first, so 6 - 0.5 = 5.5 is what gets cut. Frame clears actionStart,
// without which the second frame would launch again.
TEST_F(LocomotionTest, ReleasedButtonsCutTheRiseEveryFrame) {
  s.movestate = MoveJump;
  s.actionStart = true;
  Frame();
  EXPECT_DOUBLE_EQ(s.moveZ, 6);
  Frame();
  EXPECT_NEAR(s.moveZ, 5.5 * 2 / 3, 1e-12);
  s.attackType = 105;
  s.moveZ = 4;
  s.moveX = 2;
  Forces();
  // Attack 105 takes off an extra 1.5 * 0.5 and has its own factor of 0.9 in place of the 2/3:
  // 2.75 * 0.9 = 2.475.
  EXPECT_DOUBLE_EQ(s.moveZ, (4 - 1.5 * 0.5 - 0.5) * 0.9);
  EXPECT_EQ(s.moveX, 0);
}

// Each step adds an eighth of the walking speed until the cap of 1.25 times that speed, ten steps
// in all. A diagonal scales step and cap by 5/7, giving 5/56 and 25/28. The run jump has twice the
// sideways cap and no diagonal cut, so it needs twenty steps; sixty are enough for all rows.
TEST_F(LocomotionTest, AirControlClimbsToItsCap) {
  struct Case {
    short movestate, xHold, yHold;
    double firstX, capX, capY;
  } cases[] = {
      {MoveJump, 1, 0, 2.75 / 8, 1.25 * 2.75, 0},
      {MoveJump, -1, 1, -2.75 * 5 / 56, -(25.0 / 28.0) * 2.75, (25.0 / 56.0) * 2.75},
      {MoveJump, 0, -1, 0, 0, -0.625 * 2.75},
      {MoveRunJump, 1, 1, 2.75 / 8, 2.5 * 2.75, 0.625 * 2.75},
  };
  for (const auto& c : cases) {
    s = Status();
    s.movestate = c.movestate;
    pad.xHold = c.xHold;
    pad.yHold = c.yHold;
    s.z = 1000;
    MotionLocomotion(Motion());
    EXPECT_DOUBLE_EQ(s.moveX, c.firstX) << c.movestate << " " << c.xHold << c.yHold;
    for (int k = 0; k < 60; ++k) MotionLocomotion(Motion());
    EXPECT_DOUBLE_EQ(s.moveX, c.capX) << c.movestate << " " << c.xHold << c.yHold;
    EXPECT_DOUBLE_EQ(s.moveY, c.capY) << c.movestate << " " << c.xHold << c.yHold;
  }
}

TEST_F(LocomotionTest, GlidingAndTheHoverAttack) {
  s.movestate = MoveJump;
  s.z = 40;
  s.skillSeeThrough = true;
  pad.punchHold = pad.kickHold = 1;
  Forces();
  // The glide's gravity is stored for the next frame: this one still falls by 0.5, and the second
  // adds 0.15.
  EXPECT_DOUBLE_EQ(s.gravity, 0.15);
  Forces();
  EXPECT_DOUBLE_EQ(s.moveZ, -0.5 - 0.15);
  s.skillSeeThrough = false;
  s.attackType = 112;
  s.moveY = 2;
  Forces();
  EXPECT_DOUBLE_EQ(s.gravity, 0.01);
  // The fall first grows to -0.65 - 0.15 = -0.8, then the attack halves it.
  EXPECT_DOUBLE_EQ(s.moveZ, -0.4);
  EXPECT_EQ(s.moveY, 0);
}

// Attacks 114 and 117 move on at running speed in the direction they had, times the grip, with
// depth at walking speed. From a standstill 114 takes the facing, its negative number the opposite
// side, and 117 stays still. Attack 1 takes the slide share without the grip: 4 * 0.5 = 2.
TEST_F(LocomotionTest, AnAttackLandingOnTheGroundMidJump) {
  struct Case {
    short attackType, yHold;
    double moveX0, moveX, moveY;
  } cases[] = {
      {114, 1, 0, 5.5 * 0.5, 2.75 * 0.5},  // toward the facing when still
      {-114, 0, -1, -5.5 * 0.5, 0},
      {117, -1, 0, 0, -2.75 * 0.5},  // 0 stays 0
      {1, 1, 4, 2, 0},               // any other attack slides
  };
  for (const auto& c : cases) {
    s = Status();
    s.movestate = MoveJump;
    s.facing = 1;
    s.attackType = c.attackType;
    s.moveX = c.moveX0;
    s.footing = 0.5;
    s.slideX = 0.5;
    pad.yHold = c.yHold;
    MotionLocomotion(Motion());
    EXPECT_DOUBLE_EQ(s.moveX, c.moveX) << c.attackType;
    EXPECT_DOUBLE_EQ(s.moveY, c.moveY) << c.attackType;
  }
}

TEST_F(LocomotionTest, Landings) {
  s.movestate = MoveLand;
  s.moveX = 4;
  s.moveY = 1;
  s.slideX = 0.25;
  MotionLocomotion(Motion());
  // 4 * 0.25 leaves 1; slideX does not carry the depth speed over.
  EXPECT_EQ(s.moveX, 1);
  EXPECT_EQ(s.moveY, 0);
  struct Case {
    double moveX0;
    short jumpFacing, attackType;
    double moveX;
  } cases[] = {{0, 1, 0, 2.75}, {0, 0, 0, -2.75}, {0, 2, 0, 0}, {-3, 1, 0, -2.75}, {0, 1, 1, 0}};
  for (const auto& c : cases) {
    s = Status();
    s.movestate = MoveRunLand;
    s.moveX = c.moveX0;
    s.jumpFacing = c.jumpFacing;
    s.attackType = c.attackType;
    MotionLocomotion(Motion());
    EXPECT_DOUBLE_EQ(s.moveX, c.moveX) << c.moveX0 << " " << c.jumpFacing << " " << c.attackType;
  }
}

// Rows start at 4 with a slide share of 0.5 and the pad held right, so 2 or -2 means the slide was
// used and 2.75 that the pad took over. For -151 the direction turns between count 12 and 13.
TEST_F(LocomotionTest, SlidingAttacksKeepTheirSpeed) {
  struct Case {
    short attackType;
    double z;
    int count;
    double moveX;
  } cases[] = {
      {1, 0, 0, 2},                         // on the ground: slide share
      {1, 5, 0, 2.75},                      // in the air: walks
      {-257, 0, 0, 2},  {11, 5, 0, -2},     // away from the facing anywhere
      {-151, 5, 12, 2}, {-151, 5, 13, -2},  // against hitDirection 1
      {50, 0, 0, 2.75},                     // not a sliding attack
  };
  for (const auto& c : cases) {
    s = Status();
    s.facing = 1;
    s.hitDirection = 1;
    s.attackType = c.attackType;
    s.z = c.z;
    s.count = c.count;
    s.moveX = 4;
    s.slideX = 0.5;
    pad.xHold = 1;
    MotionLocomotion(Motion());
    EXPECT_DOUBLE_EQ(s.moveX, c.moveX) << c.attackType << " z " << c.z;
  }
}

}  // namespace
