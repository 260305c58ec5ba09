#include <algorithm>
#include <set>

#include "chara/human.h"
#include "chara/weapon.h"
#include "play/encounter_fixture.h"
#include "play/follower_areas.h"
#include "play/story_human.h"

namespace {

using Encounter = FamilyTest;

TEST_F(Encounter, HenchmenComeInWavesUpToTheTotal) {
  const struct {
    int total;
    std::size_t count;
  } cases[] = {{0, 4}, {1, 10}, {2, 20}};
  s->enemyAppearance = 4;
  AddFamily({.members = {}, .familyRow = 0});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.total);
    s->henchmenTotal = c.total;
    s->fieldedMembers.clear();
    for (int wave = 0; wave < 8; ++wave) {
      Tick();
      EXPECT_LE(Enemies().size(), 4u);
      for (Status* e : Enemies()) {
        EXPECT_FALSE(e->named);
        EXPECT_EQ(e->storyCharaId, -1);
        EXPECT_EQ(e->panelIndex, 3 - e->side);
        EXPECT_EQ(std::count(e->techniques.begin(), e->techniques.end(), 2), 0);
      }
      RemoveEnemies();
    }
    ASSERT_EQ(s->fieldedMembers.size(), c.count);
    // Members 0-9 first in some order, then 10-19.
    std::set<int> low(s->fieldedMembers.begin(), s->fieldedMembers.begin() + std::min<std::size_t>(c.count, 10));
    EXPECT_EQ(low.size(), std::min<std::size_t>(c.count, 10));
    EXPECT_LE(*low.rbegin(), 9);
    std::set<int> high(s->fieldedMembers.begin() + std::min<std::size_t>(c.count, 10), s->fieldedMembers.end());
    EXPECT_EQ(high.size(), c.count - low.size());
    if (!high.empty()) {
      EXPECT_GE(*high.begin(), 10);
    }
    s->familyBattle = 0;
    s->membersPresent.clear();
  }
}

// On the hardest level about one henchman in five starts with one technique, usable and
// learned.
TEST_F(Encounter, HardestLevelGivesSomeHenchmenATechnique) {
  g_difficulty = 6;
  s->enemyAppearance = 4;
  AddFamily({.familyRow = 0});
  int made = 0, skilled = 0;
  for (int wave = 0; wave < 30; ++wave) {
    s->fieldedMembers.clear();
    Tick();
    for (Status* e : Enemies()) {
      const auto usable = std::count(e->techniques.begin(), e->techniques.end(), 2);
      const auto learned = std::count(e->learnedTechniques.begin(), e->learnedTechniques.end(), 2);
      EXPECT_LE(usable, 1);
      EXPECT_EQ(usable, learned);
      ++made;
      skilled += usable > 0;
    }
    RemoveEnemies();
  }
  EXPECT_EQ(made, 120);
  EXPECT_GT(skilled, 10);
  EXPECT_LT(skilled, 42);
}

TEST_F(Encounter, ThreeAtATimeThenTheBattleOnceTheFieldIsClear) {
  AddFamily({.familyRow = 0});
  Tick();
  auto first = Enemies();
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(s->comActions.size(), 3u);
  std::vector<short> sides;
  for (Status* e : first) sides.push_back(e->side);
  EXPECT_EQ(sides, (std::vector<short>{-1, -2, -3}));
  EXPECT_TRUE(s->enemyPresence);
  Tick();
  EXPECT_EQ(Enemies().size(), 3u);
  // One leaves: the fourth comes on the free side.
  Remove(-2);
  Tick();
  ASSERT_EQ(Enemies().size(), 3u);
  EXPECT_EQ(Enemies().back()->side, -2);
  EXPECT_EQ(s->fieldedMembers.size(), 4u);
  // All four came: none follows, and the battle waits for an empty field.
  Remove(-1);
  Tick();
  EXPECT_EQ(Enemies().size(), 2u);
  EXPECT_FALSE(s->familyBattle);
  RemoveEnemies();
  Tick();
  EXPECT_TRUE(s->familyBattle);
  ASSERT_EQ(Enemies().size(), 1u);
  EXPECT_TRUE(Enemies()[0]->named);
}

TEST_F(Encounter, WhatHoldsTheHenchmenAndTheBattleBack) {
  AddFamily({.familyRow = 0});
  // A fighter of side 0 counts as an enemy on the field, but does not hold the battle back.
  Human* neutral = h->AddFighter({});
  neutral->status->side = 0;
  Tick();
  EXPECT_EQ(s->enemyCount, 1);
  EXPECT_EQ(Enemies().size(), 2u);
  RemoveEnemies();
  // An object of the enemy side holds the battle back.
  s->fieldedMembers = {0, 1, 2, 3};
  Weapon* w = h->AddWeapon(2, 100, 380);
  w->status->side = -1;
  Tick();
  EXPECT_FALSE(s->familyBattle);
  w->status->side = 0;
  Tick();
  EXPECT_TRUE(s->familyBattle);
}

TEST_F(Encounter, NothingDuringADuelOrForAFamilyElsewhere) {
  Family* f = AddFamily({.familyRow = 0});
  g_duelActive = true;
  Tick();
  g_duelActive = false;
  EXPECT_TRUE(Enemies().empty());
  EXPECT_FALSE(s->enemyPresence);
  f->area = 1;
  Tick();
  EXPECT_TRUE(Enemies().empty());
  EXPECT_FALSE(s->enemyPresence);
}

// Without spawn areas, or with a FAMILYDATA row that does not exist, no henchman comes and
// the battle starts at once.
TEST_F(Encounter, NoSpawnAreaOrNoRowMeansNoHenchmen) {
  for (int variant = 0; variant < 2; ++variant) {
    SCOPED_TRACE(variant);
    RemoveEnemies();
    s->familyBattle = 0;
    s->membersPresent.clear();
    for (Family* f : s->families) delete f;
    s->families.clear();
    if (variant == 0) {
      AddFamily({.familyRow = 0});
      h->stage->followerAreaCol1.clear();
    } else {
      AddFamily({.familyRow = 99});
    }
    Tick();
    EXPECT_TRUE(s->fieldedMembers.empty());
    EXPECT_TRUE(s->familyBattle);
    EXPECT_EQ(Enemies().size(), 1u);
  }
}

TEST_F(Encounter, HenchmenArePlacedOffScreen) {
  Stage& st = *h->stage;
  const int ol = st.outsideLeft;
  Human* player = h->AddFighter({});
  player->status->playerNumber = 1;
  struct Area {
    int first, last;
  };
  const struct {
    const char* what;
    bool warpLock;
    int players;
    int playerColumn;
    Area a, b;
    int expected;  // the area the henchman must stand in, -1 either
  } cases[] = {
      {"first tick: inside the stage's columns", true, 1, 0, {0, ol}, {ol + 4, ol + 7}, 1},
      {"off the screen", false, 1, 0, {ol + 2, ol + 5}, {ol + 44, ol + 47}, 1},
      {"all in sight, farthest from player 1", false, 1, ol + 4, {ol + 2, ol + 5}, {ol + 30, ol + 33}, 1},
      {"all in sight, farthest the other way", false, 1, ol + 32, {ol + 2, ol + 5}, {ol + 30, ol + 33}, 0},
      {"all in sight, two players", false, 2, 0, {ol + 2, ol + 5}, {ol + 30, ol + 33}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    st.followerAreaCol1 = {static_cast<std::int16_t>(c.a.first), static_cast<std::int16_t>(c.b.first)};
    st.followerAreaCol2 = {static_cast<std::int16_t>(c.a.last), static_cast<std::int16_t>(c.b.last)};
    st.followerAreaRow1 = {4, 4};
    st.followerAreaRow2 = {6, 6};
    st.followerAreaHeight = {0, 0};
    s->warpLock = c.warpLock;
    s->playerNum = c.players;
    player->status->areaXOA = c.playerColumn;
    for (int k = 0; k < 20; ++k) {
      Status placed;
      PlaceNewFighter(*s, placed);
      const bool inA = placed.areaXOA >= c.a.first && placed.areaXOA <= c.a.last;
      const bool inB = placed.areaXOA >= c.b.first && placed.areaXOA <= c.b.last;
      EXPECT_TRUE(c.expected == 0 ? inA : c.expected == 1 ? inB : inA || inB) << placed.areaXOA;
      EXPECT_GE(placed.areaYA, 4);
      EXPECT_LE(placed.areaYA, 6);
    }
  }
  player->status->playerNumber = 0;  // its pad is its own again, to be freed with it
}

// Member 7 stands in for player 1's main character: it fights as character 0 with the
// status base of 7. The leader stands by; both wait out of the fight until the talk.
TEST_F(Encounter, BattleStartBringsTheMembersAndTheMusic) {
  StartMusic();
  s->mainCharas[0] = 7;
  Family* f = AddFamily({.members = {3, 7}, .roles = {1, 0}, .first = {400, 411}, .choice = {730}, .second = {631}});
  Tick();
  ASSERT_TRUE(s->familyBattle);
  auto e = Enemies();
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0]->side, -1);
  EXPECT_EQ(e[1]->side, -2);
  EXPECT_EQ(e[0]->panelIndex, 4);
  EXPECT_EQ(e[1]->panelIndex, 5);
  EXPECT_EQ(e[0]->storyCharaId, 3);
  EXPECT_EQ(e[1]->storyCharaId, 0);
  EXPECT_EQ(e[1]->name, s->charaNames[0]);
  EXPECT_TRUE(e[0]->invulnerable);
  EXPECT_FALSE(e[1]->invulnerable);
  for (Status* m : e) {
    EXPECT_TRUE(m->named);
    EXPECT_TRUE(m->neutral);
  }
  short stats[10];
  ASSERT_TRUE(StoryCharaStats(*s, 7, 0, stats));
  EXPECT_EQ(e[1]->punch, stats[0]);
  EXPECT_EQ(e[1]->defense, stats[6]);
  EXPECT_EQ(s->comActions.size(), 2u);
  // Talk positions: the first code of each slot, or the list's fill value.
  EXPECT_EQ(s->firstLinePos, (std::vector<int>{0, 1}));
  EXPECT_EQ(s->choiceLinePos, (std::vector<int>{0, -1}));
  EXPECT_EQ(s->secondLinePos, (std::vector<int>{-1, 0}));
  EXPECT_EQ(s->yesLinePos, (std::vector<int>{0, 0}));
  EXPECT_EQ(s->talkStates, (std::vector<int>{0, 0}));
  EXPECT_EQ(s->membersPresent, (std::vector<bool>{true, true}));
  EXPECT_EQ(s->choiceAnswer, 1);
  EXPECT_EQ(s->battleStarted, 1);
  EXPECT_EQ(f->encounter, 1);
  // The stage music stops at its start; the battle music loops.
  EXPECT_FALSE(s->music->looping);
  EXPECT_EQ(s->music->playPosition, 0u);
  EXPECT_FALSE(s->music->IsPlaying());
  EXPECT_TRUE(s->battleMusic->looping);
  EXPECT_TRUE(s->battleMusic->IsPlaying());
}

TEST_F(Encounter, AbilitiesAboveDifficultyThreeAndBossSlotsReused) {
  for (int difficulty : {3, 4}) {
    SCOPED_TRACE(difficulty);
    g_difficulty = difficulty;
    RemoveEnemies();
    s->familyBattle = 0;
    s->membersPresent.clear();
    for (Family* f : s->families) delete f;
    s->families.clear();
    Family* f = AddFamily({.members = {0, 1, 2, 3, 4}, .roles = {0, 0, 0, 0, 0}});
    f->talked = true;
    Tick();
    auto e = Enemies();
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(f->encounter, 2);
    // Character 0: skill 19 from its first list, 39 only above difficulty 3.
    EXPECT_TRUE(e[0]->skillMaster);
    EXPECT_EQ(e[0]->skillCancel, difficulty > 3);
    // The fifth member takes the first boss slot again.
    EXPECT_EQ(e[4]->side, -5);
    EXPECT_EQ(e[4]->x, e[0]->x);
    EXPECT_EQ(e[4]->y, e[0]->y);
    EXPECT_NE(e[1]->x + e[1]->y, e[0]->x + e[0]->y);
  }
}

TEST_F(Encounter, TalkOpensOnceEveryEnemyIsOnScreen) {
  AddFamily({.members = {3, 4}, .roles = {0, 0}});
  const struct {
    double secondX;
    bool battleStarted;
    bool opens;
  } cases[] = {{300, true, true}, {1, true, true},    {607, true, true},
               {0, true, false},  {608, true, false}, {300, false, false}};
  Tick();
  ASSERT_EQ(Enemies().size(), 2u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.secondX);
    s->screenMode = ScreenModePlay;
    s->battleStarted = c.battleStarted;
    Enemies()[0]->screenX = 200;
    Enemies()[1]->screenX = c.secondX;
    Tick();
    EXPECT_EQ(s->screenMode, c.opens ? ScreenModeEventTalk : ScreenModePlay);
  }
}

}  // namespace
