// The entrant sources page and the hub: where each entry leads, the import lists "つぎへ"
// rebuilds, the hub's entrant test and what passing it puts in place.
#include <gtest/gtest.h>

#include <vector>

#include "engine/sound.h"
#include "screens/versus/duel_frame_fixture.h"
#include "support/old_mark.h"

namespace {

// Tests here run whole frames, so a press travels from the pad through RunDuelSetup to the page,
// and Run gives back the cursor sounds it started.
class DuelSourceTest : public duelframe::DuelFrameTest {};

TEST_F(DuelSourceTest, EveryConfirmLeadsOnWithTwoFightersAndOnePlayer) {
  struct Case {
    int cursor, page;
    bool prompt;
    const char* help;
  } cases[] = {
      {0, DuelPageMainCharas, true, ""},
      {1, DuelPageFamilies, true, ""},
      {2, DuelPageImportSlot, false, "いんぽーとする　せーぶでーたを　えらんでください心"},
      {3, DuelPageFighterNum, false, "たいせんにんずうを　えらんでください心"},
  };
  for (const Case& c : cases) {
    OnPage(DuelPageSource, c.cursor);
    screen->ClearTalkLines();
    // A leftover bubble, so the rows with empty help show that the confirm took it away: Help()
    // gives "" when no bubble is left.
    screen->ShowDuelHelp("old", "");
    screen->importCharaOn.assign(8, {});
    // All three start off their expected values. Fighters go from 6 to 2 and players from 3 to 1
    // on every way on, while the slot goes from 4 to 0 only on the way to the import page.
    screen->duelFighterNum = 6;
    screen->playerNum = 3;
    screen->saveSlot = 4;
    EXPECT_EQ(Run(A()), 1) << c.cursor;
    EXPECT_EQ(screen->step, c.page);
    EXPECT_EQ(screen->duelFighterNum, 2);
    EXPECT_EQ(screen->playerNum, 1);
    EXPECT_EQ(screen->cursor, 0);
    EXPECT_EQ(Help(), c.help) << c.cursor;
    EXPECT_EQ(screen->talkLines.size(), c.prompt ? 1u : 0u);
    if (c.prompt) {
      EXPECT_EQ(screen->talkLines[0]->line2, "せれくとで　すべてせんたく");
    }
    EXPECT_EQ(screen->saveSlot, c.page == DuelPageImportSlot ? 0 : 4);
  }
}

TEST_F(DuelSourceTest, NextRebuildsTheSixImportListsOneEmptyEntryPerSlot) {
  // The second round catches lists that grow instead of being rebuilt. The techniques, player
  // numbers and equipped lists still hold the 8 entries of round one, so appending would give 16.
  for (int round = 0; round < 2; ++round) {
    OnPage(DuelPageSource, 3);
    screen->importCharaOn.assign(8, {});
    // Wrong sizes on purpose: 1, 2 and 9 entries, some with contents. The rebuild has to shrink as
    // well as grow and must leave each slot's entry empty.
    screen->importCharaNumbers = {{std::vector<int>(30)}};
    screen->importCharaNames = {{"x"}, {"y"}};
    screen->importPlayerItems.assign(9, {{1}});
    Run(A());
    EXPECT_EQ(screen->importCharaNumbers, std::vector<std::vector<std::vector<int>>>(8));
    EXPECT_EQ(screen->importCharaNames, std::vector<std::vector<std::string>>(8));
    EXPECT_EQ(screen->importCharaTechniques.size(), 8u);
    EXPECT_EQ(screen->importPlayerNumbers.size(), 8u);
    EXPECT_EQ(screen->importPlayerItems, std::vector<std::vector<std::vector<int>>>(8));
    EXPECT_EQ(screen->importPlayerEquipped.size(), 8u);
  }
}

TEST_F(DuelSourceTest, BackReturnsToTheKindPageWithItsHelp) {
  OnPage(DuelPageSource, 2);
  // A and B in the same frame: B wins, and it is silent, where a confirm would have given one
  // sound.
  EXPECT_EQ(Run([&] { Pad(0).punchPush = Pad(0).kickPush = 1; }), 0);
  EXPECT_EQ(screen->step, DuelPageKind);
  EXPECT_EQ(screen->cursor, 0);
  // The flag is still up after the frame that left the page. The kind page puts up its help in its
  // own first frame, hence the second Run before Help() is read.
  EXPECT_EQ(screen->justOpened, 1);
  Run();
  EXPECT_EQ(Help(), "ひたすらたたかいあう　もーどです心");
}

class DuelHubTest : public duelframe::DuelFrameTest {
 protected:
  void SetUp() override {
    duelframe::DuelFrameTest::SetUp();
    OnPage(DuelPageHub);
    screen->importCharaNumbers.assign(8, {});
    // Each list goes with its flag list by index. Characters 0 and 2 are on, both families are off
    // and no slot has imports, so a test starts with two entrants on offer.
    screen->duelMainCharas = {0, 1, 2};
    screen->duelMainCharaOn = {true, false, true};
    screen->duelFamilies = {0, 1};
    screen->duelFamilyOn = {false, false};
    screen->duelSameChara = 0;
    screen->duelTeamSizes = {2, 2};
    g_duelKind = DuelKindBattle;
  }
};

// A choice is a position among the entrants switched on, not a character number: with characters 0
// and 2 on, two fighters get 0 and 1. When the same character may be taken twice, slots past the
// end get the last position, so four fighters over two entrants give 0, 1, 1, 1. With nobody on,
// even that setting fails.
TEST_F(DuelHubTest, TheEntrantTestGivesEachSlotItsFirstChoice) {
  struct Case {
    int fighters;
    unsigned char same;
    std::vector<bool> charasOn, familiesOn;
    std::vector<int> choices;  // empty: the test fails
  } cases[] = {
      {4, 0, {true, false, true}, {false, false}, {}},
      {4, 1, {true, false, true}, {false, false}, {0, 1, 1, 1}},
      {2, 0, {true, false, true}, {false, false}, {0, 1}},
      {8, 0, {false, false, false}, {false, true}, {0, 1, 2, 3, 4, 5, 6, 7}},
      {1, 1, {false, false, false}, {false, false}, {}},
  };
  for (const Case& c : cases) {
    OnPage(DuelPageHub, 0);
    screen->duelFighterNum = c.fighters;
    screen->duelSameChara = c.same;
    screen->duelMainCharaOn = c.charasOn;
    screen->duelFamilyOn = c.familiesOn;
    screen->duelCharaChoice.clear();
    screen->duelWeaponChoice.clear();
    screen->ClearTalkLines();
    // The cursor sound either way; passing also starts the menu music.
    EXPECT_EQ(Run(A()), c.choices.empty() ? 1 : 2);
    if (c.choices.empty()) {
      EXPECT_EQ(screen->step, DuelPageHub);
      EXPECT_EQ(Help(), "さんかにんずうが　たりません心");
      EXPECT_TRUE(screen->duelCharaChoice.empty());
      continue;
    }
    EXPECT_EQ(screen->step, DuelPageCharaSelect);
    EXPECT_EQ(screen->duelCharaChoice, c.choices);
    EXPECT_EQ(screen->duelWeaponChoice, std::vector<int>(c.choices.size(), 0));
    ASSERT_EQ(screen->talkLines.size(), 1u);
    EXPECT_EQ(screen->talkLines[0]->line1, "←→できゃら　↑↓でぶき　Ａ＋Ｂできりかえ");
  }
}

TEST_F(DuelHubTest, PassingPutsTheVersusSettingsInForceAndRestartsTheMenuMusic) {
  screen->duelFighterNum = 2;
  screen->duelAccelType = 4;
  screen->duelInfluence = 2;
  screen->duelSpeakSpeed = 3;
  // The balances and weapon limits set here are globals; the fixture's TearDown puts them back, so
  // later tests don't see them.
  g_duelWeaponMax = 3;
  g_duelAttackBalance = 4;
  g_duelDefenseBalance = 0;
  g_duelHardnessBalance = 1;
  screen->music = new Sound("Bgms/Menu.wav", "Bgms/Menu.txt");
  // The mark tells the Sound made here from a new one, so its absence after the confirm shows that
  // the music object was replaced and not merely restarted.
  harness::MarkOld(*screen->music);
  screen->pageCursor = screen->operatingPlayer = 3;
  screen->duelCharaRoulette = 1;
  // Start confirms like A: the cursor sound and the music.
  EXPECT_EQ(Run([&] { Pad(0).startPush = 1; }), 2);
  ASSERT_EQ(screen->step, DuelPageCharaSelect);
  EXPECT_EQ(g_weaponLimit, 3);
  EXPECT_EQ(screen->waterCurrent, 4);
  EXPECT_EQ(screen->waterInfluence, 2);
  EXPECT_EQ(screen->messageSpeed, 3);
  EXPECT_EQ(screen->pageCursor + screen->operatingPlayer + screen->duelCharaRoulette, 0);
  ASSERT_NE(screen->music, nullptr);
  EXPECT_FALSE(harness::IsOld(*screen->music));
  EXPECT_EQ(screen->music->path, "Bgms/Menu.txt");
  EXPECT_TRUE(screen->music->looping);
  EXPECT_EQ(g_attackBalance, 4);
  EXPECT_EQ(g_defenceBalance, 0);
  EXPECT_EQ(g_hardnessBalance, 1);

  // A failed test copies the balances too.
  OnPage(DuelPageHub, 0);
  // Eight fighters against two entrants with no doubles fails, yet the attack balance still goes
  // from 4 to 1.
  screen->duelFighterNum = 8;
  g_duelAttackBalance = 1;
  Run(A());
  EXPECT_EQ(screen->step, DuelPageHub);
  EXPECT_EQ(g_attackBalance, 1);
}

TEST_F(DuelHubTest, ASeriesKeepsOneScorePerTeamAndNeedsAFamilyOnOffer) {
  g_duelKind = DuelKindContinuous;
  screen->duelFighterNum = 8;  // too many: the test fails, the series is set up anyway
  // Three teams for eight fighters: the scores follow the number of teams. Confirming twice shows
  // that they are set afresh, as appending would leave six.
  screen->duelTeamSizes = {3, 3, 2};
  screen->totalClockMinutes = 7;
  Run(A());
  Run(A());
  EXPECT_EQ(screen->step, DuelPageHub);
  EXPECT_EQ(screen->duelScores, (std::vector<std::int16_t>{0, 0, 0}));
  EXPECT_EQ(screen->totalClockMinutes, 0);
  // One fighter is covered by the characters that are on, so the empty family list alone makes
  // this confirm fail.
  screen->duelFighterNum = 1;
  screen->duelFamilies.clear();
  screen->duelFamilyOn.clear();
  Run(A());
  EXPECT_EQ(screen->step, DuelPageHub);
  EXPECT_EQ(Help(), "さんかにんずうが　たりません心");
  screen->duelFamilies = {4};
  // Being listed is enough for a series: the family is switched off and the test still passes.
  screen->duelFamilyOn = {false};
  Run(A());
  EXPECT_EQ(screen->step, DuelPageCharaSelect);
}

TEST_F(DuelHubTest, SettingsHandicapsAndBack) {
  struct Case {
    int cursor, page;
    const char* help;
  } cases[] = {
      {1, DuelPageSettings, "かくしゅせっていを　おこなってください心"},
      {2, DuelPageHandicap, "はんでのせっていを　おこなってください心"},
  };
  for (const Case& c : cases) {
    OnPage(DuelPageHub, c.cursor);
    // OnPage leaves these three alone, so they are set off zero here to show that the confirm
    // clears them for the page it opens.
    screen->pageNo = 2;
    screen->slideX = -640;
    screen->subCursor = 5;
    EXPECT_EQ(Run(A()), 1);
    EXPECT_EQ(screen->step, c.page);
    EXPECT_EQ(screen->pageNo + screen->slideX + screen->cursor + screen->subCursor, 0);
    EXPECT_EQ(Help(), c.help);
  }
  // B: back to the last count page of the kind, silently; Select does nothing.
  for (int kind : {DuelKindBattle, DuelKindContinuous}) {
    // The way back depends on the kind: a battle returns to the player assignment, a series to the
    // number of matches.
    g_duelKind = kind;
    OnPage(DuelPageHub, 2);
    EXPECT_EQ(Run([&] { Pad(0).selectPush = 1; }), 0);
    EXPECT_EQ(screen->step, DuelPageHub);
    EXPECT_EQ(Run(B()), 0);
    EXPECT_EQ(screen->step, kind == DuelKindBattle ? DuelPagePlayerAssign : DuelPageMatchNum);
    EXPECT_EQ(screen->cursor, 2);
  }
}

}  // namespace
