// One fighter walks a strip of ground laid for it: up a slope, down a step, through
// shallow water and deep water and into a pit. The versus stages have these pieces, but
// not one after the other along a single row, so the test writes its own stage file.
#include <filesystem>
#include <fstream>
#include <vector>

#include "chara/back.h"
#include "engine/audio.h"
#include "engine/effect_sound.h"
#include "engine/inputconvert.h"
#include "harness_fixture.h"
#include "platform/dsound.h"
#include "platform/headless/script.h"
#include "screen/screen_stage.h"
#include "support/test_scratch.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 40, kDepth = 6, kRow = 3;

// Height, slope and floor of a column of the strip.
struct Column {
  int height, slope, floor;
};
Column StripAt(int c) {
  if (c == 6) return {0, 2, 0};                // a slope rising 4 toward +x
  if (c >= 7 && c <= 9) return {2, 0, 0};      // a ledge ending in a step of 4 units down
  if (c >= 15 && c <= 18) return {0, 0, 2};    // water 32 deep
  if (c >= 19 && c <= 21) return {0, 0, 22};   // deep water
  if (c >= 26 && c <= 29) return {-64, 0, 0};  // the pit
  return {0, 0, 0};
}

std::string Hex(int v) {
  char b[16];
  std::snprintf(b, sizeof b, v < 0 ? "-%X" : "%X", v < 0 ? -v : v);
  return b;
}

void WriteStrip(const fs::path& dir) {
  fs::create_directories(dir / "Stages");
  std::string t = "Test strip.\r\n#OUTSIDELEFTSTART#\r\nleft,0,\r\n#OUTSIDELEFTEND#\r\n";
  t += "#ANITYPESTART#\r\nbackground,-1,\r\n#ANITYPEEND#\r\n";
  const char* grids[3] = {"HEIGHT", "SLOPE", "FLOOR"};
  for (int g = 0; g < 3; ++g) {
    t += std::string("#") + grids[g] + "START#\r\n";
    for (int r = 0; r < kDepth; ++r) {
      t += "r,";
      for (int c = 0; c < kWidth; ++c) {
        Column col = StripAt(c);
        t += Hex(g == 0 ? col.height : g == 1 ? col.slope : col.floor) + ",";
      }
      t += "\r\n";
    }
    t += std::string("#") + grids[g] + "END#\r\n";
  }
  t += "#DELETEAREASTART#\r\npit,1A,0,-40,1D,5,-14,\r\n#DELETEAREAEND#\r\n";
  t += "#DUELSTANDPOINTSTART#\r\nduel,2,3,0,\r\n#DUELSTANDPOINTEND#\r\n";
  std::ofstream(dir / "Stages/DuelStage7.txt", std::ios::binary) << t;
}

}  // namespace

class CrossingTest : public HarnessTest {
 protected:
  void SetUp() override {
    HarnessTest::SetUp();
    plat::headless::SetManualAudioClock(true);
    ASSERT_EQ(DirectSoundCreate8(nullptr, &g_pDirectSound, nullptr), DS_OK);
    g_pDirectSound->SetCooperativeLevel(nullptr, DSSCL_PRIORITY);
    g_effectSounds[SoundJump] = new EffectSound(g_effectSoundFiles[SoundJump]);
    // The stage is read from a folder of its own; the screen's pictures are already loaded.
    const fs::path game = fs::current_path();
    const fs::path dir = fs::path(VANTORILE_TEST_TMP_DIR) / "bodies_strip";
    testscratch::RemoveWhenTestEnds(dir);
    WriteStrip(dir);
    fs::current_path(dir);
    loaded_ = h->LoadStage(7, 0, true, "");
    fs::current_path(game);
  }
  void TearDown() override {
    delete g_effectSounds[SoundJump];
    g_effectSounds[SoundJump] = nullptr;
    g_pDirectSound->Release();
    g_pDirectSound = nullptr;
    plat::headless::SetManualAudioClock(false);
    HarnessTest::TearDown();
  }
  bool JumpSounding() {
    for (int v = 0; v < 8; ++v)
      if (g_effectSounds[SoundJump]->IsBusy(v)) return true;
    return false;
  }
  bool loaded_ = false;
};

TEST_F(CrossingTest, FighterCrossesStepSlopeWaterDeepWaterAndPit) {
  ASSERT_TRUE(loaded_);
  harness::FighterSetup setup;
  setup.life = 5;  // the gauges are kept at twice the stat: life 10
  for (int k = 0; k < 3; ++k) setup.clothes[k] = kRed[k];
  Human* f = h->AddFighter(setup);
  ASSERT_NE(f, nullptr);
  Status& s = *f->status;
  ASSERT_DOUBLE_EQ(s.x, 32);
  h->beforeAction = [](harness::BodyHarness& hh, int) { hh.fighters[0]->inputconvert->xHold = 1; };

  bool offStep = false, onSlope = false, cutChecked = false, dunked = false;
  for (int frame = 0; frame < 600 && !s.fellOut; ++frame) {
    const short lifeBefore = s.life;
    h->Step(1);
    onSlope |= s.topographyZ > 0 && s.topographyZ < 4 && s.x < 7 * 16;
    // Off the ledge: standing on the ground below with the ledge behind.
    offStep |= onSlope && s.topographyZ == 0 && s.x > 9 * 16 && s.x < 15 * 16;
    if (!dunked && s.life != lifeBefore) {
      // Deep water: a quarter of the life and 0.75 (3.25), and a jump out with its sound.
      dunked = true;
      EXPECT_EQ(lifeBefore, 10);
      EXPECT_EQ(s.life, 7);
      EXPECT_EQ(s.movestate, MoveJump);
      EXPECT_TRUE(JumpSounding());
    }
    if (!cutChecked && s.waterDepth == 32 && s.x > 16 * 16 && f->bodyHeight > 0) {
      h->Draw(0);
      Snapshot("crossing_water");
      ASSERT_GT(f->bodyClip, 0);
      const int bottom = f->bodyScreenY + 2 * f->bodyHeight;
      // The cut rows show what lies behind, never the clothes.
      EXPECT_FALSE(Shows(f->bodyScreenX, bottom - f->bodyClip, 2 * f->bodyWidth, f->bodyClip, Rgb(kRed)));
      EXPECT_TRUE(Shows(f->bodyScreenX, f->bodyScreenY, 2 * f->bodyWidth, 2 * f->bodyHeight - f->bodyClip, Rgb(kRed)));
      std::vector<std::uint32_t> drawn;
      for (int y = bottom - f->bodyClip; y < bottom; ++y)
        for (int x = f->bodyScreenX; x < f->bodyScreenX + 2 * f->bodyWidth; ++x) drawn.push_back(h->Pixel(x, y));
      h->layer->Draw(h->screen->backBufferDC);
      std::size_t same = 0, k = 0;
      for (int y = bottom - f->bodyClip; y < bottom; ++y)
        for (int x = f->bodyScreenX; x < f->bodyScreenX + 2 * f->bodyWidth; ++x) same += drawn[k++] == h->Pixel(x, y);
      EXPECT_GT(same, drawn.size() / 2);
      cutChecked = true;
    }
    plat::headless::AdvanceAudioClock(1000);
  }
  EXPECT_TRUE(offStep);
  EXPECT_TRUE(onSlope);
  EXPECT_TRUE(cutChecked);
  EXPECT_TRUE(dunked);
  EXPECT_TRUE(s.fellOut);
  EXPECT_GE(s.x, 26 * 16 - 32);
}
