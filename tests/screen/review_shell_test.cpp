// Frame dispatcher and window procedure cases the other shell tests leave open: the
// F1 reset against the freeze, the pause branch's cursor resets, the frame-rate text
// drawn over the finished picture, and window messages without a screen object.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "WinMain.h"
#include "engine/keyinput.h"
#include "engine/settings.h"
#include "platform/timing.h"
#include "platform/user32.h"
#include "screen/frame_fixture.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"

namespace fs = std::filesystem;

namespace {

constexpr int kF1 = 0x3B;
constexpr int kF11 = 0x57;
constexpr std::uint32_t kBlank = 0x050505u;

class ShellReview : public FrameFixture<CScreenStage> {
 protected:
  ShellReview() : FrameFixture("screen_shell_review") {}
  // The back buffer's pixel at (x, y) of the picture, from the last copy taken.
  std::uint32_t Pixel(int x, int y) const { return picture_.at(static_cast<std::size_t>(y) * 640 + x); }
  void TakePicture() {
    picture_ = BackBufferPixels();
    ASSERT_EQ(picture_.size(), 640u * 480u);
  }
  std::vector<std::uint32_t> picture_;
};

}  // namespace

TEST_F(ShellReview, F1WhileFrozenDoesNothingAndResetsOnceUnfrozen) {
  screen_->screenMode = ScreenModePlay;
  Frame({kF11});
  Frame({kF1});
  EXPECT_EQ(screen_->screenMode, ScreenModePlay);
  Frame({kF11});
  EXPECT_EQ(screen_->screenMode, ScreenModePlay);
  Frame({kF1});
  EXPECT_EQ(screen_->screenMode, ScreenModeTitle);
}

TEST_F(ShellReview, PauseBranchResetsTheMenuCursors) {
  struct Case {
    unsigned char duel, arena;
    int subCursorAfter, cursorAfter;
  } cases[] = {{0, 0, 0, 0}, {1, 0, 5, 6}, {1, 1, 5, 6}};
  for (const auto& c : cases) {
    g_duelActive = c.duel;
    g_arenaMatch = c.arena;
    screen_->screenMode = ScreenModePause;
    screen_->slideX = 1;
    screen_->pageNo = 2;
    screen_->pageCursor = 3;
    screen_->subCursor = 5;
    screen_->cursor = 6;
    screen_->panelX = 0;
    Frame();
    EXPECT_EQ(screen_->slideX, 0) << int(c.duel);
    EXPECT_EQ(screen_->pageNo, 0) << int(c.duel);
    EXPECT_EQ(screen_->pageCursor, 0) << int(c.duel);
    EXPECT_EQ(screen_->subCursor, c.subCursorAfter) << int(c.duel);
    EXPECT_EQ(screen_->cursor, c.cursorAfter) << int(c.duel);
    EXPECT_EQ(screen_->panelX, -16) << int(c.duel);  // the panel slides out
    EXPECT_EQ(screen_->screenMode, ScreenModePause) << int(c.duel);
  }
}

TEST_F(ShellReview, FrameRateTextIsDrawnOverTheFinishedPicture) {
  screen_->screenMode = ScreenModeStageStart;  // step 0 draws the blank picture
  screen_->functionKeyLatches[LatchFps] = 1;
  Frame();
  TakePicture();
  bool textInBand = false;
  for (int y = 460; y < 480; ++y) {
    for (int x = 0; x < 120; ++x) textInBand = textInBand || Pixel(x, y) != kBlank;
  }
  EXPECT_TRUE(textInBand);
  bool restBlank = true;
  for (int y = 0; y < 460; ++y) {
    for (int x = 0; x < 640; x += 7) restBlank = restBlank && Pixel(x, y) == kBlank;
  }
  EXPECT_TRUE(restBlank);
}

TEST(ShellWindowReview, MessagesWithoutAScreenObject) {
  unsigned char drawMode = g_drawMode;
  g_drawMode = 1;
  ASSERT_EQ(g_pScreen, nullptr);
  // Painting before the screen exists paints nothing; the device command does nothing,
  // not even the engine's release (there is no engine here to call).
  EXPECT_EQ(WndProc(nullptr, WM_PAINT, 0, 0), 0);
  EXPECT_EQ(WndProc(nullptr, WM_COMMAND, CommandRestoreDevice, 0), 0);
  EXPECT_EQ(WndProc(nullptr, WM_COMMAND, CommandCloseScreen, 0), 0);
  // Neither the screen saver nor the monitor's power saving starts.
  EXPECT_EQ(WndProc(nullptr, WM_SYSCOMMAND, SC_SCREENSAVE, 0), 1);
  EXPECT_EQ(WndProc(nullptr, WM_SYSCOMMAND, SC_MONITORPOWER, 1), 1);
  EXPECT_EQ(WndProc(nullptr, WM_SYSCOMMAND, SC_MONITORPOWER, 2), 1);
  EXPECT_EQ(WndProc(nullptr, WM_SYSCOMMAND, SC_MONITORPOWER, static_cast<LPARAM>(-1)), 0);
  g_drawMode = drawMode;
}
