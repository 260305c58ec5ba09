// The real program, headless, from start-up through the title menu into the key
// configuration and back: a joystick and the keyboard move the title's cursor, a
// keyboard column is assigned key by key, the placement file is rewritten, and the
// title's picture is kept as a PNG and probed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "WinMain.h"
#include "e2e_harness.h"
#include "engine/application.h"
#include "engine/settings.h"
#include "platform/dinput.h"
#include "platform/headless/headless.h"
#include "platform/headless/script.h"
#include "platform/timing.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"

namespace fs = std::filesystem;

namespace {

using e2e::ReadFile;
using e2e::RunProgram;

struct Seen {
  int titleCursorAfterPad = -1;   // after the joystick's down
  int titleCursorAfterKeys = -1;  // after three taps of 2P's down
  int modeAfterConfirm = 0;
  bool musicInKeyConfig = false;
  int columnChosen = -1;
  bool assigning = false;
  std::vector<std::int16_t> placedRow;  // 2P's codes once the column is done
  int modeAtEnd = 0;
  int cursorAtEnd = -1;
  bool musicAtEnd = true;
  bool framePresented = false;
  std::uint32_t corner = 0, band = 0, belowBand = 0;
  bool glyphSeen = false;
  bool fontsLoaded = false;
  bool pngWritten = false;
};

}  // namespace

TEST(TitleFlow, JoystickAndKeyboardDriveTheTitleIntoTheKeyConfigurationAndBack) {
  // The tables are copied but not the key placement, so the defaults for the attached
  // pads apply.
  e2e::GameFolder folder(VANTORILE_TEST_TMP_DIR "/e2e_title_flow", e2e::SystemText(1, 0),
                         [](const std::string& table) { return table != "config.txt" && table.rfind("Save", 0) != 0; });
  plat::headless::reset();
  plat::headless::SetJoystickCount(1);  // 1P: the joystick; 2P: W Z A S X D C F R
  fs::path png = folder.dir() / "title.png";
  Seen seen;
  // The keys of 2P's column, rows 1 to 9 in order.
  const int rowKeys[9] = {DIK_I, DIK_K, DIK_J, DIK_L, DIK_N, DIK_M, DIK_B, DIK_V, DIK_G};

  int result = RunProgram([&](int frame) {
    CScreenStage* s = g_pScreen;
    if (!s) return;
    // The title: 1P's joystick down, then 2P's key down three times.
    if (frame == 10) plat::headless::QueueJoystickAxis(0, 1, 1000);
    if (frame == 12) plat::headless::QueueJoystickAxis(0, 1, 0);
    if (frame == 15) seen.titleCursorAfterPad = s->cursor;
    if (frame == 16 || frame == 19 || frame == 22) plat::headless::TapKey(DIK_Z);
    if (frame == 26) seen.titleCursorAfterKeys = s->cursor;
    // The title's picture, with the cursor mark's half of the blink cycle or not.
    if (frame == 28) {
      const plat::headless::Frame* f = plat::headless::lastFrame();
      if (f && f->width == 640 && f->height == 480) {
        seen.framePresented = true;
        seen.pngWritten = plat::headless::writePng(*f, png.string());
        seen.corner = f->at(0, 0);
        seen.band = f->at(320, 240);
        seen.belowBand = f->at(320, 420);
        // "え" of the title line at (256, 112), drawn in white.
        for (int y = 112; y < 128; ++y)
          for (int x = 256; x < 272; ++x) seen.glyphSeen = seen.glyphSeen || (f->at(x, y) & 0xFFFFFFu) == 0xFFFFFFu;
        seen.fontsLoaded = !s->fonts.empty();
      }
    }
    // 1P's punch (button 3) on "こんふぃぐ".
    if (frame == 30) plat::headless::QueueJoystickButton(0, 3, true);
    if (frame == 32) plat::headless::QueueJoystickButton(0, 3, false);
    if (frame == 35) {
      seen.modeAfterConfirm = s->screenMode;
      seen.musicInKeyConfig = s->music != nullptr;
    }
    // 2P's right and punch pick and open column 2P.
    if (frame == 40) plat::headless::TapKey(DIK_S);
    if (frame == 43) plat::headless::TapKey(DIK_F);
    if (frame == 46) {
      seen.columnChosen = s->subCursor;
      seen.assigning = s->keyConfigAssigning != 0;
      plat::headless::TapKey(DIK_Q);  // the device: the keyboard
    }
    for (int r = 0; r < 9; ++r) {
      if (frame == 49 + 3 * r) plat::headless::TapKey(rowKeys[r]);
    }
    if (frame == 80) {
      seen.placedRow = s->keyPlace.size() > 1 ? s->keyPlace[1] : std::vector<std::int16_t>{};
      plat::headless::TapKey(DIK_B);  // 2P's new kick leaves for the title
    }
    if (frame == 85) {
      seen.modeAtEnd = s->screenMode;
      seen.cursorAtEnd = s->cursor;
      seen.musicAtEnd = s->music != nullptr;
    }
    if (frame == 90) plat::headless::RequestClose();
  });

  EXPECT_EQ(result, 0);
  EXPECT_EQ(seen.titleCursorAfterPad, 1);
  EXPECT_EQ(seen.titleCursorAfterKeys, 4);
  EXPECT_EQ(seen.modeAfterConfirm, ScreenModeKeyConfig);
  EXPECT_TRUE(seen.musicInKeyConfig);
  EXPECT_EQ(seen.columnChosen, 1);
  EXPECT_TRUE(seen.assigning);
  EXPECT_EQ(seen.placedRow, (std::vector<std::int16_t>{DIK_I, DIK_K, DIK_J, DIK_L, DIK_N, DIK_M, DIK_B, DIK_V, DIK_G}));
  EXPECT_EQ(seen.modeAtEnd, ScreenModeTitle);
  EXPECT_EQ(seen.cursorAtEnd, 4);
  EXPECT_FALSE(seen.musicAtEnd);

  // The placement file holds the new column, byte for byte as it is read back.
  std::string file = ReadFile(folder.dir() / "Datas" / "config.txt");
  EXPECT_NE(file.find("\r\n, 0, -1, -1, -1, -1, -1, -1, -1,\r\n"), std::string::npos) << file;
  EXPECT_NE(file.find("\r\n, 23, 37, 36, 38, 49, 50, 48, 47, 34,\r\n"), std::string::npos) << file;
  EXPECT_EQ(file.substr(file.size() - 13), "#KEYPLACEEND#");

  // The title's picture: the dark screen, the band and the title line.
  ASSERT_TRUE(seen.framePresented);
  EXPECT_TRUE(seen.pngWritten);
  EXPECT_GT(fs::file_size(png), 0u);
  EXPECT_EQ(seen.corner & 0xFFFFFFu, 0x050505u);
  EXPECT_EQ(seen.band & 0xFFFFFFu, 0x1B3F5Fu);
  EXPECT_EQ(seen.belowBand & 0xFFFFFFu, 0x050505u);
  EXPECT_TRUE(seen.fontsLoaded);
  EXPECT_TRUE(seen.glyphSeen);
  EXPECT_TRUE(plat::headless::messageBoxes().empty());
}
