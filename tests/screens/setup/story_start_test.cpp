// The start of a story game from the set-up's hand-over: the picked party on stand point 0
// with its gear, the first scenario pass, the families' places, the settings and play.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "chara/back.h"
#include "chara/human.h"
#include "chara/status.h"
#include "chara/weapon.h"
#include "com/com_action.h"
#include "engine/inputconvert.h"
#include "engine/sound.h"
#include "platform/random.h"
#include "play/story_human.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "screens/title_screen_fixture.h"
#include "stage/stage.h"
#include "story/family.h"
#include "story/item_bonus.h"
#include "story/item_list.h"
#include "story/party.h"
#include "story/special_effects.h"

namespace {

constexpr int kRightKey = 205;  // player 1's right in the default key placement

// Rebuilds by hand what the opening leaves behind. A test then changes what it needs, calls
// HandOver to pick the party and calls StartStoryGame; HandOver has to come first, because it
// fills the charas and comActions that the start works on.
class StoryStartTest : public menutest::MenuScreenTest {
 protected:
  void SetUp() override {
    menutest::MenuScreenTest::SetUp();
    CScreenStage& s = *screen;
    // The opening's party: four characters with pads of their own, their controllers made
    // on the opening's stage, which then gives way to the story's first area.
    s.stage = new Stage(0, 1, false, false);
    for (int k = 0; k < PartyCount; ++k) {
      s.parties.push_back(new Party());
      s.parties.back()->money = PartyStartMoney;
    }
    // The order fixes the columns: column 0 is character 0, column 1 is 2, column 2 is 4 and
    // column 3 is 5.
    for (int c : {0, 2, 4, 5}) {
      Human* h = BuildStoryHuman(s, c, 0, 0);
      ASSERT_NE(h, nullptr);
      s.partyCharas.push_back(h);
      s.partyComActions.push_back(MakeController(s, h));
    }
    // The controllers still point at the deleted stage from here on, so nothing may run them
    // before StartStoryGame has given them the new one.
    delete s.stage;
    s.stage = new Stage(0, 0, false, false);
    s.stageNo = s.areaNo = 0;
    s.namingList = {0, 1, 2, 3};
    s.effects.assign(EffectSlotCount, ToggleNone);
    // Together with gameLoaded at 0 this marks a new game; the loaded-game test turns both round.
    s.firstFrame = 1;
    s.gameLoaded = 0;
    // Non-zero steps, so that the check for cleared steps after the start means something.
    for (unsigned char& w : s.wizardSteps) w = 1;
  }
  void TearDown() override {
    // These globals outlive the screen. Some tests also call TearDown and SetUp between their
    // cases and rely on this reset.
    g_soloPlay = 0;
    g_limitRelease = 0;
    g_bestClearDifficulty = 0;
    menutest::MenuScreenTest::TearDown();
  }

  // The set-up's page 3 and the later pages: `players` players and companions on `columns`.
  void HandOver(int players, const std::vector<int>& columns) {
    CScreenStage& s = *screen;
    s.playerNum = players;
    s.comNum = static_cast<int>(columns.size()) - players;
    for (int column : columns) {
      // The rank of this pick, read before the push_back below. HandOver(1, {0, 2}) gives column 0
      // rank 0, so it becomes player 1 on side 1 with the first pad; column 2 gets rank 1, so it
      // becomes a companion on side 2 with the controller at index 2.
      const auto n = s.wizardPicks.size();
      const auto index = static_cast<std::size_t>(s.namingList[static_cast<std::size_t>(column)]);
      Chara* c = s.partyCharas[index];
      Status& st = *c->status;
      if (static_cast<int>(n) < players) {
        // The character's own pad is freed before the pointer is overwritten with the player's
        // shared one. A companion keeps its own pad.
        delete c->inputconvert;
        c->inputconvert = s.inputs[n];
        st.playerNumber = static_cast<short>(n + 1);
      } else {
        s.comActions.push_back(s.partyComActions[index]);
      }
      // The purse follows the rank and not the column, and it points into the Party, which must
      // therefore live as long as the character uses it.
      st.purse = &s.parties[n]->money;
      st.side = static_cast<short>(n + 1);
      st.panelIndex = static_cast<short>(n);
      s.charas.push_back(c);
      s.wizardPicks.push_back(column);
    }
  }

  std::size_t Weapons() const {
    std::size_t n = 0;
    // Weapons stand in the same list as the fighters, so only the dynamic type tells them apart.
    for (Chara* c : screen->charas) n += dynamic_cast<Weapon*>(c) ? 1 : 0;
    return n;
  }
};

TEST_F(StoryStartTest, ANewGameStandsThePickedPartyOnStandPointZeroAndPlays) {
  CScreenStage& s = *screen;
  g_difficulty = 1;
  s.messageSpeed = 0;
  HandOver(1, {0, 2});
  // Both pointers are taken before the start, which adds the stage's objects to the same list.
  Chara* hero = s.charas[0];
  Chara* friendChara = s.charas[1];
  s.StartStoryGame();

  EXPECT_EQ(s.screenMode, ScreenModePlay);
  const Stage& st = *s.stage;
  for (Chara* c : {hero, friendChara}) {
    const Status& f = *c->status;
    SCOPED_TRACE(f.side);
    // Stand point columns are 16 units wide and count from outsideLeft: a column 5 to the right of
    // it gives x = 80. Side 1 uses entry 0 of stand point 0, side 2 uses entry 1.
    EXPECT_NEAR(f.x, (st.standPointCol[0][static_cast<std::size_t>(f.side - 1)] - st.outsideLeft) * 16.0, 0.01);
    EXPECT_EQ(f.screenX, 304.0);
  }
  EXPECT_EQ(hero->inputconvert, s.inputs[0]);
  ASSERT_EQ(s.comActions.size(), 1u);
  EXPECT_EQ(s.comActions[0]->stage, s.stage);  // not the opening's stage
  for (COMAction* a : s.partyComActions) EXPECT_EQ(a->stage, s.stage);

  // The stage's objects: a weapon on every weapon point, the background layer.
  EXPECT_EQ(Weapons(), st.weaponKinds.size());
  ASSERT_NE(s.scenery, nullptr);
  EXPECT_EQ(s.scenery->pictureDC, s.stageBackDC);

  // The first pass: the family waiting for flag 0 comes, somewhere else; flag 0 is set.
  EXPECT_FALSE(s.firstFrame);
  ASSERT_GE(s.eventFlags.size(), 1u);
  EXPECT_TRUE(s.eventFlags[0]);
  ASSERT_EQ(s.processDone.size(), s.processConditions.size());
  EXPECT_TRUE(s.processDone[0]);
  EXPECT_FALSE(s.processDone[1]) << "a process without conditions waits for play";
  ASSERT_EQ(s.families.size(), 1u);
  EXPECT_EQ(s.families[0]->process, 0);
  EXPECT_FALSE(s.families[0]->stage == 0 && s.families[0]->area == 0);

  // New-game settings, the set-up's state gone, the stage music looping.
  EXPECT_EQ(g_difficulty, 3);
  EXPECT_EQ(s.messageSpeed, 2);
  EXPECT_EQ(g_weaponLimit, 6);
  EXPECT_EQ(s.warpLock, 1);
  EXPECT_EQ(s.processTimer, 54000);
  EXPECT_TRUE(s.namingList.empty());
  EXPECT_TRUE(s.wizardPicks.empty());
  for (unsigned char w : s.wizardSteps) EXPECT_EQ(w, 0);
  ASSERT_NE(s.music, nullptr);
  EXPECT_EQ(s.music->path, "Bgms/Stage0.txt");
  EXPECT_TRUE(s.music->looping);

  // Play runs from the next frame: player 1 walks right, the companion keeps up.
  const double startX = hero->status->x;
  // The key stays down through all the updates and is released afterwards, so that it does not
  // reach into later code.
  g_pKeyinput->keyHold[kRightKey] = 1;
  for (int frame = 0; frame < 90 && s.screenMode == ScreenModePlay; ++frame) s.Update();
  g_pKeyinput->keyHold[kRightKey] = 0;
  EXPECT_EQ(s.screenMode, ScreenModePlay);
  // More than two columns of 16 units, so a small shift at the start of play does not pass for
  // walking.
  EXPECT_GT(hero->status->x, startX + 32);
}

TEST_F(StoryStartTest, SoloPlayEndsOnlyWithCompany) {
  // Company means a second character of either sort: a companion in the second case, a second
  // player without companions in the third.
  struct Case {
    int players;
    std::vector<int> columns;
    unsigned char solo;
  } cases[] = {{1, {0}, 1}, {1, {0, 1}, 0}, {2, {0, 1}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.columns.size());
    // Each case needs a fresh screen, because the start uses up the hand-over. g_soloPlay is set
    // only after this, as TearDown clears it; the framework's own TearDown ends the last case.
    TearDown();
    SetUp();
    g_soloPlay = 1;
    HandOver(c.players, c.columns);
    screen->StartStoryGame();
    EXPECT_EQ(g_soloPlay, c.solo);
  }
}

TEST_F(StoryStartTest, OnlyProcessesWaitingForFlagZeroAloneRunAtTheStart) {
  CScreenStage& s = *screen;
  const std::size_t n = s.processConditions.size();
  const std::size_t gates = s.processGates.size();
  ASSERT_GE(gates, 1u);
  // Keeps `extra` at 4 or higher, clear of processes 1 and 2, which are changed by hand below.
  ASSERT_GT(n, gates + 3);
  // The gated processes are the last ones, and gate 0 belongs to the first of them: with 20
  // processes and 4 gates that is process 16.
  const std::size_t extra = n - gates;
  s.processConditions[1] = {0};     // a home talk: done, nothing else
  s.processConditions[2] = {0, 1};  // flag 0 and another: untouched
  s.processConditions[extra] = {0};
  // A gate of 3 needs a cleared game and a best difficulty of at least 3. The cases try 5 without
  // a clear, then 2, 3 and 4 with one.
  s.processGates[0] = 3;
  struct Case {
    bool cleared;
    unsigned char best;
    bool extraRuns;
  } cases[] = {{false, 5, false}, {true, 2, false}, {true, 3, true}, {true, 4, true}};
  for (const Case& c : cases) {
    // Puts both inputs into one number: a cleared game with best 3 shows as 13, an uncleared one
    // with best 5 as 5.
    SCOPED_TRACE(static_cast<int>(c.best) + 10 * c.cleared);
    // The list holds plain pointers, so the families are deleted before it is cleared; otherwise
    // the count below would include those of the last case.
    for (Family* f : s.families) delete f;
    s.families.clear();
    s.eventFlags.clear();
    g_gameCleared = c.cleared;
    g_bestClearDifficulty = c.best;
    s.firstFrame = 1;
    s.RunStartProcesses();
    EXPECT_TRUE(s.processDone[0]);
    EXPECT_TRUE(s.processDone[1]);
    EXPECT_FALSE(s.processDone[2]);
    EXPECT_EQ(s.processDone[extra], c.extraRuns);
    // Only process 0 brings a family. Process 1 and the gated one are marked done without adding
    // another.
    EXPECT_EQ(s.families.size(), 1u);
    EXPECT_EQ(s.eventFlags, std::vector<bool>{true});
    EXPECT_FALSE(s.firstFrame);
  }
}

TEST_F(StoryStartTest, TheGearDoublerDoublesTheOtherWornGearWhateverTheOrder) {
  const ItemList& items = *screen->itemList;
  int punchGear = -1, kickGear = -1;
  // Takes the first filled item of kind 0 and of kind 1; these kinds match the stats 0 and 1 that
  // are measured below.
  for (int id = 0; id < ItemSlotCount; ++id) {
    if (!items.IsFilled(id)) continue;
    if (items.kinds[static_cast<std::size_t>(id)] == 0 && punchGear < 0) punchGear = id;
    if (items.kinds[static_cast<std::size_t>(id)] == 1 && kickGear < 0) kickGear = id;
  }
  ASSERT_GE(punchGear, 0);
  ASSERT_GE(kickGear, 0);
  const auto p = static_cast<short>(punchGear);
  const auto k = static_cast<short>(kickGear);
  // The doubler stands second, then first; the third list ends in 151 and must give the same
  // doubled result.
  const std::vector<std::int16_t> orders[] = {{p, ItemIdEffectDouble, k}, {ItemIdEffectDouble, p, k}, {p, k, 151}};
  for (const auto& order : orders) {
    SCOPED_TRACE(order[2]);
    TearDown();
    SetUp();
    CScreenStage& s = *screen;
    Status& hero = *s.partyCharas[0]->status;
    // One piece alone gives the plain bonus.
    Status plain = hero;
    // Used on a copy, so the hero's own stats stay untouched and the difference is the plain
    // bonus.
    s.itemList->Use(&s.enemyStatusOn, punchGear, &plain, &s.effects);
    const int punchBonus = *ItemStat(plain, 0) - *ItemStat(hero, 0);
    // Copied afresh, so that nothing from the punch item gets into the kick measurement.
    plain = hero;
    s.itemList->Use(&s.enemyStatusOn, kickGear, &plain, &s.effects);
    const int kickBonus = *ItemStat(plain, 1) - *ItemStat(hero, 1);
    // With a bonus of 0 the plain and the doubled totals would be equal, and the check at the end
    // would prove nothing.
    ASSERT_GT(punchBonus, 0);
    // Read before the start, which adds the gear to this same Status.
    const int punch = *ItemStat(hero, 0);
    const int kick = *ItemStat(hero, 1);
    Party& party = *s.parties[0];
    // The first pick gets party 0, so this gear ends up on the hero. `equipped` runs parallel to
    // `items`, one flag for each entry.
    party.items = order;
    party.equipped.assign(order.size(), true);
    HandOver(1, {0});
    s.StartStoryGame();
    // A base of 50 with a plain bonus of 5 has to end at 60, wherever the doubler stands in the
    // list.
    EXPECT_EQ(*ItemStat(hero, 0), punch + 2 * punchBonus);
    EXPECT_EQ(*ItemStat(hero, 1), kick + 2 * kickBonus);
  }
}

TEST_F(StoryStartTest, OwnedEffectsSetTheirFlags) {
  struct Case {
    unsigned char enemyStatus, limitRelease;
    // ToggleNone leaves enemyStatusOn as it was, while ToggleOff and ToggleOn start from the
    // opposite value and so must really write it. The limit release ends at 1 only for ToggleOn.
    unsigned char before, after, limitAfter;
  } cases[] = {{ToggleNone, ToggleNone, 1, 1, 0}, {ToggleOff, ToggleOff, 1, 0, 0}, {ToggleOn, ToggleOn, 0, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.enemyStatus);
    TearDown();
    SetUp();
    // Set after SetUp, which fills all the effects with ToggleNone.
    screen->effects[EffectEnemyStatus] = c.enemyStatus;
    screen->effects[EffectLimitRelease] = c.limitRelease;
    screen->enemyStatusOn = c.before;
    HandOver(1, {0});
    screen->StartStoryGame();
    EXPECT_EQ(screen->enemyStatusOn, c.after);
    EXPECT_EQ(g_limitRelease, c.limitAfter);
  }
}

TEST_F(StoryStartTest, ALoadedGameKeepsItsStateAndOnlyMovesItsFamilies) {
  CScreenStage& s = *screen;
  ASSERT_TRUE(s.CreateFamily(0));
  ASSERT_TRUE(s.CreateFamily(0));
  // Both families are put on the current area, so one that is not moved fails the checks below.
  for (Family* f : s.families) f->stage = f->area = 0;
  s.firstFrame = 0;
  s.gameLoaded = 1;
  g_difficulty = 5;
  s.messageSpeed = 4;
  // Two flags and every process done: a fresh first pass would leave only flag 0 set, so running
  // it by mistake would show.
  s.eventFlags = {true, true};
  s.processDone.assign(s.processConditions.size(), true);
  HandOver(1, {3});
  s.StartStoryGame();
  EXPECT_EQ(g_difficulty, 5);
  EXPECT_EQ(s.messageSpeed, 4);
  EXPECT_EQ(s.eventFlags, (std::vector<bool>{true, true}));
  EXPECT_EQ(s.processDone, std::vector<bool>(s.processConditions.size(), true));
  ASSERT_EQ(s.families.size(), 2u);
  const Family& a = *s.families[0];
  const Family& b = *s.families[1];
  EXPECT_FALSE(a.stage == 0 && a.area == 0);
  EXPECT_FALSE(b.stage == 0 && b.area == 0);
  // Leaving the current area is not enough; the two families must not land on the same area
  // either.
  EXPECT_FALSE(a.stage == b.stage && a.area == b.area);
}

TEST_F(StoryStartTest, ThePassersByDressLikeAFamilyLeaderAfterTheMainCharacterChain) {
  CScreenStage& s = *screen;
  s.stage->passersBy = true;
  // The leader is the first entry in the type list named by process 0's parameter. It must not be
  // 2, or the chain set up below would lose its first link.
  const int leader = s.familyTypeColumn0[static_cast<std::size_t>(s.processParams[0])].front();
  ASSERT_NE(leader, 2);
  // Player 2 plays the leader, player 3 plays 2: the leader's place goes to 2, then to 4.
  s.mainCharas = {0, leader, 2, 5};
  HandOver(1, {0});
  s.StartStoryGame();
  ASSERT_EQ(s.families.size(), 1u);
  // The leader is played in column 1, whose usual character is 2. That one is played in column 2,
  // whose usual character is 4, and nobody plays 4, so the chain ends there.
  EXPECT_EQ(s.passerByChara, 4);
}

// Families placed with the catalogue of `areaCounts`, the current area (0, 0).
TEST_F(StoryStartTest, FamiliesTakeFreeAreasOfTheCatalogueOrShareWhenNoneIsLeft) {
  // areaCounts gives the number of areas by stage: {1, 2, 0} is one area on stage 0, which is the
  // current one, two on stage 1 and none on stage 2. That leaves (1, 0) and (1, 1).
  struct Case {
    std::vector<int> areaCounts;
    int families;
    std::set<std::pair<int, int>> allowed;
    bool distinct;
  } cases[] = {
      {{1, 2, 0}, 1, {{1, 0}, {1, 1}}, true},  // a stage without areas never gives one
      {{1, 2}, 2, {{1, 0}, {1, 1}}, true},
      {{1, 2}, 3, {{1, 0}, {1, 1}}, false},  // none free: they share, never the current area
      {{1}, 1, {{5, 5}}, true},              // nowhere else at all: the family stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.families * 10 + static_cast<int>(c.areaCounts.size()));
    // The places are drawn at random, so several seeds are tried to catch a forbidden area that
    // only some draws would give.
    for (int seed = 1; seed <= 20; ++seed) {
      CScreenStage& s = *screen;
      for (Family* f : s.families) delete f;
      s.families.clear();
      for (int i = 0; i < c.families; ++i) ASSERT_TRUE(s.CreateFamily(0));
      // Area (5, 5) lies outside all these catalogues, so a family that was not moved stands out.
      // Only the last case allows it.
      for (Family* f : s.families) f->stage = f->area = 5;
      // Kept for putting back after the checks. The ASSERT comes before the swap and the checks
      // after it are EXPECTs, so a failed one does not skip the restoring.
      const std::vector<int> catalogue = s.areaCounts;
      s.areaCounts = c.areaCounts;
      // Seeded after the families are made, so that their creation does not use up draws from the
      // seeded sequence.
      plat::SeedRand(static_cast<std::uint32_t>(seed));
      s.PlaceFamilies();
      std::set<std::pair<int, int>> places;
      for (const Family* f : s.families) {
        EXPECT_TRUE(c.allowed.count({f->stage, f->area})) << f->stage << "-" << f->area;
        places.insert({f->stage, f->area});
      }
      if (c.distinct) {
        // The set merges equal places, so its size matches the number of families only when all of
        // them stand apart.
        EXPECT_EQ(places.size(), s.families.size());
      }
      s.areaCounts = catalogue;
    }
  }
}

}  // namespace
