// A screen object built on the game's data set in a folder of its own, with a real
// cursor sound on the virtual mixer, for the title, edit and key configuration tests.
// Pads and raw key flags are set by hand before each frame of a screen function.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>

#include "WinMain.h"
#include "engine/audio.h"
#include "engine/effect_sound.h"
#include "engine/input_devices.h"
#include "engine/inputconvert.h"
#include "engine/keyinput.h"
#include "engine/settings.h"
#include "platform/dsound.h"
#include "platform/gdi_objects.h"
#include "platform/headless/script.h"
#include "platform/timing.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "support/game_tables.h"
#include "text/glyph_sheet.h"
#include "text/string_chara.h"

namespace menutest {

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class MenuScreenTest : public ::testing::Test {
 protected:
  // Joysticks attached before the screen is built; the default placement gives them
  // the first slots.
  virtual int Joysticks() const { return 0; }

  void SetUp() override {
    old_ = fs::current_path();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::path(VANTORILE_TEST_TMP_DIR) /
           ("menu_screens_" + std::string(info->test_suite_name()) + "_" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "Datas");
    for (const char* entry : {"Bgms", "Data", "Graphics", "Sounds", "Speech", "Stages"}) {
      fs::path target = fs::path(VANTORILE_GAME_DIR) / entry;
      if (fs::exists(target)) fs::create_directory_symlink(target, dir_ / entry);
    }
    // The key placement starts from its defaults; no saved game exists.
    GameTables::Copy(fs::path(VANTORILE_GAME_DIR) / "Datas", dir_ / "Datas", [](const std::string& name) {
      return name != "config.txt" && name.rfind("Save", 0) != 0 && name != "TotalSave.txt";
    });
    fs::current_path(dir_);

    plat::SetClock(&clock_);
    g_drawMode = 1;
    plat::headless::SetManualAudioClock(true);
    ASSERT_EQ(DirectSoundCreate8(nullptr, &g_pDirectSound, nullptr), DS_OK);
    g_pDirectSound->SetCooperativeLevel(nullptr, DSSCL_PRIORITY);
    g_effectSounds[SoundSelect] = new EffectSound(g_effectSoundFiles[SoundSelect]);
    g_joystickCount = Joysticks();
    g_pKeyinput = new Keyinput(Joysticks());
    BeforeScreen();
    screen = new CScreenStage();
    g_pScreen = screen;
  }

  void TearDown() override {
    delete screen;
    screen = nullptr;
    g_pScreen = nullptr;
    delete g_pKeyinput;
    g_pKeyinput = nullptr;
    g_joystickCount = 0;
    delete g_effectSounds[SoundSelect];
    g_effectSounds[SoundSelect] = nullptr;
    g_pDirectSound->Release();
    g_pDirectSound = nullptr;
    g_gameCleared = false;
    g_statusTendency = 0;
    g_listenerX = g_listenerY = g_listenerZ = 0;
    plat::headless::SetManualAudioClock(false);
    plat::SetClock(nullptr);
    fs::current_path(old_);
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  // Runs before the screen is built (files that construction reads).
  virtual void BeforeScreen() {}

  Inputconvert& Pad(int i) { return *screen->inputs[static_cast<std::size_t>(i)]; }

  // One frame of a screen function with the presses set by `press`; gives the number of
  // cursor sounds started. Presses and raw edges are gone again afterwards.
  int Frame(void (CScreenStage::*run)(), const std::function<void()>& press = {}) {
    if (press) press();
    int before = plat::headless::VirtualSoundStarts();
    (screen->*run)();
    int sounds = plat::headless::VirtualSoundStarts() - before;
    plat::headless::AdvanceAudioClock(5000);  // every voice free again
    for (Inputconvert* pad : screen->inputs) {
      pad->xPush = pad->yPush = pad->xHold = pad->yHold = 0;
      pad->punchPush = pad->kickPush = pad->startPush = pad->selectPush = 0;
    }
    g_pKeyinput->ClearEdges();
    return sounds;
  }

  // The back buffer as 0x00RRGGBB.
  std::uint32_t Pixel(int x, int y) const {
    return reinterpret_cast<const std::uint32_t*>(screen->backBufferBitmap->row(y))[x] & 0xFFFFFFu;
  }

  // Puts a font over the stand-in glyph sheet in front of the screen's fonts, so the
  // picture tells which glyph cell was drawn where (the screen frees it).
  void UseProbeFont() {
    screen->fonts.insert(screen->fonts.begin(),
                         new StringChara(255, 255, 255, &glyphs.sheetDC, &glyphs.maskDC, &glyphs.sheetInfo));
  }
  // The glyph cell whose top-left pixel is at (x, y), or -1.
  int CellAt(int x, int y) const {
    std::uint32_t c = Pixel(x, y);
    int r = static_cast<int>((c >> 16) & 0xFF), g = static_cast<int>((c >> 8) & 0xFF), b = static_cast<int>(c & 0xFF);
    if (g == 100 && r + b == 200 && r < 160) return r;
    return -1;
  }
  static int CellOf(const char* glyph) { return FontGlyphFor(glyph, 2).cell; }

  GlyphSheet glyphs;
  plat::VirtualClock clock_{5000};
  CScreenStage* screen = nullptr;
  fs::path dir_;
  fs::path old_;
};

}  // namespace menutest
