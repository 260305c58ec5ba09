/*
 * Checks damage stage by stage and then as a whole: AttackPower picks a base from the attacker's
 * state, Modify scales it, Formula sets it against the target's resistance, and Hit() runs a
 * complete blow that also deals with guards, dodges, poison, thorns and the loss of life. The
 * stage tests work on copies of o and t, so one case cannot leak into the next; the tests of whole
 * blows call SetUp() for each case instead. Where chance plays a part, the test seeds the
 * generator, draws the expected value and seeds it again, so the tested code must make that draw
 * first.
 */
#include "sphere/hit_damage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "hit_damage_fixture.h"

namespace {

// The expected damage at balance 2 on both sides. The 1 added to p comes from Modify and the 1
// added to q from Formula. Punch 10 against toughness 20 gives 2 × 11^0.6 / 21^0.45, about 2.14;
// punch 0 against toughness 1000 gives about 0.09 and is raised to the least damage, 1.
double neutral(double p, double q) { return std::max(1.0, 2 * std::pow(p + 1, 0.6) / std::pow(q + 1, 0.45)); }

TEST_F(DamageTest, PlainPunchAtNeutralBalances) {
  struct Case {
    short punch;
    short toughness;
  } cases[] = {{0, 0}, {10, 20}, {99, 99}, {255, 3}, {0, 1000}};
  for (const Case& c : cases) {
    SetUp();
    o.punch = c.punch;
    t.toughness = c.toughness;
    double p = Hit();
    EXPECT_DOUBLE_EQ(p, neutral(c.punch, c.toughness)) << c.punch << " vs " << c.toughness;
    // The record keeps the fraction, while life loses only the whole part: 2.14 leaves 98 of 100.
    EXPECT_DOUBLE_EQ(t.damage, p);
    EXPECT_EQ(t.life, 100 - static_cast<int>(p));
  }
}

TEST_F(DamageTest, FirstMatchingRowOfThePowerTable) {
  // The stats differ from one another so that a result shows which one was read: 40 is the throw
  // stat at index 3, next to punch 20, kick 30 and weapon 12. A thrown body then gives 40 × 2.0 ×
  // 1.5 = 120, where 2.0 is the fourth value of PowerInput.
  int c[StatCount] = {1, 2, 3, 40, 5, 6, 7, 8, 9, 10};
  std::copy(c, c + StatCount, o.throwerStats);
  o.punch = 20;
  o.kick = 30;
  o.weapon = 12;
  struct Case {
    const char* what;
    std::function<void(Status&)> set;
    double power;
  } cases[] = {
      {"no row", [](Status&) {}, 0},
      {"punch", [](Status& s) { s.attackType = 1; }, 20},
      {"punch before the thrown body of row 6", [](Status& s) { s.attackType = 1, s.hitType = 13; }, 20},
      {"thrown body before the swing of row 7", [](Status& s) { s.attackType = 7, s.hitType = 13; }, 40 * 2.0 * 1.5},
      {"kick of move 27", [](Status& s) { s.attackType = 27; }, 30},
      {"row 40 only for objects", [](Status& s) { s.hitType = 24; }, 0},
      {"row 40 for an object", [](Status& s) { s.hitType = 24, s.charaType = 12; }, 40 * 2.0 * 2.4},
      {"guard strike late in its count", [](Status& s) { s.attackType = 108, s.count = 19; }, 0.6 * 10},
      {"guard strike early in its count", [](Status& s) { s.attackType = -108, s.count = 18; }, 0},
      {"burst of a bomber's bomb", [](Status& s) { s.objectMark = true, s.thrownBomber = true; }, (40 + 64) * 1.5},
      {"big bang with spirit to spare", [](Status& s) { s.attackType = 123, s.spirit = 100, s.spiritMax = 50; }, 1},
      {"flying blade by its first attack", [](Status& s) { s.attackType = 0; }, (12 * 0.7 + 50 * 0.5) * 3.0 * 0.4},
      {"mirrored leap, second pass", [](Status& s) { s.attackType = -171, s.count = 60; }, 20 * 0.4},
      {"mirrored leap, first pass", [](Status& s) { s.attackType = -171, s.count = 20; },
       (20 * 0.7 + 12 * 0.2) * 3.0 * 0.8},
      {"last row", [](Status& s) { s.attackType = 209, s.toughness = 10; }, 17},
  };
  for (const Case& k : cases) {
    Status s = o;
    // SetUp() gave o a punch, which would match the punch row before the row under test.
    s.attackType = 0;
    k.set(s);
    // The flying blade is known by the attack that created its box, 167, though its current
    // attackType is 0. The choice hangs on the label, so a case renamed away from "flying" would
    // test something else.
    int created = std::string(k.what).find("flying") == 0 ? 167 : s.attackType;
    HitDamage::PowerInput in{s, s.throwerStats, 3.0, 2.0, created};
    EXPECT_NEAR(HitDamage::AttackPower(in), k.power, 1e-9) << k.what;
  }
}

TEST_F(DamageTest, LaunchedBodyRollsSeventyToOneHundredNine) {
  o.attackType = 0;
  o.hitType = 70;
  for (int seed = 0; seed < 200; ++seed) {
    plat::SeedRand(seed);
    // RandBelow(40) gives 0 to 39, hence 70 to 109. The second seeding below hands the same draw
    // to AttackPower.
    int expected = 70 + plat::RandBelow(40);
    plat::SeedRand(seed);
    HitDamage::PowerInput in{o, o.throwerStats, 1, 1, 0};
    EXPECT_EQ(HitDamage::AttackPower(in), expected);
  }
}

TEST_F(DamageTest, ModifiersInOrder) {
  struct Case {
    const char* what;
    std::function<void(Status&, Status&)> set;
    double power;  // from a base of 9
  } cases[] = {
      {"none", [](Status&, Status&) {}, 10},
      {"crisis of the attacker", [](Status& a, Status&) { a.skillFireScene = true, a.spirit = 25, a.life = 25; }, 20},
      {"no crisis with life above a quarter",
       [](Status& a, Status&) { a.skillFireScene = true, a.spirit = 25, a.life = 26; }, 10},
      {"half power after a counter", [](Status& a, Status&) { a.hitMark = true; }, 5},
      {"running", [](Status& a, Status&) { a.movestate = MoveRun, a.speed = 50; }, 10 * 2.0},
      {"run-jumping", [](Status& a, Status&) { a.movestate = MoveRunJump, a.speed = 10, a.spring = 10; }, 10 * 2.0},
      {"thrown on a run", [](Status& a, Status&) { a.actionPhase = MoveRun, a.throwerStats[4] = 20; }, 10 * 1.7},
      {"own jump before the thrower's", [](Status& a, Status&) { a.movestate = MoveLand, a.actionPhase = MoveRun; },
       10 * 1.4},
      {"target in crisis", [](Status&, Status& d) { d.skillFireScene = true, d.spirit = 0, d.life = 1; }, 5},
      {"critical blow", [](Status& a, Status&) { a.techniqueFlag = true; }, 15},
      {"target down", [](Status&, Status& d) { d.hitType = HitDown, d.defense = 50; }, 10 / 3.0},
      {"target down, low sweep", [](Status& a, Status& d) { a.attackType = 17, d.hitType = HitStumble; }, 10},
      {"target held", [](Status&, Status& d) { d.takeType = 35; }, 5},
  };
  // Modify adds 1 to the base before it scales, so 9 becomes 10 and each expected value reads as
  // 10 times a factor. The life limit for a crisis includes the quarter itself: 25 of 100 doubles
  // the blow, 26 does not. When the attacker's own jump and the thrower's run are both present,
  // only the jump's 1.4 counts.
  for (const Case& c : cases) {
    Status a = o;
    Status d = t;
    c.set(a, d);
    EXPECT_NEAR(HitDamage::Modify(9, a, d), c.power, 1e-9) << c.what;
  }
}

TEST_F(DamageTest, CrisisOfTheThrowerDoublesOnlyOnce) {
  Status thrower;
  MakeFighterRecord(thrower, 1);
  thrower.skillFireScene = o.skillFireScene = true;
  thrower.life = o.life = 1;
  thrower.spirit = o.spirit = 0;
  o.holdStatus = &thrower;
  // Both the object and its thrower are in crisis, yet 10 becomes 20 and not 40. The second check
  // shows that the thrower's crisis is enough alone.
  EXPECT_DOUBLE_EQ(HitDamage::Modify(9, o, t), 20);
  o.skillFireScene = false;
  EXPECT_DOUBLE_EQ(HitDamage::Modify(9, o, t), 20);
}

TEST_F(DamageTest, FormulaRowsAndTheLeastDamage) {
  struct Case {
    const char* what;
    std::function<void(Status&, Status&)> set;
    double damage;
  } cases[] = {
      {"big bang", [](Status& a, Status& d) { a.attackType = 123, d.toughness = 15; },
       2 * std::pow(100, 0.7) / std::pow(16, 0.4)},
      {"by defense", [](Status& a, Status& d) { a.attackType = 112, d.defense = 24; },
       2 * std::pow(100, 0.7) / std::pow(25, 0.4)},
      {"burst", [](Status& a, Status& d) { a.objectMark = true, d.toughness = 15; },
       2 * std::pow(100, 0.6) / std::pow(16, 0.2)},
      {"negative base", [](Status&, Status&) {}, 1},
      {"zero divisor", [](Status&, Status& d) { d.toughness = -1; }, 1},
  };
  // The rows differ in their exponents and in the stat that resists. The burst, for example, gives
  // 2 × 100^0.6 / 16^0.2, about 18.2. The last two cases leave the usual numbers: a negative base
  // has no real fractional power, and toughness -1 makes the divisor 0. Both must end as 1 rather
  // than reach life as NaN or infinity.
  for (const Case& c : cases) {
    Status a = o;
    Status d = t;
    c.set(a, d);
    double base = std::string(c.what) == "negative base" ? -5 : 100;
    EXPECT_NEAR(HitDamage::Formula(base, a, d), c.damage, 1e-9) << c.what;
  }
  // At balance 2 the exponents are 0.6 and 0.45; attack balance 4 raises the first to 0.8 and
  // hardness balance 0 lowers the second to 0.35, so the blow grows on both counts.
  g_attackBalance = 4;
  g_hardnessBalance = 0;
  EXPECT_DOUBLE_EQ(HitDamage::Formula(100, o, t), 2 * std::pow(100, 0.8) / std::pow(11, 0.35));
}

TEST_F(DamageTest, StaticHazardDoesTwelveToNineteenWhateverTheBalances) {
  o.backKind = 2;
  o.charaType = 0;
  // Both start outside the expected range, so the final checks pass only if 12 and 19 really came
  // up among the 300 seeds.
  int low = 99, high = 0;
  for (int seed = 0; seed < 300; ++seed) {
    plat::SeedRand(seed);
    g_attackBalance = seed % 5;
    g_hardnessBalance = 4 - seed % 5;
    double p = HitDamage::Formula(1000, o, t);
    EXPECT_EQ(p, std::floor(p));
    low = std::min(low, static_cast<int>(p));
    high = std::max(high, static_cast<int>(p));
  }
  EXPECT_EQ(low, 12);
  EXPECT_EQ(high, 19);
}

TEST_F(DamageTest, TumblingBodyDoesOneToFour) {
  o.hitType = 64;
  for (int seed = 0; seed < 50; ++seed) {
    plat::SeedRand(seed);
    // The base of 1000 would give far more than 4 by the ordinary formula, so the bounds show that
    // it is ignored.
    double p = HitDamage::Formula(1000, o, t);
    EXPECT_GE(p, 1);
    EXPECT_LE(p, 4);
  }
}

TEST_F(DamageTest, GuardFacingTheBlowTakesNothing) {
  struct Case {
    short stance;
    bool facingBlow;
    bool hurt;
  } cases[] = {
      {10, true, false},   {10, false, true},   {-108, true, false}, {-208, true, false},
      {-153, false, true}, {151, false, false}, {-151, true, false}, {0, true, true},
  };
  for (const Case& c : cases) {
    SetUp();
    t.attackType = c.stance;
    t.facing = 1;
    // A blow counts as frontal when hitDirection equals facing, here 1. Stance 151 blocks from
    // behind too, while stance 0 does not block even from the front.
    t.hitDirection = c.facingBlow ? 1 : 0;
    double p = Hit();
    EXPECT_EQ(t.life, c.hurt ? 100 - static_cast<int>(p) : 100) << c.stance << " " << c.facingBlow;
    EXPECT_EQ(t.damage, c.hurt ? p : 0) << c.stance;
  }
}

TEST_F(DamageTest, MovingHazardsAndTheSteppedTrapDoNoDamageHere) {
  for (short kind : {3, 4, 5}) {
    SetUp();
    o.backKind = kind;
    Hit();
    EXPECT_EQ(t.life, 100) << kind;
  }
}

TEST_F(DamageTest, ChipShavesAGuardEvenThroughADodge) {
  struct Case {
    short life;
    bool dodge;
    short lifeAfter;
  } cases[] = {{50, false, 49}, {50, true, 49}, {0, false, 0}, {1, false, 0}};
  // A shaved guard loses exactly 1 life but records no damage. Life 0 stays 0, and life 1 does go
  // to 0: the rule that leaves one life for four spirit does not apply to chip damage.
  for (const Case& c : cases) {
    SetUp();
    o.skillShave = true;
    t.attackType = 11;
    t.facing = t.hitDirection = 0;
    t.life = c.life;
    t.skillGoddess = c.dodge;
    // With this boost the case counts on the dodge without choosing a seed.
    t.boostActive[8] = c.dodge;
    Hit();
    EXPECT_EQ(t.life, c.lifeAfter) << c.life << c.dodge;
    EXPECT_EQ(t.effectCount, c.dodge ? 30 : 0);
    EXPECT_EQ(t.damage, 0);
  }
}

TEST_F(DamageTest, GoddessDodgesOnTheSeededRoll) {
  int dodges = 0;
  for (int seed = 0; seed < 64; ++seed) {
    SetUp();
    t.skillGoddess = true;
    // Comes after SetUp(), which seeds the generator itself and would undo this seed.
    bool expected = SeedOneInEight(seed);
    Hit();
    EXPECT_EQ(t.life == 100, expected) << seed;
    EXPECT_EQ(t.effectCount, expected ? 30 : 0) << seed;
    dodges += expected;
  }
  // Keeps the loop from passing on one outcome alone; one in eight of 64 seeds is about 8 dodges.
  EXPECT_GT(dodges, 0);
  EXPECT_LT(dodges, 32);
}

TEST_F(DamageTest, PoisonOnTheSeededRoll) {
  for (int seed = 0; seed < 32; ++seed) {
    SetUp();
    o.thrownPoison = true;
    bool expected = SeedOneInEight(seed);
    Hit();
    EXPECT_EQ(t.poisoned, expected) << seed;
    // Being poisoned costs 5 spirit at once, 50 to 45.
    EXPECT_EQ(t.spirit, expected ? 45 : 50) << seed;
  }
  SetUp();
  o.skillPoison = true;
  t.boostActive[8] = true;
  Hit();
  EXPECT_TRUE(t.poisoned);
}

TEST_F(DamageTest, OnlyLivingFightersLoseLife) {
  struct Case {
    const char* what;
    std::function<void(Status&)> set;
  } cases[] = {
      {"an object", [](Status& s) { s.charaType = 12; }},
      {"invulnerable", [](Status& s) { s.invulnerable = true; }},
      {"already out", [](Status& s) { s.life = 0, s.spirit = 0; }},
  };
  for (const Case& c : cases) {
    SetUp();
    c.set(t);
    short life = t.life;
    double p = Hit();
    EXPECT_EQ(t.life, life) << c.what;
    // The damage is still recorded when no life is lost, so it cannot be taken as a sign that the
    // target was hurt.
    EXPECT_DOUBLE_EQ(t.damage, p) << c.what;
  }
}

TEST_F(DamageTest, ThornsHurtTheAttackerByOne) {
  struct Case {
    const char* what;
    short life;
    bool invulnerable;
    short lifeAfter;
  } cases[] = {{"living", 10, false, 9}, {"invulnerable", 10, true, 10}, {"already at 0", 0, false, 0}};
  for (const Case& c : cases) {
    SetUp();
    t.skillThorns = true;
    t.charaType = 12;  // also when the target is no living fighter
    o.life = c.life;
    o.invulnerable = c.invulnerable;
    Hit();
    EXPECT_EQ(o.life, c.lifeAfter) << c.what;
    // Set to 1 even when the attacker is invulnerable or already at 0 and loses nothing.
    EXPECT_EQ(o.damage, 1.0) << c.what;
  }
}

TEST_F(DamageTest, AHugeBlowNeverWrapsLifeBackToPositive) {
  g_attackBalance = 4;
  o.punch = 32767;
  o.movestate = MoveRunJump;
  o.speed = o.spring = 32767;
  t.toughness = 0;
  t.spirit = 32767;
  double p = Hit();
  // The damage must exceed the range of a 16-bit number for this test to mean anything: cut to 16
  // bits, a loss of 65536 would count as 0 and leave life at 100. Even 32767 spirit cannot pay for
  // such a blow, so both end at 0.
  EXPECT_GT(p, 65536 + 100);
  EXPECT_EQ(t.life, 0);
  EXPECT_EQ(t.spirit, 0);
}

}  // namespace
