// The pictures of the real program are the same whether the copies of the stage's
// background and of the finished frame onto the device redo only what changed since the
// same copy was last made, or everything: each run below is played twice, the second
// time with every copy made in full (GdiFlush before each frame), and every frame shown
// is compared.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "WinMain.h"
#include "e2e_harness.h"
#include "platform/dinput.h"
#include "platform/gdi_internal.h"
#include "platform/headless/headless.h"
#include "platform/headless/script.h"
#include "platform/random.h"
#include "platform/win32.h"
#include "play/stage_start_shared.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "setup_walk.h"
#include "support/versus_match.h"

namespace hl = plat::headless;

namespace {

std::uint64_t Hash(const hl::Frame& f) {
  std::uint64_t h = 1469598103934665603ull;
  for (std::uint32_t p : f.pixels) h = (h ^ (p & 0xFFFFFFu)) * 1099511628211ull;
  return h;
}

struct Played {
  std::vector<std::uint64_t> frames;  // a hash of each frame shown, from the first
  std::uint64_t partCopies = 0;       // copies made again only in part
};

// One run of the program: `step` plays frame `frame` (from 1) and says false to end it.
Played Play(const char* name, bool inFull, const std::function<bool(CScreenStage&, int)>& step) {
  e2e::GameFolder folder(VANTORILE_TEST_TMP_DIR "/e2e_frame_copies_" + std::string(name) + (inFull ? "_full" : ""),
                         e2e::SystemText(1, 0));
  hl::reset();
  Played played;
  const std::uint64_t partBefore = gdi::CopiesMadeInPart();
  const int result = e2e::RunProgram([&](int frame) {
    if (frame == 5) plat::SeedRand(21);
    if (const hl::Frame* f = hl::lastFrame(); f && frame > 1) played.frames.push_back(Hash(*f));
    if (inFull) GdiFlush();
    CScreenStage* s = g_pScreen;
    if (!s || !step(*s, frame)) hl::RequestClose();
  });
  EXPECT_EQ(result, 0) << name;
  played.partCopies = gdi::CopiesMadeInPart() - partBefore;
  return played;
}

struct Scene {
  const char* name;
  bool partExpected;  // a menu screen's backdrop is drawn whole every frame
  std::function<bool(CScreenStage&, int)> step;
};

TEST(FrameCopies, EveryFrameIsTheSameAsFromCopiesMadeInFull) {
  const Scene scenes[] = {
      // The title standing.
      {"title", false, [](CScreenStage&, int frame) { return frame < 120; }},
      // Eight fighters, six of them computers, on the animated duel stage; player 1 walks
      // right then left so the camera follows, and opens and shuts the pause menu.
      {"versus", true,
       [](CScreenStage& s, int frame) {
         if (frame == 10) {
           DropStageCharacters(s);
           if (!harness::StartVersusBattle(s, 2, {0, 1, 2, 3, 4, 5, 6, 7}, 2, {})) return false;
         }
         if (frame == 60) hl::PressKey(DIK_RIGHT);
         if (frame == 200) hl::ReleaseKey(DIK_RIGHT);
         if (frame == 200) hl::PressKey(DIK_LEFT);
         if (frame == 340) hl::ReleaseKey(DIK_LEFT);
         if (frame == 360 || frame == 400) hl::TapKey(DIK_SPACE);
         return frame < 420 && s.screenMode != ScreenModeDuelResult;
       }},
      // A new story: "はじめから", the opening skipped, the set-up walked, talks read on,
      // then the first area walked right and left, the camera standing between.
      {"story", true,
       [playFrame = 0](CScreenStage& s, int frame) mutable {
         if (frame == 10) hl::TapKey(DIK_RETURN);
         e2e::WalkSetUp(&s, frame, 1);
         if ((s.screenMode == ScreenModeEventTalk || s.screenMode == ScreenModeEventChoice) && frame % 8 == 0)
           hl::TapKey(DIK_RETURN);
         if (s.screenMode == ScreenModePlay && !playFrame) playFrame = frame;
         const int played = playFrame ? frame - playFrame : 0;
         if (played == 20) hl::PressKey(DIK_RIGHT);
         if (played == 100) hl::ReleaseKey(DIK_RIGHT);
         if (played == 140) hl::PressKey(DIK_LEFT);
         if (played == 200) hl::ReleaseKey(DIK_LEFT);
         return frame < 4000 && played < 240;
       }},
  };
  for (const Scene& scene : scenes) {
    const Played noted = Play(scene.name, false, scene.step);
    const Played full = Play(scene.name, true, scene.step);
    ASSERT_GT(noted.frames.size(), 60u) << scene.name;
    EXPECT_EQ(full.partCopies, 0u) << scene.name;
    if (scene.partExpected) {
      EXPECT_GT(noted.partCopies, 0u) << scene.name << ": nothing was copied in part";
    }
    ASSERT_EQ(noted.frames.size(), full.frames.size()) << scene.name;
    for (std::size_t k = 0; k < noted.frames.size(); ++k)
      ASSERT_EQ(noted.frames[k], full.frames[k]) << scene.name << ": frame " << k + 2 << " differs";
  }
}

}  // namespace
