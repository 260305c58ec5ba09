// The menu-screen test object with both menu sounds, a party of two players and the
// stage music, for the pause menu and the screens it opens.
#pragma once

#include <cstdint>
#include <string>

#include "chara/back.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "engine/effect_sound.h"
#include "engine/sound.h"
#include "screens/title_screen_fixture.h"
#include "text/string_chara.h"

namespace pausetest {

class PauseScreenTest : public menutest::MenuScreenTest {
 protected:
  void SetUp() override {
    menutest::MenuScreenTest::SetUp();
    g_effectSounds[SoundStart] = new EffectSound(g_effectSoundFiles[SoundStart]);
    screen->playerNum = 2;
    screen->comNum = 0;
    screen->stageNo = 0;
    if (screen->countdowns.empty()) screen->countdowns.resize(2, 0);
    delete screen->music;
    screen->music = new Sound("Bgms/Stage0.wav", "Bgms/Stage0.txt");
  }
  void TearDown() override {
    delete g_effectSounds[SoundStart];
    g_effectSounds[SoundStart] = nullptr;
    g_duelActive = 0;
    g_arenaMatch = 0;
    g_limitRelease = 0;
    menutest::MenuScreenTest::TearDown();
  }

  // The probe font in front of the white font and of the field fonts.
  void UseProbeFonts() {
    UseProbeFont();
    screen->fieldFonts.insert(screen->fieldFonts.begin(), screen->fonts[0]);
  }

  // ---- status, allot ----
  // A human on `side` (its panel the side's page), at the end of the screen's list, which owns it.
  Status& AddHuman(short side, const char* name = "あ") {
    auto* c = new Back(nullptr, nullptr, nullptr, nullptr, static_cast<int>(screen->charas.size()), 0, 0, 0, 0,
                       BackDrawSprite, 0, 0, 0, 8, 8, 8);
    c->status->charaType = CharaTypeHuman;
    c->status->side = side;
    c->status->panelIndex = static_cast<short>(side - 1);
    c->status->name = name;
    screen->charas.push_back(c);
    return *c->status;
  }

  // ---- techniques, effects ----
  // Pixels of the colour 0xRRGGBB in the back buffer's rectangle x0..x1-1, y0..y1-1.
  int CountColour(int x0, int y0, int x1, int y1, std::uint32_t colour) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += Pixel(x, y) == colour ? 1 : 0;
    return n;
  }
  // ---- end techniques, effects ----
};

}  // namespace pausetest
