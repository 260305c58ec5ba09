/*
 * Lands single blows through Hit() and checks what follows them: who gets the experience or duel
 * score, what is drained, and which techniques are learned or copied. The DefeatTest cases start
 * from a target that any blow defeats; the last three tests use the plain DamageTest records. A
 * test with several cases calls SetUp() again between them, which rebuilds the records and resets
 * the duel flag, learning timer and difficulty, so a case must set its own values after that call.
 */
#include <gtest/gtest.h>

#include "hit_damage_fixture.h"

namespace {

// The target has 1 life and no spirit left: any blow defeats it.
class DefeatTest : public DamageTest {
 protected:
  void SetUp() override {
    // The base call comes first: it rebuilds t, so values set before it would be lost. It does not
    // know thrower, which is refreshed here as well.
    DamageTest::SetUp();
    t.life = 1;
    t.spirit = 0;
    for (short& level : t.statLevel) level = 20;  // worth 20 experience
    MakeFighterRecord(thrower, 1);
  }
  // o becomes a thrown long sword of `thrower`.
  void Throw() {
    // With side and attackType at 0 the credit has to be found through holdStatus. SetUp()
    // replaces o and drops that link, so Throw() must follow it.
    o.charaType = 12;
    o.side = 0;
    o.attackType = 0;
    o.holdStatus = &thrower;
  }
  Status thrower;
};

TEST_F(DefeatTest, ExperienceGoesToThePlayerOrItsThrower) {
  g_difficulty = 1;
  Hit();
  EXPECT_EQ(t.life, 0);
  EXPECT_EQ(o.experience, 20);
  // SetUp() left both difficulties at 3; a defeat at difficulty 1 pulls the lowest down to 1.
  EXPECT_EQ(g_lowestDifficulty, 1);

  SetUp();
  Throw();
  Hit();
  EXPECT_EQ(thrower.experience, 20);
  EXPECT_EQ(o.experience, 0);

  SetUp();
  t.side = 1;  // a friend defeated: no credit
  Hit();
  EXPECT_EQ(o.experience, 0);
}

TEST_F(DefeatTest, DuelDefeatScoresTenForTheFighterOrItsThrower) {
  g_duelActive = 1;
  Hit();
  EXPECT_EQ(o.duelScore, 10);
  EXPECT_EQ(o.duelScoreTimer, 32);
  EXPECT_EQ(o.experience, 0);

  SetUp();
  g_duelActive = 1;
  Throw();
  Hit();
  EXPECT_EQ(thrower.duelScore, 10);
  EXPECT_EQ(o.duelScore, 0);
}

TEST_F(DefeatTest, MasterCopiesTheDefeatedTechniquesEvenFromAFriend) {
  t.side = 1;
  t.learnedTechniques[20] = 2;
  o.skillMaster = true;
  Hit();
  EXPECT_EQ(o.learnedTechniques[20], 1);

  SetUp();
  t.learnedTechniques[20] = 2;
  Throw();
  thrower.skillMaster = true;
  Hit();
  EXPECT_EQ(thrower.learnedTechniques[20], 1);
}

TEST_F(DefeatTest, DrainTakesWhatSpiritBoughtBack) {
  // Life 10 and spirit 100 hit for 12: 2 lost, spirit pays 8 and life is 2 again.
  struct Case {
    bool boost;
    short spirit;
    short spiritAfter;
  } cases[] = {{false, 10, 12}, {true, 10, 14}, {false, 49, 50}};
  // The 8 spirit the target pays brings the attacker 2, or 4 with boostActive[8]; from 49 the gain
  // stops at spiritMax, 50.
  for (const Case& c : cases) {
    SetUp();
    o.skillDrain = true;
    o.boostActive[8] = c.boost;
    o.spirit = c.spirit;
    o.punch = 19;
    t.toughness = 0;
    t.life = 10;
    t.spirit = 100;
    double p = Hit();
    ASSERT_EQ(static_cast<int>(p), 12);
    EXPECT_EQ(t.life, 2);
    EXPECT_EQ(t.spirit, 92);
    EXPECT_EQ(o.spirit, c.spiritAfter) << c.boost << " " << c.spirit;
  }
  SetUp();
  Throw();
  thrower.skillDrain = true;
  thrower.spirit = 0;
  // The object strikes with the throw stat held in its own throwerStats, not with the weaponThrow
  // of the thrower's record.
  o.throwerStats[3] = 100;
  o.hitType = 14;  // thrown far: weaponThrow × 1.2
  t.toughness = 0;
  t.life = 1;
  t.spirit = 100;
  Hit();
  EXPECT_GT(thrower.spirit, 0);
}

TEST_F(DefeatTest, LearnedByDefeatCounters) {
  struct Case {
    int technique;
    int entry;
    short attackType;
    short start;
    int timer;
    short after;
  } cases[] = {
      {144, 0, 101, 29, 0, 30},    // the 30th defeat by technique 1
      {144, 0, 1, 20, 0, 0},       // any other attack starts the count over
      {145, 2, 100, 9, 3600, 10},  // technique 0, while the learning timer runs
      {145, 2, 100, 5, 0, 5},     {147, 6, 119, 49, 0, 50},
  };
  for (const Case& c : cases) {
    SetUp();
    g_techniqueLearnTimer = c.timer;
    o.attackType = c.attackType;
    o.specialPoint[c.entry] = c.start;
    Hit();
    EXPECT_EQ(o.specialPoint[c.entry], c.after) << c.technique;
    // Compares both ways: level 2 from the threshold of 30, 10 or 50 on, and not before it.
    EXPECT_EQ(o.learnedTechniques[c.technique] == 2, c.after >= (c.technique == 144   ? 30
                                                                 : c.technique == 145 ? 10
                                                                                      : 50))
        << c.technique;
  }
}

TEST_F(DefeatTest, EveryWeaponKindOnceTeaches153) {
  const short kinds[] = {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16, 17};
  o.attackType = 102;
  for (short kind : kinds) {
    for (int twice = 0; twice < 2; ++twice) {  // a kind already counted adds nothing
      // A target without life or spirit cannot be defeated again, so it gets 1 life back before
      // each blow.
      t.life = 1;
      t.spirit = 0;
      o.carryType = kind;
      Hit();
    }
  }
  // One bit for each kind: thirteen kinds give 2^13 - 1 = 8191.
  EXPECT_EQ(o.specialPoint[9], 8191);
  EXPECT_EQ(o.learnedTechniques[153], 2);
}

TEST_F(DefeatTest, DamageOfTheBigBangCountsToward154) {
  o.attackType = 123;
  // Even the least damage, 1, carries this count to 3000.
  o.specialPoint[10] = 2999;
  Hit();
  EXPECT_EQ(o.specialPoint[10], 2999 + static_cast<int>(t.damage));
  EXPECT_EQ(o.learnedTechniques[154], 2);
}

TEST_F(DamageTest, ABlowToExactlyZeroLeavesOneLifeForFourSpirit) {
  o.punch = 19;  // 2 × 20^0.6 = 12.07
  t.toughness = 0;
  t.life = 12;
  Hit();
  EXPECT_EQ(t.life, 1);
  EXPECT_EQ(t.spirit, 46);
  EXPECT_EQ(o.experience, 0);
}

TEST_F(DamageTest, FiveLariatsTakenTeach152) {
  o.attackType = 128;
  for (int i = 0; i < 5; ++i) Hit();
  // The count is kept on the struck fighter, while the technique goes to the attacker.
  EXPECT_EQ(t.specialPoint[8], 5);
  EXPECT_EQ(o.learnedTechniques[152], 2);
  EXPECT_EQ(o.newTechnique, 152);
}

TEST_F(DamageTest, DamageDealtByTechnique11Teaches155WhileTheTimerRuns) {
  o.attackType = 111;
  o.specialPoint[11] = 499;
  Hit();
  EXPECT_EQ(o.specialPoint[11], 499);  // the learning timer has run out
  g_techniqueLearnTimer = 100;
  Hit();
  EXPECT_GT(o.specialPoint[11], 499);
  EXPECT_EQ(o.learnedTechniques[155], 2);
}

}  // namespace
