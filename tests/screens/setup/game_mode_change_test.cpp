// The pause menu's game-mode change: whose pad drives it, copies of the running choices, the
// columns of the fighters and waiting members, the page limits, the pick walk and the ways out.
#include <gtest/gtest.h>

#include <vector>

#include "screens/setup/change_fixture.h"
#include "screens/setup/game_mode_change.h"
#include "screens/setup/game_mode_setup.h"
#include "story/special_effects.h"

namespace {

using changetest::ChangeScreenTest;
using GameModeChange = ChangeScreenTest;

TEST_F(GameModeChange, OpensOnTheRunningChoicesAndShowsTheFighters) {
  AddMember(0, 1, true);
  AddMember(2, 2, true);
  AddMember(4, 3);
  AddMember(5);
  g_versusMode = 1;
  Open();
  EXPECT_EQ(screen->newPlayerNum, 2);
  EXPECT_EQ(screen->newComNum, 1);
  EXPECT_EQ(screen->newVersusMode, 1);
  EXPECT_EQ(screen->columnCharas, (std::vector<int>{0, 1, 2}));
  Press('A');  // two players kept: the companion count stays 1
  EXPECT_EQ(screen->wizardSteps[0], 1);
  EXPECT_EQ(screen->newComNum, 1);
}

TEST_F(GameModeChange, ColumnsShowTheFightersBySlotThenTheWaitingMembers) {
  AddMember(3);  // waits
  AddMember(2, 2);
  AddMember(0, 1, true);
  AddMember(4);  // waits
  AddMember(5);  // waits
  screen->newPlayerNum = 3;
  screen->newComNum = 1;
  BuildChangeColumns(*screen);
  EXPECT_EQ(screen->columnCharas, (std::vector<int>{2, 1, 0, 3}));
  screen->newPlayerNum = 1;
  screen->newComNum = 0;
  BuildChangeColumns(*screen);
  EXPECT_EQ(screen->columnCharas, (std::vector<int>{2}));
}

TEST_F(GameModeChange, ASmallPartyLimitsThePagesAndNeverShowsAMemberTwice) {
  AddMember(0, 1, true);
  AddMember(2);
  Open();
  Presses("RRR");
  EXPECT_EQ(screen->newPlayerNum, 2) << "two members, two players at most";
  Press('L');
  Press('A');
  screen->effects.assign(18, 0);
  screen->effects[EffectTwoComs] = screen->effects[EffectThreeComs] = ToggleOn;
  Presses("RRR");
  EXPECT_EQ(screen->newComNum, 1) << "one player leaves room for one companion";
  // A slot claimed twice still gives distinct columns.
  screen->partyCharas[1]->status->side = 1;
  BuildChangeColumns(*screen);
  EXPECT_EQ(screen->columnCharas, (std::vector<int>{1, 0}));
}

TEST_F(GameModeChange, CompanionLimitFollowsTheEffectsAndThePlayers) {
  for (int id : {0, 2, 4, 5}) AddMember(id);
  struct Case {
    bool two, three;
    int players, limit, options;
  } cases[] = {
      {false, false, 1, 1, 2}, {false, true, 1, 1, 2}, {true, false, 1, 2, 3}, {true, true, 1, 3, 4},
      {true, true, 2, 2, 4},   {true, true, 3, 1, 4},  {true, true, 4, 0, 4},
  };
  for (const Case& c : cases) {
    screen->effects.assign(18, 0);
    if (c.two) screen->effects[EffectTwoComs] = ToggleOn;
    if (c.three) screen->effects[EffectThreeComs] = ToggleOn;
    EXPECT_EQ(ChangeComLimit(*screen, c.players), c.limit) << c.two << c.three << c.players;
    EXPECT_EQ(ChangeComOptions(*screen), c.options) << c.two << c.three;
  }
}

// Any player drives it: a vertical press or a held direction does not end the search for the
// first pad with a sideways press or a button; Start ends it and does nothing.
TEST_F(GameModeChange, TheFirstPadWithASidewaysPressOrAButtonDrivesIt) {
  AddMember(0, 1, true);
  AddMember(2, 2);
  Open();
  Frame(&CScreenStage::RunGameModeChange, [&] {
    Pad(0).yPush = Pad(0).yHold = Pad(0).xHold = 1;
    Pad(3).xPush = 1;
  });
  EXPECT_EQ(screen->newPlayerNum, 2);
  Frame(&CScreenStage::RunGameModeChange, [&] {
    Pad(0).startPush = 1;
    Pad(3).punchPush = 1;
  });
  EXPECT_EQ(screen->wizardSteps[0], 0);
  Frame(&CScreenStage::RunGameModeChange, [&] { Pad(3).punchPush = 1; });
  EXPECT_EQ(screen->wizardSteps[0], 1);
}

TEST_F(GameModeChange, ConfirmingPlayersLowersTheCompanionsToFourFighters) {
  for (int id : {0, 2, 4, 5}) AddMember(id);
  struct Case {
    int players, coms, comsAfter;
    bool skipsCompanions;
  } cases[] = {{3, 2, 1, false}, {3, 3, 1, false}, {2, 3, 2, false}, {4, 1, 0, true}, {1, 3, 3, false}};
  for (const Case& c : cases) {
    std::fill(std::begin(screen->wizardSteps), std::end(screen->wizardSteps), 0);
    screen->newPlayerNum = c.players;
    screen->newComNum = c.coms;
    Press('A');
    EXPECT_EQ(screen->newComNum, c.comsAfter) << c.players << c.coms;
    EXPECT_EQ(screen->wizardSteps[1], c.skipsCompanions ? 1 : 0) << c.players;
  }
  // One player and three companions fill four columns.
  EXPECT_EQ(screen->columnCharas.size(), 4u);
}

TEST_F(GameModeChange, PickWalkGoesToTheNearestFreeColumn) {
  struct Case {
    int cursor, press;
    std::vector<int> picked;
    int after;
  } cases[] = {
      {0, 1, {1, 2}, 3}, {3, -1, {1, 2}, 0}, {3, 1, {1, 2}, 3}, {0, -1, {1, 2}, 0},
      {0, 0, {0, 1}, 2}, {1, -1, {0}, 1},    {2, 1, {3}, 2},    {0, 0, {0, 1, 2}, 3},
      {1, 1, {}, 2},     {2, 1, {}, 3},      {2, -1, {}, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SetupWalkCursor(c.cursor, c.press, c.picked, 4), c.after) << c.cursor << " " << c.press;
  EXPECT_EQ(SetupWalkCursor(1, 1, {}, 2), 1) << "three columns and more only where the party has them";
}

TEST_F(GameModeChange, CancelOnPageOneChangesNothing) {
  AddMember(0, 1, true);
  AddMember(2, 2);
  AddMember(4);
  Open();
  Presses("RRA");  // three players, on to the companions
  Press('R');
  Press('B');  // back to page 1
  Press('L');
  Press('B');
  EXPECT_EQ(screen->screenMode, ScreenModePause);
  EXPECT_EQ(screen->playerNum, 1);
  EXPECT_EQ(screen->comNum, 1);
  EXPECT_EQ(screen->partyCharas[0]->status->side, 1);
  EXPECT_EQ(screen->partyCharas[1]->status->side, 2);
  EXPECT_EQ(screen->pathBuffer, "Bgms/Stage0.wav");
  ASSERT_NE(screen->music, nullptr);
}

TEST_F(GameModeChange, PicksUndoAndThePagesInBetween) {
  AddMember(0, 1, true);
  AddMember(2, 2);
  AddMember(4);
  Open();
  Presses("AA");  // one player, one companion
  ASSERT_EQ(screen->wizardSteps[1], 1);
  Press('R');
  Press('A');  // player 1 takes column 1
  EXPECT_EQ(screen->pickedColumns, (std::vector<int>{1}));
  EXPECT_EQ(screen->subCursor, 0);
  Press('B');  // undone: the cursor is back on column 1
  EXPECT_TRUE(screen->pickedColumns.empty());
  EXPECT_EQ(screen->subCursor, 1);
  Press('B');  // no pick left: back to the companions
  EXPECT_EQ(screen->wizardSteps[1], 0);
  Press('A');
  Presses("AA");  // columns 0 and 1: page 3 is done in the frame of the last pick
  EXPECT_EQ(screen->pickedColumns, (std::vector<int>{0, 1}));
  EXPECT_EQ(screen->wizardSteps[2], 1);
  Presses("RA");  // versus, to the last page
  EXPECT_EQ(screen->newVersusMode, 1);
  EXPECT_EQ(screen->wizardSteps[3], 1);
  Presses("RA");  // "やりなおし" keeps the picks
  EXPECT_EQ(screen->wizardSteps[3], 0);
  EXPECT_EQ(screen->pickedColumns.size(), 2u);
  Press('B');  // page 4's cancel drops every pick
  EXPECT_EQ(screen->wizardSteps[2], 0);
  EXPECT_TRUE(screen->pickedColumns.empty());
  EXPECT_EQ(g_versusMode, 0) << "only \"ＯＫ\" touches the running game";
}

TEST_F(GameModeChange, ACancelInTheFrameOfTheLastPickIsNotTaken) {
  AddMember(0, 1, true);
  AddMember(2);
  Open();
  Press('A');  // one player
  screen->newComNum = 0;
  Press('A');  // no companion
  Frame(&CScreenStage::RunGameModeChange, [&] { Pad(0).punchPush = Pad(0).kickPush = 1; });
  EXPECT_EQ(screen->wizardSteps[2], 1);
  EXPECT_EQ(screen->pickedColumns, (std::vector<int>{0}));
}

TEST_F(GameModeChange, FourPlayersCancelBackToPageOne) {
  for (int id : {0, 2, 4, 5}) AddMember(id, id == 0 ? 1 : 0, id == 0);
  Open();
  Presses("RRRA");
  EXPECT_EQ(screen->wizardSteps[1], 1);
  Press('B');
  EXPECT_EQ(screen->wizardSteps[0], 0);
  EXPECT_EQ(screen->wizardSteps[1], 0);
}

TEST_F(GameModeChange, SelectVisitsTheNameEntryAndComesBackToThePicks) {
  AddMember(0, 1, true);
  AddMember(2);
  AddMember(4);
  Open();
  Press('R');
  Press('A');  // two players
  Press('A');  // no companion
  Press('A');  // player 1: column 0
  Press('S');
  EXPECT_EQ(screen->screenMode, ScreenModeNameEntry);
  EXPECT_EQ(screen->justOpened, 1);
  EXPECT_EQ(screen->pathBuffer, "Bgms/Menu.wav");
  // The name entry hands back without a first frame.
  screen->screenMode = ScreenModeGameModeChange;
  screen->subCursor = 0;
  Press('.');
  EXPECT_EQ(screen->pickedColumns, (std::vector<int>{0}));
  EXPECT_EQ(screen->subCursor, 1) << "off the picked column";
  EXPECT_EQ(screen->newPlayerNum, 2);
}

TEST_F(GameModeChange, OkRebuildsTheGameAndGoesBackToThePause) {
  AddMember(0, 1, true);
  AddMember(2);
  Open();
  Presses("ARA");  // one player, one companion
  Presses("RAA");  // the waiting member plays, the fighter follows as the companion
  EXPECT_EQ(screen->pickedColumns, (std::vector<int>{1, 0}));
  Presses("AA");
  EXPECT_EQ(screen->screenMode, ScreenModePause);
  EXPECT_EQ(screen->partyCharas[1]->status->playerNumber, 1);
  EXPECT_EQ(screen->partyCharas[0]->status->playerNumber, 0);
  EXPECT_EQ(screen->partyCharas[0]->status->side, 2);
  EXPECT_EQ(screen->comNum, 1);
  EXPECT_TRUE(screen->columnCharas.empty());
  EXPECT_EQ(screen->wizardSteps[0], 0);
}

}  // namespace

namespace {

// The probe font draws every glyph, spaces too, so the probes stay clear of later texts.
TEST_F(GameModeChange, CursorsAndIconsStandWhereTheChoicesAre) {
  AddMember(0, 1, true);
  AddMember(2, 2);
  AddMember(4);
  UseProbeFont();
  const int cursor = CellOf("＞");
  Open();  // one player: the cursor before "１Ｐ"
  EXPECT_EQ(CellAt(112 + 64 * 1, 160), cursor);
  Press('R');
  Press('A');  // two players
  Press('L');
  Press('.');  // no companion
  EXPECT_EQ(CellAt(176 + 64 * 0, 224), cursor);
  Press('A');
  Press('R');
  Press('.');  // the next pick is player 1's, over column 1
  EXPECT_EQ(CellAt(160 + 80 * 1, 280), CellOf("1P"));
  Press('A');
  EXPECT_EQ(CellAt(160 + 80 * 1, 280), CellOf("1P")) << "the pick stays marked";
  EXPECT_EQ(CellAt(160 + 80 * 0, 280), CellOf("2P"));
}

}  // namespace
