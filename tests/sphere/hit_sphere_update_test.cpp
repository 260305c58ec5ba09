/*
 * Checks that HitSphere::Update places a box again from its owner's present state, and which boxes
 * stop following. The owner is changed between calls on one box, so each expectation depends on
 * the updates before it.
 */
#include <gtest/gtest.h>

#include "chara/status.h"
#include "sphere/hit_sphere.h"
#include "sphere/hit_sphere_fixture.h"
#include "stage/stage.h"

TEST_F(HitSphereTest, UpdateFollowsTheOwner) {
  HitSphere* h = Punch();
  owner.x = 110;
  owner.y = 190;
  owner.z = 4;
  h->Update();
  // Facing left the front part begins 24 before the owner, so x 110 gives 86.
  EXPECT_DOUBLE_EQ(h->frontLeft, 86);
  EXPECT_DOUBLE_EQ(h->worldY, 190);
  EXPECT_DOUBLE_EQ(h->worldZ, 20);
  // Facing right, an object mirrors by its box, a fighter by its feet.
  owner.facing = 1;
  owner.footWidth = 10;
  h->Update();
  EXPECT_DOUBLE_EQ(h->frontLeft, 110 + 2 * (10 + 12 - 10));
  owner.charaType = WeaponLongSword;
  owner.boxWidth = 20;
  owner.boxX = 4;
  h->Update();
  EXPECT_DOUBLE_EQ(h->frontLeft, 110 + 2 * (16 + 12 - 10));
}

TEST_F(HitSphereTest, ShortKickBobsWithTheLeg) {
  owner.attackType = 7;
  HitSphere* h = Punch();
  EXPECT_DOUBLE_EQ(h->offsetX, -2);
  struct Step {
    int count;
    double offsetX;
  } steps[] = {{4, -3}, {5, -3}, {12, -2}, {44, -3}};
  // One box goes through the steps in order: count 5 keeps the -3 reached at 4, and 12 returns to
  // -2.
  for (const Step& s : steps) {
    owner.count = s.count;
    h->Update();
    EXPECT_DOUBLE_EQ(h->offsetX, s.offsetX) << s.count;
  }
  EXPECT_DOUBLE_EQ(h->frontLeft, 100 + 6);
}

TEST_F(HitSphereTest, FlyingBladeLeavesItsOwnerBehind) {
  owner.attackType = 167;
  owner.facing = 1;
  owner.weapon = 10;
  owner.spiritMax = 20;
  owner.topographyZ = 30;
  owner.z = 50;
  HitSphere* h = Punch();
  EXPECT_EQ(h->flightTime, 64);
  EXPECT_DOUBLE_EQ(h->worldZ, 38);  // from the ground under the owner, not its jump
  double start = h->frontLeft;
  // Every field that could steer the blade is changed, yet each of the two updates still moves it
  // 2.5 to the right and takes one from flightTime.
  owner.x = 300;
  owner.z = 0;
  owner.facing = 0;
  owner.attackType = 0;
  h->Update();
  h->Update();
  EXPECT_DOUBLE_EQ(h->frontLeft, start + 5);
  EXPECT_DOUBLE_EQ(h->worldZ, 38);
  EXPECT_EQ(h->flightTime, 62);
}
