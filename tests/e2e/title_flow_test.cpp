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

std::function<void(int)> g_script;
int g_frame = 0;

void onFrame() {
  ++g_frame;
  if (g_script) g_script(g_frame);
}

int RunProgram(std::function<void(int)> script) {
  g_script = std::move(script);
  g_frame = 0;
  plat::VirtualClock clock(100000);
  plat::SetClock(&clock);
  SetFrameHook(&onFrame);
  ConstructGlobals();
  int result = WinMain(nullptr, nullptr, nullptr, 1);
  DestroyGlobals();
  SetFrameHook(nullptr);
  plat::SetClock(nullptr);
  plat::ResetWindowSystem();
  plat::headless::ResetInput();
  g_script = nullptr;
  return result;
}

// A game folder of its own over the game's data, with the tables copied (the game
// writes into Datas) but no key placement, so the defaults for the attached pads apply.
class FlowFolder {
 public:
  FlowFolder() {
    old_ = fs::current_path();
    dir_ = fs::path(VANTORILE_TEST_TMP_DIR) / "e2e_title_flow";
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "Datas");
    for (const char* entry : {"Bgms", "Data", "Graphics", "Pelurian", "Sounds", "Speech", "Stages"}) {
      fs::path target = fs::path(VANTORILE_GAME_DIR) / entry;
      if (fs::exists(target)) fs::create_directory_symlink(target, dir_ / entry);
    }
    for (const auto& e : fs::directory_iterator(fs::path(VANTORILE_GAME_DIR) / "Datas")) {
      std::string name = e.path().filename().string();
      if (name == "config.txt" || name.rfind("Save", 0) == 0) continue;
      fs::copy_file(e.path(), dir_ / "Datas" / name);
    }
    std::ofstream(dir_ / "system.txt", std::ios::binary)
        << "#SCREENMODESTART#\r\nmode,1,\r\n#SCREENMODEEND#\r\n#WINDOWSIZESTART#\r\nsize,640,480,\r\n"
           "#WINDOWSIZEEND#\r\n#DRAWSTART#\r\ndraw,0,0,\r\n#DRAWEND#\r\n#FPSSTART#\r\nfps,1,60,\r\n#FPSEND#\r\n"
           "#3DSOUNDSTART#\r\nsound,0,\r\n#3DSOUNDEND#\r\n";
    fs::current_path(dir_);
  }
  ~FlowFolder() { fs::current_path(old_); }
  fs::path dir() const { return dir_; }

 private:
  fs::path old_;
  fs::path dir_;
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Seen {
  int titleCursorAfterPad = -1;       // after the joystick's down
  int titleCursorAfterKeys = -1;      // after three taps of 2P's down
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
  FlowFolder folder;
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
