// The story of the real program, headless, from the title: "はじめから" leads through the
// opening and the game-mode set-up into the first stage; its intro card shows the
// storyteller on the dark card, then the first area is built and player 1 walks out of it
// into the next area.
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
  bool introSeen = false;
  std::uint32_t introCorner = 0;
  int storytellerPixels = 0;
  int introFrames = 0;
  bool playInArea0 = false;
  std::size_t charasInArea0 = 0;
  int stageAtEnd = -1, areaAtEnd = -1;
  bool pngWritten = false;
};

}  // namespace

TEST(StoryPlay, FromTheTitleThroughTheIntroCardIntoTheFirstAreaAndOut) {
  e2e::GameFolder folder("e2e_story_play", e2e::SystemText(1, 0));
  hl::reset();
  Seen seen;
  int walkStart = 0;
  const int result = e2e::RunProgram([&](int frame) {
    CScreenStage* s = g_pScreen;
    if (!s) return;
    if (frame == 5) plat::SeedRand(4);        // the game seeds with the time: one run, one story
    if (frame == 10) hl::TapKey(DIK_RETURN);  // "はじめから"
    e2e::WalkSetUp(s, frame);
    const bool intro = s->screenMode == ScreenModeStageStart && s->stageStartStep == 1;
    if (intro) ++seen.introFrames;
    if (intro && seen.introFrames == 60) {
      const hl::Frame* f = hl::lastFrame();
      seen.introSeen = f != nullptr;
      if (f) {
        seen.introCorner = f->at(2, 2) & 0xFFFFFFu;
        for (int y = 0; y < 480; ++y)
          for (int x = 472; x < 640; ++x) seen.storytellerPixels += (f->at(x, y) & 0xFFFFFFu) != 0x050505u ? 1 : 0;
        seen.pngWritten = hl::writePng(*f, (folder.dir() / "intro.png").string());
      }
      hl::TapKey(DIK_RETURN);  // a key sends the card away
    }
    if (!walkStart && s->screenMode == ScreenModePlay && PlayerOne(s) && s->stageNo == 0 && s->areaNo == 0) {
      seen.playInArea0 = true;
      seen.charasInArea0 = s->charas.size();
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
  ASSERT_TRUE(seen.introSeen);
  EXPECT_EQ(seen.introCorner, 0x050505u) << "the card is dark";
  EXPECT_GT(seen.storytellerPixels, 200) << "the storyteller stands at the right";
  EXPECT_TRUE(seen.pngWritten);
  EXPECT_TRUE(seen.playInArea0);
  EXPECT_GT(seen.charasInArea0, 1u);
  EXPECT_EQ(seen.stageAtEnd, 0);
  EXPECT_EQ(seen.areaAtEnd, 1);
}
