/*
 * Runs MotionTechnique on attacks that use a target point: a teleport beside it, a placement on it
 * and a leap at it. Each check fills the shared Status, makes one call and reads position and
 * speeds back from the same object. SetUp gives nonzero speeds so that a stop is visible, and the
 * loops call it again because a call overwrites the state the next row has to start from.
 */
#include <gtest/gtest.h>

#include "human_motion_fixture.h"

namespace {

// A 40-column area with 2 columns outside on the left (right limit 576) and 20 rows
// (back limit 330); the fighter walks at speed 60.
class TargetTest : public MotionTest {
 protected:
  void SetUp() override {
    s = Status();
    s.stageWidth = 40;
    s.outsideLeft = 2;
    s.stageDepth = 20;
    s.speed = 60;
    s.x = 100;
    s.moveX = 3;
    s.moveY = 2;
    s.moveZ = 1;
  }
};

TEST_F(TargetTest, TeleportBesideTheTarget) {
  struct Case {
    // Facing picks the side: from 500, facing 0 lands at 500 + 45.75 and facing 1 at 500 - 45.75.
    // Only a result past 576 is pulled back to 544, so 545.75 stays, while 540 + 45.75 = 585.75
    // does not.
    short facing;
    double targetX, targetY, x, y;
  } cases[] = {
      {0, 500, 360, 545.75, 360},   {1, 500, 360, 454.25, 360},
      {0, 540, 360, 544, 360},  // beyond the right limit: 32 short of it
      {1, 40, 360, 0, 360},     // at or left of 0
      {0, 100, 410, 145.75, 401.9}, {0, 100, 402, 145.75, 401.9},
      {0, 100, 329, 145.75, 330.1}, {0, 100, 330, 145.75, 330},
  };
  for (const auto& c : cases) {
    SetUp();
    s.attackType = 107;
    s.count = 24;
    s.facing = c.facing;
    s.targetX = c.targetX;
    s.targetY = c.targetY;
    s.targetGroundZ = 20;
    ASSERT_TRUE(MotionTechnique(Motion()));
    EXPECT_DOUBLE_EQ(s.x, c.x) << c.targetX << " " << c.targetY;
    EXPECT_DOUBLE_EQ(s.y, c.y) << c.targetX << " " << c.targetY;
    // 32 below targetGroundZ: 20 - 32.
    EXPECT_EQ(s.z, -12);
    EXPECT_EQ(s.screenX, 304);
    EXPECT_EQ(s.moveX, 0);
    EXPECT_EQ(s.moveY, 0);
    EXPECT_EQ(s.moveZ, 0);
  }
}

TEST_F(TargetTest, PutOnTheTargetPointAtCountOne) {
  s.attackType = 176;
  s.count = 1;
  s.targetX = 700;
  s.targetY = 403;
  s.targetZ = 30;
  MotionTechnique(Motion());
  EXPECT_EQ(s.x, 544);
  EXPECT_DOUBLE_EQ(s.y, 401.9);
  EXPECT_EQ(s.z, 30);
  EXPECT_EQ(s.screenX, 304);
  EXPECT_EQ(s.moveX, 0);
  // Without a target point the fighter only stops.
  SetUp();
  s.attackType = 176;
  s.count = 1;
  MotionTechnique(Motion());
  EXPECT_EQ(s.x, 100);
  EXPECT_EQ(s.moveX, 0);
  EXPECT_EQ(s.moveZ, 0);
}

TEST_F(TargetTest, LeapOntoTheTargetInOneFrameWhenItIsNear) {
  struct Case {
    short facing;
    double targetX, targetY, targetZ;
    // The speed covers the whole distance in one frame: x is 150 - 100 plus 6 forward, so 56
    // facing right and 44 facing left, and z aims 44 above the target. The 44 counts towards the
    // reach: 36 + 44 = 80 still leaps, 37 + 44 = 81 does not.
    double moveX, moveY, moveZ;
  } cases[] = {
      {1, 150, 10, 0, 56, 10, 44}, {0, 150, 10, 0, 44, 10, 44},
      {1, 170, 0, 0, 0, 0, 0},                                // 70 along x: too far, no leap
      {1, 100, 61, 0, 0, 0, 0},    {1, 100, 0, 37, 0, 0, 0},  // 81 up
      {1, 100, 0, 36, 6, 0, 80},
  };
  for (const auto& c : cases) {
    SetUp();
    s.attackType = 171;
    s.attackLanded = true;
    s.facing = c.facing;
    s.targetX = c.targetX;
    s.targetY = c.targetY;
    s.targetZ = c.targetZ;
    MotionTechnique(Motion());
    EXPECT_EQ(s.moveX, c.moveX) << c.targetX << " " << c.targetY << " " << c.targetZ;
    EXPECT_EQ(s.moveY, c.moveY) << c.targetX << " " << c.targetY << " " << c.targetZ;
    EXPECT_EQ(s.moveZ, c.moveZ) << c.targetX << " " << c.targetY << " " << c.targetZ;
    // The point is used up even when it was too far for a leap.
    EXPECT_EQ(s.targetX, 0);
    EXPECT_EQ(s.targetY, 0);
    EXPECT_EQ(s.targetZ, 0);
  }
}

TEST_F(TargetTest, LeapWithoutATargetRunsByCount) {
  struct Case {
    int count;
    // On count 16 the first frame sets moveZ to 4; later frames keep the 1 from SetUp.
    bool first;
    double moveX, moveZ;
  } cases[] = {{66, false, 12, 0}, {56, false, 12, 0}, {46, false, 12, 16}, {26, false, 12, -24},
               {16, true, -6, 4},  {16, false, -6, 1}, {40, false, 0, 0}};
  for (const auto& c : cases) {
    SetUp();
    s.attackType = -171;
    s.attackLanded = true;
    s.facing = 1;
    s.count = c.count;
    s.actionStart = c.first;
    MotionTechnique(Motion());
    EXPECT_EQ(s.moveX, c.moveX) << c.count;
    EXPECT_EQ(s.moveZ, c.moveZ) << c.count;
    EXPECT_EQ(s.moveY, 0);
  }
  // Before the blow lands only the depth speed stops.
  SetUp();
  s.attackType = 171;
  s.count = 46;
  MotionTechnique(Motion());
  EXPECT_EQ(s.moveX, 3);
  EXPECT_EQ(s.moveZ, 1);
  EXPECT_EQ(s.moveY, 0);
}

}  // namespace
