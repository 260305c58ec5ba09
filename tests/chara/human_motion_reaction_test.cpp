/*
 * Checks the speeds a fighter gets while it reacts to a hit or a throw, chosen by hitType and
 * shaped by hitDirection, facing, count and the thrower's stats. MotionReaction alone is enough
 * for a single frame's values. Gravity is read by the forces step before the reaction stores a new
 * one, so tests about falling use Forces or Frame over several calls. actionStart marks the first
 * frame, on which launches set moveZ.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "human_motion_fixture.h"

namespace {

using ReactionTest = MotionTest;

// First frame and a later frame of the reactions with a fixed flight. T1, T2, T3 are
// 20, 40, 40 and the fighter faces right.
TEST_F(ReactionTest, LaunchAndKnockBackByHitType) {
  struct Case {
    short hitType, hitDirection;
    bool heavy;
    double moveX, moveY, launchZ;  // launchZ: moveZ after the first frame (0: unchanged)
  } cases[] = {
      {HitStrong, 1, true, -4, 0, 10},
      {HitStrong, 0, false, 2, 0, 8},
      {4, 0, false, 2, 0, 0},
      {13, 0, false, -7, 0, 1},
      {14, 0, false, -12, 0, 0},
      {15, 0, false, 0, 0, 10},
      {16, 1, false, -2, 0, 0},
      {22, 1, true, -1.5, 0, 10},
      {23, 0, false, 8, 0, 6},
      {24, 1, false, -4, 0, 8},
      {34, 0, false, 7, 0, 8},
      {35, 0, false, 2, 0, 12},
      {36, 1, false, -8, 0, 6},
      {37, 0, false, 10, 0, 8},
      {38, 0, false, 6, 0, 8},
      {40, 0, false, 4, 0, 6},
      {40, 1, false, -6, 0, 6},
      {43, 0, false, 8, 0, 6},
      {61, 0, false, 8, 0, 10},
      {63, 0, false, -8, 0, 6},
      {63, 1, false, 8, 0, 6},
      {65, 1, false, -4, 3, 12},
      {74, 0, false, 5 + 0.5 + 1, 0, 4},
      {76, 0, false, 4, 0, 6},
      {83, 0, false, 5 + 0.4 + 1.6, 0, 6 + 0.8 + 0.2},
      {89, 1, false, -4, 0, 8},
  };
  // Direction 1 sends the body left in most rows, but 63 turns the signs round, and 40 differs in
  // size as well: 4 one way, -6 the other. The sums written out for 74 and 83 keep the base apart
  // from what the stats add, as in 5 + 0.5 + 1 = 6.5.
  for (const auto& c : cases) {
    for (bool first : {true, false}) {
      s = Status();
      s.facing = 1;
      // High enough that the grip on the ground plays no part.
      s.z = 50;
      s.moveY = 3;
      s.moveZ = -2;
      s.hitType = c.hitType;
      s.hitDirection = c.hitDirection;
      s.heavyHit = c.heavy;
      s.throwerStats[1] = 20;
      s.throwerStats[2] = 40;
      s.throwerStats[3] = 40;
      s.actionStart = first;
      MotionReaction(Motion());
      EXPECT_DOUBLE_EQ(s.moveX, c.moveX) << c.hitType << " first " << first;
      EXPECT_DOUBLE_EQ(s.moveY, c.moveY) << c.hitType << " first " << first;
      // The sideways speed is the same on both frames, but the launch belongs to the first: later
      // frames must leave the -2 alone, or gravity could never bring the body down.
      EXPECT_DOUBLE_EQ(s.moveZ, first && c.launchZ != 0 ? c.launchZ : -2) << c.hitType << " first " << first;
    }
  }
}

// skillFluffy halves the reaction's gravity, 0.5 to 0.25. With skillIron too, hitType 13 gives
// 0.4, half of 0.8, while 16 gives 0.35.
TEST_F(ReactionTest, ThrownReactionsSetTheNextFallsGravity) {
  struct Case {
    short hitType;
    bool fluffy, iron;
    double gravity;
  } cases[] = {
      {13, false, false, 0.5},  {13, true, false, 0.25},  {13, true, true, 0.4},
      {14, false, false, 0.05}, {14, true, false, 0.025}, {15, false, false, 0.7},
      {15, true, false, 0.35},  {16, true, true, 0.35},   {68, false, false, 0.1},
  };
  for (const auto& c : cases) {
    s = Status();
    s.z = 100;
    s.hitType = c.hitType;
    s.skillFluffy = c.fluffy;
    s.skillIron = c.iron;
    Forces();
    EXPECT_DOUBLE_EQ(s.gravity, c.gravity) << c.hitType << c.fluffy << c.iron;
    const double before = s.moveZ;
    if (c.hitType == 68) continue;
    Forces();
    // Only this second step falls by the new value; the first one had used the gravity stored
    // before it.
    EXPECT_DOUBLE_EQ(s.moveZ, before - c.gravity) << c.hitType;
  }
}

TEST_F(ReactionTest, HeavyStrongHitKeepsItsFlight) {
  s.hitType = HitStrong;
  s.heavyHit = true;
  s.hitDirection = 1;
  s.actionStart = true;
  Frame();
  // The launch comes after gravity within the step, so the first frame shows the full 10 and the
  // next one 10 - 0.5.
  EXPECT_EQ(s.moveZ, 10);
  EXPECT_EQ(s.moveX, -4);
  Frame();
  EXPECT_EQ(s.moveX, -4);
  EXPECT_EQ(s.moveZ, 9.5);
}

// The rows sit on both sides of a threshold. HitLight adds 0.25 at count 8 and not at 7; HitStun
// does so at 40, while 39 merely slides. A stumble multiplies by 0.7 and the grip at 16, 2 * 0.7 *
// 0.5 = 0.7, and does nothing at 15.
TEST_F(ReactionTest, CountDrivenReactions) {
  struct Case {
    short hitType;
    int count;
    short movestate;
    double z, moveX0, moveX;
  } cases[] = {
      {HitLight, 8, MoveStand, 20, 1, 1.25}, {HitLight, 7, MoveStand, 0, 1, 0.5},  // on the ground: slide
      {HitLight, 7, MoveStand, 20, 1, 1},                                          // in the air: nothing
      {77, 8, MoveStand, 20, 1, 1.25},       {HitStun, 40, MoveStand, 0, 1, 1.25},
      {HitStun, 39, MoveStand, 0, 1, 0.5},   {HitStun, 40, MoveJump, 20, -2, -1},  // against the knock: halved
      {HitStun, 40, MoveJump, 20, 2, 2},     {HitStumble, 16, MoveStand, 0, 2, 2 * 0.7 * 0.5},
      {HitStumble, 15, MoveStand, 0, 2, 2},
  };
  for (const auto& c : cases) {
    s = Status();
    s.hitType = c.hitType;
    s.count = c.count;
    s.movestate = c.movestate;
    s.z = c.z;
    s.moveX = c.moveX0;
    s.moveZ = 0;
    s.slideX = 0.5;
    s.footing = 0.5;
    MotionReaction(Motion());
    EXPECT_DOUBLE_EQ(s.moveX, c.moveX) << c.hitType << " count " << c.count;
    if (c.hitType == 77) {
      EXPECT_EQ(s.moveZ, 0);
    }
  }
  // A stunned runner skids out its run first.
  s = Status();
  s.hitType = HitStun;
  s.movestate = MoveRun;
  s.runTime = 1;
  s.moveX = -6;
  MotionReaction(Motion());
  // The skid leaves the walking speed in the running direction, not half of the -6.
  EXPECT_EQ(s.moveX, -2.75);
  EXPECT_EQ(s.movestate, MoveStand);
}

TEST_F(ReactionTest, TossedStraightUpThenThrownOnLanding) {
  s.hitType = 44;
  s.throwKind = 1;
  s.facing = 1;
  s.throwerStats[3] = 40;
  s.z = 30;
  s.actionStart = true;
  s.moveX = 3;
  Frame();
  EXPECT_EQ(s.moveZ, 10);
  EXPECT_EQ(s.moveX, 0);
  EXPECT_EQ(s.gravity, 0.7);
  Frame();
  EXPECT_DOUBLE_EQ(s.moveZ, 9.3);
  while (s.z > 0) Frame();
  // The forces step cuts the last fall to the height left, which is why the loop ends on exactly
  // 0. That step itself began in the air, so the toss is still on.
  EXPECT_EQ(s.z, 0);
  EXPECT_EQ(s.throwKind, 1);
  Frame();  // the first frame with h = 0 ends the toss
  EXPECT_EQ(s.throwKind, 0);
  s.footing = 0.5;
  MotionReaction(Motion());  // from now on the throw's own flight, times the grip on the ground
  EXPECT_DOUBLE_EQ(s.moveX, -7 * 0.5);
  s.throwKind = 2;
  s.z = 10;
  Forces();
  // In the air the grip of 0.5 is not applied, and throwKind 2 is not used up as 1 was.
  EXPECT_EQ(s.moveX, -2);
  EXPECT_EQ(s.throwKind, 2);
}

// The far edges are 640 on the right and -32 on the left, twice the boxWidth of 16. Leaving at 650
// shifts by -(650 + 32) = -682, to screen position -32; leaving at -32 shifts by 672, to 640. The
// direction counts too: at -40 but moving right, the body is on its way in and stays.
TEST_F(ReactionTest, KnockedOffOneSideComesInFromTheOther) {
  struct Case {
    double screenX, moveX, shift;
  } cases[] = {{650, 1, -682}, {640, 1, -672}, {639, 1, 0}, {650, -1, 0}, {-32, -1, 672}, {-31, -1, 0}, {-40, 1, 0}};
  for (const auto& c : cases) {
    s = Status();
    s.hitType = 48;
    // The reaction sets its own speed, so the row's sign is passed on through hitDirection.
    s.hitDirection = c.moveX > 0 ? 0 : 1;
    s.boxWidth = 16;
    s.screenX = c.screenX;
    s.x = 1000;
    MotionReaction(Motion());
    EXPECT_EQ(s.x, 1000 + c.shift) << c.screenX;
  }
}

TEST_F(ReactionTest, RowsThatSteerOrStop) {
  s.hitType = 62;
  s.facing = 0;
  s.speed = 60;
  s.throwerStats[3] = 40;
  s.count = 196;
  MotionReaction(Motion());
  // The fighter's speed of 60 and the thrower's 40 make the 100: 2.75 + 1.25 = 4, to the left for
  // facing 0.
  EXPECT_DOUBLE_EQ(s.moveX, -(2.75 + 0.0125 * 100));
  EXPECT_EQ(s.moveY, -2);
  // One count lower and the depth movement ends.
  s.count = 195;
  MotionReaction(Motion());
  EXPECT_EQ(s.moveY, 0);

  s = Status();
  s.hitType = 28;
  s.facing = 1;
  s.moveY = 0.3;
  MotionReaction(Motion());
  // 28 goes forwards and 29 backwards at 1.5 times the walking speed, 4.125. Depth follows the pad
  // when it is held and otherwise keeps the speed it had.
  EXPECT_DOUBLE_EQ(s.moveX, 1.5 * 2.75);
  EXPECT_EQ(s.moveY, 0.3);
  pad.yHold = -1;
  s.hitType = 29;
  MotionReaction(Motion());
  EXPECT_DOUBLE_EQ(s.moveX, -1.5 * 2.75);
  EXPECT_EQ(s.moveY, -2.75);

  s = Status();
  s.hitType = 45;
  s.actionStart = true;
  s.z = 4;
  MotionReaction(Motion());
  EXPECT_EQ(s.z, 12);
  EXPECT_EQ(s.moveZ, 8);

  s = Status();
  s.hitType = 69;
  s.actionStart = true;
  s.hitDirection = 1;
  MotionReaction(Motion());
  EXPECT_EQ(s.moveX, -0.5);
  s.moveY = 1;
  // Works from the speeds found, so a second call goes on from -0.5 to -1.
  MotionReaction(Motion());
  EXPECT_EQ(s.moveX, -1);
  EXPECT_EQ(s.moveY, 2);

  s = Status();
  s.hitType = 72;
  s.moveX = 4;
  s.moveZ = 3;
  // The hit in this very frame takes moveX from 4 to 3 and stops the rise.
  s.hitThisFrame = true;
  MotionReaction(Motion());
  EXPECT_EQ(s.moveX, 3);
  EXPECT_EQ(s.moveZ, 0);
}

TEST_F(ReactionTest, AnyOtherReactionOnlyGripsOnTheGround) {
  s.hitType = 5;
  s.moveX = 2;
  s.moveY = 1;
  s.footing = 0.5;
  MotionReaction(Motion());
  EXPECT_EQ(s.moveX, 1);
  EXPECT_EQ(s.moveY, 0.5);
  s.z = 10;
  MotionReaction(Motion());
  EXPECT_EQ(s.moveX, 1);
}

TEST_F(ReactionTest, HomingFliesAboveTheTarget) {
  s.hitType = 68;
  s.count = 5;
  s.actionStart = true;
  s.x = 100;
  s.targetX = 130;
  s.targetY = 10;
  s.targetZ = 0;
  s.throwerStats[3] = 100;
  s.throwerStats[8] = 50;
  MotionReaction(Motion());
  // The distance is the sum of the two ground offsets, 40, not the straight line, and the height
  // is left out. The speed is 0.05 * 40 + 2 = 4, so the body moves by 3, 1 and 32 * 4 / 40 = 3.2,
  // towards a point 32 above the target.
  const double d = 30 + 10;
  const double speed = 0.05 * d + 1 + 1;
  EXPECT_DOUBLE_EQ(s.moveX, 30 * speed / d);
  EXPECT_DOUBLE_EQ(s.moveY, 10 * speed / d);
  EXPECT_DOUBLE_EQ(s.moveZ, 32 * speed / d);
  // The reaction clears the flag itself, so the later parts of this test have to set it again.
  EXPECT_FALSE(s.actionStart);
  EXPECT_EQ(s.gravity, 0.1);

  // On the point already: no division by zero, the body stays put.
  s.x = 130;
  s.y = 10;
  s.actionStart = true;
  MotionReaction(Motion());
  EXPECT_EQ(s.moveX, 0);
  EXPECT_EQ(s.moveY, 0);
  // With no ground distance the rise is 0 as well, although the height still differs by 32.
  EXPECT_EQ(s.moveZ, 0);
  EXPECT_FALSE(s.actionStart);

  // Once the count is out nothing is set.
  s.count = 0;
  // Puts the target at a distance again, so that a homing speed would show if one were set.
  s.x = 0;
  s.moveX = 7;
  s.actionStart = true;
  MotionReaction(Motion());
  EXPECT_EQ(s.moveX, 7);
  EXPECT_TRUE(s.actionStart);
}

}  // namespace
