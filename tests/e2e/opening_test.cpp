// The opening of the real program, headless: "はじめから", then the whole prologue without a
// key into the game-mode set-up; and again with the storyteller sent away and both skips.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "WinMain.h"
#include "com/com_action.h"
#include "e2e_harness.h"
#include "engine/sound.h"
#include "platform/dinput.h"
#include "platform/headless/headless.h"
#include "platform/headless/script.h"
#include "platform/random.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/cutscene/opening.h"
#include "stage/stage.h"
#include "support/old_mark.h"

namespace hl = plat::headless;

namespace {

constexpr int kFill = 0x050505;
constexpr int kBand = 0x1B3F5F;
// A key tapped at the hook after opening frame f is first read by frame f + 2.
constexpr int kPadDelay = 2;

// Counts the opening's frames as the frame hook sees them (before each frame's work).
struct OpeningClock {
  int seen = 0;
  // The index of the last opening frame run, -1 before the first.
  int Tick(const CScreenStage& s) {
    if (s.screenMode == ScreenModeOpening) ++seen;
    return seen - 2;
  }
};

// Every aligned 2x2 block of the rectangle is one colour, and not all of it is the fill.
bool Doubled(const hl::Frame& f, int x0, int y0, int x1, int y1) {
  bool other = false;
  for (int y = y0; y < y1; y += 2)
    for (int x = x0; x < x1; x += 2) {
      const std::uint32_t c = f.at(x, y) & 0xFFFFFFu;
      if ((f.at(x + 1, y) & 0xFFFFFFu) != c || (f.at(x, y + 1) & 0xFFFFFFu) != c ||
          (f.at(x + 1, y + 1) & 0xFFFFFFu) != c)
        return false;
      other = other || c != kFill;
    }
  return other;
}

int Differing(const hl::Frame& a, const hl::Frame& b, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += (a.at(x, y) & 0xFFFFFFu) != (b.at(x, y) & 0xFFFFFFu);
  return n;
}

TEST(OpeningPlay, WithoutKeysTheWholePrologueLeadsIntoTheSetUp) {
  e2e::GameFolder folder(VANTORILE_TEST_TMP_DIR "/e2e_opening", e2e::SystemText(1, 0));
  hl::reset();
  OpeningClock clock;
  struct {
    int line0Frame = -1, fillPixels = 0, cardPixels = 0, logoPixels = 0, bandPixels = 0;
    bool backdropDoubled = false, figuresWalk = false, backdropStill = false, reachedSetUp = false;
    bool menuMusic = false, areaHeld = false;
    int scenes = 0;
  } seen;
  hl::Frame scene1;
  const int result = e2e::RunProgram([&](int frame) {
    CScreenStage* s = g_pScreen;
    if (!s) return;
    if (frame == 5) plat::SeedRand(4);
    if (frame == 10) hl::TapKey(DIK_RETURN);  // "はじめから"
    const int f = clock.Tick(*s);
    const hl::Frame* shown = hl::lastFrame();
    if (s->screenMode == ScreenModeOpening && shown && f >= 0) {
      // The card speaking its first line, over the near-black fill.
      if (s->step == OpeningStepNarrator && s->sequenceCount == 100) {
        seen.fillPixels = e2e::CountColour(*shown, 0, 0, 400, 380, kFill);
        seen.cardPixels = 78 * 74 - e2e::CountColour(*shown, 472, 392, 550, 466, kFill);
      }
      if (s->step == OpeningStepScene1 && s->familyProgress == 1 && seen.line0Frame < 0) seen.line0Frame = f;
      if (s->step == OpeningStepScene1 && s->familyProgress == 1 && f == seen.line0Frame + 1) {
        scene1 = *shown;
        seen.backdropDoubled = Doubled(*shown, 0, 100, 200, 240);
      }
      if (s->step == OpeningStepScene1 && f == seen.line0Frame + 9 && !scene1.pixels.empty()) {
        seen.figuresWalk = Differing(scene1, *shown, 520, 240, 640, 310) > 50;
        seen.backdropStill = Differing(scene1, *shown, 0, 100, 200, 240) == 0;
      }
      if (s->step == OpeningStepScene3 && s->familyProgress == 2)
        seen.bandPixels = e2e::CountColour(*shown, 0, 84, 90, 140, kBand);
      if (s->step == OpeningStepLogo && s->animTimer == 100)
        seen.logoPixels = e2e::CountColour(*shown, 364, 146, 534, 192, 0xB02824);
    }
    if (!seen.reachedSetUp && s->screenMode == ScreenModeGameModeSetup) {
      seen.reachedSetUp = true;
      seen.menuMusic = s->music && s->music->path == "Bgms/Menu.txt";
      seen.areaHeld = s->stage && s->stage->fileName == "Stages/Stage0-0.txt" && s->partyComActions.size() == 4;
      for (const COMAction* a : s->partyComActions) seen.areaHeld = seen.areaHeld && a->stage == s->stage;
      hl::RequestClose();
    }
    if (frame > 7000) hl::RequestClose();
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(seen.line0Frame, 2277);
  EXPECT_GT(seen.fillPixels, 400 * 380 / 2);
  EXPECT_GT(seen.cardPixels, 1000);
  EXPECT_TRUE(seen.backdropDoubled);
  EXPECT_TRUE(seen.figuresWalk);
  EXPECT_TRUE(seen.backdropStill);
  EXPECT_GT(seen.bandPixels, 80 * 50);
  EXPECT_GT(seen.logoPixels, 100);
  EXPECT_TRUE(seen.reachedSetUp);
  EXPECT_TRUE(seen.menuMusic);
  EXPECT_TRUE(seen.areaHeld);
}

TEST(OpeningPlay, AHeldKeySendsTheStorytellerAwayAndStartSkipsTwice) {
  e2e::GameFolder folder(VANTORILE_TEST_TMP_DIR "/e2e_opening_skip", e2e::SystemText(1, 0));
  hl::reset();
  OpeningClock clock;
  int line0Frame = -1, logoFrame = -1, skipFrame = -1, endFrame = -1, logoTimer = 0;
  bool musicRestarted = false;
  const int result = e2e::RunProgram([&](int frame) {
    CScreenStage* s = g_pScreen;
    if (!s) return;
    if (frame == 10) hl::PressKey(DIK_RETURN);  // "はじめから", then held
    const int f = clock.Tick(*s);
    if (s->screenMode == ScreenModeOpening && f >= 0) {
      if (s->step == OpeningStepScene1 && s->familyProgress == 1 && line0Frame < 0) {
        line0Frame = f;
        if (s->music) harness::MarkOld(*s->music);  // the scene's track
        hl::ReleaseKey(DIK_RETURN);
      }
      if (line0Frame >= 0 && f == line0Frame + 5) {
        hl::TapKey(DIK_SPACE);
        skipFrame = f + kPadDelay;
      }
      if (s->step == OpeningStepLogo && logoFrame < 0) {
        logoFrame = f;
        musicRestarted = s->music && !harness::IsOld(*s->music) && s->music->path == "Bgms/Opening.txt";
        hl::TapKey(DIK_SPACE);
      }
    }
    if (s->screenMode == ScreenModeOpening && s->step == OpeningStepLogo) logoTimer = s->animTimer;
    if (endFrame < 0 && s->screenMode == ScreenModeGameModeSetup) {
      endFrame = clock.seen - 1;  // the opening frame that ended it
      hl::RequestClose();
    }
    if (frame > 400) hl::RequestClose();
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(line0Frame, 46);
  EXPECT_EQ(logoFrame, skipFrame);
  EXPECT_TRUE(musicRestarted);
  EXPECT_EQ(endFrame, logoFrame + kPadDelay);  // the frame that read the second Start
  EXPECT_GT(logoTimer, 300);
}

}  // namespace
