// The overlay over story play in the real program, headless: player 1's panel shows its
// name in the stage's field font and its gauges, a notice comes up on the message line at
// (96, 416), and Select turns the panels to the money page with its "文".
#include <gtest/gtest.h>

#include <algorithm>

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
#include "stage/stage.h"
#include "text/string_chara.h"

namespace hl = plat::headless;

namespace {

std::uint32_t FieldColour(const CScreenStage& s) {
  const StringChara* f = s.fieldFonts.at(s.stage->fieldType);
  return static_cast<std::uint32_t>(f->red) << 16 | static_cast<std::uint32_t>(f->green) << 8 | f->blue;
}

// Pixels of the rectangle in the colour, and those not in the dark fill.
struct Count {
  int colour = 0;
  int lit = 0;
};
Count Probe(const hl::Frame& f, int x, int y, int w, int h, std::uint32_t colour) {
  Count n;
  for (int yy = y; yy < y + h; ++yy)
    for (int xx = x; xx < x + w; ++xx) {
      const std::uint32_t p = f.at(xx, yy) & 0xFFFFFFu;
      n.colour += p == colour;
      n.lit += p != 0x050505u;
    }
  return n;
}

struct Seen {
  bool inPlay = false;
  int panelSlot = -1;
  Count name, gauges, notice, moneyUnit;
  unsigned char pageAtEnd = 0;
};

}  // namespace

TEST(OverlayPlay, PanelNameGaugesNoticeAndTheMoneyPage) {
  e2e::GameFolder folder(VANTORILE_TEST_TMP_DIR "/e2e_overlay_play", e2e::SystemText(1, 0));
  hl::reset();
  Seen seen;
  int playStart = 0, introFrames = 0;
  const int result = e2e::RunProgram([&](int frame) {
    CScreenStage* s = g_pScreen;
    if (!s) return;
    if (frame == 5) plat::SeedRand(4);
    if (frame == 10) hl::TapKey(DIK_RETURN);  // "はじめから"
    e2e::WalkSetUp(s, frame);
    if (s->screenMode == ScreenModeStageStart && s->stageStartStep == 1 && ++introFrames == 60) hl::TapKey(DIK_RETURN);
    auto first =
        std::find_if(s->charas.begin(), s->charas.end(), [](const Chara* c) { return c->status->playerNumber == 1; });
    Status* one = first != s->charas.end() ? (*first)->status : nullptr;
    if (!playStart && s->screenMode == ScreenModePlay && one) {
      playStart = frame;
      seen.inPlay = true;
    }
    if (!playStart || !one) {
      if (frame > 4000) hl::RequestClose();
      return;
    }
    const int t = frame - playStart;
    const hl::Frame* f = hl::lastFrame();
    const int x = 160 * (one->panelIndex / 2), y = 16 + 40 * (one->panelIndex % 2);
    if (t == 30 && f) {
      seen.panelSlot = one->panelIndex;
      seen.name = Probe(*f, x + 8, y, 64, 16, FieldColour(*s));
      seen.gauges = Probe(*f, x + 88, y - 16, 64, 36, FieldColour(*s));
      one->defeatNotice = true;  // as a fall outside duels would
    }
    if (t == 40 && f) {
      seen.notice = Probe(*f, 96, 416, 64, 16, FieldColour(*s));
      hl::TapKey(DIK_BACK);  // Select in the shipped key placement
    }
    if (t == 90 && f) {
      seen.moneyUnit = Probe(*f, 2 * x + 216, y, 16, 16, FieldColour(*s));
      seen.pageAtEnd = s->hudPage;
      hl::RequestClose();
    }
  });

  EXPECT_EQ(result, 0);
  ASSERT_TRUE(seen.inPlay);
  ASSERT_TRUE(seen.panelSlot >= 0 && seen.panelSlot < 4) << "a slot whose money shows on page 1";
  EXPECT_GT(seen.name.colour, 20) << "the name in the field font";
  EXPECT_GT(seen.gauges.lit, 20) << "the gauges beside it";
  EXPECT_GT(seen.notice.colour, 20) << "the notice on the message line";
  EXPECT_EQ(seen.pageAtEnd, 1);
  EXPECT_GT(seen.moneyUnit.colour, 10) << "the money page's unit";
}
