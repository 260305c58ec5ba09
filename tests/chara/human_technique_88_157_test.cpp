/*
 * Steps attack types between 188 and 257, plus the negative continuation types -208 and -257,
 * through their start rows and frame-by-frame timelines. A test calls Start, runs Frame until
 * s.count reaches a chosen value, then reads the take type, the spheres and the follow-up flags
 * from the fixture's h and s. Several moves strike or end on landing, so where Air and Ground
 * stand between the Frame calls decides the outcome. The contact flags are written by hand, since
 * these tests place no opponent.
 */
#include <gtest/gtest.h>

#include "chara/technique_frame_fixture.h"
#include "sphere/hit_sphere.h"

namespace {

class Technique88to157 : public TechniqueFrameTest {};

TEST_F(Technique88to157, StartRowsSetTheirCountsAndLeaveOtherMovesAlone) {
  struct Case {
    int attackType;
    int count;
  };
  // A negative type has a row of its own: 208 starts at 20 but -208 at 8, and 257 at 16 but -257
  // at 96.
  const Case cases[] = {{188, 12}, {193, 0},  {194, 8},  {195, 30}, {198, 40}, {200, 62},
                        {201, 20}, {206, 16}, {208, 20}, {-208, 8}, {209, 6},  {251, 47},
                        {252, 17}, {255, 24}, {256, 8},  {257, 16}, {-257, 96}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attackType);
    EXPECT_TRUE(TechniqueStartRow88to157(*h, c.attackType));
    EXPECT_EQ(s.count, c.count);
  }
  // The two start functions must not claim the same type. 189 is refused here because it belongs
  // to the weapon shots, 188 is refused by WeaponShotStartRow, and 210 is refused by both.
  for (int other : {187, 189, 250, 210, 258, -100, 5}) EXPECT_FALSE(TechniqueStartRow88to157(*h, other)) << other;
  for (int other : {188, 193, 208, 251, 257, 6, 210}) EXPECT_FALSE(WeaponShotStartRow(*h, other)) << other;
}

TEST_F(Technique88to157, SpinThrustTakesOffAndEndsOnlyOnTheLanding) {
  s.movestate = MoveRun;
  Start(188);
  EXPECT_EQ(s.movestate, MoveRunJump);
  EXPECT_TRUE(s.actionStart);
  Air();
  while (s.count > 0) Frame();
  EXPECT_EQ(h->hitSpheres.size(), 1u);
  // Count 0 does not end this move in the air. Five more frames leave 188 running with take type
  // 115, and the first frame after Ground ends it and clears both sphere lists.
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(s.attackType, 188);
  EXPECT_EQ(s.takeType, 115);
  Ground();
  Frame();
  EXPECT_EQ(s.attackType, 0);
  EXPECT_TRUE(s.weaponFollowUp);
  EXPECT_EQ(s.takeType, 2);
  EXPECT_TRUE(h->hitSpheres.empty() && h->guardSpheres.empty());
}

TEST_F(Technique88to157, SpinThrustLandingBeforeEightNeverHits) {
  Start(188);
  // Stopping at 10 makes the fighter land while the count is still above 8, before the hit sphere
  // exists, so the move ends without ever having one.
  Air();
  while (s.count > 10) Frame();
  Ground();
  Frame();
  EXPECT_EQ(s.attackType, 0);
  EXPECT_TRUE(h->hitSpheres.empty());
}

TEST_F(Technique88to157, AtomicDropWaitsInTheAirThenHitsDropsAndHops) {
  Air();
  Start(193);
  // The start count is 0, which here means waiting rather than finished: ten airborne frames
  // change nothing. The landing frame sets the count to 8 and makes the hit sphere, and the frame
  // after it begins the hop with take type 92.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(s.takeType, 91);
  EXPECT_TRUE(h->hitSpheres.empty());
  Ground();
  Frame();
  EXPECT_EQ(s.count, 8);
  EXPECT_EQ(h->hitSpheres.size(), 1u);
  Frame();
  EXPECT_EQ(s.takeType, 92);
  EXPECT_TRUE(s.actionStart);
  Air();
  EXPECT_EQ(FramesToEnd(), 6);
  EXPECT_EQ(s.takeType, 0);
  EXPECT_TRUE(h->hitSpheres.empty());
}

TEST_F(Technique88to157, HumanStampLastsThirtyTwoFrames) {
  Start(194);
  EXPECT_EQ(s.takeType, 137);
  int frames = 0;
  // The limit of 60 stops the loop if the move never ends. The expected total is 31: 8 frames for
  // the start count and 23 after it, with the fighter put in the air at count 10.
  while (s.attackType != 0 && frames < 60) {
    Frame();
    ++frames;
    if (s.count == 32) {
      EXPECT_EQ(h->hitSpheres.size(), 1u);
    }
    if (s.count == 10) {
      EXPECT_EQ(s.takeType, 138);
      Air();
    }
  }
  EXPECT_EQ(frames, 8 + 23);
  EXPECT_EQ(s.takeType, 0);
}

TEST_F(Technique88to157, HurricaneOnTheGroundRunsItsFullLength) {
  for (short state : {MoveRun, MoveStand}) {
    s.movestate = state;
    Start(198);
    EXPECT_EQ(FramesToEnd(), 40);
  }
  s.movestate = MoveJump;
  Air();
  // With no vertical speed the first airborne frame cannot reach the ground, so the move must
  // survive it. Then moveZ = -z gives z + moveZ = 0, and that landing ends the move long before
  // its 40 counts are used.
  s.moveZ = 0;
  Start(198);
  Frame();
  EXPECT_EQ(s.attackType, 198);
  s.moveZ = -s.z;  // meets the ground this frame
  Frame();
  EXPECT_EQ(s.attackType, 0);
}

TEST_F(Technique88to157, StealthStrikeAndHeavyBlowsReturnToTheIdleGrip) {
  struct Case {
    int attackType;
    int hitAt;
    short takeAtHit;
  };
  for (const Case& c : {Case{201, 12, 158}, Case{206, 8, 58}, Case{255, 16, 58}}) {
    SCOPED_TRACE(c.attackType);
    Reset();
    Start(c.attackType);
    while (s.count > c.hitAt) Frame();
    EXPECT_EQ(h->hitSpheres.size(), 1u);
    EXPECT_EQ(s.takeType, c.takeAtHit);
    while (s.count > 1) Frame();
    // The follow-up flags are already up at count 1, one frame before the attack type returns to
    // 0.
    EXPECT_TRUE(s.followUpReady);
    EXPECT_TRUE(s.weaponFollowUp);
    Frame();
    EXPECT_EQ(s.attackType, 0);
    EXPECT_EQ(s.takeType, 2);
  }
}

TEST_F(Technique88to157, FunkyKickSwapsItsZoneAndHitsTwice) {
  Start(200);
  while (s.count > 35) Frame();
  EXPECT_TRUE(h->hitSpheres.empty());
  EXPECT_EQ(h->guardSpheres.size(), 1u);
  while (s.count > 28) Frame();
  EXPECT_EQ(h->hitSpheres.size(), 1u);
  EXPECT_EQ(FramesToEnd(), 28);
}

TEST_F(Technique88to157, BodyPressLandingEarlyEndsWithoutAHit) {
  Air();
  Start(209);
  Frame();
  Ground();
  Frame();
  EXPECT_EQ(s.attackType, 0);
  EXPECT_TRUE(s.kickFollowUp);
  EXPECT_TRUE(h->hitSpheres.empty());
  Air();
  // The same fighter is started again without Reset. This time he stays in the air, so the count
  // runs from 6 to 0 and the hit sphere appears.
  Start(209);
  while (s.count > 0) Frame();
  EXPECT_EQ(h->hitSpheres.size(), 1u);
}

TEST_F(Technique88to157, GlideChopReboundsOnlyWhenItsBlowLands) {
  Air();
  Start(256);
  while (s.count > 0) Frame();
  EXPECT_EQ(h->hitSpheres.size(), 1u);
  s.moveX = 8;
  s.attackConnected = true;
  Frame();
  EXPECT_EQ(s.attackType, 0);
  // The rebound turns the speed round and keeps a fifth of it: 8 * -0.2 = -1.6.
  EXPECT_DOUBLE_EQ(s.moveX, -1.6);
  EXPECT_EQ(s.moveZ, 2.0);
  s.attackConnected = false;
  // A rebound would write 2 to moveZ, so finding -1 after the landing shows that the move ended
  // without one.
  s.moveZ = -1;
  Start(256);
  Ground();
  Frame();
  EXPECT_EQ(s.attackType, 0);
  EXPECT_EQ(s.moveZ, -1);
}

TEST_F(Technique88to157, ShoulderSpecialGuardedEndsWithThePunchFollowUp) {
  Start(257);
  EXPECT_EQ(FramesToEnd(), 16);
  EXPECT_TRUE(s.punchFollowUp);
}

TEST_F(Technique88to157, ShoulderSpecialThrows73FramesAfterTheGrab) {
  s.facing = 1;
  Start(257);
  while (s.count > 8) Frame();
  // Setting the flags at count 8 makes the next frame switch to -257. That path writes 97, one
  // more than the 96 of the type's own start row, and turns the fighter from facing 1 to 0.
  s.attackConnected = s.attackLanded = true;  // the blow took hold
  Frame();
  EXPECT_EQ(s.attackType, -257);
  EXPECT_EQ(s.count, 97);
  EXPECT_EQ(s.facing, 0);
  int frames = 0, throwAt = 0;
  while (s.attackType != 0 && frames < 200) {
    Frame();
    ++frames;
    // Take type 182 can last for several frames, so only the first one is recorded. It comes at
    // frame 73 of 97.
    if (s.takeType == 182 && !throwAt) throwAt = frames;
  }
  EXPECT_EQ(throwAt, 73);
  EXPECT_EQ(frames, 97);
  EXPECT_EQ(s.facing, 0);  // two turns in the swing
}

TEST_F(Technique88to157, BackFlipHoldsDownThenThrowsAtThirtyOne) {
  Start(251);
  EXPECT_EQ(s.takeType, 167);
  EXPECT_TRUE(s.actionStart);
  while (s.count > 31) Frame();
  EXPECT_EQ(s.takeType, 169);
  EXPECT_EQ(h->guardSpheres.size(), 1u);
  while (s.count > 10) Frame();
  EXPECT_TRUE(h->guardSpheres.empty());
  EXPECT_EQ(FramesToEnd(), 10);
}

TEST_F(Technique88to157, SonicWaitEndsAfterEightFramesWithoutSpheres) {
  Start(-208);
  EXPECT_EQ(FramesToEnd(), 8);
  EXPECT_TRUE(h->hitSpheres.empty() && h->guardSpheres.empty());
  s.facing = 1;
  // Writing the type and count directly skips Start, so the throw is entered in the middle, with a
  // count of 20 and none of the start frame's work.
  s.attackType = 208;  // what the catch writes
  s.count = 20;
  while (s.count > 8) Frame();
  EXPECT_EQ(s.facing, 0);
  EXPECT_EQ(s.takeType, 185);
  Frame(), Frame();
  EXPECT_EQ(s.takeType, 186);
}

TEST_F(Technique88to157, NeckDropLandsItsBlowThenReleases) {
  Start(252);
  Air();
  while (s.count > 1) Frame();
  Frame();
  EXPECT_EQ(s.takeType, 172);
  Ground();
  Frame();
  EXPECT_EQ(h->hitSpheres.size(), 1u);
  // Without this flag the landing blow would go on standing. With it the next frame moves to take
  // type 173 and sets the count to 7, and the move ends six frames later.
  s.attackConnected = true;
  Frame();
  EXPECT_EQ(s.takeType, 173);
  EXPECT_EQ(s.count, 7);
  EXPECT_EQ(FramesToEnd(), 6);
  EXPECT_EQ(s.takeType, 0);
}

// A landing blow that nothing meets no longer holds the fighter for ever.
TEST_F(Technique88to157, NeckDropGivesUpWhenItsLandingBlowNeverStrikes) {
  Status held;
  s.takeStatus = &held;
  // Something must be carried at the start, so that carryType 0 at the end proves that giving up
  // also lets go of it.
  s.carryType = 1;
  Start(252);
  while (s.count > 0) Frame();
  Frame();
  ASSERT_EQ(h->hitSpheres.size(), 1u);
  EXPECT_EQ(FramesToEnd(), 30);  // the blow stood 32 frames
  EXPECT_EQ(s.takeType, 0);
  EXPECT_EQ(s.carryType, 0);
  EXPECT_TRUE(h->hitSpheres.empty());
  // held is a local that dies before the fixture is torn down, so the fighter must not keep a
  // pointer to it.
  s.takeStatus = nullptr;
}

}  // namespace
