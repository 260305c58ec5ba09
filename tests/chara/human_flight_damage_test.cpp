/*
 * Checks what a throw costs the fighter who lands from it, by calling ThrowLandingDamage on a
 * victim and a thrower set up by hand. The victim carries most inputs itself, including the
 * thrower's stats and move, and reaches the thrower through holdStatus. Damage goes to life first
 * and then to spirit, and a fatal landing credits the thrower. Difficulty and the duel flag are
 * globals, so tests that depend on them set them before the call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "chara/human_reaction_fixture.h"
#include "screen/game_state.h"

namespace {

// A thrown fighter with life 100 and defence 20, its thrower's weaponThrow 50.
struct Thrown : Reacting {
  Thrown() : Reacting(-1) {
    thrower.side = 1;
    thrower.spiritMax = 100;
    s.holdStatus = &thrower;
    s.defense = 20;
    s.life = 100;
    s.spirit = 100;
    s.throwerStats[3] = 50;
  }
  Status thrower;
};

TEST(HumanFlightDamage, DamageByMoveOfTheThrowerAndDefence) {
  // The plain rows follow 2 * base^0.6 / (defence + 1)^exponent: 2 * 15.94 / 3.38 = 9.43 for the
  // first. The result is held between 1 and 32767. Defence -1 makes the divisor 0 and ends at the
  // cap, while -2 would take a fractional power of a negative number and ends at 1.
  struct Case {
    const char* what;
    double base;
    short throwerMove;
    short defense;
    double exponent;
    double damage;
  } cases[] = {
      {"standing", 101, MoveStand, 20, 0.4, 9.43},
      {"running at speed 40", 101, MoveRun, 20, 0.4, 15.95},
      {"rolled", 176, MoveStand, 20, 0.3, 17.85},
      {"tiny base against a wall of defence", 1, MoveStand, 1000, 0.4, 1},
      {"no defence at all", 101, MoveStand, -1, 0.4, 32767},  // capped, never infinite
      {"a defence below nothing", 101, MoveStand, -2, 0.4, 1},
  };
  for (const Case& c : cases) {
    Thrown t;
    t.s.throwerStats[4] = 40;
    t.s.actionPhase = c.throwerMove;
    t.s.defense = c.defense;
    ThrowLandingDamage(t.h, c.base, true, false, c.exponent);
    EXPECT_NEAR(t.s.damage, c.damage, 0.005) << c.what;
    // Life loses the whole points only, 9 of 9.43. The capped row is left out because it takes
    // more than the life there is.
    if (c.damage < 100) {
      EXPECT_EQ(t.s.life, 100 - static_cast<int>(c.damage)) << c.what;
    }
  }
}

TEST(HumanFlightDamage, SoftFighterTakesLessOnlyWhereTheThrowSaysSo) {
  for (bool soft : {false, true}) {
    Thrown t;
    t.s.skillFluffy = true;
    ThrowLandingDamage(t.h, 101, true, soft, 0.4);
    // A soft fighter feels three quarters of the base, 101 * 0.75 = 75.75.
    EXPECT_NEAR(t.s.damage, soft ? 2 * std::pow(75.75, 0.6) / std::pow(21, 0.4) : 9.43, 0.005);
  }
}

// A 15-point throw into little life: spirit pays four, two or nothing for each point owed,
// and a draining thrower drinks what it paid.
TEST(HumanFlightDamage, SpiritPaysForTheOverflow) {
  // Damage 15.95 counts as 15, so 5 life leaves 10 points owed. Paying four each needs 40 spirit
  // and two each needs 20: 100 covers the first, 30 only the second, 15 neither.
  struct Case {
    short spirit, life, spiritAfter, thrownSpirit;
  } cases[] = {{100, 10, 60, 10}, {30, 2, 0, 2}, {15, 0, 0, 0}};
  for (const Case& c : cases) {
    Thrown t;
    t.thrower.skillDrain = true;
    t.s.life = 5;
    t.s.spirit = c.spirit;
    t.s.throwerStats[4] = 40;
    t.s.actionPhase = MoveRun;
    ThrowLandingDamage(t.h, 101, true, false, 0.4);
    EXPECT_EQ(t.s.life, c.life) << c.spirit;
    EXPECT_EQ(t.s.spirit, c.spiritAfter) << c.spirit;
    EXPECT_EQ(t.thrower.spirit, c.thrownSpirit) << c.spirit;
  }
  Thrown t;  // life left over: the drainer gets nothing
  t.thrower.skillDrain = true;
  ThrowLandingDamage(t.h, 101, true, false, 0.4);
  EXPECT_EQ(t.thrower.spirit, 0);
}

TEST(HumanFlightDamage, FatalThrowCreditsTheThrower) {
  g_difficulty = 3;
  g_lowestDifficulty = 4;
  Thrown t;
  t.s.life = 1;
  // With no spirit to pay the overflow, the 9 points against 1 life are fatal.
  t.s.spirit = 0;
  t.thrower.skillMaster = true;
  t.thrower.techniques.assign(180, 0);
  t.thrower.learnedTechniques.assign(180, 0);
  t.thrower.specialPoint.assign(36, 7);
  t.s.learnedTechniques.assign(180, 0);
  t.s.learnedTechniques[40] = 2;
  t.s.learnedTechniques[150] = 2;  // beyond the techniques an expert copies
  ThrowLandingDamage(t.h, 101, true, false, 0.4);
  int levels = std::accumulate(std::begin(t.s.statLevel), std::end(t.s.statLevel), 0);
  // A tenth of the loser's summed levels in whole numbers, where a remainder of 6 or more counts
  // up: 15 gives 1 and 16 gives 2.
  EXPECT_EQ(t.thrower.experience, (levels + 4) / 10);
  EXPECT_EQ(g_lowestDifficulty, 3);
  EXPECT_EQ(t.thrower.specialPoint[0], 0);
  EXPECT_EQ(t.thrower.specialPoint[4], 0);
  EXPECT_EQ(t.thrower.specialPoint[1], 7);
  EXPECT_EQ(t.thrower.techniques[40], 1);
  EXPECT_EQ(t.thrower.techniques[150], 0);

  g_duelActive = 1;
  Thrown d;
  d.s.life = 1;
  d.s.spirit = 0;
  ThrowLandingDamage(d.h, 101, true, false, 0.4);
  EXPECT_EQ(d.thrower.duelScore, 10);
  EXPECT_EQ(d.thrower.experience, 0);
  // The flag is global and outlives the test; left set, later fatal throws would score as duels
  // and give no experience.
  g_duelActive = 0;
}

TEST(HumanFlightDamage, InvulnerableTakesNothingAndAGoneThrowerIsNoFault) {
  Thrown t;
  t.s.invulnerable = true;
  ThrowLandingDamage(t.h, 101, true, false, 0.4);
  EXPECT_EQ(t.s.life, 100);
  Thrown g;
  g.s.holdStatus = nullptr;
  // Life 1 and no spirit force the fatal branch, the one that would credit a thrower, while
  // holdStatus is null.
  g.s.life = 1;
  g.s.spirit = 0;
  ThrowLandingDamage(g.h, 101, true, false, 0.4);
  EXPECT_EQ(g.s.life, 0);
}

}  // namespace
