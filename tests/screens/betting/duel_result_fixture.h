// The result screen on the game's data set: hand-made fighters for the panels, probe
// fonts that tell which glyph was drawn where and in which of the two colours, and the
// game's globals put back after each test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "chara/back.h"
#include "chara/status.h"
#include "screen/game_state.h"
#include "screens/title_screen_fixture.h"
#include "text/string_chara.h"

namespace resulttest {

class DuelResultTest : public menutest::MenuScreenTest {
 protected:
  void SetUp() override {
    menutest::MenuScreenTest::SetUp();
    for (std::size_t i = 0; i < kGlobals; ++i) saved_[i] = *globals_[i];
    g_duelActive = 1;
    if (screen->countdowns.empty()) screen->countdowns.resize(2, 0);
    if (screen->speechSlots.empty()) screen->speechSlots.resize(2, nullptr);
  }
  void TearDown() override {
    for (std::size_t i = 0; i < kGlobals; ++i) *globals_[i] = saved_[i];
    g_duelActive = 0;
    g_arenaMatch = 0;
    g_duelKind = DuelKindBattle;
    g_versusMode = 0;
    g_enemyHits = false;
    for (std::size_t k = 0; k < probes_.size(); ++k) {
      const auto font = static_cast<std::size_t>(kProbed[k]);
      delete screen->fonts[font];
      screen->fonts[font] = originals_[k];
    }
    menutest::MenuScreenTest::TearDown();
  }

  // A human of `side` with its finishing place, at the end of the screen's list.
  Status& AddHuman(short side, int place = 0, const char* name = "あ") {
    auto* c = new Back(nullptr, nullptr, nullptr, nullptr, static_cast<int>(screen->charas.size()), 0, 0, 0, 0,
                       BackDrawSprite, 0, 0, 0, 8, 8, 8);
    c->status->charaType = CharaTypeHuman;
    c->status->side = side;
    c->status->name = name;
    c->status->place = static_cast<unsigned char>(place);
    screen->charas.push_back(c);
    return *c->status;
  }

  // White and pink over the stand-in glyph sheet, white text (255,255,255) and pink
  // (255,0,255) at each cell's pixel (1, 1).
  void UseProbeFonts() {
    for (int font : kProbed) {
      originals_.push_back(screen->fonts[static_cast<std::size_t>(font)]);
      auto* probe =
          new StringChara(255, font == FontPink ? 0 : 255, 255, &glyphs.sheetDC, &glyphs.maskDC, &glyphs.sheetInfo);
      probes_.push_back(probe);
      screen->fonts[static_cast<std::size_t>(font)] = probe;
    }
  }
  bool PinkAt(int x, int y) const { return Pixel(x + 1, y + 1) == 0xFF00FF; }

  int Run(const std::function<void()>& press = {}) {
    for (int& c : screen->countdowns)
      if (c > 0) --c;
    return Frame(&CScreenStage::RunDuelResult, press);
  }

 private:
  static constexpr int kProbed[2] = {FontWhite, FontPink};
  std::vector<StringChara*> originals_, probes_;
  static constexpr std::size_t kGlobals = 7;
  int* const globals_[kGlobals] = {&g_difficulty,      &g_weaponLimit,   &g_attackBalance, &g_defenceBalance,
                                   &g_hardnessBalance, &g_duelWeaponMax, &g_duelDifficulty};
  int saved_[kGlobals] = {};
};

}  // namespace resulttest
