// The allot screen: the cursor map over two columns and "おわる", points given and taken
// back within the ten, whose pad drives which page, the ways out, and the shares drawn as
// per cent with the player tag.
#include <gtest/gtest.h>

#include "screens/pause/pause_fixture.h"

namespace {

// Runs the allot screen frame by frame and checks the cursor, the shares in statGrowth and the
// page shown. Open sets the screen's fields directly for one page, and Run plays one frame with
// the given presses and gives the number of cursor sounds. Tests use that number to tell a fresh
// press that was refused, which gives 0, from an accepted one, which gives 1.
class AllotScreen : public pausetest::PauseScreenTest {
 protected:
  void Open(int page) {
    screen->screenMode = ScreenModeAllot;
    screen->cursor = screen->repeatY = 0;
    screen->pageNo = page;
    screen->slideX = page * -640;
  }
  int Run(const std::function<void()>& press = {}) { return Frame(&CScreenStage::RunAllot, press); }
};

// Rows 0 to 5 are the left column, 6 to 9 the right one and 10 is the leave row. Going right adds
// 6, so 2 gives 8; from 4 and 5 there is no such neighbour and the cursor goes to 10, while left
// from 10 comes back to 5.
TEST_F(AllotScreen, CursorMapOverTheTwoColumnsAndTheLeaveRow) {
  struct Case {
    int from, x, y, to, sounds;
  } cases[] = {
      {10, -1, 0, 5, 1}, {4, 1, 0, 10, 1},  {5, 1, 0, 10, 1}, {5, 0, 1, 6, 1}, {2, 1, 0, 8, 1},
      {8, -1, 0, 2, 1},  {0, -1, 0, 0, 0},  {4, -1, 0, 4, 0}, {7, 1, 0, 7, 0}, {10, 1, 0, 10, 0},
      {0, 0, -1, 0, 0},  {10, 0, 1, 10, 0}, {6, 0, -1, 5, 1},
  };
  Open(0);
  for (const Case& c : cases) {
    screen->cursor = c.from;
    const int sounds = Run([&] {
      Pad(0).xPush = c.x;
      Pad(0).yPush = c.y;
    });
    EXPECT_EQ(screen->cursor, c.to) << c.from << " " << c.x << "," << c.y;
    EXPECT_EQ(sounds, c.sounds) << c.from << " " << c.x << "," << c.y;
  }
}

TEST_F(AllotScreen, HeldAgainstAnEndStaysButSoundsEveryRepeat) {
  Open(0);
  for (int row : {0, 10}) {
    screen->cursor = row;
    std::vector<int> sounded;
    for (int frame = 1; frame <= 40; ++frame)
      if (Run([&] { Pad(0).yHold = row == 0 ? -1 : 1; }) > 0) sounded.push_back(frame);
    EXPECT_EQ(sounded, (std::vector<int>{32, 36, 40})) << row;
    EXPECT_EQ(screen->cursor, row);
    // A frame without the direction clears the repeat count; otherwise the second row's sounds
    // would not start at frame 32 again.
    Run();
  }
}

TEST_F(AllotScreen, PointsStayWithinTheTenAndKickBeatsPunch) {
  Status& st = AddHuman(1);
  for (unsigned char& share : st.statGrowth) share = 1;
  Open(0);
  EXPECT_EQ(Run([&] { Pad(0).punchPush = 1; }), 0);  // no point left
  EXPECT_EQ(st.statGrowth[0], 1);
  // With both pressed only the kick counts, and it gives back the one point that the punch on row
  // 4 then spends.
  EXPECT_EQ(Run([&] {
              Pad(0).kickPush = 1;
              Pad(0).punchPush = 1;
            }),
            1);
  EXPECT_EQ(st.statGrowth[0], 0);
  EXPECT_EQ(Run([&] { Pad(0).kickPush = 1; }), 0);  // nothing to take back
  screen->cursor = 4;                               // "きりょく" edits the spirit share
  EXPECT_EQ(Run([&] { Pad(0).punchPush = 1; }), 1);
  // The row is not the index into statGrowth: row 4 edits entry 8.
  EXPECT_EQ(st.statGrowth[8], 2);
  EXPECT_EQ(screen->screenMode, ScreenModeAllot);
  EXPECT_EQ(Run([&] { Pad(0).selectPush = 1; }), 1);  // turns the page, never leaves
  EXPECT_EQ(screen->pageNo, 1);
  EXPECT_EQ(screen->cursor, 0);
  EXPECT_EQ(screen->currentChara, screen->charas[0]);  // found before the page turns
  EXPECT_EQ(Run([&] { Pad(1).punchPush = 1; }), 0);    // an empty slot: nothing to edit
  EXPECT_EQ(screen->currentChara, nullptr);
}

TEST_F(AllotScreen, OwnPlayerDrivesItsPageWhileAnyPlayerTakesBackAndTurns) {
  Status& two = AddHuman(2, "い");
  Open(1);
  EXPECT_EQ(Run([&] { Pad(0).yPush = 1; }), 0);
  EXPECT_EQ(screen->cursor, 0);
  Run([&] { Pad(1).yPush = 1; });
  EXPECT_EQ(screen->cursor, 1);
  Run([&] { Pad(1).punchPush = 1; });
  EXPECT_EQ(two.statGrowth[1], 1);
  // Page 1 belongs to the second pad, so player 1's punch adds nothing, though his kick below does
  // take the point back.
  Run([&] { Pad(0).punchPush = 1; });
  EXPECT_EQ(two.statGrowth[1], 1);
  Run([&] { Pad(0).kickPush = 1; });
  EXPECT_EQ(two.statGrowth[1], 0);
  Run([&] { Pad(0).startPush = 1; });
  EXPECT_EQ(screen->screenMode, ScreenModeAllot);
  Run([&] { Pad(0).selectPush = 1; });
  EXPECT_EQ(screen->pageNo, 2);
  for (int i = 0; i < 2; ++i) Run([&] { Pad(1).selectPush = 1; });
  EXPECT_EQ(screen->pageNo, 0);  // four pages whatever the party
}

TEST_F(AllotScreen, PunchOnTheLeaveRowOrStartAnywhereLeaves) {
  Status& st = AddHuman(1);
  Open(0);
  screen->cursor = 10;
  Run([&] { Pad(0).punchPush = 1; });
  EXPECT_EQ(screen->screenMode, ScreenModePause);
  Open(0);
  Run([&] { Pad(0).punchPush = 1; });
  Run([&] { Pad(0).startPush = 1; });
  EXPECT_EQ(screen->screenMode, ScreenModePause);
  EXPECT_EQ(st.statGrowth[0], 1);  // leaving keeps the shares
}

TEST_F(AllotScreen, SharesReadAsPerCentAndTheTagNamesWhoseTurnItIs) {
  screen->playerNum = 1;
  screen->comNum = 1;
  AddHuman(1).statGrowth[0] = 10;
  Status& com = AddHuman(2, "い");
  com.statGrowth[4] = 3;
  UseProbeFonts();
  Open(0);
  screen->blinkCount = 16;
  Run();
  // A null glyph means the cell must be empty. A share of 10 fills cells from 224 on and a share
  // of 0 leaves 240 empty, so the figures are set against the right.
  struct Cell {
    int x, y;
    const char* glyph;
  } cells[] = {{224, 160, "10"},    {240, 160, "00"}, {256, 160, "00"},    {272, 160, "％"}, {256, 192, "00"},
               {240, 192, nullptr}, {496, 336, "00"}, {480, 336, nullptr}, {96, 160, "1P"}};
  for (const Cell& c : cells) EXPECT_EQ(CellAt(c.x, c.y), c.glyph ? CellOf(c.glyph) : -1) << c.x << "," << c.y;
  Open(1);
  // Row 6 heads the right column, so the tag moves from 96 to 336; the second slot is a
  // companion's and shows "Co".
  screen->cursor = 6;
  screen->blinkCount = 16;
  Run();
  EXPECT_EQ(CellAt(480, 160), CellOf("30"));
  EXPECT_EQ(CellAt(336, 160), CellOf("Co"));
  EXPECT_EQ(CellAt(160, 96), CellOf("い"));
  screen->blinkCount = 0;
  Run();
  EXPECT_EQ(CellAt(336, 160), -1);
}

}  // namespace
