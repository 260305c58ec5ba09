/*
 * Checks the speeds and gravity that MotionTechnique gives a fighter for his attack type, count,
 * flags and held keys, and when it declines by returning false. The large table covers one call
 * per row from a fixed start, so a value that comes back unchanged means the step left it alone.
 * The smaller tests cover what the table holds constant: the pad, the ground, a guard and the
 * height. Several of them make calls in a row on one Status, so their order matters.
 */
#include <gtest/gtest.h>

#include "human_motion_fixture.h"

namespace {

using TechniqueTest = MotionTest;

// One step of the technique table for a fighter facing right, 50 above the ground,
// with moveX 3, moveY 2, moveZ -1 and a first-frame flag as given.
struct Row {
  short attackType;
  int count;
  bool first;
  bool connected;
  // Because 0 stands for unchanged, a row cannot expect a gravity of zero.
  double moveX, moveY, moveZ, gravity;  // gravity 0: the step's 0.5 stays
};

TEST_F(TechniqueTest, TheTableByAttackTypeAndCount) {
  // The walking speed that some steps scale: type 32 at count 0 gives 2 * 2.75 = 5.5, and type 252
  // on its first frame gives 1.5 * 2.75 = 4.125.
  const double w = 2.75;
  Row rows[] = {
      {32, 3, false, false, 3, 2, -1, 0},  // only the grip while the count runs
      {32, 0, false, false, 2 * w, 0, -1, 0},  {33, 0, false, false, 3, w, -1, 0},
      {34, 5, false, false, 3, 0, -1, 0},      {109, 32, false, false, 3, 0, 2, 0},
      {109, 31, false, false, 3, 0, -1, 0.4},  {125, 9, true, false, 8, 0, 6, 0.4},
      {125, 9, true, true, 4, 0, -1, 0},  // no x held: no hop
      {126, 9, true, true, -4, 0, 8, 0},       {127, 9, true, false, 8, 0, 6, 0},
      {-127, 9, false, false, 8, 0, -1, 0},    {129, 9, true, false, 6, 0, 8, 0},
      {130, 9, true, false, 1, 0, 4, 0},       {131, 9, true, false, 6, 0, 6, 0},
      {132, 9, true, true, -6, 0, 4, 0},       {133, 9, true, false, 0, 0, 5, 0},
      {-133, 9, false, false, 0, 0, -1, 0.1},  {138, 9, true, false, 6, 0, 8, 0},
      {140, 9, true, false, 0, 0, 6.75, 0},    {145, 9, false, false, 0, 0, -1, 0.6},
      {147, 9, true, false, 1, 2, 3, 0},       {150, 4, true, false, 6, 0, 6, 0},
      {150, 5, false, false, 3, 0, -1, 0.8},   {152, 24, false, false, 1.5, 0, -1, 0},
      {152, 12, false, false, 0, 0, -1, 0},    {152, 20, false, false, 3, 0, -1, 0},  // in the air: unchanged
      {153, 9, true, false, 16, 0, 24, 0},     {153, 9, false, false, 0, 0, -1, 0},
      {155, 9, false, false, 3, 2, -1, 0.3},   {156, 9, false, false, 3, 2, 0, 0},
      {157, 27, true, false, 3, 2, 0, 0},      {157, 28, true, false, 3, 2, 4, 0},
      {158, 12, false, false, 0, 0, -1, 0},    {165, 16, false, false, 4, 0, -1, 0},
      {160, 31, false, false, 6, 0, 1, 0},     {-160, 30, false, false, 0, 0, 4, 0},
      {160, 29, false, false, 3, 0, -1, 0.2},  {169, 33, false, false, -6, 0, -1, 0},
      {169, 32, false, false, 0, 0, -1, 0},    {170, 60, true, false, -2, 0, 4, 0},
      {170, 30, false, false, 0, 0, 0, 0},     {170, 16, false, false, 6, 0, -1, 0},
      {173, 9, false, false, 3, 0, 0, 0},      {174, 9, true, false, 0, 0, 8, 0},
      {174, 9, false, false, 3, 2, -1, 0},     {175, 9, false, false, 4, 2, -1, 0.3},
      {176, 5, false, false, 0, 0, 0, 0},      {180, 9, false, false, 6, 0, -1, 0},
      {184, 9, false, false, 4, 0, 4, 0},      {186, 9, true, false, 0, 0, 12, 0},
      {188, 9, true, false, 6, 0, 8, 0},       {193, 9, true, false, -4, 0, 6, 0},
      {194, 9, true, false, -4, 0, 10, 0},     {195, 30, false, false, 1, 0, -1, 0},
      {201, 16, false, false, 64, 0, -1, 0},   {201, 15, false, false, 48, 0, -1, 0},
      {201, 14, false, false, 16, 0, -1, 0},   {201, 13, false, false, 8, 0, -1, 0},
      {201, 12, false, false, 0, 0, -1, 0},    {201, 1, false, false, 1, 0, -1, 0},
      {208, 9, false, false, 0, 0, 0, 0},      {251, 11, true, false, 0, 0, 4, 0.2},
      {252, 9, true, false, 1.5 * w, 0, 8, 0}, {252, 9, true, true, -4, 0, 10, 0},
      {252, 9, false, true, 3, 2, -1, 0},      {256, 9, false, false, 8, 0, -1, 0},
  };
  for (const auto& r : rows) {
    s = Status();
    s.facing = 1;
    // Being in the air matters: type 152 at count 20 leaves moveX at 3 here.
    s.z = 50;
    s.moveX = 3;
    s.moveY = 2;
    s.moveZ = -1;
    s.attackType = r.attackType;
    s.count = r.count;
    s.actionStart = r.first;
    s.attackConnected = r.connected;
    // Both flags follow the one column, so a row does not show which of the two its step reads.
    s.attackLanded = r.connected;
    ASSERT_TRUE(MotionTechnique(Motion())) << r.attackType;
    EXPECT_DOUBLE_EQ(s.moveX, r.moveX) << r.attackType << " count " << r.count;
    EXPECT_DOUBLE_EQ(s.moveY, r.moveY) << r.attackType << " count " << r.count;
    EXPECT_DOUBLE_EQ(s.moveZ, r.moveZ) << r.attackType << " count " << r.count;
    EXPECT_DOUBLE_EQ(s.gravity, r.gravity == 0 ? 0.5 : r.gravity) << r.attackType << " count " << r.count;
  }
}

// False hands the frame to the ordinary movement. Type 107 is declined at count 23, one below its
// teleport at 24, and 114 and 117 are declined during a jump, with -114 treated like 114. Type 1
// has no step at all.
TEST_F(TechniqueTest, LeftToTheLocomotion) {
  struct Case {
    short attackType, movestate;
    int count;
  } cases[] = {{107, MoveStand, 23}, {114, MoveJump, 5}, {-114, MoveRunJump, 5}, {117, MoveJump, 5}, {1, MoveStand, 5}};
  for (const auto& c : cases) {
    s = Status();
    s.attackType = c.attackType;
    s.movestate = c.movestate;
    s.count = c.count;
    EXPECT_FALSE(MotionTechnique(Motion())) << c.attackType;
  }
}

TEST_F(TechniqueTest, GripOnTheGroundAndGuardsHoldTheDash) {
  s.facing = 0;
  // Half the grip halves the speed: type 180 gives 6 in the table, where the fighter is in the
  // air, but 3 here, negative because facing 0 is left.
  s.footing = 0.5;
  s.attackType = 180;
  MotionTechnique(Motion());
  EXPECT_EQ(s.moveX, -3);
  s.attackType = 114;
  s.moveX = 0;
  pad.yHold = 1;
  MotionTechnique(Motion());
  EXPECT_DOUBLE_EQ(s.moveX, -2.75);
  EXPECT_DOUBLE_EQ(s.moveY, 1.375);
  s.attackType = 117;
  // Cleared so that the -2.75 left by type 114 cannot pass for a result of type 117.
  s.moveX = 0;
  MotionTechnique(Motion());
  EXPECT_EQ(s.moveX, 0);
  s.attackType = 147;
  s.moveX = 5;
  guarded = true;
  MotionTechnique(Motion());
  EXPECT_EQ(s.moveX, 5);
}

TEST_F(TechniqueTest, HopsTakeTheirWayFromThePad) {
  s.attackType = 149;
  s.actionStart = true;
  s.count = 40;
  // The hop goes by backXHold on its first frame, so this key must be set before the call.
  pad.backXHold = 1;
  MotionTechnique(Motion());
  EXPECT_EQ(s.moveX, 4);
  EXPECT_EQ(s.moveZ, 10);
  s.actionStart = false;
  pad.backXHold = 0;
  pad.xHold = -1;  // turning back cancels the hop's speed while the count is above 27
  MotionTechnique(Motion());
  EXPECT_EQ(s.moveX, 0);
  s.moveX = 4;
  s.count = 27;
  MotionTechnique(Motion());
  EXPECT_EQ(s.moveX, 4);

  // Status starts afresh but the pad does not, so keys pressed earlier stay held until they are
  // changed.
  s = Status();
  s.attackType = 174;
  s.actionStart = true;
  pad.xHold = -1;
  pad.yHold = 1;
  MotionTechnique(Motion());
  EXPECT_EQ(s.moveX, -6);
  EXPECT_EQ(s.moveY, 1.5);
  // xHold is still -1 from the step above, and that is what allows the hop; the table row for 125
  // with a hit and no key held keeps moveZ at -1.
  s.attackType = 125;
  s.attackConnected = true;
  MotionTechnique(Motion());
  EXPECT_EQ(s.moveZ, 8);
}

// The limit itself is still allowed: at 720 the rising speed of 5 stays, and at 721 it is replaced
// by -1.
TEST_F(TechniqueTest, HighFlyersComeDownAbove720) {
  s.attackType = 153;
  s.attackLanded = true;
  s.z = 721;
  s.moveZ = 5;
  MotionTechnique(Motion());
  EXPECT_EQ(s.moveZ, -1);
  s.z = 720;
  s.moveZ = 5;
  MotionTechnique(Motion());
  EXPECT_EQ(s.moveZ, 5);
}

// The step compares moveZ with exact values. At 4 the fighter gets the full 6 forward although the
// pad points back, at 0 he stops, and at 2 the pad steers him.
TEST_F(TechniqueTest, Leap132FollowsTheJumpUntilItsSpeedsHit4Or0) {
  s.attackType = 132;
  s.facing = 1;
  s.moveZ = 4;
  s.moveX = 1;
  pad.xHold = -1;
  MotionTechnique(Motion());
  EXPECT_EQ(s.moveX, 6);
  EXPECT_EQ(s.moveY, 0);
  s.moveZ = 0;
  MotionTechnique(Motion());
  EXPECT_EQ(s.moveX, 0);
  s.moveZ = 2;
  // Set again because the stop above left 0. Holding back takes an eighth of the walking speed per
  // frame: 1 - 2.75 / 8 = 0.65625.
  s.moveX = 1;
  MotionTechnique(Motion());
  EXPECT_DOUBLE_EQ(s.moveX, 1 - 2.75 / 8);
}

}  // namespace
