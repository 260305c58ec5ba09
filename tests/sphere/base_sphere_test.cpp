/*
 * Tests how an object carries what stands on it. Collide takes one candidate at a time: it adds a
 * landed rider to the riders list and marks it onBase, or drops a listed one that no longer fits.
 * Update then walks that list to sum riderWeight into the carrying object, seat walkers on a
 * spinning stump and move riders along. The list holds plain pointers to Status objects that live
 * in the tests, so several tests clear it before a rider goes out of use.
 */
#include "sphere/base_sphere.h"

#include <gtest/gtest.h>

#include "chara/status.h"
#include "stage/stage.h"

namespace {
// A resting object of the given kind at (100, 50) on the ground, 20 pixels tall.
Status objectAt(short kind, double x = 100) {
  Status s;
  s.charaType = kind;
  s.x = x;
  s.y = 50;
  s.boxWidth = 16;
  s.boxDepth = 8;
  s.boxHeight = 10;
  return s;
}

// A fighter standing on the object's top, overlapping it.
Status riderOn(const Status& o, short kind = CharaTypeHuman) {
  Status s;
  s.charaType = kind;
  s.x = o.x + 4;
  s.y = o.y;
  // Box sizes are half extents, so the top lies at z + 2 * 10 = 20.
  s.z = o.z + 2 * o.boxHeight;
  s.boxWidth = 16;
  s.boxDepth = 8;
  s.boxHeight = 32;
  return s;
}

struct BaseFixture : ::testing::Test {
  Status plank = objectAt(WeaponDoorPlank);
  BaseSphere base{&plank};
};
}  // namespace

TEST_F(BaseFixture, TakesARiderOnTheTopButNotOneAbove) {
  Status onTop = riderOn(plank);
  base.Collide(&onTop);
  EXPECT_TRUE(onTop.onBase);
  Status rising = riderOn(plank);
  // At z 21 it is one pixel above the top and moving up, so it neither rests nor lands.
  rising.z += 1;
  rising.moveZ = 2;
  base.Collide(&rising);
  EXPECT_FALSE(rising.onBase);
  // Coming down through the top in this frame counts as landing.
  Status falling = riderOn(plank);
  // From z 23 a fall of 4 ends at 19, so the top at 20 is crossed within this frame.
  falling.z += 3;
  falling.moveZ = -4;
  base.Collide(&falling);
  EXPECT_TRUE(falling.onBase);
  ASSERT_EQ(base.riders.size(), 2u);
  EXPECT_EQ(base.riders[0], &onTop);
  // A second test of the same rider keeps one entry.
  onTop.onBase = false;
  base.Collide(&onTop);
  EXPECT_EQ(base.riders.size(), 2u);
  // The object is fed its own Status too and must not become its own rider.
  base.Collide(&plank);
  EXPECT_EQ(base.riders.size(), 2u);
}

TEST_F(BaseFixture, RidersLeaveWhenKnockedUpTakenOrGone) {
  Status knocked = riderOn(plank), taken = riderOn(plank), apart = riderOn(plank), stays = riderOn(plank);
  Status holder;
  for (Status* s : {&knocked, &taken, &apart, &stays}) base.Collide(s);
  ASSERT_EQ(base.riders.size(), 4u);
  knocked.actionStart = true;
  taken.holdStatus = &holder;
  // 40 pixels exceeds the full width of 2 * 16 = 32, so the boxes no longer overlap.
  apart.x = plank.x + 40;
  for (Status* s : {&knocked, &taken, &apart, &stays}) base.Collide(s);
  ASSERT_EQ(base.riders.size(), 1u);
  EXPECT_EQ(base.riders[0], &stays);
  base.Forget(&stays);
  EXPECT_TRUE(base.riders.empty());
}

TEST(BaseSphere, AFighterThatActsShedsItsRiders) {
  Status fighter = objectAt(CharaTypeHuman);
  BaseSphere base(&fighter);
  Status rider = riderOn(fighter);
  // Listed by hand, since Collide lets nobody land on a fighter; a rider already listed is kept
  // until the fighter attacks.
  base.riders.push_back(&rider);
  base.Collide(&rider);
  EXPECT_TRUE(rider.onBase);
  fighter.attackType = 101;
  base.Collide(&rider);
  EXPECT_TRUE(base.riders.empty());
  // A fighter is no seat: nobody lands on one.
  fighter.attackType = 0;
  rider.onBase = false;
  base.Collide(&rider);
  EXPECT_TRUE(base.riders.empty());
}

TEST(BaseSphere, TheFirstObjectInOrderKeepsALanding) {
  Status left = objectAt(WeaponRock, 100), right = objectAt(WeaponRock, 120);
  BaseSphere first(&left), second(&right);
  Status rider = riderOn(left);
  // At 120 the rider overlaps both rocks, 100..132 and 120..152. The first Collide sets onBase and
  // the second rock then leaves the rider alone, so call order decides the seat.
  rider.x = 120;
  first.Collide(&rider);
  second.Collide(&rider);
  EXPECT_EQ(first.riders.size(), 1u);
  EXPECT_TRUE(second.riders.empty());
}

TEST(BaseSphere, WeightsByKind) {
  struct Case {
    short kind;
    short weight;
  } cases[] = {
      {CharaTypeHuman, 24},   {WeaponDoorPlank, 12},  {WeaponBucket, 12},  {WeaponStump, 12},   {WeaponRock, 20},
      {WeaponCart, 20},       {WeaponBomb, 20},       {WeaponPebble, 4},   {WeaponIronDart, 4}, {WeaponLongSword, 8},
      {WeaponBambooSpear, 8}, {WeaponChainWeight, 8}, {WeaponFirework, 8}, {CharaTypeNone, 0},
  };
  Status cart = objectAt(WeaponCart);
  BaseSphere base(&cart);
  base.Update();
  EXPECT_EQ(cart.riderWeight, 0);
  for (const Case& c : cases) {
    Status rider = riderOn(cart, c.kind);
    // Listing one rider twice checks the sum: a fighter gives 2 * 24 = 48. The next case expects 2
    // * 12 = 24, not 72, so each Update has to start the weight from zero.
    base.riders = {&rider, &rider};
    base.Update();
    EXPECT_EQ(cart.riderWeight, 2 * c.weight) << c.kind;
  }
  base.riders.clear();
}

TEST(BaseSphere, AnUprightBucketNobodyHoldsIsNoSeat) {
  Status bucket = objectAt(WeaponBucket);
  Status holder, thing;
  BaseSphere base(&bucket);
  struct Case {
    unsigned char rotation;
    Status* bucketHolder;
    short holdType;
    Status* riderTakes;
    bool seat;
  } cases[] = {
      {0, nullptr, 0, nullptr, false}, {1, nullptr, 0, nullptr, true},   {0, &holder, 0, nullptr, true},
      {0, nullptr, 32, nullptr, true}, {0, nullptr, 33, nullptr, false}, {0, nullptr, 0, &thing, true},
  };
  // The first row is the refused seat and the later rows change one field from it. Of the two
  // holdType values, 32 gives a seat and 33 does not.
  for (const Case& c : cases) {
    bucket.objectFrame = c.rotation;
    bucket.holdStatus = c.bucketHolder;
    bucket.holdType = c.holdType;
    Status rider = riderOn(bucket);
    rider.takeStatus = c.riderTakes;
    base.Collide(&rider);
    EXPECT_EQ(rider.onBase, c.seat) << int(c.rotation) << " " << c.holdType;
    // The next pass may build its rider at the same address, where a stale entry would pass for a
    // rider already listed.
    base.riders.clear();
  }
}

TEST(BaseSphere, ASpinningStumpSeatsWalkersButNotRunners) {
  Status stump = objectAt(WeaponStump);
  BaseSphere base(&stump);
  Status walker = riderOn(stump), runner = riderOn(stump), rock = riderOn(stump, WeaponRock);
  walker.movestate = MoveWalk;
  runner.movestate = MoveRun;
  rock.movestate = MoveWalk;
  base.riders = {&walker, &runner, &rock};
  stump.stumpFlag = true;
  base.Update();
  EXPECT_EQ(walker.movestate, MoveSit);
  EXPECT_EQ(runner.movestate, MoveRun);
  EXPECT_EQ(rock.movestate, MoveWalk);
  // Stopping the spin turns the forced MoveSit into MoveStand; the earlier MoveWalk is not
  // restored.
  stump.stumpFlag = false;
  base.Update();
  EXPECT_EQ(walker.movestate, MoveStand);
  base.riders.clear();
}

TEST(BaseSphere, CarriesRidersOnTheTop) {
  Status cart = objectAt(WeaponCart);
  cart.topographyZ = 0;
  cart.waterDepth = 6;
  cart.moveX = 3;
  cart.moveY = 1;
  BaseSphere base(&cart);
  Status rider = riderOn(cart);
  rider.y = 40;
  rider.moveX = 1;
  base.riders = {&rider};
  base.Update();
  // Both values shift by the cart's full height of 20: ground 0 + 20 = 20, water 6 - 20 = -14.
  EXPECT_DOUBLE_EQ(rider.topographyZ, 20);
  EXPECT_DOUBLE_EQ(rider.waterDepth, -14);
  EXPECT_DOUBLE_EQ(rider.x, 107);
  EXPECT_DOUBLE_EQ(rider.moveX, 4);
  // y snaps to the cart's 50, whereas x keeps its offset and moves along: 104 + 3 = 107.
  EXPECT_DOUBLE_EQ(rider.y, 50);
  EXPECT_DOUBLE_EQ(rider.moveY, 1);
  EXPECT_DOUBLE_EQ(rider.z, 20);
  // Lifted off its ground, the cart's own height is the rider's ground.
  cart.z = 30;
  base.Update();
  EXPECT_DOUBLE_EQ(rider.topographyZ, 50);
  // A held rider whose holder stands on a base only shares the motion.
  Status holder;
  holder.onBase = true;
  rider.holdStatus = &holder;
  rider.y = 40;
  base.Update();
  EXPECT_DOUBLE_EQ(rider.y, 41);
  // The 1 left by the earlier updates plus the cart's 1. A seated rider's moveY is thus set, not
  // added up, or this would be 3.
  EXPECT_DOUBLE_EQ(rider.moveY, 2);
}
