// The frame dispatcher and the end of the frame, on a screen object built without an
// engine or a window (the plain GDI path).
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "WinMain.h"
#include "engine/inputconvert.h"
#include "engine/keyinput.h"
#include "engine/settings.h"
#include "platform/timing.h"
#include "screen/frame_fixture.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSpace = 0x39;  // 1P Start
constexpr int kD = 0x20;      // 2P Start
constexpr int kF11 = 0x57;

// Records the play ticks the dispatcher runs.
class ProbeScreen : public CScreenStage {
 public:
  void RunPlay() override { playTicks.push_back(duelCountdown); }
  std::vector<int> playTicks;
};

class Dispatcher : public FrameFixture<ProbeScreen> {
 protected:
  Dispatcher() : FrameFixture("screen_dispatcher") {}
};

}  // namespace

TEST_F(Dispatcher, StartsOnTheTitleWithItsDefaults) {
  EXPECT_EQ(screen_->screenMode, ScreenModeTitle);
  EXPECT_EQ(screen_->justOpened, 1);
  EXPECT_EQ(screen_->playerNum, 1);
  EXPECT_EQ(screen_->comNum, 0);
  EXPECT_EQ(screen_->mainCharas, (std::vector<int>{0, 2, 4, 5}));
  EXPECT_EQ(g_difficulty, 3);
  EXPECT_EQ(screen_->messageSpeed, 2);
  EXPECT_EQ(screen_->waterCurrent, 2);
  EXPECT_EQ(screen_->waterInfluence, 1);
  EXPECT_EQ(screen_->enemyAppearance, 4);
  EXPECT_EQ(screen_->tipsterNum, 4);
  EXPECT_EQ(g_attackBalance + g_defenceBalance + g_hardnessBalance, 6);
  EXPECT_TRUE(g_techniqueAcquisition);
  EXPECT_FALSE(g_enemyHits);
  ASSERT_EQ(screen_->inputs.size(), 8u);
  for (Inputconvert* pad : screen_->inputs) EXPECT_EQ(pad->punchHold + pad->startPush + pad->xHold, 0);
  ASSERT_EQ(screen_->cardPack.size(), 40u);
  EXPECT_EQ(screen_->cardPack.front(), 1);
  EXPECT_EQ(screen_->cardPack.back(), 10);
  EXPECT_EQ(screen_->stage, nullptr);
  EXPECT_TRUE(screen_->charas.empty());
  EXPECT_EQ(screen_->backBufferInfo.bmWidth, 640);
  EXPECT_EQ(screen_->backBufferInfo.bmHeight, 480);
  EXPECT_EQ(screen_->joystickPlace.size(), 8u);
  EXPECT_TRUE(fs::exists("Datas/config.txt"));
}

TEST_F(Dispatcher, VersusCountdownRunsTheFirstTickAt63AndPlaysFrom0) {
  screen_->screenMode = ScreenModePlay;
  screen_->panelX = -640;
  g_duelActive = 1;
  screen_->duelCountdown = 64;
  for (int i = 0; i < 67; ++i) Frame();
  EXPECT_EQ(screen_->playTicks, (std::vector<int>{63, 0, 0, 0}));
  EXPECT_EQ(screen_->panelX, 0);  // slid in by 16 a frame
}

TEST_F(Dispatcher, PlayOutsideVersusTicksEveryFrame) {
  screen_->screenMode = ScreenModePlay;
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(screen_->playTicks.size(), 5u);
}

TEST_F(Dispatcher, CountdownsRunDownToZeroAfterTheDispatch) {
  screen_->screenMode = ScreenModeEnding;
  screen_->endingDelay = 14;
  screen_->duelCountdown = 3;
  screen_->countdowns = {2, 0};
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(screen_->endingDelay, 0);
  EXPECT_EQ(screen_->duelCountdown, 0);
  EXPECT_EQ(screen_->countdowns, (std::vector<int>{0, 0}));
  // The ending ran once its delay was out: its first frame set it up, and it stays.
  EXPECT_EQ(screen_->screenMode, ScreenModeEnding);
  EXPECT_EQ(screen_->firstFrame, 0);
}

TEST_F(Dispatcher, StartPausesAndResumesPlay) {
  screen_->screenMode = ScreenModePlay;
  screen_->pauseColumn = 3;
  Frame({kSpace});
  EXPECT_EQ(screen_->screenMode, ScreenModePause);
  EXPECT_EQ(screen_->pauseColumn, 0);
  size_t ticks = screen_->playTicks.size();
  Frame();
  EXPECT_EQ(screen_->screenMode, ScreenModePause);
  EXPECT_EQ(screen_->playTicks.size(), ticks);  // no play tick while paused
  Frame({kSpace});
  EXPECT_EQ(screen_->screenMode, ScreenModePlay);
  EXPECT_EQ(screen_->playTicks.size(), ticks + 1);  // leaving runs a tick in the same frame
}

TEST_F(Dispatcher, OnlyThePlayersPadsPauseOutsideVersus) {
  screen_->screenMode = ScreenModePlay;
  Frame({kD});  // 2P's Start with one player
  EXPECT_EQ(screen_->screenMode, ScreenModePlay);
  g_duelActive = 1;
  screen_->duelCountdown = 0;
  Frame({kD});  // in a versus match any pad pauses
  EXPECT_EQ(screen_->screenMode, ScreenModePause);
}

TEST_F(Dispatcher, FreezeStopsEverythingButTheLatches) {
  screen_->screenMode = ScreenModePlay;
  screen_->countdowns = {10, 10};
  Frame({kF11});
  EXPECT_EQ(screen_->functionKeyLatches[LatchFreeze], 1);
  size_t ticks = screen_->playTicks.size();
  Frame({kSpace});
  Frame();
  EXPECT_EQ(screen_->playTicks.size(), ticks);
  EXPECT_EQ(screen_->screenMode, ScreenModePlay);  // Start does nothing while frozen
  EXPECT_EQ(screen_->countdowns[0], 10);
  Frame({kF11});
  EXPECT_EQ(screen_->functionKeyLatches[LatchFreeze], 0);
  EXPECT_EQ(screen_->playTicks.size(), ticks + 1);
  EXPECT_EQ(screen_->countdowns[0], 9);
}

TEST_F(Dispatcher, UnknownModesStillEndTheFrame) {
  screen_->screenMode = 15;
  int before = screen_->fpsFrames;
  Frame();
  Frame();
  EXPECT_EQ(screen_->fpsFrames, before + 2);
  EXPECT_EQ(screen_->screenMode, 15);
}

TEST_F(Dispatcher, StageStartWithoutExitRequestersDrawsABlankFrame) {
  screen_->screenMode = ScreenModeStageStart;
  screen_->stageStartStep = 0;
  Frame();
  // The blank picture: 0x050505 everywhere.
  std::vector<std::uint32_t> pixels = BackBufferPixels();
  ASSERT_EQ(pixels.size(), 640u * 480u);
  EXPECT_EQ(pixels.front(), 0x050505u);
  EXPECT_EQ(pixels.back(), 0x050505u);
}

TEST_F(Dispatcher, FrameRateCountsTheLastWholeSecond) {
  screen_->screenMode = 15;
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(screen_->fpsShown, 0);  // the first second shows 0
  clock_.advance(2000);             // a long frame closes one period only
  Frame();
  EXPECT_EQ(screen_->fpsShown, 10);
  Frame();
  EXPECT_EQ(screen_->fpsShown, 10);
  EXPECT_EQ(screen_->fpsFrames, 2);
}
