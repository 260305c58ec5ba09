#include <gtest/gtest.h>

#include "human_technique_58_87_fixture.h"

namespace {

// What the collisions write when the diving fist connects: the count jumps to 76 and the
// fighter struck stands at the aim point.
void connect(Status& s, double x, double y, double z) {
  s.attackLanded = true;
  s.count = 76;
  s.targetX = x;
  s.targetY = y;
  s.targetZ = z;
}

TEST_F(Technique58Test, DivingFistMissedEndsOnLandingWithTheAimCleared) {
  struct Case {
    short attackType;
    bool punch, weapon;
    short take;
  } cases[] = {{171, true, false, 9}, {-171, false, true, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attackType);
    s.punchFollowUp = s.weaponFollowUp = false;
    s.takeType = 9;
    Lift(50);
    Start(c.attackType);
    Frame();
    EXPECT_EQ(s.takeType, c.attackType < 0 ? 160 : 9);
    for (int i = 0; i < 12; ++i) Next();
    EXPECT_TRUE(s.targetOnHit);  // a hit in the next collisions writes the aim point
    EXPECT_EQ(h.hitSpheres.size(), 1u);
    EXPECT_EQ(s.takeType, c.attackType < 0 ? 161 : 9);
    s.targetX = 300;  // a hit on a thing that is no fighter leaves only this
    s.z = s.topographyZ;
    Next();
    EXPECT_EQ(s.attackType, AttackNone);
    EXPECT_EQ(s.punchFollowUp, c.punch);
    EXPECT_EQ(s.weaponFollowUp, c.weapon);
    EXPECT_EQ(s.takeType, c.take);
    EXPECT_EQ(s.targetX, 0);
    EXPECT_TRUE(s.targetOnHit);  // the landing frame sets it too
    EXPECT_TRUE(h.hitSpheres.empty());
    EXPECT_TRUE(h.guardSpheres.empty());
  }
}

// After the hit the fighter leaps onto the target in one frame: 6 beyond it, 44 above.
// A target too far away leaves it where it is, and the strikes go on either way.
TEST_F(Technique58Test, DivingFistLeapsOntoTheTargetWithinItsLimits) {
  struct Case {
    double dx, dy, dz;
    bool leaps;
  } cases[] = {{20, 0, -30, true}, {54, 60, 36, true}, {55, 0, 0, false},
               {0, 61, 0, false},  {0, 0, 37, false},  {-20, 0, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << "," << c.dz);
    Reset();
    s.x = 200;
    s.y = 300;
    Lift(100);
    Start(171);
    Frame();
    Next();
    connect(s, s.x + c.dx, s.y + c.dy, s.z + c.dz);
    Frame();  // the timeline of the frame of the hit
    h.ApplyForces();
    EXPECT_EQ(s.targetX, 0);
    if (c.leaps) {
      EXPECT_DOUBLE_EQ(s.moveX, c.dx + 6);
      EXPECT_DOUBLE_EQ(s.moveY, c.dy);
      EXPECT_DOUBLE_EQ(s.moveZ, c.dz + 44);
    } else {
      EXPECT_EQ(s.moveX, 0);
      EXPECT_EQ(s.moveZ, 0);
    }
    EXPECT_TRUE(h.hitSpheres.empty());  // 76 clears the diving box
    s.x += s.moveX;
    s.z += s.moveZ;
    RunToEnd();
    EXPECT_TRUE(s.punchFollowUp);
    TimelineClearGuards(h);
  }
}

// The three strikes after the hit turn between the dashes; the iron knuckles change grip.
TEST_F(Technique58Test, DivingFistStrikesThreeTimesAfterTheHit) {
  struct Checkpoint {
    int count;
    short facing;
    std::size_t hits;
    short take;
  } checkpoints[] = {{76, 1, 0, 160}, {66, 0, 1, 162}, {56, 1, 1, 161}, {46, 0, 0, 162},
                     {26, 1, 1, 161}, {16, 1, 0, 163}, {0, 1, 0, 2}};
  for (short attackType : {171, -171}) {
    SCOPED_TRACE(attackType);
    s.attackLanded = false;
    s.facing = 1;
    s.takeType = 2;
    Lift(100);
    Start(attackType);
    Frame();
    connect(s, 0, 0, 0);
    Each([&](int count) {
      for (const Checkpoint& c : checkpoints) {
        if (c.count != count) continue;
        EXPECT_EQ(s.facing, c.facing) << count;
        EXPECT_EQ(h.hitSpheres.size(), c.hits) << count;
        if (attackType < 0) {
          EXPECT_EQ(s.takeType, c.take) << count;
        }
        if (count == 16) {
          EXPECT_TRUE(s.actionStart);
        }
      }
    });
    EXPECT_TRUE(h.guardSpheres.empty());
    EXPECT_EQ(attackType < 0 ? s.weaponFollowUp : s.punchFollowUp, true);
  }
}

// A guard meets the fist: the collisions set the contact with a count of 0, and the move
// ends in that frame's timeline.
TEST_F(Technique58Test, DivingFistMetByAGuardEndsAtOnce) {
  Lift(100);
  Start(171);
  Frame();
  Next();
  s.attackLanded = true;
  s.count = 0;
  s.targetX = 40;
  Frame();
  EXPECT_EQ(s.attackType, AttackNone);
  EXPECT_TRUE(s.punchFollowUp);
  EXPECT_EQ(s.targetX, 0);
}

// てれぽーと: a request at 2, nothing else until it jumps off at the end; no box is made.
TEST_F(Technique58Test, TeleportAsksForAPlaceThenJumpsOff) {
  s.targetX = s.targetY = s.targetZ = 7;
  s.facing = 0;
  pad.xHold = 1;
  Start(176);
  Each([&](int count) {
    EXPECT_TRUE(h.hitSpheres.empty());
    EXPECT_TRUE(h.guardSpheres.empty());
    EXPECT_EQ(s.aimBehindRequest, count == 2) << count;
    if (count == 2) {
      EXPECT_TRUE(s.targetX == 0 && s.targetY == 0 && s.targetZ == 0);
    }
  });
  EXPECT_EQ(s.attackType, AttackNone);
  EXPECT_TRUE(s.actionStart);
  EXPECT_EQ(s.movestate, MoveJump);
  EXPECT_EQ(s.facing, 1);
}

}  // namespace
