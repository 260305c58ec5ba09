// The story of the real program, headless, from the title: "はじめから" leads through the
// opening and the game-mode set-up straight into the first area of the first stage, with no
// intro card, and player 1 walks out of it into the next area.
#include <gtest/gtest.h>

#include <cstdio>

#include "WinMain.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "e2e_harness.h"
#include "platform/dinput.h"
#include "platform/headless/headless.h"
#include "platform/headless/script.h"
#include "platform/random.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "setup_walk.h"

namespace hl = plat::headless;

namespace {

Status* PlayerOne(CScreenStage* s) {
  for (Chara* c : s->charas)
    if (c->status->playerNumber == 1) return c->status;
  return nullptr;
}

struct Seen {
  int introFrames = 0;
  bool playInArea0 = false;
  std::size_t charasInArea0 = 0;
  int stageAtEnd = -1, areaAtEnd = -1;
  bool pngWritten = false;
};

}  // namespace

TEST(StoryPlay, FromTheTitleThroughTheSetUpIntoTheFirstAreaAndOut) {
  e2e::GameFolder folder(VANTORILE_TEST_TMP_DIR "/e2e_story_play", e2e::SystemText(1, 0));
  hl::reset();
  Seen seen;
  int walkStart = 0;
  const int result = e2e::RunProgram([&](int frame) {
    CScreenStage* s = g_pScreen;
    if (!s) return;
    if (frame == 5) plat::SeedRand(4);        // the game seeds with the time: one run, one story
    if (frame == 10) hl::TapKey(DIK_RETURN);  // "はじめから"
    e2e::WalkSetUp(s, frame);
    if (s->screenMode == ScreenModeStageStart && s->stageStartStep == 1) ++seen.introFrames;
    if (!walkStart && s->screenMode == ScreenModePlay && PlayerOne(s) && s->stageNo == 0 && s->areaNo == 0) {
      seen.playInArea0 = true;
      seen.charasInArea0 = s->charas.size();
      if (const hl::Frame* f = hl::lastFrame())
        seen.pngWritten = hl::writePng(*f, (folder.dir() / "play.png").string());
      walkStart = frame;
      hl::PressKey(DIK_RIGHT);
    }
    if (walkStart && (s->areaNo != 0 || frame > walkStart + 1500)) {
      hl::ReleaseKey(DIK_RIGHT);
      seen.stageAtEnd = s->stageNo;
      seen.areaAtEnd = s->areaNo;
      hl::RequestClose();
    }
    if (frame > 4000) hl::RequestClose();
  });

  EXPECT_EQ(result, 0);
  EXPECT_EQ(seen.introFrames, 0) << "a new story starts in play, without the stage's card";
  EXPECT_TRUE(seen.pngWritten);
  EXPECT_TRUE(seen.playInArea0);
  EXPECT_GT(seen.charasInArea0, 1u);
  EXPECT_EQ(seen.stageAtEnd, 0);
  EXPECT_EQ(seen.areaAtEnd, 1);
}
