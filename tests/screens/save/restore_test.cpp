// Restoring a loaded game from load buffers filled by hand: the story state it builds, the
// player slots of the party rows, the older settings row, the families' main-character
// chain, a second load after a set-up cancel, and the files it turns away untouched.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "play/story_human.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "screens/save/restore.h"
#include "screens/title_screen_fixture.h"
#include "stage/stage.h"
#include "story/family.h"
#include "story/item_list.h"
#include "story/party.h"
#include "story/special_effects.h"
#include "text/speak_chara.h"

namespace {

// A row of CHARADATA or OUTDATA: story id, side, ten stat levels, spirit, life, ten growth
// points, experience, carried type, four tactics.
std::vector<int> charaRow(int id, int side) {
  // The row comes to thirty numbers: id and side at 0 and 1, stat levels at 2 to 11, spirit 33 at
  // 12 and life 44 at 13, growth at 14 to 23, experience at 24, carried type at 25 and tactics at
  // 26 to 29. A row one number short is refused.
  std::vector<int> n = {id, side, 11, 12, 13, 14, 15, 16, 17, 18, 40, 50, 33, 44};
  for (int k = 0; k < 10; ++k) n.push_back(k + 1);
  for (int v : {1234, 0, 1, 2, 3, 4}) n.push_back(v);
  return n;
}

// Gives each test a screen whose load buffers already hold a game that restores. A test changes
// what it is about, calls RestoreLoadedGame and looks at the screen. A restore empties the
// buffers, so a second one in the same test needs FillValid again, and after a successful restore
// CancelSetUp first.
class RestoreTest : public menutest::MenuScreenTest {
 protected:
  void SetUp() override {
    menutest::MenuScreenTest::SetUp();
    CScreenStage& s = *screen;
    // The tests read countdowns[0] and speechSlots[0] after a refusal, so both lists must have
    // entries even if the base set-up left them empty.
    if (s.countdowns.empty()) s.countdowns.resize(2, 0);
    if (s.speechSlots.empty()) s.speechSlots.resize(2, nullptr);
    ASSERT_NE(s.itemList, nullptr);
    // Takes the two lowest ids that the item list reports as filled, so the possessions below name
    // real items without fixing their numbers here.
    for (int id = 0; id < ItemSlotCount && filled.size() < 2; ++id)
      if (s.itemList->IsFilled(id)) filled.push_back(id);
    ASSERT_EQ(filled.size(), 2u);
    ASSERT_FALSE(s.processKinds.empty());
    // FillValid restores a family from process 0, which is accepted only if that process is of the
    // families kind. If the table changed, this stops the test here instead of letting every
    // restore be refused.
    ASSERT_EQ(s.processKinds[0], ProcessKindFamilies);
    FillValid();
  }
  void TearDown() override {
    // These globals outlive the screen object and a restore writes several of them, so they go
    // back to fixed values before the next test runs.
    g_difficulty = 0;
    g_weaponLimit = 8;
    g_techniqueAcquisition = false;
    g_attackBalance = g_defenceBalance = g_hardnessBalance = 0;
    g_enemyHits = false;
    g_lowestDifficulty = 0;
    g_soloPlay = 0;
    menutest::MenuScreenTest::TearDown();
  }

  // A well-formed game: two party rows, one companion, four slots, twelve settings.
  void FillValid() {
    // Lists of one group run in parallel: entry i of the names, technique texts and technique
    // lists belongs to row i of the numbers. Adding or removing a row means changing all of them.
    CScreenStage& s = *screen;
    s.loadCharaNumbers = {charaRow(0, 1), charaRow(2, 0)};
    s.loadCharaNames = {"あ", "い"};
    s.loadCharaOnTexts = {"-3-5-", "-"};
    s.loadCharaTechniquesOn = {{3, 5}, {}};
    s.loadCharaOffTexts = {"-7-", "-"};
    s.loadCharaTechniquesOff = {{7}, {}};
    // The companion's lists turn the first party row's round: 7 is on and 3 is off here, while
    // there 3 is on and 7 is off. A restore that mixed up the two groups would therefore show.
    s.loadOutNumbers = {charaRow(1, 0)};
    s.loadOutNames = {"う"};
    s.loadOutOnTexts = {"-7-"};
    s.loadOutTechniquesOn = {{7}};
    s.loadOutOffTexts = {"-3-"};
    s.loadOutTechniquesOff = {{3}};
    s.loadPlayerNumbers = {{500, 7, 90}, {200, 0, 0}, {200, 0, 0}, {200, 0, 0}};
    // The first item appears twice on purpose. The worn list below holds positions in this list
    // and not item ids, so {0, 2} marks both copies and leaves the middle item unworn.
    s.loadPlayerItems = {{filled[0], filled[1], filled[0]}, {}, {}, {}};
    s.loadPlayerEquipped = {{0, 2}, {}, {}, {}};
    s.loadPlayerStoredItems = {{filled[1]}, {}, {}, {}};
    // Effect 4 stands in both lists, to show which of them decides.
    s.loadEffectsOn = {1, 4};
    s.loadEffectsOff = {4, 9};
    s.loadSettings = {3, 2, 1, 2, 6, 3, 2, 1, 4, 0, 3, 1};
    s.loadMainCharas = {0, 2, 4, 5};
    s.loadArea = {0, 0};
    s.loadEventValues = {1, 0, 1, 3, 0};
    s.loadEventTexts = std::vector<std::string>(7, "-");
    s.loadExtraMapX = {100, 120};
    s.loadExtraMapY = {50, 70};
    s.loadExtraMapState = {2, 0};
    // The flags are out of order on purpose. The restored list is as long as the highest flag plus
    // one: 5 and 2 give six entries, with entries 2 and 5 set.
    s.loadEventFlags = {5, 2};
    s.loadProcessDone = {0, 3};
    s.loadFamilyProcesses = {0};
    s.loadTimedProcesses = {4, 1};
    s.loadExpandEvent = {1};
    // Equal lines stand for a file whose check numbers match, so a refusal in these tests comes
    // from the values themselves.
    s.checkLine = s.computedCheckLine = "123";
    s.slotExists = {true};
  }

  // What the game-mode set-up's cancel frees after a restore: all but the timed processes
  // and the extra map points.
  void CancelSetUp() {
    CScreenStage& s = *screen;
    // The controllers point at the stage, so the party is taken apart while the stage still
    // exists.
    s.TakePartyApart();
    for (Family* f : s.families) delete f;
    s.families.clear();
    delete s.stage;
    s.stage = nullptr;
    s.eventFlags.clear();
    s.processDone.clear();
    s.namingList.clear();
    s.ClearLoadBuffers();
  }

  // Checks that a restore which failed left no stage, characters, possessions, families or
  // progress lists. It uses only EXPECT, so one leftover does not hide the others and a loop over
  // cases goes on.
  void ExpectEmptyState() {
    const CScreenStage& s = *screen;
    EXPECT_EQ(s.stage, nullptr);
    EXPECT_TRUE(s.partyCharas.empty() && s.outCharas.empty() && s.partyComActions.empty() && s.outComActions.empty());
    EXPECT_TRUE(s.parties.empty() && s.families.empty() && s.namingList.empty());
    EXPECT_TRUE(s.eventFlags.empty() && s.processDone.empty() && s.timedProcesses.empty());
  }

  // Two different item ids in rising order, found anew for each test by SetUp.
  std::vector<int> filled;
};

// The list holds row indexes in slot order. For sides {2, 4, 0}, slot 0 finds no side 1 and takes
// row 2, slot 1 takes row 0 with side 2, slot 2 finds nothing and leaves no gap, and slot 3 takes
// row 1, giving {2, 0, 1}. Of five rows without a side, the fifth is left out.
TEST(RestoreNamingList, EachSlotTakesItsSideElseTheFirstFreeRowWithoutOne) {
  struct Case {
    std::vector<int> sides;
    std::vector<int> list;
  } cases[] = {
      {{1, 0, 2, 0}, {0, 2, 1, 3}}, {{1, 1}, {0, 1}}, {{0, 0, 0, 0, 0}, {0, 1, 2, 3}}, {{3}, {0}},
      {{2, 4, 0}, {2, 0, 1}},       {{}, {}},
  };
  for (const auto& c : cases) {
    std::vector<std::vector<int>> rows;
    // The rows differ in nothing but their side, so the side alone decides the result.
    for (int side : c.sides) rows.push_back(charaRow(0, side));
    EXPECT_EQ(RestoreNamingList(rows), c.list) << testing::PrintToString(c.sides);
  }
}

TEST_F(RestoreTest, BuildsTheSavedGameAndHandsOverToTheSetUp) {
  CScreenStage& s = *screen;
  s.RestoreLoadedGame();

  EXPECT_EQ(s.screenMode, ScreenModeGameModeSetup);
  EXPECT_EQ(s.gameLoaded, 1);
  EXPECT_EQ(s.firstFrame, 0);
  ASSERT_NE(s.stage, nullptr);
  EXPECT_EQ(s.stage->loadError, 0);
  // Row 0 has side 1 and takes the first slot. Row 1 has side 0 and fills the second, since no row
  // asks for side 2.
  EXPECT_EQ(s.namingList, (std::vector<int>{0, 1}));

  // The settings, the main characters and the special effects (off wins over on).
  EXPECT_EQ(g_difficulty, 3);
  EXPECT_EQ(s.messageSpeed, 2);
  EXPECT_EQ(g_weaponLimit, 6);
  EXPECT_EQ(s.enemyAppearance, 3);
  EXPECT_EQ(s.henchmenTotal, 2);
  EXPECT_EQ(g_attackBalance, 4);
  EXPECT_EQ(g_hardnessBalance, 3);
  EXPECT_TRUE(g_enemyHits);
  std::vector<std::uint8_t> effects(EffectSlotCount, ToggleNone);
  effects[1] = ToggleOn;
  effects[4] = effects[9] = ToggleOff;
  EXPECT_EQ(s.effects, effects);

  // The party: saved gauges and growth, no player, techniques as their lists say.
  ASSERT_EQ(s.partyCharas.size(), 2u);
  ASSERT_EQ(s.partyComActions.size(), 2u);
  const Status& a = *s.partyCharas[0]->status;
  EXPECT_EQ(a.name, "あ");
  EXPECT_EQ(a.storyCharaId, 0);
  // The row's side 1 has done its work in the naming list. The built character starts with no
  // player and side 0.
  EXPECT_EQ(a.playerNumber, 0);
  EXPECT_EQ(a.side, 0);
  EXPECT_EQ(a.panelIndex, 0);
  EXPECT_EQ(a.punch, 11);
  EXPECT_EQ(a.spirit, 33);
  EXPECT_EQ(a.life, 44);
  EXPECT_EQ(a.statGrowth[9], 10);
  EXPECT_EQ(a.experience, 1234);
  // Each list must reach both techniques and learnedTechniques, so the checks look at on and off
  // entries across the two arrays.
  EXPECT_EQ(a.techniques[3], ToggleOn);
  EXPECT_EQ(a.learnedTechniques[5], ToggleOn);
  EXPECT_EQ(a.techniques[7], ToggleOff);
  EXPECT_EQ(a.learnedTechniques[7], ToggleOff);
  EXPECT_EQ(s.partyComActions[0]->tacticTarget, 1);
  EXPECT_EQ(s.partyComActions[0]->tacticWeapon, 4);
  EXPECT_EQ(s.partyComActions[0]->stage, s.stage);

  // The companion outside the party counts only its own lists.
  ASSERT_EQ(s.outCharas.size(), 1u);
  ASSERT_EQ(s.outComActions.size(), 1u);
  const Status& out = *s.outCharas[0]->status;
  EXPECT_EQ(out.learnedTechniques[7], ToggleOn);
  EXPECT_EQ(out.learnedTechniques[3], ToggleOff);
  EXPECT_EQ(out.techniques[3], ToggleOff);

  // The four slots' possessions.
  ASSERT_EQ(s.parties.size(), 4u);
  const Party& p = *s.parties[0];
  EXPECT_EQ(p.money, 500);
  EXPECT_EQ(p.chips, 7);
  EXPECT_EQ(p.deposit, 90);
  EXPECT_EQ(p.savedMoney, 0);
  EXPECT_EQ(p.items.size(), 3u);
  EXPECT_EQ(p.equipped, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(p.storedItems, (std::vector<std::int16_t>{static_cast<std::int16_t>(filled[1])}));

  // Story progress.
  EXPECT_EQ(s.gamblingSwitch, 1);
  EXPECT_EQ(s.homeSwitch, 0);
  EXPECT_EQ(g_lowestDifficulty, 3);
  EXPECT_EQ(s.eventFlags, (std::vector<bool>{false, false, true, false, false, true}));
  // Unlike the event flags, this list takes its length from the process table, whatever the
  // highest saved number is. The saved 0 and 3 only set their entries.
  ASSERT_EQ(s.processDone.size(), s.processConditions.size());
  EXPECT_TRUE(s.processDone[0] && s.processDone[3] && !s.processDone[1]);
  EXPECT_EQ(s.extraMapX, (std::vector<int>{100, 120}));
  EXPECT_EQ(s.extraMapState, (std::vector<std::uint8_t>{2, 0}));
  ASSERT_EQ(s.families.size(), 1u);
  EXPECT_EQ(s.families[0]->process, 0);
  EXPECT_EQ(s.timedProcesses, (std::vector<int>{4, 1}));
  EXPECT_EQ(s.tipsterExtra, 1);

  // Every buffer and summary is done with.
  EXPECT_TRUE(s.loadCharaNumbers.empty() && s.loadPlayerNumbers.empty() && s.loadSettings.empty());
  EXPECT_TRUE(s.loadExpandEvent.empty() && s.slotExists.empty());
  EXPECT_TRUE(s.checkLine.empty() && s.computedCheckLine.empty());
}

TEST_F(RestoreTest, OlderRowsGiveHenchmenPlusOneAndNothingStored) {
  CScreenStage& s = *screen;
  // These two are set beforehand because the short settings row has no place for them. They must
  // come through the restore unchanged.
  g_techniqueAcquisition = true;
  g_attackBalance = 1;
  // Eight numbers instead of twelve. The seventh, 0, gives a henchmen total of 0 + 1 = 1, and the
  // last one, 1, turns enemy hits on.
  s.loadSettings = {3, 2, 1, 2, 6, 3, 0, 1};
  // Rows of two numbers carry money and chips but no deposit, which must then come out as 0.
  s.loadPlayerNumbers = {{500, 7}, {200, 0}, {200, 0}, {200, 0}};
  s.loadPlayerStoredItems.clear();
  s.loadExpandEvent.clear();
  s.tipsterExtra = 0;
  s.RestoreLoadedGame();
  ASSERT_EQ(s.screenMode, ScreenModeGameModeSetup);
  EXPECT_EQ(s.henchmenTotal, 1);
  EXPECT_TRUE(g_enemyHits);
  EXPECT_TRUE(g_techniqueAcquisition);
  EXPECT_EQ(g_attackBalance, 1);
  for (const Party* p : s.parties) {
    EXPECT_EQ(p->deposit, 0);
    EXPECT_TRUE(p->storedItems.empty());
  }
  EXPECT_EQ(s.tipsterExtra, 0);
}

// Main characters 2, 0, 4, 5: a family led by 2 takes 0 at slot 0 and 2 again at slot 1.
TEST_F(RestoreTest, FamilyLeaderFollowsTheMainCharacterChain) {
  CScreenStage& s = *screen;
  // The first process names its family type, and the tables changed below are indexed by that
  // type.
  const auto t = static_cast<std::size_t>(s.processParams[0]);
  s.familyTypeColumn0[t].front() = 2;
  // With -1 here the built family has familyRow -1 and no name, member names or data bytes, as
  // checked below.
  s.familyTypeNumbers[t][0] = -1;
  s.charaData[0][StoryCharaPeriodLevel] = 6;
  s.charaData[2][StoryCharaPeriodLevel] = 3;
  s.charaData[2][StoryCharaBossMusic] = 4;
  // The level tells who leads: 3 is character 2 and 6 is character 0. With mains {2, 1, 4, 5} the
  // leader 2 becomes 0 at slot 0, and slot 1 holds 1, which does not match 0, so 0 stays and the
  // level is 6.
  struct Case {
    std::vector<int> mains;
    int level;
  } cases[] = {{{2, 0, 4, 5}, 3}, {{2, 1, 4, 5}, 6}};
  for (const auto& c : cases) {
    FillValid();
    s.loadMainCharas = c.mains;
    s.RestoreLoadedGame();
    ASSERT_EQ(s.families.size(), 1u);
    const Family& f = *s.families[0];
    EXPECT_EQ(f.periodLevel, c.level);
    EXPECT_EQ(f.memberCharas.front(), 2);  // the type's list is kept as it is
    EXPECT_TRUE(f.name.empty() && f.memberNames.empty() && f.dataBytes.empty());
    EXPECT_EQ(f.familyRow, -1);
    // Without this the first case's family would still be there when the second one is restored.
    CancelSetUp();
  }
}

TEST_F(RestoreTest, ReloadAfterASetUpCancelDoublesNothing) {
  CScreenStage& s = *screen;
  s.RestoreLoadedGame();
  CancelSetUp();
  EXPECT_EQ(s.timedProcesses.size(), 2u);  // the cancel leaves them
  FillValid();
  // The timed processes and extra map points of the first restore are still in place here, so the
  // second must replace them. Appending would give {4, 1, 4, 1}.
  s.RestoreLoadedGame();
  EXPECT_EQ(s.timedProcesses, (std::vector<int>{4, 1}));
  EXPECT_EQ(s.extraMapX, (std::vector<int>{100, 120}));
  EXPECT_EQ(s.extraMapY, (std::vector<int>{50, 70}));
  EXPECT_EQ(s.families.size(), 1u);
  EXPECT_EQ(s.parties.size(), 4u);
  EXPECT_EQ(s.eventFlags.size(), 6u);
}

// The load screen stays open after a refusal and still needs its slot list, so only the load
// buffers go. The step returns to 0, and at message speed 1 the message gets 250 frames.
TEST_F(RestoreTest, RefusalEmptiesTheBuffersAndKeepsTheSummaries) {
  CScreenStage& s = *screen;
  s.messageSpeed = 1;
  s.step = 2;
  s.RefuseLoad();
  EXPECT_EQ(s.step, 0);
  EXPECT_EQ(s.subCursor, 1);
  ASSERT_NE(s.speechSlots[0], nullptr);
  EXPECT_EQ(s.countdowns[0], 250);
  EXPECT_TRUE(s.loadCharaNumbers.empty() && s.loadEventTexts.empty() && s.loadExpandEvent.empty());
  EXPECT_EQ(s.slotExists, (std::vector<bool>{true}));
  EXPECT_EQ(s.checkLine, "123");
}

// Values the tables lack, behind matching check numbers: turned away, nothing built.
TEST_F(RestoreTest, ValuesOutOfRangeAreRefusedWithTheStateLeftEmpty) {
  CScreenStage& s = *screen;
  s.timedProcesses = {4};  // left by an earlier set-up cancel
  const int areas = s.areaCounts[0];
  // Each spoil runs after FillValid and breaks one thing in a game that would otherwise restore.
  // Several use the first value out of range: with three items the worn positions are 0 to 2, so 3
  // is refused.
  struct Case {
    const char* what;
    std::function<void()> spoil;
  } cases[] = {
      {"technique 200", [&] { s.loadCharaTechniquesOff[1] = {200}; }},
      {"companion technique 180", [&] { s.loadOutTechniquesOn[0] = {180}; }},
      {"effect 18", [&] { s.loadEffectsOn.push_back(18); }},
      {"worn position at the item count", [&] { s.loadPlayerEquipped[0] = {3}; }},
      {"flag 2^31-1", [&] { s.loadEventFlags.push_back(2147483647); }},
      {"flag past the scenario's", [&] { s.loadEventFlags.push_back(ScenarioFlagLimit(s) + 1); }},
      {"missing stage file",
       [&] {
         // Raising the count lets the new area number pass as part of the catalogue, so the
         // refusal has to come from the stage file that does not exist.
         s.areaCounts[0] = areas + 1, s.loadArea = {0, areas};
       }},
      {"area outside the catalogue",
       [&] {
         // The first number selects an entry of areaCounts, and its size is the first index past
         // the end.
         s.loadArea = {static_cast<int>(s.areaCounts.size()), 0};
       }},
      {"story id past the table", [&] { s.loadCharaNumbers[0][0] = static_cast<int>(s.charaData.size()); }},
      {"short character row", [&] { s.loadOutNumbers[0].pop_back(); }},
      {"no party row", [&] { s.loadCharaNumbers.clear(), s.loadCharaNames.clear(); }},
      {"three player rows", [&] { s.loadPlayerNumbers.pop_back(); }},
      {"seventeen items", [&] { s.loadPlayerItems[1].assign(17, filled[0]); }},
      {"an empty item id", [&] { s.loadPlayerItems[2] = {-1}; }},
      {"ten settings", [&] { s.loadSettings.resize(10); }},
      {"message speed 5", [&] { s.loadSettings[1] = 5; }},
      {"old henchmen 2", [&] { s.loadSettings = {3, 2, 1, 2, 6, 3, 2, 1}; }},
      {"three main characters", [&] { s.loadMainCharas.pop_back(); }},
      {"four event values", [&] { s.loadEventValues.pop_back(); }},
      {"map lists of unequal length", [&] { s.loadExtraMapState.pop_back(); }},
      {"done process past the table",
       [&] { s.loadProcessDone.push_back(static_cast<int>(s.processConditions.size())); }},
      {"timed process past the table", [&] { s.loadTimedProcesses.push_back(100000); }},
      {"family from a process of another kind", [&] { s.loadFamilyProcesses = {1}; }},
  };
  for (const auto& c : cases) {
    // The refusal of the case before emptied the buffers, so each case starts again from the full
    // game.
    FillValid();
    c.spoil();
    s.screenMode = ScreenModeLoad;
    s.RestoreLoadedGame();
    EXPECT_EQ(s.screenMode, ScreenModeLoad) << c.what;
    EXPECT_EQ(s.subCursor, 1) << c.what;
    EXPECT_EQ(s.gameLoaded, 0) << c.what;
    EXPECT_NE(s.speechSlots[0], nullptr) << c.what;
    EXPECT_TRUE(s.loadCharaNumbers.empty() && s.loadEventFlags.empty()) << c.what;
    ExpectEmptyState();
    // One case raises this count. Put back here, it cannot affect the cases after it.
    s.areaCounts[0] = areas;
  }
}

// A fighter that cannot be made (no face sheets) takes back the stage and what was made.
TEST_F(RestoreTest, AFighterThatCannotBeMadeLeavesNothingBehind) {
  CScreenStage& s = *screen;
  auto sheets = std::move(s.faceGraphics);
  // A container that was moved from may hold anything, so it is cleared to make sure no sheet is
  // left.
  s.faceGraphics.clear();
  s.screenMode = ScreenModeLoad;
  s.RestoreLoadedGame();
  // The sheets return before the checks, so the screen is whole again when the base fixture takes
  // it down.
  s.faceGraphics = std::move(sheets);
  EXPECT_EQ(s.screenMode, ScreenModeLoad);
  EXPECT_TRUE(s.loadCharaNumbers.empty());
  ExpectEmptyState();
}

}  // namespace
