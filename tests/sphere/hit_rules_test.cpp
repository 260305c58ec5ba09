/*
 * Checks the rules that settle a blow's aftermath by calling static HitRules methods on plain
 * Status records and reading back the fields they write. Spirit pays for lost life, a defeat earns
 * credit or duel points, and techniques are learnt or copied. The difficulty and duel flags are
 * globals, so the tests that change them save the old values first and restore them at the end.
 */
#include "sphere/hit_rules.h"

#include <gtest/gtest.h>

#include "hit_damage_fixture.h"

namespace {

TEST(HitRules, SpiritBuysBackLostLife) {
  struct Case {
    short life;
    short spirit;
    short lifeAfter;
    short spiritAfter;
    int bought;
  } cases[] = {
      {0, 10, 1, 6, 1},    // exactly 0 counts as one point lost
      {0, 4, 0, 0, 0},     // 4 - 4 is not above 0, 4 - 2 is: (2 - 1) / 2 = 0
      {-5, 30, 5, 10, 5},  // four spirit for each point
      {-5, 20, 2, 0, 2},   // two for one at half value: (10 - 5) / 2
      {-5, 10, 0, 0, 0},   // defeated
      {-32768, 32767, 0, 0, 0},
  };
  // The last case guards the arithmetic: 32768 lost points at four spirit each cost 131072, which
  // does not fit a short, so the price must be worked out in a wider type.
  for (const Case& c : cases) {
    Status s;
    s.life = c.life;
    s.spirit = c.spirit;
    EXPECT_EQ(HitRules::SpiritRule(s), c.bought) << c.life << "/" << c.spirit;
    EXPECT_EQ(s.life, c.lifeAfter) << c.life << "/" << c.spirit;
    EXPECT_EQ(s.spirit, c.spiritAfter) << c.life << "/" << c.spirit;
  }
}

TEST(HitRules, DefeatCreditIsTheMeanStatLevelRounded) {
  Status d;
  EXPECT_EQ(HitRules::DefeatCredit(d), 0);
  for (short& level : d.statLevel) level = 10;
  EXPECT_EQ(HitRules::DefeatCredit(d), 10);
  d.statLevel[0] = 16;  // 106 + 4 = 110
  EXPECT_EQ(HitRules::DefeatCredit(d), 11);
  // A mean of exactly one half goes down: nine levels of 10 and one of 15 give (105 + 4) / 10 =
  // 10.
  d.statLevel[0] = 15;
  EXPECT_EQ(HitRules::DefeatCredit(d), 10);
}

TEST(HitRules, LowestDifficultyOnlyFalls) {
  int difficulty = g_difficulty, lowest = g_lowestDifficulty;
  g_difficulty = 2;
  g_lowestDifficulty = 4;
  HitRules::NoteLowestDifficulty();
  EXPECT_EQ(g_lowestDifficulty, 2);
  g_difficulty = 3;
  HitRules::NoteLowestDifficulty();
  EXPECT_EQ(g_lowestDifficulty, 2);
  g_difficulty = difficulty;
  g_lowestDifficulty = lowest;
}

TEST(HitRules, LearningSetsBothTablesAndAnnounces) {
  Status c;
  MakeFighterRecord(c, 1);
  EXPECT_FALSE(HitRules::HasLearned(c, 150));
  HitRules::LearnTechnique(c, 150);
  EXPECT_EQ(c.techniques[150], 2);
  EXPECT_EQ(c.learnedTechniques[150], 2);
  EXPECT_EQ(c.newTechnique, 150);
  EXPECT_TRUE(HitRules::HasLearned(c, 150));
  Status bare;  // an object has no tables: nothing to write, nothing learned
  HitRules::LearnTechnique(bare, 150);
  EXPECT_FALSE(HitRules::HasLearned(bare, 150));
  EXPECT_FALSE(HitRules::HasLearned(c, 180));
}

TEST(HitRules, CopyTakesOnlyWhatIsNewBelow144) {
  unsigned char duel = g_duelActive;
  // Both duel states run on fresh records, because a first copy would leave techniques that the
  // second pass no longer counts as new.
  for (unsigned char inDuel : {0, 1}) {
    g_duelActive = inDuel;
    Status c, d;
    MakeFighterRecord(c, 1);
    MakeFighterRecord(d, -1);
    d.learnedTechniques[5] = d.learnedTechniques[7] = d.learnedTechniques[143] = d.learnedTechniques[144] = 2;
    c.learnedTechniques[7] = 2;
    c.techniques[7] = 0;  // learned but switched off: left alone
    HitRules::CopyTechniques(c, d);
    // A copied technique is stored as 2 in a duel and as 1 outside it, in both tables alike.
    unsigned char v = inDuel ? 2 : 1;
    EXPECT_EQ(c.learnedTechniques[5], v);
    EXPECT_EQ(c.techniques[5], v);
    EXPECT_EQ(c.techniques[143], v);
    EXPECT_EQ(c.techniques[7], 0);
    EXPECT_EQ(c.learnedTechniques[144], 0);
  }
  g_duelActive = duel;
}

TEST(HitRules, DuelDefeatIsTenPointsShownFor32Frames) {
  Status c;
  // 32760 + 10 would pass the largest short, so the score stops at 32767 while the change shown
  // stays the full 10.
  c.duelScore = 32760;
  HitRules::AwardDuelDefeat(c);
  EXPECT_EQ(c.duelScore, 32767);
  EXPECT_EQ(c.duelScoreChange, 10);
  EXPECT_EQ(c.duelScoreTimer, 32);
}

}  // namespace
