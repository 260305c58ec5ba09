/*
 * Runs the per-frame forces step on a Status filled in by hand and reads back the speeds, gravity,
 * footing, slide and push it leaves. Most tests go through MotionForces by way of the fixture. The
 * last test calls ApplyForces on a real Human, to show that its pad, speeds and guard spheres
 * reach the same step. A step reads what the one before it stored, so gravity, grip counts and
 * pushes need several calls in a row to show. Assigning a fresh Status between rows clears that
 * memory but leaves the fixture's pad as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "chara/human.h"
#include "human_construct_fixture.h"
#include "human_motion_fixture.h"
#include "sphere/guard_sphere.h"

namespace {

using ForcesTest = MotionTest;

TEST_F(ForcesTest, AFallEndsExactlyOnTheLandingHeight) {
  struct Case {
    double z, topography, floatZ, moveZ;
    bool iron;
    double expected;
    bool lands;
  } cases[] = {
      {3, 0, 0, -5, false, -3, true},        // cut to the height left
      {20, 0, 0, -5, false, -5.5, false},    // a free fall takes the gravity
      {20, 0, 0, -5, true, -5.8, false},     // iron falls faster
      {13.5, 4, 6, -1, false, -1.5, false},  // in water the landing height is ground + floatZ
      {10.25, 4, 6, -1, false, -0.25, true},
  };
  for (const auto& c : cases) {
    s = Status();
    s.z = c.z;
    s.topographyZ = c.topography;
    s.floatZ = c.floatZ;
    s.moveZ = c.moveZ;
    s.skillIron = c.iron;
    s.gravity = c.iron ? 0.8 : 0.5;
    s.movestate = MoveJump;
    Forces();
    EXPECT_DOUBLE_EQ(s.moveZ, c.expected) << c.z;
    // The step leaves the position alone: it notes the old height here, and the caller adds moveZ
    // afterwards.
    EXPECT_EQ(s.previousZ, c.z);
    if (c.lands) {
      // Compared without tolerance, since a rounding remainder would leave the body slightly off
      // its landing height.
      EXPECT_EQ(s.z + s.moveZ, c.topography + c.floatZ) << c.z;
    }
  }
}

// The step spends the stored gravity first and writes the next one afterwards. The frame that
// meets hitType 15 therefore still falls by 0.8, to -1.6. The frame after it uses 0.7 and reaches
// -2.3, and by then the iron value of 0.8 is back, which gives -3.1.
TEST_F(ForcesTest, AGravitySetByAReactionLastsOneFall) {
  s.skillIron = true;
  s.gravity = 0.8;
  s.z = 200;
  s.movestate = MoveJump;
  Forces();
  EXPECT_DOUBLE_EQ(s.moveZ, -0.8);
  s.hitType = 15;  // thrown: sets gravity 0.7 for the next frame
  Forces();
  EXPECT_DOUBLE_EQ(s.moveZ, -1.6);
  EXPECT_DOUBLE_EQ(s.gravity, 0.7);
  s.hitType = 0;
  Forces();
  EXPECT_DOUBLE_EQ(s.moveZ, -2.3);
  Forces();
  EXPECT_DOUBLE_EQ(s.moveZ, -3.1);
}

TEST_F(ForcesTest, SlowingFloorsRampTheGripAndSkillsCancelThem) {
  struct Case {
    short resist;
    int cap;
    double perFrame;
    // A pointer to member, so that one loop can switch on the skill that belongs to the row's
    // floor.
    bool Status::*skill;
  } cases[] = {
      {3, 10, 0.1, &Status::skillKappa},
      {ResistIce, 40, 0.025, &Status::skillSpike},
      {ResistSand, 20, 0.05, &Status::skillCamel},
  };
  for (const auto& c : cases) {
    for (bool skilled : {false, true}) {
      s = Status();
      s.resistType = c.resist;
      s.*c.skill = skilled;
      pad.xHold = 1;
      s.movestate = MoveWalk;
      Forces();  // starts from a standstill: full grip
      EXPECT_EQ(s.footing, 1) << c.resist;
      for (int frame = 1; frame <= c.cap + 5; ++frame) {
        Forces();
        // Grip is the frame count times perFrame, held at the cap: on ice frame 4 gives 4 * 0.025
        // = 0.1, and frame 40 onwards gives full grip.
        const double expected = skilled ? 1.0 : c.perFrame * std::min(frame, c.cap);
        ASSERT_DOUBLE_EQ(s.footing, expected) << c.resist << " frame " << frame;
      }
      // With the skill the footing stays 1 but the count still runs, up to 40 instead of the
      // floor's cap: sand reaches 25 here, although its own cap is 20.
      EXPECT_EQ(s.footingCount, skilled ? std::min(c.cap + 5, 40) : c.cap);
      pad.xHold = 0;
      Forces();  // still moving by the last grip's speed: no reset yet
      s.moveX = 0;
      Forces();  // one still frame resets it
      EXPECT_EQ(s.footing, 1);
      EXPECT_EQ(s.footingCount, 0);
      pad.xHold = 0;
    }
  }
}

// While the body floats, the footing of 0.6 is left as found. With takeType 33 the floor's ramp
// applies again and starts at its first frame, 1 * 0.1.
TEST_F(ForcesTest, AFloatingBodyKeepsTheTerrainsFootingUnlessItCarries) {
  s.resistType = 3;
  s.floating = true;
  s.footing = 0.6;
  s.moveX = 2;
  s.hitType = HitDown;
  Forces();
  EXPECT_EQ(s.footing, 0.6);
  s.takeType = 33;
  s.moveX = 2;
  Forces();
  EXPECT_DOUBLE_EQ(s.footing, 0.1);
}

// Once the pad is released the slide share drops by 1/65 a step. After 32 steps it is 33/65, about
// 0.508, and still carries the body; the next value, 32/65 or about 0.492, falls under one half
// and is replaced by 0.
TEST_F(ForcesTest, SnowKeepsTheSpeedAfterTheDirectionIsLetGo) {
  s.resistType = ResistSnow;
  s.movestate = MoveWalk;
  s.moveX = 2;
  pad.xHold = 1;
  s.z = 0;
  MotionForces(Motion());
  EXPECT_EQ(s.slideX, 1);
  s.moveX = 2;
  s.footingCount = 64;
  pad.xHold = 0;
  for (int k = 1; k <= 32; ++k) {
    Forces();
    ASSERT_NEAR(s.slideX, 1 - k / 65.0, 1e-12) << k;
  }
  const double kept = s.moveX;
  EXPECT_GT(kept, 0);
  Forces();  // 1 - 33/65 is below one half: dead stop
  EXPECT_EQ(s.slideX, 0);
  EXPECT_EQ(s.moveX, 0);
}

// In the air the counts are taken from the current speed, separately for each axis and without
// regard to sign: -1.5 gives 48 and 0.9 gives 14.
TEST_F(ForcesTest, SnowInTheAirMeasuresTheSlideAndSkillSnowWalksPlainly) {
  s.resistType = ResistSnow;
  s.z = 30;
  s.movestate = MoveJump;
  s.moveX = -1.5;
  s.moveY = 0.9;
  Forces();
  EXPECT_EQ(s.slideX, 1);
  EXPECT_EQ(s.slideY, 1);
  EXPECT_EQ(s.footingCount, 48);
  EXPECT_EQ(s.footingCountY, 14);
  s = Status();
  s.resistType = ResistSnow;
  s.movestate = MoveRun;
  s.runTime = 3;
  Forces();
  EXPECT_DOUBLE_EQ(s.slideX, 0.99);
  s.skillSnow = true;
  Forces();
  EXPECT_EQ(s.slideX, 0);
}

// The expected pushX and pushY are those after the given number of frames, not after one step.
struct CurrentCase {
  short resist, strength, influence, hitType;
  bool reverse;
  int frames;
  double pushX, pushY;
};

// At full influence a current adds strength * 0.01 a step and stops at its strength: 4 grows by
// 0.04 and needs 100 steps. Influence 1 halves both, so strength 2 grows by 0.01 up to 1. The
// frame counts leave room to reach the cap and show that the push stays there.
TEST_F(ForcesTest, CurrentsBuildTheirPushUpToTheCap) {
  CurrentCase cases[] = {
      {6, 2, 1, 0, false, 150, 1.0, 0},        // half influence: 0.01 a frame up to 1
      {6, 2, 0, 0, false, 150, 0, 0},          // no influence
      {6, 2, 0, HitDown, false, 250, 2.0, 0},  // a downed fighter feels it all
      {6, 1, 2, 0, true, 150, -1.0, 0},        // reversed
      {10, 4, 2, 0, false, 150, -4.0, 0},     {14, 3, 2, 0, false, 150, 0, 3.0},
      {18, 3, 2, 0, true, 150, 0, 3.0},       {2, 4, 2, 0, false, 10, 0, 0},  // still water builds nothing
  };
  for (const auto& c : cases) {
    s = Status();
    s.resistType = c.resist;
    s.currentStrength = c.strength;
    s.currentInfluence = c.influence;
    s.hitType = c.hitType;
    s.skillReverse = c.reverse;
    Forces();
    const double firstX = s.pushX;
    for (int k = 1; k < c.frames; ++k) Forces();
    // Stops within one step of the cap.
    EXPECT_NEAR(s.pushX, c.pushX, 0.0401) << c.resist << "/" << c.influence;
    EXPECT_NEAR(s.pushY, c.pushY, 0.0401) << c.resist << "/" << c.influence;
    // -1 marks the rows whose first step is not compared.
    const double firstRate = c.hitType == HitDown ? 0.02 : (c.influence == 1 ? 0.01 : -1);
    if (firstRate > 0) {
      EXPECT_DOUBLE_EQ(firstX, firstRate) << c.resist;
    }
  }
}

TEST_F(ForcesTest, ThePushIsAnOffsetOnTopOfTheFightersOwnSpeed) {
  s.resistType = 6;
  s.currentStrength = 4;
  s.currentInfluence = 2;
  s.pushX = 3;
  s.movestate = MoveWalk;
  pad.xHold = -1;
  // moveX holds the walk and the push together, so the step must take off the old push before it
  // works on the fighter's own speed. Here 0.25 - 3 gives back -2.75. Without that, the push would
  // be counted again on every frame.
  s.moveX = -2.75 + 3;  // last frame's walk plus push
  Forces();
  EXPECT_DOUBLE_EQ(s.pushX, 3.04);
  EXPECT_DOUBLE_EQ(s.moveX, -2.75 * s.footing + 3.04);
  s.skillKappa = true;  // the skill stops the build-up; the push stays and is added
  Forces();
  EXPECT_DOUBLE_EQ(s.pushX, 3.04);
}

// Conveyors have no build-up: the first frame already gives the full push, and three frames
// running must give the same speed. Only half of a depth push reaches moveY, so pushY 1 moves the
// body by 0.5.
TEST_F(ForcesTest, ConveyorsPushAtOnceAndAJumpClearsThePush) {
  struct Case {
    short resist;
    bool reverse;
    double pushX, pushY, moveY;
  } cases[] = {
      {ResistConveyorRight, false, 1, 0, 0},    {ResistConveyorLeft, false, -1, 0, 0},
      {ResistConveyorFront, false, 0, 1, 0.5},  {ResistConveyorBack, false, 0, -1, -0.5},
      {ResistConveyorFront, true, 0, -1, -0.5}, {ResistConveyorRight, true, -1, 0, 0},
  };
  for (const auto& c : cases) {
    s = Status();
    s.resistType = c.resist;
    s.skillReverse = c.reverse;
    for (int k = 0; k < 3; ++k) {
      Frame();
      EXPECT_EQ(s.pushX, c.pushX) << c.resist;
      EXPECT_EQ(s.pushY, c.pushY) << c.resist;
      EXPECT_EQ(s.moveY, c.moveY) << c.resist;
    }
  }
  s.z = 10;  // airborne
  s.movestate = MoveJump;
  Forces();
  EXPECT_EQ(s.pushX, 0);
  EXPECT_EQ(s.pushY, 0);
  s.resistType = 0;  // an ordinary floor clears a push too
  s.z = 0;
  s.pushX = 2;
  s.movestate = MoveStand;
  Forces();
  EXPECT_EQ(s.pushX, 0);
}

TEST_F(ForcesTest, StandingOnABodyHoldsStillForOneStep) {
  s.onBase = true;
  s.hitType = HitCarried;  // a reaction that keeps the velocity it finds
  s.moveX = 3;
  s.moveY = 2;
  s.moveZ = -1;
  s.slideX = 0.5;
  s.resistType = ResistConveyorRight;
  s.pushX = 1;
  Forces();
  EXPECT_EQ(s.moveX, -1);  // own speed 0, last push taken off, no new push
  EXPECT_EQ(s.moveY, 0);
  EXPECT_EQ(s.moveZ, 0);
  EXPECT_EQ(s.pushX, 0);
  EXPECT_EQ(s.slideX, 0);
  EXPECT_EQ(s.footing, 1);
  // The step clears the flag itself, so it has to be set again for the next step to hold still
  // too.
  EXPECT_FALSE(s.onBase);
}

// The ice count goes up before it is used, so 3 becomes 4 and the grip is 4 * 0.025 = 0.1. That
// grip also scales the rebound, 8 * 0.1 = 0.8.
TEST_F(ForcesTest, GroundStopAndReboundGrip) {
  s.moveZ = -3;
  s.reboundX = 8;
  s.resistType = ResistIce;
  s.moveX = 1;
  s.footingCount = 3;
  Forces();
  EXPECT_EQ(s.moveZ, 0);
  EXPECT_DOUBLE_EQ(s.footing, 0.1);
  EXPECT_DOUBLE_EQ(s.reboundX, 0.8);
  s.z = 5;  // in the air the rebound keeps its speed
  s.moveZ = 0;
  Forces();
  EXPECT_DOUBLE_EQ(s.reboundX, 0.8);
}

// The fighter's own step reads its pad, its speeds and whether it has threat zones out.
TEST(HumanForces, AFighterMovesByItsPadSpeedsAndGuards) {
  Inputconvert pad;
  Human* h = MakeFighter(FighterArgs().Player(1, &pad));  // owned here
  Status& s = *h->status;
  // Height and landing height agree, which puts the fighter on the ground for the walk.
  s.z = s.topographyZ = s.floatZ = 0;
  s.movestate = MoveWalk;
  h->walkSpeed = 3;
  h->jumpSpeed = 10;
  pad.xHold = -1;
  h->ApplyForces();
  EXPECT_EQ(s.moveX, -3);
  s.movestate = MoveJump;
  s.actionStart = true;
  // Both buttons must be held, or the rise would be cut by a third and the jump speed of 10 would
  // not show.
  pad.punchHold = pad.kickHold = 1;
  h->ApplyForces();
  EXPECT_EQ(s.moveZ, 10);
  s.movestate = MoveStand;
  // With no guard sphere out, this attack brings moveX from 5 down to 1. Once guardSpheres holds
  // one, the same call leaves 5 alone.
  s.attackType = 147;
  s.actionStart = false;
  s.facing = 1;
  s.moveX = 5;
  h->ApplyForces();
  EXPECT_EQ(s.moveX, 1);
  h->guardSpheres.push_back(new GuardSphere(&s, 0));  // owned by the fighter
  s.moveX = 5;
  h->ApplyForces();
  EXPECT_EQ(s.moveX, 5);
  delete h;
}

}  // namespace
