// The stage select page: "らんだむ" before the stage list, steps of one and of nine with the
// held-key repeat, one wrap at either end, nine entries to a screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/menu_frame.h"
#include "screens/title_screen_fixture.h"
#include "screens/versus/duel_setup.h"

namespace {

// The list has one entry more than there are stages: entry 0 is the random one and entry e is
// countryNames[e - 1], so the cursor runs from 0 to the stage count.
class DuelStageSelectTest : public menutest::MenuScreenTest {
 protected:
  // N stages named by one glyph each, so the picture tells them apart.
  void Stages(int n) {
    static const char* const kGlyphs[] = {"あ", "い", "う", "え", "お", "か", "き", "く", "け", "こ",
                                          "さ", "し", "す", "せ", "そ", "た", "ち", "つ", "て", "と"};
    screen->countryNames.clear();
    screen->introductions.clear();
    for (int k = 0; k < n; ++k) {
      screen->countryNames.push_back(kGlyphs[k % 20]);
      screen->introductions.push_back("な");
    }
    screen->step = DuelPageStageSelect;
    screen->duelStageCursor = 0;
  }
  // One frame of the page's logic with this input.
  void Step(MenuInput in) { screen->UpdateDuelStageSelect(in); }
};

// A step past an end lands on the other end, however far it overshoots: with 20 stages, 15 + 9 =
// 24 gives 0, not 3, and 3 - 9 = -6 gives 20. With no stages entry 0 stands alone and the cursor
// stays on it.
TEST_F(DuelStageSelectTest, StepsWrapOnceAtEitherEnd) {
  struct Case {
    int n, from, x, y, to;
  } cases[] = {
      {20, 0, 0, -1, 20}, {20, 20, 0, 1, 0}, {20, 15, 1, 0, 0}, {20, 3, -1, 0, 20}, {20, 10, 1, 0, 19},
      {20, 11, -1, 0, 2}, {20, 5, 0, 1, 6},  {0, 0, 0, 1, 0},   {0, 0, 0, -1, 0},   {0, 0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.n << ": " << c.from << " by " << c.x << "," << c.y);
    Stages(c.n);
    screen->duelStageCursor = c.from;
    MenuInput in;
    in.xPush = in.xHold = c.x;
    in.yPush = in.yHold = c.y;
    Step(in);
    EXPECT_EQ(screen->duelStageCursor, c.to);
    // The case counted as a held key, and its count would run on into the next case.
    screen->repeatX = screen->repeatY = 0;
  }
}

TEST_F(DuelStageSelectTest, AHeldDirectionRepeatsAfterThirtyOneFramesThenEveryFour) {
  for (int axis = 0; axis < 2; ++axis) {
    SCOPED_TRACE(axis ? "right" : "down");
    Stages(20);
    // The four moves to the right reach 36. With 20 stages the third, to 27, would wrap and the
    // difference would not be 9.
    screen->countryNames.resize(100, "あ");
    screen->duelStageCursor = 0;
    const int step = axis ? 9 : 1;
    std::vector<int> moved;
    for (int frame = 1; frame <= 40; ++frame) {
      MenuInput in;
      (axis ? in.xHold : in.yHold) = 1;
      if (frame == 1) (axis ? in.xPush : in.yPush) = 1;
      const int before = screen->duelStageCursor;
      Step(in);
      if (screen->duelStageCursor != before) {
        moved.push_back(frame);
        EXPECT_EQ(screen->duelStageCursor - before, step);
      }
    }
    EXPECT_EQ(moved, (std::vector<int>{1, 32, 36, 40}));
    screen->repeatX = screen->repeatY = 0;
  }
}

TEST_F(DuelStageSelectTest, PressesSoundEvenWhenTheyWrapAndBackAndSelectDoNothing) {
  Stages(20);
  struct Case {
    int x, y, back, select, sounds, to;
  } cases[] = {{0, -1, 0, 0, 1, 20}, {1, 0, 0, 0, 1, 0}, {0, 0, 1, 1, 0, 0}};
  // The cursor is not reset between cases: up from 0 wraps to 20, nine on from 20 wraps to 0, and
  // the last case has to leave it there.
  for (const Case& c : cases) {
    MenuInput in;
    in.xPush = c.x;
    in.yPush = c.y;
    in.back = c.back;
    in.select = c.select;
    const int before = plat::headless::VirtualSoundStarts();
    Step(in);
    EXPECT_EQ(plat::headless::VirtualSoundStarts() - before, c.sounds);
    plat::headless::AdvanceAudioClock(5000);
    EXPECT_EQ(screen->duelStageCursor, c.to);
    EXPECT_EQ(screen->step, DuelPageStageSelect);
    EXPECT_EQ(screen->screenMode, ScreenModeTitle);
  }
}

TEST_F(DuelStageSelectTest, NineEntriesToAScreenWithTheCursorMarkBlinking) {
  UseProbeFont();
  Stages(20);
  struct Case {
    int cursor;
    std::vector<int> shown;  // entries from the screen's first, at y 128, 160, ...
  } cases[] = {{10, {9, 10, 11, 12, 13, 14, 15, 16, 17}}, {19, {18, 19, 20}}, {0, {0, 1, 2, 3, 4, 5, 6, 7, 8}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cursor);
    // The last screen has rows that must be empty, and the fill keeps the previous picture from
    // showing in them.
    BitBlt(screen->backBufferDC, 0, 0, 640, 480, nullptr, 0, 0, BLACKNESS);
    screen->duelStageCursor = c.cursor;
    screen->blinkCount = 16;
    screen->DrawDuelStageSelect();
    for (std::size_t k = 0; k < 9; ++k) {
      const int y = 128 + 32 * static_cast<int>(k);
      if (k >= c.shown.size()) {
        EXPECT_EQ(CellAt(32, y), -1) << y;
        continue;
      }
      const int e = c.shown[k];
      const std::string name = e == 0 ? "ら" : screen->countryNames[static_cast<std::size_t>(e - 1)];
      EXPECT_EQ(CellAt(32, y), CellOf(name.c_str())) << e;
      EXPECT_EQ(CellAt(176, y), CellOf(e == 0 ? "す" : "な")) << e;
    }
    // The screen starts at entry cursor / 9 * 9 and the mark stands in row cursor % 9: cursor 10
    // gives first entry 9 and row 1, at y 160.
    EXPECT_EQ(CellAt(16, 128 + 32 * (c.cursor % 9)), CellOf("＞"));
  }
  BitBlt(screen->backBufferDC, 0, 0, 640, 480, nullptr, 0, 0, BLACKNESS);
  // The last case left the cursor at 0, so the mark belongs at y 128; it shows at count 16 and not
  // at 15.
  screen->blinkCount = 15;
  screen->DrawDuelStageSelect();
  EXPECT_EQ(CellAt(16, 128), -1);
}

}  // namespace
