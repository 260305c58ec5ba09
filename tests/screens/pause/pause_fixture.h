// The menu-screen test object with both menu sounds, a party of two players and the
// stage music, for the pause menu and the screens it opens.
#pragma once

#include <cstdint>
#include <string>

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
