// The map of the real program, headless: with the map cursor on, Start, kick, up and punch
// take the party to stage 1, area 0, in the pause menu with the stage's track waiting for
// Start; the same way back with down. The map frames (one kept as a PNG) show the town of
// stage 0, the party's figure in the player's clothes and the blinking "＞".
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "WinMain.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "e2e_harness.h"
#include "engine/sound.h"
#include "platform/dinput.h"
#include "platform/headless/headless.h"
#include "platform/headless/script.h"
#include "platform/random.h"
#include "screen/game_state.h"
#include "screen/render_globals.h"
#include "screen/screen_stage.h"
#include "setup_walk.h"
#include "stage/stage.h"
#include "story/special_effects.h"

namespace hl = plat::headless;

namespace {

constexpr int kStart = DIK_SPACE;
constexpr int kKick = DIK_RSHIFT;
constexpr int kPunch = DIK_RETURN;
constexpr std::uint32_t kTownStone = 0xD6503Cu;  // the red stone of a town on the map picture

Chara* PlayerOne(CScreenStage* s) {
  for (Chara* c : s->charas)
    if (c->status->playerNumber == 1) return c;
  return nullptr;
}

struct Arrival {
  int stage = -1, area = -1, mode = -1;
  bool trackWaits = false, trackPlaysAfterStart = false;
  std::string track;
  double x = 0, rowX = -1;
};

struct MapLook {
  int townStone = 0;
  bool png = false;
  std::vector<int> figure;                 // pixels in the player's clothes colour where the figure stands
  std::vector<std::pair<int, int>> marks;  // (pixels of the mark, blinkCount when shown)
};

}  // namespace

TEST(MapTravelE2E, TheCursorTakesThePartyToStageOneAndBack) {
  e2e::GameFolder folder(VANTORILE_TEST_TMP_DIR "/e2e_map_travel", e2e::SystemText(1, 0));
  hl::reset();
  int playFrames = 0, startAt = 0;
  Arrival there, back;
  MapLook look;

  // One key every eight frames from the first pause on; probes between.
  std::vector<std::function<void(CScreenStage*)>> plan;
  auto key = [&](int dik) { plan.push_back([dik](CScreenStage*) { hl::TapKey(dik); }); };
  auto arrive = [&](Arrival& a) {
    plan.push_back([&a](CScreenStage* s) {
      a.stage = s->stageNo;
      a.area = s->areaNo;
      a.mode = s->screenMode;
      a.trackWaits = s->music && !s->music->IsPlaying();
      a.track = s->pathBuffer;
      if (Chara* p = PlayerOne(s)) a.x = p->status->x;
      const Stage& st = *s->stage;
      if (!st.standPointCol.empty()) a.rowX = (st.standPointCol[0][0] - st.outsideLeft) * 16.0;
      hl::TapKey(kStart);
    });
    plan.push_back([&a](CScreenStage* s) { a.trackPlaysAfterStart = s->music && s->music->IsPlaying(); });
  };
  auto pause = [&] {
    key(kStart);
    for (int i = 0; i < 7; ++i) plan.push_back([](CScreenStage*) {});  // the panel slides in
  };
  pause();
  key(kKick);
  key(DIK_UP);
  key(kPunch);
  arrive(there);
  for (int i = 0; i < 4; ++i) plan.push_back([](CScreenStage*) {});
  pause();
  key(kKick);
  key(DIK_DOWN);
  for (int i = 0; i < 5; ++i) plan.push_back([](CScreenStage*) {});  // the map frames looked at
  key(kPunch);
  arrive(back);

  const int result = e2e::RunProgram([&](int frame) {
    CScreenStage* s = g_pScreen;
    if (!s) return;
    if (frame == 5) plat::SeedRand(4);
    if (frame == 10) hl::TapKey(kPunch);  // "はじめから"
    e2e::WalkSetUp(s, frame, 1);          // one player and one companion
    if (s->screenMode == ScreenModeStageStart && s->stageStartStep == 1 && frame % 30 == 0) hl::TapKey(kPunch);
    if (!startAt && s->screenMode == ScreenModePlay && PlayerOne(s) && ++playFrames == 30) {
      if (s->effects.size() <= EffectMapCursor) s->effects.resize(EffectMapCursor + 1, ToggleNone);
      s->effects[EffectMapCursor] = ToggleOn;
      startAt = frame;
    }
    if (!startAt || frame < startAt) return;
    const int t = frame - startAt;
    // The map on its way back to stage 0: the picture as it was last presented.
    if (s->screenMode == ScreenModeMap && s->mapCursorStage == 0 && !s->justOpened) {
      if (const hl::Frame* f = hl::lastFrame()) {
        const int x = s->mapPointX[0], y = s->mapPointY[0];
        look.townStone += e2e::CountColour(*f, x + 8, y + 24, x + 24, y + 40, kTownStone);
        const int mx = s->mapLabelX[0], my = y + 32;
        look.marks.push_back({e2e::CountColour(*f, mx, my, mx + 16, my + 16, 0xFFFFFFu), s->blinkCount});
        // The figure is drawn where the cursor stands after the frame's step, in the player's
        // colours (the markers drawn after it recolour the shared sheet).
        Chara* p = PlayerOne(s);
        if (p) p->Recolor();
        RGBQUAD q{};
        if (p && GetDIBColorTable(p->actionDC, g_clothesColorIndex, 1, &q) == 1) {
          const std::uint32_t clothes = (std::uint32_t{q.rgbRed} << 16) | (std::uint32_t{q.rgbGreen} << 8) | q.rgbBlue;
          const int fx = static_cast<int>(s->mapCursorX), fy = static_cast<int>(s->mapCursorY);
          look.figure.push_back(e2e::CountColour(*f, fx, fy, fx + 32, fy + 34, clothes));
        }
        if (!look.png) look.png = hl::writePng(*f, (folder.dir() / "map.png").string());
      }
    }
    const int step = t / 8;
    if (t % 8 == 0 && step < static_cast<int>(plan.size())) plan[static_cast<std::size_t>(step)](s);
    if (step >= static_cast<int>(plan.size()) + 1) hl::RequestClose();
    if (frame > 8000) hl::RequestClose();
  });

  EXPECT_EQ(result, 0);
  ASSERT_GT(startAt, 0) << "story play was reached";
  for (const Arrival* a : {&there, &back}) {
    const int want = a == &there ? 1 : 0;
    EXPECT_EQ(a->stage, want);
    EXPECT_EQ(a->area, 0);
    EXPECT_EQ(a->mode, ScreenModePause);
    EXPECT_TRUE(a->trackWaits) << "the stage's track waits for Start";
    EXPECT_EQ(a->track, "Bgms/Stage" + std::to_string(want) + ".wav");
    EXPECT_NEAR(a->x, a->rowX, 48.0) << "the party at stand row 0";
    EXPECT_TRUE(a->trackPlaysAfterStart);
  }
  EXPECT_GT(look.townStone, 0) << "the town of stage 0 on the map";
  EXPECT_TRUE(look.png);
  ASSERT_FALSE(look.figure.empty());
  for (int pixels : look.figure) EXPECT_GE(pixels, 8) << "the figure in the player's clothes";
  ASSERT_FALSE(look.marks.empty());
  // The frame looked at is the one drawn before the hook: its blink count is one lower.
  int shown = 0, hidden = 0, wrong = 0;
  for (auto [pixels, blink] : look.marks) {
    const bool upper = (blink + 31) % 32 >= 16;
    (pixels > 0 ? shown : hidden) += 1;
    wrong += (pixels > 0) != upper ? 1 : 0;
  }
  EXPECT_GT(shown, 0);
  EXPECT_GT(hidden, 0);
  EXPECT_LE(wrong, 1) << "\"＞\" only while blinkCount >= 16";
}
