/*
 * Follows a held body and its zone through Update, run once per frame. Hold links the two with a
 * kind number, Step updates the held side's sphere, and the kind decides the body's seat and bob.
 * Thrown objects have their zone stretched by the same call. The last two tests build HoldSphere
 * directly for its constructor and destructor.
 */
#include <gtest/gtest.h>

#include "chara/status.h"
#include "chara/weapon_states.h"
#include "sphere/hold_sphere.h"
#include "sphere/hold_sphere_fixture.h"
#include "sphere/hold_sphere_rules.h"
#include "stage/stage.h"

namespace {

class UpdateTest : public HoldFixture {
 protected:
  void Step(const Status& held) { of(held)->holdSphere->Update(); }
};

// Kind 4 puts the body 48 in front: x 52 facing left, 148 facing right. The 16 on both sides
// cancels out.
TEST_F(UpdateTest, AHolderFacingRightMirrorsTheSeat) {
  for (short facing : {0, 1}) {
    Status& t = Fighter(100, 300, 10);
    t.facing = facing;
    Status& o = Fighter(0, 0);
    Hold(t, o, 4);
    Step(o);
    EXPECT_EQ(o.x + 16, t.x + 16 + (facing == 1 ? 48 : -48)) << facing;
    EXPECT_EQ(o.y, t.y);
    EXPECT_EQ(o.z, t.z + 20);
    EXPECT_NE(o.facing, t.facing);  // the body faces its holder
  }
}

// Kinds without a seat of their own keep the last one, mirrored afresh each frame: the
// held thing stays on its side of a right-facing holder instead of flipping every frame.
TEST_F(UpdateTest, KindsWithoutASeatKeepTheLastOneOnTheSameSide) {
  for (short kind : {133, 176}) {
    Status& t = Fighter(100, 300);
    t.facing = 1;
    t.boxHeight = 32;
    Status& sword = Object(WeaponLongSword, 0, 0);
    sword.footWidth = 12;
    Hold(t, sword, TakeCarry);
    Step(sword);
    double carriedX = sword.x;
    // 100 - 14 + 16 - 12 = 90, with the sword's footWidth as the 12. The Step above has to come
    // before the kind changes, or there is no last seat to keep.
    EXPECT_EQ(carriedX, t.x - 14 + 16 - 12);
    sword.holdType = kind;
    for (int frame = 0; frame < 3; ++frame) {
      Step(sword);
      EXPECT_EQ(sword.x, carriedX) << kind << " frame " << frame;
    }
  }
  Status& t = Fighter(100, 300);
  t.facing = 1;
  Status& o = Fighter(0, 0);
  Hold(t, o, 4);
  Step(o);
  o.holdType = 20;  // a blank for a held person
  Step(o);
  Step(o);
  EXPECT_EQ(o.x, t.x + 48);
}

TEST_F(UpdateTest, AnUnknownKindLeavesBodyAndZoneAlone) {
  Status& t = Fighter(100, 300);
  Status& o = Object(WeaponRock, 50, 250, 5);
  Zone(o);
  HoldSphere& z = Zone(o);
  double zoneX = z.zoneX;
  Hold(t, o, 5);
  o.moveX = 7;
  o.x = 60;
  Step(o);
  EXPECT_EQ(o.x, 60);
  EXPECT_EQ(o.moveX, 7);
  EXPECT_EQ(z.zoneX, zoneX);
  EXPECT_NE(o.facing, t.facing);  // still turned
}

// The first Update turns the whole gap into speed: 100 - 0, 300 - 290 and 0 - 4, without the
// holder's own 2. With reseat cleared, the next one just copies that 2.
TEST_F(UpdateTest, AReseatJumpsOnceThenFollowsTheHolder) {
  Status& t = Fighter(100, 300);
  t.moveX = 2;
  Status& o = Fighter(0, 290, 4);
  Hold(t, o, 1);
  Step(o);
  EXPECT_EQ(o.moveX, 100);
  EXPECT_EQ(o.moveY, 10);
  EXPECT_EQ(o.moveZ, -4);
  EXPECT_FALSE(Zone(o).reseat);
  Step(o);
  EXPECT_EQ(o.moveX, 2);
}

// Growth is six times the speed, so 3 gives 18. zoneX and bandBottom are low edges: they shift for
// motion left or down, while motion right only widens. WeaponShot26 and people are left
// unstretched.
TEST_F(UpdateTest, AMovingObjectsZoneStretchesAlongItsMotion) {
  struct Case {
    short kind, state;
    double moveX, moveZ;
    double leftShift, widthGrowth, bottomShift, heightGrowth;
  } cases[] = {
      {WeaponRock, WeaponThrown, -3, 0, -18, 18, 0, 0}, {WeaponRock, WeaponThrown, 3, 0, 0, 18, 0, 0},
      {WeaponRock, WeaponThrown, 0, -2, 0, 0, -12, 12}, {WeaponRock, WeaponShot26, -3, -2, 0, 0, 0, 0},
      {CharaTypeHuman, 0, -3, -2, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Status& o = c.kind == CharaTypeHuman ? Fighter(100, 300, 40) : Object(c.kind, 100, 300, 40);
    o.hitType = c.state;
    HoldSphere& z = Zone(o);
    double x = z.zoneX, width = 2 * z.halfX, bottom = z.bandBottom[0], height = 2 * z.bandHalfHeight[0];
    o.moveX = c.moveX;
    o.moveZ = c.moveZ;
    Step(o);
    EXPECT_EQ(z.zoneX - x, c.leftShift) << c.kind << " " << c.state;
    EXPECT_EQ(2 * z.halfX - width, c.widthGrowth) << c.kind << " " << c.state;
    EXPECT_EQ(z.bandBottom[0] - bottom, c.bottomShift) << c.kind << " " << c.state;
    EXPECT_EQ(2 * z.bandHalfHeight[0] - height, c.heightGrowth) << c.kind << " " << c.state;
  }
}

// The 3 is the body's own offset and the 5 its holder's. Kind 33 adds 16 more unless the holder is
// in HitLight; kind 12 does not follow the holder.
TEST_F(UpdateTest, TheHeldBodyBobsWithItsHolder) {
  struct Case {
    short kind, holderHit;
    short expect;
  } cases[] = {{33, 0, 3 + 5 + 16}, {33, HitLight, 3 + 5}, {12, 0, 3}, {1, 0, 3 + 5}};
  for (const Case& c : cases) {
    Status& t = Fighter(100, 300);
    t.poseBodyOffsetY = 5;
    t.hitType = c.holderHit;
    Status& o = Fighter(0, 0);
    Hold(t, o, c.kind);
    o.poseFaceOffsetY = o.poseBodyOffsetY = 3;
    Step(o);
    EXPECT_EQ(o.poseFaceOffsetY, c.expect) << c.kind;
    EXPECT_EQ(o.poseBodyOffsetY, c.expect) << c.kind;
  }
}

// The destructor writes through the taker and owner pointers, so both must outlive the zone; here
// they are locals and the zone is deleted first.
TEST(HoldSphereLife, TheDestructorReleasesTheTaker) {
  Status owner;
  Status taker;
  owner.inExitZone = true;
  taker.takeType = TakeCarry;
  taker.carryType = WeaponRock;
  taker.takeStatus = &owner;
  auto* zone = new HoldSphere(&owner);
  zone->taker = &taker;
  delete zone;
  EXPECT_EQ(taker.takeType, 0);
  EXPECT_EQ(taker.carryType, 0);
  EXPECT_EQ(taker.takeStatus, nullptr);
  EXPECT_FALSE(owner.inExitZone);
}

// Facing is read at construction, so flipping it between the two gives mirrored zones: 96 is 4
// left of x 100, and 104 is 4 right of it.
TEST(HoldSphereLife, AZoneIsBuiltAheadOfTheOwnersFront) {
  Status owner;
  owner.charaType = WeaponLongSword;
  owner.x = 100;
  owner.z = 10;
  owner.facing = 0;
  HoldSphere left(&owner);
  EXPECT_EQ(left.zoneX, 96);
  EXPECT_EQ(left.bandBottom[3], 10 - 68);
  owner.facing = 1;
  HoldSphere right(&owner);
  EXPECT_EQ(right.zoneX, 100 + 2 * (16 + 2 - 16));
}

}  // namespace
