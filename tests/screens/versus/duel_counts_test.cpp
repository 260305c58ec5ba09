// The count pages (fighters, players, teams, matches), the team and player assignment
// and the panel that shows them.
#include <gtest/gtest.h>

#include <vector>

#include "screens/versus/duel_counts_fixture.h"

namespace {

using Sizes = std::vector<int>;
using Owners = std::vector<std::int16_t>;

// The tests set the page and counts by hand, run page updates a frame at a time through Run, and
// check both the state left behind and the number of sounds it returns. The pages share step,
// subCursor, the team sizes and the fighters' owners, so several tests walk forward and back to
// see which of these are kept, refitted or emptied. ToTeams lets the player page fill both lists
// itself.
class DuelCounts : public duelcounts::DuelPageTest {
 protected:
  // The state the sources page leaves on "つぎへ".
  void Arrive(int kind, int fighters, int players) {
    g_duelKind = kind;
    screen->step = DuelPageFighterNum;
    screen->duelFighterNum = fighters;
    screen->playerNum = players;
    // Both lists are emptied so that nothing from an earlier walk in the same test reaches the
    // next one. The cursors and duelMatchNum are not touched and carry over.
    screen->duelTeamSizes.clear();
    screen->duelFighterPlayers.clear();
  }
  // From the player page forward onto the team page.
  void ToTeams(int kind, int fighters, int players) {
    Arrive(kind, fighters, players);
    screen->step = DuelPagePlayerNum;
    Run(&CScreenStage::UpdateDuelPlayerNum, Button(1));
    ASSERT_EQ(screen->step, DuelPageTeamNum);
  }
};

TEST_F(DuelCounts, FighterCountStopsSilentlyAtItsLimits) {
  // Down adds one and Up takes one away, Right jumps to 8 and Left to the lowest count, which is 2
  // in a battle and 1 in a series. Single steps at a limit are silent, but the jump to 8 sounds
  // even from 8.
  struct Case {
    int kind, start;
    MenuInput in;
    int after, sounds;
  } cases[] = {
      {DuelKindBattle, 8, Down(), 8, 0},     {DuelKindBattle, 8, Right(), 8, 1},  {DuelKindBattle, 2, Up(), 2, 0},
      {DuelKindContinuous, 2, Up(), 1, 1},   {DuelKindContinuous, 1, Up(), 1, 0}, {DuelKindBattle, 5, Left(), 2, 1},
      {DuelKindContinuous, 5, Left(), 1, 1}, {DuelKindBattle, 3, Down(), 4, 1},
  };
  for (const Case& c : cases) {
    Arrive(c.kind, c.start, 1);
    EXPECT_EQ(Run(&CScreenStage::UpdateDuelFighterNum, c.in), c.sounds) << c.kind << " from " << c.start;
    EXPECT_EQ(screen->duelFighterNum, c.after) << c.kind << " from " << c.start;
    EXPECT_EQ(screen->step, DuelPageFighterNum);
  }
}

TEST_F(DuelCounts, BackFromTheFighterCountLeavesByKind) {
  // Battle: back to "つぎへ" with the imports emptied, B winning over A.
  Arrive(DuelKindBattle, 4, 2);
  screen->importCharaNumbers.assign(8, {{1, 2}});
  screen->importCharaNames.assign(8, {"あ"});
  screen->importPlayerItems.assign(8, {{3}});
  EXPECT_EQ(Run(&CScreenStage::UpdateDuelFighterNum, Button(1, 1)), 0);
  EXPECT_EQ(screen->step, DuelPageSource);
  EXPECT_EQ(screen->cursor, 3);
  EXPECT_TRUE(screen->importCharaNumbers.empty());
  EXPECT_TRUE(screen->importCharaNames.empty());
  EXPECT_TRUE(screen->importPlayerItems.empty());

  // Continuous: back to the kind page with the series reset.
  Arrive(DuelKindContinuous, 3, 1);
  screen->duelMatchNum = 5;
  screen->duelRoundNo = 2;
  screen->duelScores = {4, 7};
  screen->totalClockMinutes = 12;
  screen->matchClockSeconds = 30;
  EXPECT_EQ(Run(&CScreenStage::UpdateDuelFighterNum, Button(0, 1)), 0);
  EXPECT_EQ(screen->step, DuelPageKind);
  EXPECT_EQ(screen->justOpened, 1);
  EXPECT_EQ(screen->cursor, 1);
  EXPECT_EQ(screen->duelMatchNum, 0);
  EXPECT_EQ(screen->duelRoundNo, 0);
  EXPECT_TRUE(screen->duelScores.empty());
  EXPECT_EQ(screen->totalClockMinutes, 0);
  EXPECT_EQ(screen->matchClockSeconds, 0);

  Arrive(DuelKindBattle, 2, 1);
  EXPECT_EQ(Run(&CScreenStage::UpdateDuelFighterNum, Button(0, 0, 1)), 1);
  EXPECT_EQ(screen->step, DuelPagePlayerNum);
}

TEST_F(DuelCounts, PlayerCountFitsALoweredFighterCountSilently) {
  Arrive(DuelKindBattle, 3, 5);
  screen->step = DuelPagePlayerNum;
  // Three fighters cannot take five players, so a frame without input already lowers the count to
  // 3. From there the range is 0 to 3: single steps at either end are silent, and Left and Right
  // jump to the ends with a sound.
  EXPECT_EQ(Run(&CScreenStage::UpdateDuelPlayerNum), 0);
  EXPECT_EQ(screen->playerNum, 3);
  EXPECT_EQ(Run(&CScreenStage::UpdateDuelPlayerNum, Down()), 0);
  EXPECT_EQ(Run(&CScreenStage::UpdateDuelPlayerNum, Left()), 1);
  EXPECT_EQ(screen->playerNum, 0);
  EXPECT_EQ(Run(&CScreenStage::UpdateDuelPlayerNum, Up()), 0);
  EXPECT_EQ(Run(&CScreenStage::UpdateDuelPlayerNum, Right()), 1);
  EXPECT_EQ(screen->playerNum, 3);
  EXPECT_EQ(Run(&CScreenStage::UpdateDuelPlayerNum, Button(0, 1)), 0);
  EXPECT_EQ(screen->step, DuelPageFighterNum);
}

TEST_F(DuelCounts, PlayersTakeTheFirstSlotsOneFighterPerTeam) {
  ToTeams(DuelKindBattle, 5, 3);
  // Owners are handed out in slot order: slots 0 to 2 get players 1, 2 and 3, and the other two
  // get 0, the computer.
  EXPECT_EQ(screen->duelTeamSizes, (Sizes{1, 1, 1, 1, 1}));
  EXPECT_EQ(screen->duelFighterPlayers, (Owners{1, 2, 3, 0, 0}));
  ToTeams(DuelKindBattle, 4, 0);
  EXPECT_EQ(screen->duelFighterPlayers, (Owners{0, 0, 0, 0}));
}

TEST_F(DuelCounts, TeamCountSplitsTheFightersEvenlyEveryFrame) {
  ToTeams(DuelKindBattle, 7, 1);
  // Seven teams of one become three after four steps. Seven fighters in three teams are two each
  // with one over, and the extra one goes to the earliest team: 3, 2, 2.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Run(&CScreenStage::UpdateDuelTeamNum, Up()), 1);
  EXPECT_EQ(screen->duelTeamSizes, (Sizes{3, 2, 2}));
  EXPECT_EQ(Run(&CScreenStage::UpdateDuelTeamNum, Up()), 1);
  EXPECT_EQ(screen->duelTeamSizes, (Sizes{4, 3}));
  EXPECT_EQ(Run(&CScreenStage::UpdateDuelTeamNum, Up()), 1);  // two sides at least: sounds, stays
  EXPECT_EQ(screen->duelTeamSizes, (Sizes{4, 3}));

  // Sizes changed on the assignment page come back to the split on the next frame.
  screen->duelTeamSizes = {6, 1};
  // No input is given. The number of teams stays at 2 and the seven fighters are dealt out again,
  // so sizes set elsewhere do not last on this page.
  Run(&CScreenStage::UpdateDuelTeamNum);
  EXPECT_EQ(screen->duelTeamSizes, (Sizes{4, 3}));
  ToTeams(DuelKindBattle, 5, 1);
  for (int i = 0; i < 3; ++i) Run(&CScreenStage::UpdateDuelTeamNum, Up());
  EXPECT_EQ(screen->duelTeamSizes, (Sizes{3, 2}));
  EXPECT_EQ(Run(&CScreenStage::UpdateDuelTeamNum, Down()), 1);
  EXPECT_EQ(screen->duelTeamSizes, (Sizes{2, 2, 1}));

  ToTeams(DuelKindContinuous, 1, 1);
  Run(&CScreenStage::UpdateDuelTeamNum, Down());
  Run(&CScreenStage::UpdateDuelTeamNum, Up());
  EXPECT_EQ(screen->duelTeamSizes, (Sizes{1}));

  ToTeams(DuelKindBattle, 3, 2);
  // Back wins over confirm and empties both lists, so going forward again starts from fresh teams
  // and owners.
  EXPECT_EQ(Run(&CScreenStage::UpdateDuelTeamNum, Button(1, 1)), 0);
  EXPECT_EQ(screen->step, DuelPagePlayerNum);
  EXPECT_TRUE(screen->duelTeamSizes.empty());
  EXPECT_TRUE(screen->duelFighterPlayers.empty());
}

TEST_F(DuelCounts, LeftoverFightersHoldTheTeamPage) {
  ToTeams(DuelKindBattle, 4, 1);
  Run(&CScreenStage::UpdateDuelTeamNum, Up());
  Run(&CScreenStage::UpdateDuelTeamNum, Up());
  ASSERT_EQ(screen->duelTeamSizes, (Sizes{2, 2}));
  Run(&CScreenStage::UpdateDuelTeamNum, Button(1));
  ASSERT_EQ(screen->step, DuelPageTeamAssign);
  EXPECT_EQ(screen->subCursor, 0);

  // Up takes one fighter off the selected team. The sizes now add up to 3 of 4, and while a
  // fighter is left over both back and confirm only sound and keep the page.
  EXPECT_EQ(Run(&CScreenStage::UpdateDuelTeamAssign, Up()), 1);
  EXPECT_EQ(screen->duelTeamSizes, (Sizes{1, 2}));
  EXPECT_EQ(Run(&CScreenStage::UpdateDuelTeamAssign, Up()), 0);          // never below 1
  EXPECT_EQ(Run(&CScreenStage::UpdateDuelTeamAssign, Button(0, 1)), 1);  // refused, with the sound
  EXPECT_EQ(Run(&CScreenStage::UpdateDuelTeamAssign, Button(1)), 1);
  EXPECT_EQ(screen->step, DuelPageTeamAssign);

  EXPECT_EQ(Run(&CScreenStage::UpdateDuelTeamAssign, Right()), 1);
  EXPECT_EQ(Run(&CScreenStage::UpdateDuelTeamAssign, Right()), 0);  // the last team
  EXPECT_EQ(screen->subCursor, 1);
  EXPECT_EQ(Run(&CScreenStage::UpdateDuelTeamAssign, Down()), 1);
  EXPECT_EQ(screen->duelTeamSizes, (Sizes{1, 3}));
  EXPECT_EQ(Run(&CScreenStage::UpdateDuelTeamAssign, Down()), 1);  // all placed: sounds, no change
  EXPECT_EQ(screen->duelTeamSizes, (Sizes{1, 3}));
  EXPECT_EQ(Run(&CScreenStage::UpdateDuelTeamAssign, Button(1)), 1);
  EXPECT_EQ(screen->step, DuelPagePlayerAssign);
  EXPECT_EQ(screen->subCursor, 0);
}

TEST_F(DuelCounts, PlayerAssignmentStepsWithoutWrapAndSurvivesGoingBack) {
  ToTeams(DuelKindBattle, 6, 2);
  Run(&CScreenStage::UpdateDuelTeamNum, Up());
  Run(&CScreenStage::UpdateDuelTeamNum, Up());
  Run(&CScreenStage::UpdateDuelTeamNum, Up());
  Run(&CScreenStage::UpdateDuelTeamNum, Up());
  Run(&CScreenStage::UpdateDuelTeamNum, Button(1));
  Run(&CScreenStage::UpdateDuelTeamAssign, Button(1));
  ASSERT_EQ(screen->step, DuelPagePlayerAssign);
  screen->cursor = 2;

  EXPECT_EQ(Run(&CScreenStage::UpdateDuelPlayerAssign, Left()), 0);
  for (int i = 0; i < 5; ++i) Run(&CScreenStage::UpdateDuelPlayerAssign, Right());
  EXPECT_EQ(Run(&CScreenStage::UpdateDuelPlayerAssign, Right()), 0);
  EXPECT_EQ(screen->subCursor, 5);
  // Slot 5 starts with the computer, 0, the lowest owner. Down steps to 1 and then to 2, the last
  // player, and stops there. Player 2 now owns slots 1 and 5, as one player may hold several.
  EXPECT_EQ(Run(&CScreenStage::UpdateDuelPlayerAssign, Up()), 0);
  EXPECT_EQ(Run(&CScreenStage::UpdateDuelPlayerAssign, Down()), 1);
  EXPECT_EQ(Run(&CScreenStage::UpdateDuelPlayerAssign, Down()), 1);
  EXPECT_EQ(Run(&CScreenStage::UpdateDuelPlayerAssign, Down()), 0);
  EXPECT_EQ(screen->duelFighterPlayers, (Owners{1, 2, 0, 0, 0, 2}));

  // Back with slot 5 selected: the team page lands on its last team at once, silently.
  EXPECT_EQ(Run(&CScreenStage::UpdateDuelPlayerAssign, Button(1, 1)), 0);
  EXPECT_EQ(screen->step, DuelPageTeamAssign);
  // subCursor is shared by the two assignment pages: there it was a fighter slot, here it is a
  // team. The first frame pulls 5 back to 1, the last of two teams.
  EXPECT_EQ(Run(&CScreenStage::UpdateDuelTeamAssign), 0);
  EXPECT_EQ(screen->subCursor, 1);
  Run(&CScreenStage::UpdateDuelTeamAssign, Button(0, 1));
  EXPECT_EQ(screen->step, DuelPageTeamNum);
  EXPECT_EQ(screen->duelFighterPlayers, (Owners{1, 2, 0, 0, 0, 2}));
  // Leaving the team count page by back would empty the owners, but going forward leaves them
  // alone, so the choice for slot 5 lives through the round trip.
  Run(&CScreenStage::UpdateDuelTeamNum, Button(1));
  Run(&CScreenStage::UpdateDuelTeamAssign, Button(1));
  EXPECT_EQ(screen->duelFighterPlayers, (Owners{1, 2, 0, 0, 0, 2}));

  // Battle goes on to the hub with its cursor kept; a series to the match count.
  EXPECT_EQ(Run(&CScreenStage::UpdateDuelPlayerAssign, Button(1)), 1);
  EXPECT_EQ(screen->step, DuelPageHub);
  EXPECT_EQ(screen->cursor, 2);
  g_duelKind = DuelKindContinuous;
  screen->step = DuelPagePlayerAssign;
  screen->subCursor = 3;
  Run(&CScreenStage::UpdateDuelPlayerAssign, Button(0, 0, 1));
  EXPECT_EQ(screen->step, DuelPageMatchNum);
  EXPECT_EQ(screen->subCursor, 0);

  ToTeams(DuelKindBattle, 3, 0);
  screen->step = DuelPagePlayerAssign;
  EXPECT_EQ(Run(&CScreenStage::UpdateDuelPlayerAssign, Down()), 0);
  EXPECT_EQ(screen->duelFighterPlayers, (Owners{0, 0, 0}));
}

TEST_F(DuelCounts, HeldMatchCountRepeatsAndStopsAtNine) {
  Arrive(DuelKindContinuous, 2, 1);
  screen->step = DuelPageMatchNum;
  screen->duelMatchNum = 1;
  // The repeat state has to start at 0, or the frames on which the repeats come could shift.
  screen->repeatY = 0;
  MenuInput press = Down();
  press.yHold = 1;
  std::vector<int> moves;
  int sounds = 0;
  for (int frame = 1; frame <= 60; ++frame) {
    const int before = screen->duelMatchNum;
    sounds += Run(&CScreenStage::UpdateDuelMatchNum, frame == 1 ? press : Held(1));
    if (screen->duelMatchNum != before) moves.push_back(frame);
  }
  // The push moves on frame 1, the first repeat comes on frame 32 and the next ones every 4
  // frames. Eight moves take the count from 1 to 9 by frame 56; frame 60 adds the ninth sound but
  // no move.
  EXPECT_EQ(moves, (std::vector<int>{1, 32, 36, 40, 44, 48, 52, 56}));
  EXPECT_EQ(screen->duelMatchNum, 9);
  EXPECT_EQ(sounds, 9);  // the last repeat sounds against the top and is taken back
  EXPECT_EQ(Run(&CScreenStage::UpdateDuelMatchNum, Left()), 1);
  EXPECT_EQ(screen->duelMatchNum, 1);
  EXPECT_EQ(Run(&CScreenStage::UpdateDuelMatchNum, Up()), 0);

  EXPECT_EQ(Run(&CScreenStage::UpdateDuelMatchNum, Button(0, 1)), 0);
  EXPECT_EQ(screen->step, DuelPagePlayerAssign);
  screen->step = DuelPageMatchNum;
  screen->cursor = 2;
  // Confirming here sets the round number to 1 and opens the hub with the cursor at 0, unlike a
  // battle, which keeps the cursor.
  EXPECT_EQ(Run(&CScreenStage::UpdateDuelMatchNum, Button(1)), 1);
  EXPECT_EQ(screen->step, DuelPageHub);
  EXPECT_EQ(screen->cursor, 0);
  EXPECT_EQ(screen->duelRoundNo, 1);
}

class DuelCountsPanel : public DuelCounts {
 protected:
  void Draw() {
    // The buffer is blacked out first so that cells left by an earlier Draw cannot pass for new
    // ones. A blinkCount of 16 lies in the half of the blink where the slot marker shows.
    BitBlt(screen->backBufferDC, 0, 0, 640, 480, nullptr, 0, 0, BLACKNESS);
    screen->blinkCount = 16;
    screen->DrawDuelCounts();
  }
};

TEST_F(DuelCountsPanel, CountsTeamsAndOwnersAtTheirPlaces) {
  UseProbeFont();
  ToTeams(DuelKindBattle, 8, 3);
  Draw();
  EXPECT_EQ(CellAt(192, 144), CellOf("に"));
  // A number's blank leading cells are see-through in the game's fonts but marked by the
  // probe, so only numbers no later number reaches are looked at.
  EXPECT_EQ(CellAt(304, 176), CellOf("３"));
  EXPECT_EQ(CellAt(416, 176), CellOf("５"));
  EXPECT_EQ(CellAt(512, 240), CellOf("１"));  // the eighth team's size
  // Owners stand 48 pixels apart from x 160, so slot n is at 160 + 48n: slot 2 at 256 and slot 7
  // at 496. A slot with owner 0 shows Ｃ.
  EXPECT_EQ(CellAt(160, 304), CellOf("１"));
  EXPECT_EQ(CellAt(256, 304), CellOf("３"));
  EXPECT_EQ(CellAt(304, 304), CellOf("Ｃ"));
  EXPECT_EQ(CellAt(496, 304), CellOf("Ｃ"));
  EXPECT_EQ(CellAt(192, 240), CellOf("＞"));
  EXPECT_EQ(CellAt(192, 336), -1);  // no match row in a battle

  screen->step = DuelPagePlayerAssign;
  screen->subCursor = 2;
  Draw();
  EXPECT_EQ(CellAt(256, 288), CellOf("∨"));
  screen->blinkCount = 0;
  // Draw would set blinkCount back to 16, so its steps are written out here.
  BitBlt(screen->backBufferDC, 0, 0, 640, 480, nullptr, 0, 0, BLACKNESS);
  screen->DrawDuelCounts();
  EXPECT_EQ(CellAt(256, 288), -1);  // the other half of the blink
}

TEST_F(DuelCountsPanel, EarlyPagesShowNoTeamsAndANegativeComputerCount) {
  UseProbeFont();
  Arrive(DuelKindContinuous, 3, 5);
  screen->duelMatchNum = 4;
  // Both lists are filled, so the blank cells below come from the page being too early and not
  // from empty lists.
  screen->duelTeamSizes = {2, 1};
  screen->duelFighterPlayers = {1, 0, 0};
  Draw();
  // The player count is not fitted to the fighters until its own page runs, so 3 fighters less 5
  // players gives -2, drawn as a minus cell and a 2.
  EXPECT_EQ(CellAt(416, 176), CellOf("２"));
  EXPECT_EQ(CellAt(400, 176), CellOf("ー"));  // the minus cell
  EXPECT_EQ(CellAt(208, 240), -1);
  EXPECT_EQ(CellAt(160, 304), -1);
  EXPECT_EQ(CellAt(192, 176), CellOf("＞"));
  EXPECT_EQ(CellAt(192, 336), CellOf("た"));
  EXPECT_EQ(CellAt(304, 368), CellOf("４"));
}

}  // namespace
