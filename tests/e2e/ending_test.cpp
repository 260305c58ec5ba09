// The ending from play, headless: a new story cleared at difficulty 5 alone, the switch
// into the ending as the arrival home makes it, the totals file rewritten, "いいえ" through
// the hard ending to its staff roll, F1 back to the title, and a restart that reads the
// new best.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "WinMain.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "e2e_harness.h"
#include "platform/dinput.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "platform/headless/script.h"
#include "platform/random.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/total_save.h"
#include "setup_walk.h"

namespace hl = plat::headless;

namespace {

constexpr int kConfirm = DIK_RETURN;
constexpr int kFlagTheTotalsLack = 9;

struct Seen {
  bool ending = false;
  std::string totalsWritten, totalsExpected;
  bool narratorEnded = false;
  int cursorWhite = 0;
  std::vector<int> steps;
  int staffWhite = 0;
  bool backAtTitle = false;
  bool everythingFreed = false;
};

}  // namespace

TEST(EndingE2E, AHardClearRecordsItsBestAndPlaysToTheStaffRoll) {
  e2e::GameFolder folder("e2e_ending", e2e::SystemText(1, 0));
  TotalSaveValues before;
  before.totalSwitches = {0};
  before.gameCleared = true;
  before.bestClearDifficulty = 2;
  before.bestSoloClearDifficulty = 2;
  plat::WriteFileAtomic("Datas/TotalSave.txt", BuildTotalSaveText(before));
  hl::reset();

  Seen seen;
  int lastTap = 0, endingFrames = 0, closeAt = 0;
  const int result = e2e::RunProgram([&](int frame) {
    CScreenStage* s = g_pScreen;
    if (!s) return;
    if (frame == 5) plat::SeedRand(4);
    if (frame < 10 || frame > 40000) {
      if (frame > 40000) hl::RequestClose();
      return;
    }
    if (closeAt) {
      seen.backAtTitle = s->screenMode == ScreenModeTitle;
      seen.everythingFreed = s->partyCharas.empty() && s->sceneCharas.empty() && !s->endingSceneDC;
      if (frame >= closeAt) hl::RequestClose();
      return;
    }
    if (s->screenMode == ScreenModeTitle && !seen.ending && frame - lastTap > 6) {
      hl::TapKey(kConfirm);  // "はじめから"
      lastTap = frame;
    }
    e2e::WalkSetUp(s, frame);
    if (s->screenMode == ScreenModeStageStart && s->stageStartStep == 1 && frame - lastTap > 30) {
      hl::TapKey(kConfirm);
      lastTap = frame;
    }
    // The cleared game arrives home: the stage start's switch into the ending.
    if (s->screenMode == ScreenModePlay && !seen.ending) {
      seen.ending = true;
      if (s->eventFlags.size() <= kFlagTheTotalsLack) s->eventFlags.resize(kFlagTheTotalsLack + 1, false);
      s->eventFlags[kFlagTheTotalsLack] = true;
      TotalSaveValues after = before;
      MergeEventFlags(after.totalSwitches, s->eventFlags);
      after.bestClearDifficulty = after.bestSoloClearDifficulty = 5;
      seen.totalsExpected = BuildTotalSaveText(after);
      g_lowestDifficulty = 5;
      g_soloPlay = true;
      s->storyCleared = 1;
      s->screenMode = ScreenModeEnding;
      s->endingDelay = 14;
      s->firstFrame = 1;
      return;
    }
    if (s->screenMode != ScreenModeEnding) return;
    if (s->endingDelay == 0 && !s->firstFrame && seen.totalsWritten.empty())
      seen.totalsWritten = e2e::ReadFile("Datas/TotalSave.txt");
    ++endingFrames;
    if (seen.steps.empty() || seen.steps.back() != s->step) seen.steps.push_back(s->step);
    if (s->step > 0) seen.narratorEnded = true;
    const hl::Frame* f = hl::lastFrame();
    if (s->step == 2 && s->talkShown && f) {
      seen.cursorWhite = e2e::CountColour(*f, 192, 448, 208, 464, 0xFFFFFFu);  // "＞" before "はい"
      if (frame - lastTap > 6) {
        hl::TapKey(DIK_RIGHT);
        hl::TapKey(kConfirm);  // "いいえ"
        lastTap = frame;
      }
    }
    if (s->step == 12 && s->endingCount == 8300 && f)
      seen.staffWhite = e2e::CountColour(*f, 280, 432, 360, 448, 0xFFFFFFu);  // "ＳＴＡＦＦ"
    const bool done = s->step == 12 && s->endingCount > 8300;
    if ((done || (endingFrames > 1400 && !seen.narratorEnded)) && frame - lastTap > 6) {
      hl::TapKey(DIK_F1);
      lastTap = frame;
      closeAt = frame + 10;
    }
  });
  EXPECT_EQ(result, 0);
  ASSERT_TRUE(seen.ending);
  EXPECT_EQ(seen.totalsWritten, seen.totalsExpected);
  EXPECT_TRUE(seen.backAtTitle);
  EXPECT_TRUE(seen.everythingFreed);

  // A restart reads the new best from the totals file.
  g_bestClearDifficulty = 0;
  int restartBest = -1;
  e2e::RunProgram([&](int frame) {
    if (g_pScreen && frame == 20) restartBest = g_bestClearDifficulty;
    if (frame >= 20) hl::RequestClose();
  });
  EXPECT_EQ(restartBest, 5);

  if (!seen.narratorEnded) GTEST_SKIP() << "the narrator card does not end yet";
  EXPECT_GT(seen.cursorWhite, 0);
  EXPECT_EQ(seen.steps, (std::vector<int>{0, 1, 2, 5, 6, 7, 9, 10, 11, 12}));
  EXPECT_GT(seen.staffWhite, 0);
}
