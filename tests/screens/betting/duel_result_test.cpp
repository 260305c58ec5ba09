// The result screen of arena matches and series: who may press, the arena's places,
// times and odds, a draw, the standings by points, the ways out and the versus reset.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "chara/status.h"
#include "engine/sound.h"
#include "screens/betting/betting_steps.h"
#include "screens/betting/duel_result.h"
#include "screens/betting/duel_result_fixture.h"
#include "screens/versus/duel_setup.h"
#include "stage/stage.h"
#include "text/speak_chara.h"

namespace {

using resulttest::DuelResultTest;

class DuelResult : public DuelResultTest {
 protected:
  // An arena match of four entrants as the match leaves it.
  void Arena() {
    g_arenaMatch = 1;
    screen->betEntrants = {1, 2, 3, 4};
    screen->winOdds = {40, 60, 25, 90};
    screen->pairOdds = {11, 1234, 13, 14, 15, 16};  // (0,1) (0,2) (0,3) (1,2) (1,3) (2,3)
    screen->gamblers = {false, true, true};
    screen->battleMusic = new Sound("Bgms/Stage0.wav", "Bgms/Stage0.txt");
  }
  // A series of `rounds` rounds, now at round `round`.
  void Series(int round, int rounds) {
    g_duelKind = DuelKindContinuous;
    screen->duelRoundNo = static_cast<short>(round);
    screen->duelMatchNum = static_cast<short>(rounds);
  }
  // The total time's cells from x 384: the minutes' units, "：" and the two seconds digits.
  void ExpectClock(const std::vector<const char*>& cells) {
    for (std::size_t k = 0; k < cells.size(); ++k)
      EXPECT_EQ(CellAt(384 + 16 * static_cast<int>(k), 400), CellOf(cells[k])) << k;
  }
  bool MusicIs(const char* loopText) const { return screen->music && screen->music->path == loopText; }
};

TEST_F(DuelResult, OnlyTheFirstPadPressedActsAndOnlyPunchOrStartLeave) {
  Arena();
  struct Case {
    const char* what;
    std::function<void()> press;
    bool leaves;
  } cases[] = {
      {"a direction of 1P hides 2P's punch", [&] { Pad(0).yPush = Pad(1).punchPush = 1; }, false},
      {"a hold makes no pad the first", [&] { Pad(0).yHold = Pad(1).punchPush = 1; }, true},
      {"kick", [&] { Pad(0).kickPush = 1; }, false},
      {"Select", [&] { Pad(0).selectPush = 1; }, false},
      {"left", [&] { Pad(0).xPush = -1; }, false},
      {"Start", [&] { Pad(0).startPush = 1; }, true},
      {"punch", [&] { Pad(0).punchPush = 1; }, true},
  };
  for (const Case& c : cases) {
    screen->screenMode = ScreenModeDuelResult;
    screen->cursor = screen->subCursor = 3;
    Run(c.press);
    EXPECT_EQ(screen->screenMode == ScreenModeBetting, c.leaves) << c.what;
  }
  // The hand-over to the settlement, with its first member and the house's music.
  EXPECT_EQ(screen->step, BetStateSettle);
  EXPECT_EQ(screen->justOpened, 1);
  EXPECT_EQ(screen->cursor, 0);
  EXPECT_EQ(screen->subCursor, 0);
  EXPECT_EQ(screen->operatingPlayer, 1);
  EXPECT_TRUE(MusicIs("Bgms/Opening.txt"));
  EXPECT_EQ(g_arenaMatch, 1);
}

TEST_F(DuelResult, TheArenaPanelShowsPlacesTimesAndTheWinningOdds) {
  Arena();
  UseProbeFonts();
  AddHuman(2, 3, "う").duelTime = 12;  // went out third at 12:00
  Status& second = AddHuman(1, 2, "い");
  second.duelTime = 1;  // 1:05
  second.duelPoints = 5;
  AddHuman(3, 1, "あ");
  AddHuman(4, 6, "え");  // past place 5: not listed
  screen->screenMode = ScreenModeDuelResult;
  Run();
  EXPECT_EQ(Pixel(160, 80), 0x050505u);
  EXPECT_EQ(Pixel(300, 300), 0x1B3F5Fu);
  struct Cell {
    int x, y;
    const char* glyph;
    bool pink;
  } cells[] = {
      {256, 112, "心", false},
      {256, 336, "心", false},
      // The winner in pink: its number, name and odds of 2.5 in six integer cells.
      {208, 144, "30", true},
      {240, 144, "あ", true},
      {320, 144, "　", true},
      {384, 144, "　", true},
      {400, 144, "20", true},
      {416, 144, "．", true},
      {432, 144, "50", true},
      // Second at 1:05, third at 12:00.
      {208, 176, "10", false},
      {240, 176, "い", false},
      {384, 176, "10", false},
      {400, 176, "：", false},
      {416, 176, "00", false},
      {432, 176, "50", false},
      {368, 208, "10", false},
      {384, 208, "20", false},
      {416, 208, "00", false},
      {432, 208, "00", false},
      // The quinella 1-3, the smaller first, and the pair's odds in seven cells: 123.4.
      {208, 368, "10", true},
      {224, 368, "ー", true},
      {240, 368, "30", true},
      {352, 368, "　", true},
      {368, 368, "10", true},
      {400, 368, "30", true},
      {416, 368, "．", true},
      {432, 368, "40", true},
  };
  for (const Cell& c : cells) {
    EXPECT_EQ(CellAt(c.x, c.y), CellOf(c.glyph)) << c.x << "," << c.y;
    if (c.pink) {
      EXPECT_TRUE(PinkAt(c.x, c.y)) << c.x << "," << c.y;
    }
  }
  EXPECT_NE(CellAt(208, 240), CellOf("40"));  // the sixth place is not listed
}

TEST_F(DuelResult, OddsTextsPadTheIntegerCellsAndKeepTheirLowestDigits) {
  struct Case {
    int tenths, cells;
    const char* text;
  } cases[] = {
      {25, OddsIntegerCells, "　　　　　20．50"},
      {5, OddsIntegerCells, "　　　　　　．50"},
      {11, PairOddsIntegerCells, "　　　　　　10．10"},
      {123456789, PairOddsIntegerCells, "20304050607080．90"},
  };
  for (const Case& c : cases) EXPECT_EQ(ResultOddsText(c.tenths, c.cells), c.text) << c.tenths;
}

TEST_F(DuelResult, ADrawShowsBothHeadingsAndDrawGameTwiceAndNoPlaces) {
  Arena();
  UseProbeFonts();
  screen->duelDraw = 1;
  AddHuman(1, 1, "あ");
  Run();
  for (int y : {144, 368}) EXPECT_EQ(CellAt(240, y), CellOf("Ｄ")) << y;
  EXPECT_EQ(CellAt(256, 336), CellOf("心"));
  EXPECT_NE(CellAt(208, 144), CellOf("10"));
  EXPECT_NE(CellAt(432, 368), CellOf("10"));  // no odds
}

TEST_F(DuelResult, StandingsGoByDistinctPointsAndTheBestSidesBlinkInTheFinal) {
  UseProbeFonts();
  Series(2, 2);
  screen->duelScores = {12, 7, 12, -3};
  AddHuman(3, 0, "う");
  AddHuman(1, 0, "あ");
  AddHuman(2, 0, "い");
  AddHuman(3, 0, "え");  // side 3 has two fighters: two lines, points on the second
  AddHuman(4, 0, "お");
  screen->totalClockMinutes = 3;
  screen->totalClockSeconds = 7;
  screen->blinkCount = 0;
  Run();
  EXPECT_EQ(Pixel(160, 432), 0x050505u);
  EXPECT_EQ(CellAt(240, 112), CellOf("け"));  // "心　けっかはっぴょう　心"
  struct Line {
    int y;
    const char* side;
    const char* name;
    const char* points;  // units cell of the points, or nullptr
    bool pink;
  } lines[] = {
      {144, "10", "あ", "20", true},  {176, "30", "う", nullptr, true}, {208, "30", "え", "20", true},
      {240, "20", "い", "70", false}, {272, "40", "お", "30", false},
  };
  for (const Line& l : lines) {
    SCOPED_TRACE(l.y);
    EXPECT_EQ(CellAt(176, l.y), CellOf(l.side));
    EXPECT_EQ(CellAt(192, l.y), CellOf("Ｐ"));
    EXPECT_EQ(CellAt(224, l.y), CellOf(l.name));
    if (l.points) {
      EXPECT_EQ(CellAt(384, l.y), CellOf(l.points));
    }
    EXPECT_EQ(PinkAt(176, l.y), l.pink);
  }
  EXPECT_NE(CellAt(368, 272), CellOf("00"));  // -3: the minus cell, not a digit
  ExpectClock({"30", "：", "00", "70"});      // 3:07
  // The second half of the blink is all white; between rounds nobody blinks.
  screen->blinkCount = 16;
  Run();
  EXPECT_FALSE(PinkAt(176, 144));
  Series(1, 2);
  screen->blinkCount = 0;
  screen->totalClockMinutes = 12;
  screen->totalClockSeconds = 0;
  Run();
  EXPECT_EQ(CellAt(240, 112), CellOf("と"));  // "心　とちゅうじゅんい　心"
  EXPECT_EQ(CellAt(416, 112), CellOf("10"));
  EXPECT_EQ(CellAt(432, 112), CellOf("／"));
  EXPECT_EQ(CellAt(448, 112), CellOf("20"));
  EXPECT_FALSE(PinkAt(176, 144));
  EXPECT_EQ(CellAt(368, 400), CellOf("10"));
  ExpectClock({"20", "：", "00", "00"});  // 12:00
}

TEST_F(DuelResult, ARoundLeadsToTheNextStageAndTheLastBackToTheFirstPageReset) {
  // Between rounds: the match is freed, points and time stay, the menu music plays.
  Series(1, 2);
  screen->duelScores = {3, 5};
  screen->totalClockSeconds = 40;
  screen->stage = new Stage(0, 0, true, false);
  AddHuman(1);
  screen->speechSlots[1] = new SpeakChara(nullptr, "あ");
  screen->duelStageCursor = 4;
  screen->screenMode = ScreenModeDuelResult;
  Run([&] { Pad(0).kickPush = 1; });
  EXPECT_EQ(screen->screenMode, ScreenModeDuelResult);
  Run([&] { Pad(0).punchPush = 1; });
  EXPECT_EQ(screen->screenMode, ScreenModeDuelSetup);
  EXPECT_EQ(screen->step, DuelPageStageSelect);
  EXPECT_EQ(screen->duelRoundNo, 2);
  EXPECT_EQ(screen->stage, nullptr);
  EXPECT_TRUE(screen->charas.empty());
  EXPECT_EQ(screen->speechSlots[1], nullptr);
  EXPECT_EQ(screen->duelStageCursor, 0);
  EXPECT_EQ(screen->duelScores, (std::vector<std::int16_t>{3, 5}));
  EXPECT_EQ(screen->totalClockSeconds, 40);
  EXPECT_TRUE(MusicIs("Bgms/Menu.txt"));

  // After the last: the first page with everything reset, the opening music.
  screen->screenMode = ScreenModeDuelResult;
  screen->duelFighterNum = 4;
  screen->duelCharaChoice = {1, 2};
  g_weaponLimit = 2;
  g_difficulty = 0;
  Run([&] { Pad(1).startPush = 1; });
  EXPECT_EQ(screen->screenMode, ScreenModeDuelSetup);
  EXPECT_EQ(screen->step, DuelPageKind);
  EXPECT_EQ(screen->duelRoundNo, 0);
  EXPECT_EQ(screen->duelMatchNum, 0);
  EXPECT_TRUE(screen->duelScores.empty());
  EXPECT_EQ(screen->duelFighterNum, 0);
  EXPECT_TRUE(screen->duelCharaChoice.empty());
  EXPECT_EQ(g_weaponLimit, 6);
  EXPECT_EQ(g_difficulty, 3);
  EXPECT_EQ(screen->totalClockSeconds, 40);  // the total time is not the reset's
  EXPECT_TRUE(MusicIs("Bgms/Opening.txt"));
}

TEST_F(DuelResult, TheVersusResetClearsTheSetUpAndTheCountersOnlyWhenAsked) {
  for (bool counters : {false, true}) {
    SCOPED_TRACE(counters);
    CScreenStage& s = *screen;
    s.duelFighterNum = s.playerNum = 4;
    s.slideX = s.panelX = -640;
    s.cameraX = -100;
    s.messageSpeed = s.cursor = s.duelCountdown = 1;
    s.duelStageIsDuel = 1;
    s.pageNo = 2;
    g_attackBalance = g_defenceBalance = g_hardnessBalance = 0;
    g_versusMode = 1;
    g_enemyHits = true;
    s.importCharaNumbers.assign(8, {{1}});
    s.duelTeamSizes = s.duelWeaponChoice = {1, 1};
    s.duelFighterPlayers = {1, 2};
    s.duelMatchNum = s.duelRoundNo = s.duelRoundFamily = 3;
    s.duelScores = {1, 2};
    g_duelKind = DuelKindContinuous;
    s.ResetVersus(counters);
    EXPECT_EQ(s.duelFighterNum, 0);
    EXPECT_EQ(s.playerNum, 1);
    EXPECT_EQ(s.slideX, 0);
    EXPECT_EQ(s.cameraX, 0.0);
    EXPECT_EQ(s.messageSpeed, 2);
    EXPECT_EQ(s.waterCurrent, 2);
    EXPECT_EQ(s.waterInfluence, 1);
    EXPECT_EQ(s.enemyAppearance, 4);
    EXPECT_EQ(s.henchmenTotal, 1);
    EXPECT_EQ(g_attackBalance + g_defenceBalance + g_hardnessBalance, 6);
    EXPECT_EQ(g_versusMode, 0);
    EXPECT_FALSE(g_enemyHits);
    EXPECT_TRUE(s.importCharaNumbers.empty());
    EXPECT_TRUE(s.duelTeamSizes.empty() && s.duelWeaponChoice.empty() && s.duelFighterPlayers.empty());
    EXPECT_EQ(s.stageBackDC, nullptr);
    EXPECT_EQ(s.stageBackInfo.bmWidth, 0);
    EXPECT_EQ(s.duelMatchNum, counters ? 0 : 3);
    EXPECT_EQ(s.duelRoundNo, counters ? 0 : 3);
    EXPECT_EQ(s.duelRoundFamily, counters ? 0 : 3);
    EXPECT_EQ(s.duelScores.empty(), counters);
    // Neither the kind, the duel flag nor the page belongs to the reset.
    EXPECT_EQ(g_duelKind, DuelKindContinuous);
    EXPECT_EQ(g_duelActive, 1);
    EXPECT_EQ(s.pageNo, 2);
  }
}

TEST_F(DuelResult, TheBubbleStaysUntilItsTimeRunsOutAndTheSlideCarriesOn) {
  g_duelKind = 7;  // no kind of its own: only the frame runs
  screen->speechSlots[0] = new SpeakChara(screen->fonts[FontWhite], "あいう");
  screen->countdowns[0] = 3;
  screen->pageNo = 0;
  screen->slideX = 32;
  Run();
  EXPECT_NE(screen->speechSlots[0], nullptr);
  EXPECT_EQ(screen->slideX, 16);
  Run();
  Run();
  EXPECT_EQ(screen->speechSlots[0], nullptr);
  screen->slideX = -128;
  Run();
  EXPECT_EQ(screen->slideX, -64);
  screen->blinkCount = 31;
  Run();
  EXPECT_EQ(screen->blinkCount, 0);
}

}  // namespace
