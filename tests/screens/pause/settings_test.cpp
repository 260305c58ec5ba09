// The settings screen: values change one press at a time and stop silently at their ends,
// a value outside its range is nudged back while the cursor rests on it, the page follows
// the cursor, and every way out keeps the changes.
#include <gtest/gtest.h>

#include "screen/game_state.h"
#include "screens/pause/pause_fixture.h"

namespace {

class PauseSettings : public pausetest::PauseScreenTest {
 protected:
  void SetUp() override {
    PauseScreenTest::SetUp();
    screen->screenMode = ScreenModeSettings;
    screen->cursor = screen->pageNo = screen->slideX = 0;
    g_difficulty = 3;
    g_weaponLimit = 6;
    g_techniqueAcquisition = true;
    screen->enemyAppearance = 4;
  }
  void TearDown() override {
    g_difficulty = 3;
    g_weaponLimit = 8;
    g_techniqueAcquisition = true;
    PauseScreenTest::TearDown();
  }
  int Run(const std::function<void()>& press = {}) { return Frame(&CScreenStage::RunSettings, press); }
  void ToRow(int row) {
    screen->cursor = row;
    screen->pageNo = row / 4;
    screen->slideX = screen->pageNo * -640;
  }
};

TEST_F(PauseSettings, OnePressOneStepSilentAtTheEnds) {
  EXPECT_EQ(Run([&] { Pad(0).xPush = 1; }), 1);
  EXPECT_EQ(g_difficulty, 4);
  EXPECT_EQ(Run([&] { Pad(0).xHold = 1; }), 0);  // no sideways repeat
  EXPECT_EQ(g_difficulty, 4);
  g_difficulty = 0;
  EXPECT_EQ(Run([&] { Pad(0).xPush = -1; }), 0);
  EXPECT_EQ(g_difficulty, 0);
  ToRow(4);
  g_weaponLimit = 8;
  EXPECT_EQ(Run([&] { Pad(0).xPush = 1; }), 0);
  EXPECT_EQ(g_weaponLimit, 8);
  ToRow(7);
  EXPECT_EQ(Run([&] { Pad(0).xPush = 1; }), 0);  // already "あり"
  EXPECT_EQ(Run([&] { Pad(0).xPush = -1; }), 1);
  EXPECT_FALSE(g_techniqueAcquisition);
}

TEST_F(PauseSettings, OutOfRangeValuesComeBackOneStepAFrameOnTheCursorRow) {
  g_difficulty = 9;
  g_weaponLimit = 1;
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(g_difficulty, 8);
  Run();
  Run();
  EXPECT_EQ(g_difficulty, 6);
  EXPECT_EQ(g_weaponLimit, 1);  // not under the cursor
  ToRow(5);
  screen->enemyAppearance = 1;
  Run([&] { Pad(0).xPush = -1; });
  EXPECT_EQ(screen->enemyAppearance, 1);
  screen->enemyAppearance = 0;  // the byte wraps below 0 and comes down from the top
  Run([&] { Pad(0).xPush = -1; });
  EXPECT_EQ(screen->enemyAppearance, 254);
}

TEST_F(PauseSettings, PageFollowsTheCursorAndEveryWayOutKeepsTheChanges) {
  ToRow(3);
  screen->pageNo = 0;
  screen->slideX = 0;
  EXPECT_EQ(Run([&] { Pad(0).yPush = 1; }), 1);
  EXPECT_EQ(screen->cursor, 4);
  EXPECT_EQ(screen->pageNo, 1);
  EXPECT_EQ(screen->slideX, -16);
  Run([&] { Pad(0).xPush = -1; });  // row 4 already changes during the slide
  EXPECT_EQ(g_weaponLimit, 5);
  ToRow(11);
  EXPECT_EQ(Run([&] { Pad(0).yPush = 1; }), 0);
  EXPECT_EQ(screen->cursor, 11);
  Run([&] {
    Pad(0).xPush = 1;
    Pad(0).kickPush = 1;
  });
  EXPECT_EQ(screen->screenMode, ScreenModePause);
  EXPECT_TRUE(g_enemyHits);
  EXPECT_EQ(screen->pathBuffer, "Bgms/Stage0.wav");
  g_enemyHits = false;
}

TEST_F(PauseSettings, WeaponLimitRowDrawsTheListTheDigitAndTheCursor) {
  UseProbeFonts();
  ToRow(4);
  screen->blinkCount = 0;
  Run();
  EXPECT_EQ(Pixel(0, 0), 0x050505u);
  EXPECT_EQ(CellAt(928 - 640, 128), CellOf("60"));
  EXPECT_EQ(CellAt(912 - 640, 128), CellOf("＞"));
  EXPECT_EQ(CellAt(848 - 640, 96), CellOf("心"));
}

}  // namespace
