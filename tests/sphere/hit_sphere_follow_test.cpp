/*
 * Follows what a landed blow does to both sides after HitSphere::Strike accepts it: a thrown
 * object recoils, flies on or shatters, a thrown body hurts itself, and a technique is learnt by
 * use. Each test sets up Status records, builds a box on the attacker, strikes once for each box
 * and target, then reads the fields changed in the attacker, the target or the thrower. The
 * thrower is reached through the holdStatus of the thrown one, so that link has to be set before
 * the strike.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "chara/status.h"
#include "chara/weapon_states.h"
#include "screen/game_state.h"
#include "sphere/hit_sphere.h"
#include "sphere/hit_sphere_fixture.h"
#include "stage/stage.h"

// A thrown long sword (facing left, only its back part 100..124 along x) strikes a
// fighter standing in that part.
TEST_F(HitSphereTest, ThrownObjectRecoilsByWhatItStruck) {
  // Shattering needs the guard, the medusa skill and a guard that faces the object all at once;
  // the second and third cases differ only in facing. Recoil cuts count from 9 to 5, while a shot
  // that flies on and a burst keep their 9.
  struct Case {
    const char* what;
    std::function<void(Status& o, Status& t)> set;
    short hitType;
    int count;
  } cases[] = {
      {"a fighter", [](Status&, Status&) {}, WeaponTumble, 5},
      {"a guard facing it, medusa", [](Status&, Status& t) { t.attackType = 10, t.skillMedusa = true; },
       WeaponShattered, 5},
      {"a guard turned away, medusa", [](Status&, Status& t) { t.attackType = 10, t.facing = 1, t.skillMedusa = true; },
       WeaponTumble, 5},
      {"a stone guard", [](Status&, Status& t) { t.attackType = -151, t.facing = 1; }, WeaponTumble, 5},
      {"a shot that flies on", [](Status& o, Status&) { o.hitType = WeaponShot26; }, WeaponShot26, 9},
      {"a burst", [](Status& o, Status&) { o.objectMark = true; }, WeaponThrown, 9},
  };
  for (const Case& c : cases) {
    // The records are copied for each case because a strike writes into both of them.
    Status o = owner;
    Status t = target;
    o.charaType = WeaponLongSword;
    o.attackType = 0;
    o.hitType = WeaponThrown;
    o.count = 9;
    t.x = 110;
    // The box is built before the case is applied, so each case strikes with a box made from the
    // same thrown sword.
    HitSphere h(&o);
    c.set(o, t);
    ASSERT_TRUE(h.Strike(&t)) << c.what;
    EXPECT_EQ(t.hitDirection, 0) << c.what;
    EXPECT_EQ(o.hitType, c.hitType) << c.what;
    EXPECT_EQ(o.count, c.count) << c.what;
    if (c.hitType == WeaponShattered) {
      EXPECT_EQ(o.reactionCount, 49);
    }
  }
}

TEST_F(HitSphereTest, FlyingObjectGoesOnThroughAnotherWeakened) {
  owner.charaType = WeaponLongSword;
  owner.attackType = 0;
  owner.hitType = WeaponSlide + 1;
  owner.moveX = -10;
  owner.moveY = 5;
  // Passing through another object leaves four fifths of the motion: -10 becomes -8 and 5 becomes
  // 4. The stats are whole numbers, so 9 goes to 7 (7.2 cut).
  for (int& s : owner.throwerStats) s = 9;
  target.charaType = WeaponBucket;
  target.x = 110;
  ASSERT_TRUE(Punch()->Strike(&target));
  EXPECT_EQ(owner.hitType, WeaponSlide + 1);
  EXPECT_DOUBLE_EQ(owner.moveX, -8);
  EXPECT_DOUBLE_EQ(owner.moveY, 4);
  EXPECT_EQ(owner.throwerStats[3], 7);
}

// A thrown enemy body strikes a fighter and hurts itself: 2·11^0.6 / 11^0.3 ≈ 4.1 at
// neutral balances; at 3 life that defeats it and its thrower earns the credit.
TEST_F(HitSphereTest, ThrownBodyHurtsItselfAndCreditsItsThrower) {
  const int savedAttack = g_attackBalance, savedHardness = g_hardnessBalance;
  g_attackBalance = g_hardnessBalance = 2;
  Status thrower = owner;
  thrower.side = 1;
  thrower.experience = 0;
  struct Case {
    bool duel;
    short life;
    short lifeAfter;
    int experience;
    short duelScore;
  } cases[] = {{false, 5, 1, 0, 0}, {false, 3, 0, 10, 0}, {true, 3, 0, 0, 10}};
  // The damage of about 4.1 takes four whole points: life 5 leaves 1, and life 3 would fall below
  // zero but ends at 0. Only the defeat pays the thrower, 10 for ten stat levels of 10, as
  // experience outside a duel and as duel score inside one.
  for (const Case& c : cases) {
    g_duelActive = c.duel;
    Status o = owner;
    Status h = thrower;
    Status t = target;
    t.x = 80;
    t.side = 1;
    o.side = -1;
    o.hitType = 62;
    o.holdStatus = &h;
    o.speed = 10;
    o.throwerStats[3] = 10;
    o.toughness = 10;
    o.life = c.life;
    for (short& level : o.statLevel) level = 10;
    HitSphere box(&o);
    ASSERT_TRUE(box.Strike(&t));
    EXPECT_EQ(o.hitType, 22);
    EXPECT_TRUE(o.actionStart);
    EXPECT_EQ(o.hitDirection, 0);  // its front struck: it faces the way it flew
    EXPECT_DOUBLE_EQ(o.damage, 2 * std::pow(11, 0.6) / std::pow(11, 0.3));
    EXPECT_EQ(o.life, c.lifeAfter);
    EXPECT_EQ(h.experience, c.experience);
    EXPECT_EQ(h.duelScore, c.duelScore);
  }
  g_attackBalance = savedAttack;
  g_hardnessBalance = savedHardness;
}

TEST_F(HitSphereTest, AuraPunchIsLearntOnTheTenthBlow) {
  owner.attackType = 127;
  owner.specialPoint[6] = 8;
  target.x = 70;
  // Each landed blow adds one point, 8 to 10. A new box and a fresh target are used each time,
  // since a box strikes the same record only once.
  for (int blow = 0; blow < 2; ++blow) {
    Status t = target;
    EXPECT_TRUE(Punch()->Strike(&t));
  }
  EXPECT_EQ(owner.specialPoint[6], 10);
  EXPECT_EQ(owner.learnedTechniques[150], 2);
  EXPECT_EQ(owner.newTechnique, 150);
}

// びっぐばんぐ's caster is damaged but keeps its stance; anyone else reels.
TEST_F(HitSphereTest, BigBangCasterTakesDamageWithoutReaction) {
  for (short stance : {0, 123}) {
    Status o = owner;
    Status t = target;
    o.punch = 50;
    t.x = 80;
    // Life is set high so that the target survives a punch of 50 and its hitType shows the
    // reaction to the blow, not a defeat.
    t.life = t.lifeMax = 500;
    t.attackType = stance;
    HitSphere h(&o);
    ASSERT_TRUE(h.Strike(&t));
    EXPECT_GT(t.damage, 0) << stance;
    EXPECT_EQ(t.hitType != 0, stance == 0) << stance;
    EXPECT_EQ(t.attackType, stance);
  }
}
