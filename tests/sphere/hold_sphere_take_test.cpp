/*
 * Pins down when a candidate gets hold of a downed fighter, a thrown body or an object, and what
 * that writes. Cases put owner and candidate close together, set the fields that decide the
 * outcome, call TryTake and read both ends: the taker's takeStatus points at the owner, whose
 * holdStatus and zone taker point back. Hints, load, move and downCount show the side effects.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "chara/status.h"
#include "chara/weapon_states.h"
#include "screen/game_state.h"
#include "sphere/base_sphere.h"
#include "sphere/hold_sphere.h"
#include "sphere/hold_sphere_fixture.h"
#include "sphere/hold_sphere_rules.h"
#include "stage/stage.h"

namespace {

class TakeTest : public HoldFixture {
 protected:
  // Expected downCounts build on this 50: a lift adds 30 for 80, a straddle adds 45 for 95. The 24
  // returns as the taker's loadWeight.
  Status& Downed() {
    Status& o = Fighter(100, 300);
    o.hitType = HitDown;
    o.downCount = 50;
    o.riderWeight = 24;
    return o;
  }
};

TEST_F(TakeTest, ReachingOverADownedFighterGivesEveryHintAndLiftsInTheLowBand) {
  Status& o = Downed();
  Status& t = Fighter(100, 300);
  t.takeType = TakeCarry;
  TryTake(o, t);
  EXPECT_EQ(t.takeOfferLow, 1);
  EXPECT_EQ(t.takeOfferMid, 2);
  EXPECT_EQ(t.takeOfferHigh, 3);
  EXPECT_EQ(t.takeStatus, &o);
  EXPECT_EQ(o.holdStatus, &t);
  EXPECT_EQ(Zone(o).taker, &t);
  EXPECT_EQ(o.hitType, HitCarried);
  EXPECT_EQ(o.downCount, 80);  // lifted once, not grabbed as well
  EXPECT_EQ(t.commandCode, -1000);
  EXPECT_EQ(t.commandStep, 2);
  EXPECT_EQ(t.carryType, CharaTypeHuman);
  EXPECT_EQ(t.loadWeight, 24);
}

TEST_F(TakeTest, NoHintsForTheOwnerItselfOrOneStandingOnIt) {
  Status& o = Downed();
  o.takeType = TakeCarry;
  TryTake(o, o);
  EXPECT_EQ(o.takeOfferLow, 0);
  EXPECT_EQ(o.takeStatus, nullptr);

  Status& rider = Fighter(100, 300);
  rider.takeType = TakeCarry;
  // Standing on the owner means being in this list; merely sharing its position, as in the test
  // before, still allows a lift.
  of(o)->baseSphere->riders.push_back(&rider);
  TryTake(o, rider);
  EXPECT_TRUE(Zone(o).takerOnOwner);
  EXPECT_EQ(rider.takeOfferLow, 0);
  EXPECT_EQ(rider.takeStatus, nullptr);
}

// A straddle is a change of side between two calls, so each row needs both: the first TryTake
// notes the side, the second compares it after y has moved. No takeType is set beforehand; the
// step alone triggers it.
TEST_F(TakeTest, StraddleNeedsAStepAcrossTheBodyExactlyOnTheGround) {
  struct Case {
    double firstY, secondY, z;
    bool straddles;
  } cases[] = {
      {290, 300, 0, true},     // in front, then exactly at the centre (counts as behind)
      {310, 290, 0, true},     // behind, then in front
      {290, 295, 0, false},    // stays in front
      {290, 300, 0.5, false},  // not exactly on its ground
  };
  for (const Case& c : cases) {
    Status& o = Downed();
    Status& t = Fighter(100, c.firstY, c.z);
    TryTake(o, t);
    t.y = c.secondY;
    TryTake(o, t);
    EXPECT_EQ(t.takeType == TakeStraddle, c.straddles) << c.firstY << " " << c.secondY << " " << c.z;
    EXPECT_EQ(o.downCount == 95, c.straddles);
    EXPECT_EQ(t.stepSide[1], t.stepSide[0]);
  }
}

TEST_F(TakeTest, PickingUpALyingObjectLeavesTheTakersMoveAlone) {
  Status& o = Object(WeaponRock, 100, 300);
  o.riderWeight = 20;
  Status& t = Fighter(100, 300);
  t.takeType = TakeCarry;
  t.attackType = 5;
  t.count = 40;
  TryTake(o, t);
  EXPECT_EQ(t.takeOfferHigh, 4);
  EXPECT_EQ(t.takeStatus, &o);
  EXPECT_EQ(o.hitType, WeaponCarried);
  EXPECT_EQ(t.attackType, 5);
  EXPECT_EQ(t.count, 40);
  EXPECT_EQ(t.loadWeight, 20);
  EXPECT_EQ(t.carryType, WeaponRock);
}

// The state picks the move. A bounce also depends on the thrower's move kept in actionPhase:
// standing gives attackType 0 and count 11, running 23 and 17. WeaponShot23 gives 23 and 23 even
// from a standing throw.
TEST_F(TakeTest, PickingUpAMovingObjectStartsTheTakingMove) {
  struct Case {
    short state, throwerMove;
    short attackType;
    int count;
  } cases[] = {
      {WeaponBounce, MoveStand, 0, 11},
      {WeaponBounce, MoveRun, 23, 17},
      {WeaponShot23, MoveStand, 23, 23},
      {WeaponBatted, MoveStand, 0, 11},
  };
  for (const Case& c : cases) {
    Status& o = Object(WeaponBucket, 100, 300);
    o.hitType = c.state;
    o.actionPhase = c.throwerMove;
    Status& t = Fighter(100, 300);
    t.takeType = TakeCarry;
    TryTake(o, t);
    EXPECT_EQ(t.takeStatus, &o) << c.state;
    EXPECT_EQ(t.attackType, c.attackType) << c.state;
    EXPECT_EQ(t.count, c.count) << c.state;
  }
}

TEST_F(TakeTest, ABurntDownFuseIsNotTakenOneStillBurningIs) {
  for (int fuse : {0, 5}) {
    Status& bomb = Object(WeaponBomb, 100, 300);
    bomb.skillKnuckle = true;  // lit
    bomb.regenTimer = fuse;
    Status& t = Fighter(100, 300);
    t.takeType = TakeCarry;
    TryTake(bomb, t);
    EXPECT_EQ(t.takeStatus != nullptr, fuse > 0) << fuse;
    EXPECT_EQ(t.takeOfferHigh, fuse > 0 ? 4 : 0) << fuse;
  }
}

// A bucket has hint 6 at objectFrame 0 and drops to the rock's 4 at 1. The two rock rows differ in
// the sign of moveX alone: moving the way the candidate faces gives no hint, the other way gives
// 4.
TEST_F(TakeTest, ObjectHintsByKindAndMotion) {
  struct Case {
    short kind;
    unsigned char rotation;
    double moveX;
    bool withBox;
    unsigned char hint;
  } cases[] = {
      {WeaponCart, 0, 0, false, 5}, {WeaponBucket, 0, 0, false, 6}, {WeaponBucket, 1, 0, false, 4},
      {WeaponRock, 0, -2, true, 0},  // flying off past the front of a candidate facing left
      {WeaponRock, 0, 2, true, 4},
  };
  for (const Case& c : cases) {
    Status& o = Object(c.kind, 100, 300);
    o.objectFrame = c.rotation;
    o.moveX = c.moveX;
    o.moveZ = 0;
    if (c.withBox) of(o)->hitSpheres.push_back(nullptr);
    Status& t = Fighter(100, 300);
    t.facing = 0;
    Chara* owner = of(o);
    HoldSphere::TryTake(&Zone(o), &t, nullptr, owner->hitSpheres, owner->baseSphere);
    owner->hitSpheres.clear();
    EXPECT_EQ(t.takeOfferHigh, c.hint) << c.kind << " " << c.moveX;
  }
}

TEST_F(TakeTest, ACatchDropsWhatTheCatcherHeldAndTheThrowerCannotCatch) {
  Status& thrower = Fighter(100, 300);
  Status& held = Object(WeaponLongSword, 100, 300, 30);
  Status& t = Fighter(100, 300);
  Hold(t, held, TakeCarry);
  t.gravity = 0.2;
  Status& flying = Object(WeaponRock, 100, 300, 30);  // the catcher in its low band only
  flying.hitType = WeaponShot26;
  flying.holdStatus = &thrower;
  flying.riderWeight = 20;

  // holdStatus still names the thrower, which bars it although it stands in reach. This must run
  // first, because the catch below replaces holdStatus with the catcher.
  TryTake(flying, thrower);
  EXPECT_EQ(Zone(flying).taker, nullptr);

  // Passing the zone of the held sword lets the catch undo the old hold on both ends; gravity was
  // set to 0.2 beforehand so that its return to 0.5 shows.
  TryTake(flying, t, &Zone(held));
  EXPECT_EQ(held.hitType, WeaponTumble);
  EXPECT_TRUE(held.actionStart);
  EXPECT_EQ(held.holdStatus, nullptr);
  EXPECT_EQ(Zone(held).taker, nullptr);
  EXPECT_EQ(t.gravity, 0.5);
  EXPECT_EQ(t.takeType, TakeCatch);
  EXPECT_EQ(t.takeStatus, &flying);
  EXPECT_EQ(flying.holdStatus, &t);
  EXPECT_EQ(flying.hitType, WeaponCarried);
  EXPECT_EQ(t.loadWeight, 20);
}

TEST_F(TakeTest, ABucketFallingOntoAHeadIsWorn) {
  Status& bucket = Object(WeaponBucket, 100, 300, 64);
  bucket.topographyZ = 0;
  Zone(bucket);
  Status& t = Fighter(100, 300, 0);
  TryTake(bucket, t);
  EXPECT_EQ(t.takeType, TakeWearBucket);
  EXPECT_EQ(t.takeStatus, &bucket);
  EXPECT_EQ(bucket.hitType, WeaponCarried);
}

// All rows keep the catcher at 80 facing right, towards the body at 100. Each failing row changes
// one thing from the first: no key, a jump, or no skill.
TEST_F(TakeTest, ACounterCatchNeedsTheFrontTheKeyAndTheSkill) {
  struct Case {
    unsigned char pad;
    short movestate;
    bool skill;
    bool caught;
  } cases[] = {
      {1, MoveStand, true, true},
      {0, MoveStand, true, false},
      {1, MoveJump, true, false},
      {1, MoveStand, false, false},
  };
  for (const Case& c : cases) {
    Status& o = Fighter(100, 300);
    o.hitType = HitStun;
    o.facing = 0;
    Status& t = Fighter(80, 300);
    t.facing = 1;
    t.padX = c.pad;
    t.movestate = c.movestate;
    t.skillJujutsu = c.skill;
    TryTake(o, t);
    EXPECT_EQ(t.takeType == 142, c.caught) << int(c.pad) << " " << c.movestate << " " << c.skill;
    if (!c.caught) continue;
    EXPECT_EQ(o.hitType, HitCarried);
    EXPECT_EQ(o.downCount, 89);
    EXPECT_TRUE(o.keepDown);
  }
}

// The formula gives about 7.94 in the first row; life loses the whole part, 7, and ends at 93. An
// invulnerable body still records the damage but keeps its 100.
TEST_F(TakeTest, CatchingAThrownBodyHurtsIt) {
  struct Case {
    short punch, bodyToughness;
    bool invulnerable;
    double damage;
  } cases[] = {
      {10, 10, false, 2 * std::pow(33.0, 0.6) / std::pow(11.0, 0.3)},
      {0, 1000, false, 1.0},  // below one: one
      {10, 10, true, 2 * std::pow(33.0, 0.6) / std::pow(11.0, 0.3)},
  };
  // These globals outlive the test, so they go back to 0 at the end. EXPECT macros do not leave
  // the function, so a failing row still reaches that reset.
  g_attackBalance = g_hardnessBalance = 2;  // neutral
  for (const Case& c : cases) {
    Status& o = Fighter(100, 300, 10);
    o.hitType = HitRolled;
    o.toughness = c.bodyToughness;
    o.life = 100;
    o.invulnerable = c.invulnerable;
    Status& t = Fighter(100, 300);
    t.attackType = 114;
    t.punch = t.toughness = c.punch;
    TryTake(o, t);
    EXPECT_EQ(t.takeType, 94);
    EXPECT_EQ(t.attackType, -114);
    EXPECT_EQ(o.hitType, HitCarried);
    EXPECT_DOUBLE_EQ(o.damage, c.damage) << c.punch;
    EXPECT_EQ(o.life, c.invulnerable ? 100 : 100 - static_cast<int>(c.damage)) << c.punch;
  }
  g_attackBalance = g_hardnessBalance = 0;
}

}  // namespace
