#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chara/human.h"
#include "chara/human_construct_fixture.h"
#include "chara/status.h"
#include "engine/inputconvert.h"
#include "screen/game_state.h"
#include "sphere/base_sphere.h"

namespace {

class HumanConstruct : public ::testing::Test {
 protected:
  void TearDown() override { g_difficulty = saved; }
  int saved = g_difficulty;
};

// Stats, gauges and clamps by side and difficulty; the stat levels keep the arguments.
TEST_F(HumanConstruct, DifficultyOffsetAppliesToEnemiesOnly) {
  struct Case {
    short side;
    int difficulty;
    short stat;
    short expectStat;
    short expectSpirit;
    short expectLife;
  } cases[] = {
      {-1, 0, 10, 0, 0, 1},       // 10 - 255 floors at 0, life at 1
      {1, 0, 10, 10, 20, 20},     // players get no offset
      {0, 6, 10, 10, 20, 20},     // nor do bystanders
      {-1, 3, 10, 10, 20, 20},    // the middle setting adds nothing
      {-1, 6, 10, 74, 148, 148},  // the hardest adds 64 before doubling
      {-1, 1, 10, 0, 0, 1},       // -16
      {-1, 9, 10, 74, 148, 148},  // a setting beyond the table counts as the hardest
      {-1, -2, 10, 0, 0, 1},      // one below it as the easiest
  };
  for (const Case& c : cases) {
    g_difficulty = c.difficulty;
    Human* h = MakeFighter(FighterArgs().Side(c.side).Stat(c.stat));
    const Status& s = *h->status;
    std::string at = "side " + std::to_string(c.side) + " difficulty " + std::to_string(c.difficulty);
    for (short v : {s.punch, s.kick, s.weapon, s.weaponThrow, s.speed, s.spring, s.defense, s.toughness}) {
      EXPECT_EQ(v, c.expectStat) << at;
    }
    EXPECT_EQ(s.spirit, c.expectSpirit) << at;
    EXPECT_EQ(s.spiritMax, c.expectSpirit) << at;
    EXPECT_EQ(s.life, c.expectLife) << at;
    EXPECT_EQ(s.lifeMax, c.expectLife) << at;
    for (short level : s.statLevel) EXPECT_EQ(level, c.stat) << at;
    EXPECT_EQ(s.stunThreshold, c.stat + c.stat / 2) << at;
    delete h;
  }
}

// truncate(1.2 n^1.5) with n = (sum of the ten levels + 4) / 10, at least 1.
TEST_F(HumanConstruct, NextLevelFollowsTheStatLevelsAndNeverFallsToZero) {
  struct Case {
    short stat;  // each of the ten levels
    int expect;
  } cases[] = {
      {10, 37},   // n = 10
      {20, 107},  // n = 20
      {1, 1},     // n = 1
      {0, 1},     // n = 0 would mean a level-up every frame
      {-5, 1},    // a negative sum likewise
  };
  for (const Case& c : cases) {
    Human* h = MakeFighter(FighterArgs().Stat(c.stat));
    EXPECT_EQ(h->nextLevelExp, c.expect) << c.stat;
    delete h;
  }
}

TEST_F(HumanConstruct, TechniqueListTeachesEntriesAndStopsAtTheWholeSet) {
  struct Case {
    std::vector<unsigned char> list;
    std::vector<int> learned;  // besides 0..143 when `all`
    bool all;
  } cases[] = {
      {{}, {}, false},
      {{3, 17}, {3, 17}, false},
      {{3, 255, 170}, {3}, true},       // 255 ends the walk: 170 is never read
      {{200, 254, 179}, {179}, false},  // 180 to 254 name no technique
  };
  for (const Case& c : cases) {
    Human* h = MakeFighter(FighterArgs().Techniques(c.list));
    const Status& s = *h->status;
    ASSERT_EQ(s.techniques.size(), 180u);
    ASSERT_EQ(s.learnedTechniques.size(), 180u);
    for (int t = 0; t < 180; ++t) {
      bool expect = (c.all && t < 144) || std::find(c.learned.begin(), c.learned.end(), t) != c.learned.end();
      EXPECT_EQ(s.techniques[t], expect ? 2 : 0) << t;
      EXPECT_EQ(s.learnedTechniques[t], expect ? 2 : 0) << t;
    }
    delete h;
  }
}

TEST_F(HumanConstruct, FreshFighterStandsReadyWithItsListsAndBase) {
  Human* h = MakeFighter(FighterArgs().Side(1).Panel(5));
  const Status& s = *h->status;
  EXPECT_EQ(s.name, "fighter");
  EXPECT_EQ(s.comStyle, 3);
  EXPECT_EQ(s.charaIndex, 3);
  EXPECT_EQ(s.accessory, 2);
  EXPECT_EQ(s.accessoryInit, 2);
  EXPECT_TRUE(s.accessoryOn && s.accessoryOnInit);
  EXPECT_EQ(s.storyCharaId, 7);
  EXPECT_EQ(s.money, 120);
  EXPECT_EQ(s.x, 100.0);
  EXPECT_EQ(s.y, 300.0);
  EXPECT_EQ(s.facing, 1);
  EXPECT_EQ(s.panelIndex, 5);
  EXPECT_EQ(s.charaType, CharaTypeHuman);
  EXPECT_EQ(s.boxWidth, 16);
  EXPECT_EQ(s.footWidth, 16);
  EXPECT_EQ(s.boxDepth, 8);
  EXPECT_EQ(s.boxHeight, 32);
  EXPECT_EQ(s.boxX, 0);
  EXPECT_EQ(s.gravity, 0.5);
  for (unsigned char g : s.statGrowth) EXPECT_EQ(g, 1);
  EXPECT_EQ(s.boostActive, std::vector<bool>(9, false));
  EXPECT_EQ(s.specialPoint, std::vector<short>(36, 0));
  EXPECT_EQ(h->clothesColor, (std::vector<unsigned char>{1, 2}));
  EXPECT_EQ(h->eyeColor, std::vector<unsigned char>{5});
  ASSERT_NE(h->baseSphere, nullptr);
  EXPECT_EQ(h->baseSphere->owner, h->status);
  EXPECT_EQ(h->holdSphere, nullptr);
  EXPECT_EQ(h->finishSphere, nullptr);
  EXPECT_NE(h->inputconvert, nullptr);
  delete h;
}

// A player's pad belongs to the screen and outlives the fighter; anyone else's own pad
// dies with it (the sanitizer reports a pad freed twice or never).
TEST_F(HumanConstruct, PlayersPadSurvivesTheFighter) {
  Inputconvert pad;
  pad.punchHold = 1;
  Human* player = MakeFighter(FighterArgs().Player(1, &pad));
  EXPECT_EQ(player->inputconvert, &pad);
  delete player;
  EXPECT_EQ(pad.punchHold, 1);
  EXPECT_EQ(pad.techniqueHold.size(), 180u);

  Human* computer = MakeFighter(FighterArgs().Player(0, nullptr));
  EXPECT_NE(computer->inputconvert, nullptr);
  delete computer;
}

// Destroying a fighter cuts its own links and leaves the records they point at alone.
TEST_F(HumanConstruct, DestructionLeavesLinkedRecordsAlone) {
  Human* a = MakeFighter();
  Human* b = MakeFighter();
  a->status->takeStatus = b->status;
  a->status->holdStatus = b->status;
  a->status->hitBy = b->status;
  a->status->attacker = b->status;
  delete a;
  EXPECT_EQ(b->status->name, "fighter");
  delete b;
}
}  // namespace
