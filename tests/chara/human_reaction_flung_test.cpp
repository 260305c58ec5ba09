/*
 * Puts a fighter straight into the reactions of a kicked, thrown, launched, caught or tumbling
 * body and steps it until the reaction hands over to the next. The tests set the height z by hand,
 * because landing, being aloft and the running count decide which reaction follows. Damage is
 * compared with a formula over the thrower's stats and the fighter's own defence.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "chara/human_reaction_fixture.h"
#include "sphere/hit_sphere.h"

namespace {

TEST(HumanReactionFlung, YawaraKickHurtsAtOnceAndFliesOnlyLate) {
  Reacting r;
  r.s.hitType = HitYawaraKicked;
  r.s.count = 197;
  for (int& v : r.s.throwerStats) v = 50;
  r.s.defense = 20;
  r.s.life = 200;
  r.Frame();
  // The lower base is the defence plus one, 20 + 1 = 21. The damage is already there after the
  // first frame, long before the body flies.
  EXPECT_NEAR(r.s.damage, 2 * std::pow(66, 0.6) / std::pow(21, 0.3), 1e-9);
  EXPECT_EQ(r.s.movestate, MoveWalk);
  r.s.z = 5;
  // The count starts at 197 and stands at 180 after frame 17. Being aloft changes nothing until
  // the 18th frame takes it to 179.
  for (int frame = 2; frame <= 17; ++frame) r.Frame();
  EXPECT_EQ(r.s.hitType, HitYawaraKicked);
  r.Frame();
  EXPECT_EQ(r.s.hitType, HitStrong);
  for (int i = 0; i < StatCount; ++i) EXPECT_EQ(r.s.throwerStats[i], i == 7 ? 50 : 0) << i;
  EXPECT_TRUE(r.h.hitSpheres.empty());
}

TEST(HumanReactionFlung, YawaraKickOnTheFloorStumblesWhenThePushEnds) {
  Reacting r;
  r.s.hitType = HitYawaraKicked;
  r.s.count = 197;
  EXPECT_EQ(r.FramesWhile(HitYawaraKicked, 300), 197);
  EXPECT_EQ(r.s.hitType, HitStumble);
}

// The release throws weigh their own stats; the shoulder throw weighs the kick its release fills.
TEST(HumanReactionFlung, ReleaseThrowsHurtByTheirOwnStats) {
  struct Case {
    short hitType;
    int kick, weapon, weaponThrow, speed, defense;
    double base;
  } cases[] = {
      {HitWheelThrown, 0, 0, 10, 20, 30, 10 + 14 + 21 + 1},
      {HitBackFlipThrown, 10, 0, 20, 0, 0, 14 + 26 + 1},
      {HitShoulderThrown, 100, 500, 30, 0, 0, 20 + 30 + 1},
  };
  for (const Case& c : cases) {
    Reacting r;
    r.s.hitType = c.hitType;
    r.s.throwerStats[1] = c.kick;
    r.s.throwerStats[2] = c.weapon;
    r.s.throwerStats[3] = c.weaponThrow;
    r.s.throwerStats[4] = c.speed;
    r.s.throwerStats[6] = c.defense;
    r.s.defense = 20;
    // Enough life is left for the landing to end in a knock-down and not in a defeat.
    r.s.life = 300;
    r.s.z = 10;
    r.Frame();
    EXPECT_EQ(r.h.hitSpheres.size(), 1u);
    // The body must spend one frame aloft, where its hit sphere appears, before it is set on the
    // ground to land.
    r.s.z = 0;
    r.Frame();
    EXPECT_EQ(r.s.hitType, HitDown);
    EXPECT_NEAR(r.s.damage, 2 * std::pow(c.base, 0.6) / std::pow(21, 0.3), 1e-9) << c.hitType;
  }
}

TEST(HumanReactionFlung, LaunchedLongEndsWhenItsCountRunsOutEvenAloft) {
  Reacting r;
  r.s.hitType = HitLaunchedLong;
  r.s.count = 60;
  r.s.z = 50;
  EXPECT_EQ(r.FramesWhile(HitLaunchedLong, 100), 60);
  EXPECT_EQ(r.s.hitType, 0);
  EXPECT_EQ(r.s.movestate, MoveLand);
}

TEST(HumanReactionFlung, CaughtBodyFallsFreeWhenLetGo) {
  for (short hitType : {HitCaughtByWeapon, HitSkewered}) {
    Reacting r;
    Status blade;
    r.s.hitType = hitType;
    // The link to the blade is what holds the body. Once it is null, the next frame lets go: a
    // skewered body stumbles, one caught by a weapon goes down.
    r.s.holdStatus = &blade;
    r.s.z = 30;
    r.s.actionStart = true;
    r.Frame();
    EXPECT_EQ(r.s.hitType, hitType);
    r.s.holdStatus = nullptr;
    r.Frame();
    EXPECT_EQ(r.s.hitType, hitType == HitSkewered ? HitStumble : HitDown);
  }
}

TEST(HumanReactionFlung, TumblingBodyCyclesItsCountUntilItLands) {
  Reacting r;
  r.s.hitType = HitTumbling;
  r.s.z = 10;
  r.Frame();
  EXPECT_EQ(r.s.count, 8);
  EXPECT_EQ(r.h.hitSpheres.size(), 1u);
  EXPECT_TRUE(r.h.guardSpheres.empty());
  // Eight frames bring the count from 8 to 0, where it is filled with 8 again. Only reaching the
  // ground ends the tumbling.
  for (int i = 0; i < 8; ++i) r.Frame();
  EXPECT_EQ(r.s.count, 8);
  r.s.z = 0;
  r.Frame();
  EXPECT_EQ(r.s.hitType, HitDown);
  EXPECT_EQ(r.h.hitSpheres.size(), 1u);  // the upkeep takes it from the next frame
}

}  // namespace
