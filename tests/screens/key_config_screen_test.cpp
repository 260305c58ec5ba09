// The key configuration screen: choosing a column, assigning its device and nine
// controls from the keys and joystick inputs that went down, and the placement file.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/sound.h"
#include "platform/dinput.h"
#include "screen/key_placement.h"
#include "screens/title_screen_fixture.h"

namespace {

using menutest::MenuScreenTest;

// "J_LEFT", "J_RIGHT", "J_UP", "J_DOWN", "J_B0".. in the raw state.
constexpr int kJLeft = 0, kJRight = 1, kJUp = 2, kJDown = 3, kJB0 = 4;

class KeyConfig : public MenuScreenTest {
 protected:
  int Joysticks() const override { return 2; }

  // Arrives as the title leaves it.
  void Open() {
    screen->screenMode = ScreenModeKeyConfig;
    screen->cursor = screen->subCursor = screen->blinkCount = 0;
    screen->justOpened = 0;
    screen->keyConfigAssigning = 0;
    screen->joystickPlaceEdit = screen->joystickPlace;
    screen->keyPlaceEdit = screen->keyPlace;
    delete screen->music;
    screen->music = new Sound("Bgms/Menu.wav", "Bgms/Menu.txt");
    screen->music->Play(true);
  }
  int Run(const std::function<void()>& press = {}) { return Frame(&CScreenStage::RunKeyConfig, press); }
  int Keys(std::initializer_list<int> codes) {
    return Run([&] {
      for (int c : codes) g_pKeyinput->keyPush[static_cast<std::size_t>(c)] = true;
    });
  }
  int Joy(std::initializer_list<std::pair<int, int>> inputs) {  // (joystick, input)
    return Run([&] {
      for (auto [j, input] : inputs) g_pKeyinput->joystickInputs[input].push[static_cast<std::size_t>(j)] = 1;
    });
  }
  void StartColumn(int column) {
    for (int i = 0; i < column; ++i) Run([&] { Pad(0).xPush = 1; });
    ASSERT_EQ(screen->subCursor, column);
    Run([&] { Pad(0).punchPush = 1; });
    ASSERT_EQ(screen->keyConfigAssigning, 1);
    ASSERT_EQ(screen->cursor, 0);
  }
  std::string Fixture(const char* name) {
    return menutest::ReadFile(menutest::fs::path(VANTORILE_TEST_DATA_DIR) / "screens" / name);
  }
};

TEST_F(KeyConfig, ColumnStopsAtBothEndsAndKickOrStartLeaves) {
  Open();
  EXPECT_EQ(Run([&] { Pad(0).xPush = -1; }), 1);
  EXPECT_EQ(screen->subCursor, 0);
  for (int i = 0; i < 9; ++i) Run([&] { Pad(1).xPush = 1; });
  EXPECT_EQ(screen->subCursor, 7);
  // Up, down and Select do nothing here but sound; one sound per pad with a press.
  EXPECT_EQ(Run([&] {
              Pad(0).yPush = 1;
              Pad(2).selectPush = 1;
            }),
            2);
  EXPECT_EQ(screen->screenMode, ScreenModeKeyConfig);
  EXPECT_EQ(screen->subCursor, 7);

  for (bool start : {false, true}) {
    Open();
    screen->subCursor = 5;
    Run([&] { (start ? Pad(0).startPush : Pad(0).kickPush) = 1; });
    EXPECT_EQ(screen->screenMode, ScreenModeTitle);
    EXPECT_EQ(screen->cursor, 4);
    EXPECT_EQ(screen->subCursor, 0);
    EXPECT_EQ(screen->music, nullptr);
  }
}

TEST_F(KeyConfig, PromptShowsFromTheNextFrameAndGoesWithItsCountdown) {
  Open();
  Run([&] { Pad(0).punchPush = 1; });
  EXPECT_EQ(screen->justOpened, 1);
  EXPECT_TRUE(screen->messageWindows.empty());
  Run();
  ASSERT_EQ(screen->messageWindows.size(), 1u);
  EXPECT_EQ(screen->countdowns[0], 500 / (screen->messageSpeed + 1));
  EXPECT_EQ(screen->justOpened, 0);
  screen->countdowns[0] = 0;  // run out while the rows are still being assigned
  Run();
  EXPECT_TRUE(screen->messageWindows.empty());
  EXPECT_EQ(screen->keyConfigAssigning, 1);
}

TEST_F(KeyConfig, KeyboardColumnTakesEveryKeyThatWentDownInOrder) {
  Open();
  menutest::fs::remove("Datas/config.txt");
  StartColumn(2);
  const std::vector<std::int16_t> before = screen->keyPlaceEdit[2];

  // Two keys on the device row: the keyboard, and two rows on; "うえ" keeps its code.
  Keys({0x30, 0x1E});
  EXPECT_EQ(screen->joystickPlaceEdit[2], -1);
  EXPECT_EQ(screen->cursor, 2);
  EXPECT_EQ(screen->keyPlaceEdit[2][0], before[0]);
  // A joystick on a keyboard column answers nothing.
  Joy({{0, kJB0}});
  EXPECT_EQ(screen->cursor, 2);
  Keys({16});
  Keys({20});
  Keys({22});
  Keys({24});
  ASSERT_EQ(screen->cursor, 6);  // "すたーと"
  Keys({46, 44, 45});            // "すたーと", "Ｂ" and "Ａ" in ascending order
  EXPECT_EQ(screen->cursor, 9);
  EXPECT_EQ(screen->keyPlace[2], before);  // nothing in force before the last row
  Keys({57, 2});                           // "Ａ＋Ｂ": only the lowest
  EXPECT_EQ(screen->keyConfigAssigning, 0);
  EXPECT_EQ(screen->cursor, 0);
  EXPECT_EQ(screen->keyPlace[2], (std::vector<std::int16_t>{21, 16, 20, 22, 24, 44, 45, 46, 2}));
  EXPECT_EQ(screen->joystickPlace, screen->joystickPlaceEdit);
  EXPECT_EQ(menutest::ReadFile("Datas/config.txt"), Fixture("config_keyboard_3p.txt"));

  // The pads follow the new placement at once.
  g_pKeyinput->ToggleKey(46);
  screen->FillPads();
  EXPECT_GT(Pad(2).punchPush, 0);
  g_pKeyinput->ToggleKey(46);
  g_pKeyinput->ClearEdges();

  // The file reads back as the placement written.
  screen->LoadKeyPlacement();
  EXPECT_EQ(screen->keyPlace[2], (std::vector<std::int16_t>{21, 16, 20, 22, 24, 44, 45, 46, 2}));
}

TEST_F(KeyConfig, JoystickColumnTakesOneControlAFrame) {
  Open();
  StartColumn(0);
  // A key and a joystick together on the device row: the joystick, two rows on.
  Run([&] {
    g_pKeyinput->keyPush[30] = true;
    g_pKeyinput->joystickInputs[kJB0 + 5].push[1] = 1;
  });
  EXPECT_EQ(screen->joystickPlaceEdit[0], 1);
  EXPECT_EQ(screen->cursor, 2);
  // Up and button 3 together give up alone; keys are not read.
  Run([&] {
    g_pKeyinput->joystickInputs[kJUp].push[1] = 1;
    g_pKeyinput->joystickInputs[kJB0 + 3].push[1] = 1;
    g_pKeyinput->keyPush[40] = true;
  });
  EXPECT_EQ(screen->cursor, 3);
  EXPECT_EQ(screen->keyPlaceEdit[0][1], JoyCodeUp);
  Joy({{1, kJDown}});
  Joy({{1, kJLeft}});
  Joy({{1, kJRight}});
  Joy({{1, kJB0 + 15}});  // assignable, though it has no name
  Joy({{1, kJB0}});
  Joy({{0, kJB0 + 7}});  // the other joystick is not read
  EXPECT_EQ(screen->cursor, 8);
  Joy({{1, kJB0 + 7}});
  Joy({{1, kJB0 + 2}});
  EXPECT_EQ(screen->keyConfigAssigning, 0);
  EXPECT_EQ(screen->joystickPlace[0], 1);
  EXPECT_EQ(screen->keyPlace[0], (std::vector<std::int16_t>{-1, -1, -2, -3, -4, 15, 0, 7, 2}));
  std::string file = menutest::ReadFile("Datas/config.txt");
  EXPECT_EQ(file, Fixture("config_joystick_1p.txt"));
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 15);  // 16 lines, none after the last
}

TEST_F(KeyConfig, PictureNamesTheCellsOfBothPages) {
  UseProbeFont();
  Open();
  screen->blinkCount = 15;
  Run();
  EXPECT_EQ(Pixel(3, 431), 0x1B3F5Fu);  // the band reaches below the "Ａ" row
  EXPECT_EQ(Pixel(3, 433), 0x050505u);
  EXPECT_EQ(CellAt(96, 128), CellOf("＞"));
  EXPECT_EQ(CellAt(16, 160), CellOf("で"));
  EXPECT_EQ(CellAt(16, 416), CellOf("Ａ"));
  EXPECT_EQ(CellAt(112, 160), CellOf("Ｊ"));      // 1P: "Ｊ１"
  EXPECT_EQ(CellAt(112 + 16, 192), CellOf("↑"));  // its up: "　↑"
  EXPECT_EQ(CellAt(240, 160), CellOf("Ｋ"));      // 3P: "ＫＢ"
  // The "Ａ＋Ｂ" row is shown on its own page while it is being assigned.
  screen->keyConfigAssigning = 1;
  screen->cursor = 9;
  screen->blinkCount = 16;
  Run();
  EXPECT_EQ(CellAt(16, 160), CellOf("Ａ"));
  EXPECT_EQ(CellAt(16 + 16, 160), CellOf("＋"));
  EXPECT_EQ(CellAt(16, 192), -1);
  EXPECT_EQ(CellAt(96, 160), CellOf("＞"));
}

// Player 1's (and 5's) default keys are keys every keyboard has: Select on Backspace and
// A+B on '/', both when the game makes the placement without a file and when a slot's
// joystick is not attached.
class PlayerOneKeys : public MenuScreenTest {
 protected:
  // Backspace held for one frame, through the placement into the pads.
  bool SelectOnBackspace(int pad) {
    g_pKeyinput->ToggleKey(DIK_BACK);
    screen->FillPads();
    const bool selected = Pad(pad).selectPush > 0;
    g_pKeyinput->ToggleKey(DIK_BACK);
    g_pKeyinput->ClearEdges();
    screen->FillPads();
    return selected;
  }
};

TEST_F(PlayerOneKeys, SelectIsBackspaceWithoutAFileAndForAJoystickNotAttached) {
  const std::vector<std::int16_t> row = {DIK_UP,    DIK_DOWN,   DIK_LEFT,   DIK_RIGHT, DIK_BACK,
                                         DIK_SPACE, DIK_RSHIFT, DIK_RETURN, DIK_SLASH};
  // Built without "Datas/config.txt": the defaults, also in the file written.
  EXPECT_EQ(screen->keyPlace[0], row);
  EXPECT_EQ(screen->keyPlace[4], row);
  EXPECT_TRUE(SelectOnBackspace(0));
  EXPECT_NE(menutest::ReadFile("Datas/config.txt").find("#KEYPLACESTART#\r\n, 200, 208, 203, 205, 14, 57, 54, 28, 53,"),
            std::string::npos);

  // A file that gives players 1 and 5 a joystick that is not attached, and other keys.
  std::vector<std::int16_t> devices(8, -1);
  devices[0] = devices[4] = 3;
  std::vector<std::vector<std::int16_t>> keys(8, std::vector<std::int16_t>{2, 3, 4, 5, 6, 7, 8, 9, 10});
  keys[0] = keys[4] = DefaultJoystickRow();
  const std::string file = KeyPlacementText(devices, keys);
  std::ofstream("Datas/config.txt", std::ios::binary) << file;
  screen->LoadKeyPlacement();
  EXPECT_EQ(screen->joystickPlace[0], -1);
  EXPECT_EQ(screen->keyPlace[0], row);
  EXPECT_EQ(screen->keyPlace[4], row);
  EXPECT_TRUE(SelectOnBackspace(0));
  EXPECT_EQ(menutest::ReadFile("Datas/config.txt"), file) << "the joystick's slot comes back when it is attached";
}

// A placement file larger than any the game writes is named once and left as it is; the
// game plays with the default keys.
TEST_F(PlayerOneKeys, AFileTooLargeIsNamedOnceAndKept) {
  std::ofstream("Datas/config.txt", std::ios::binary) << "#JOYSTICKPLACESTART#\r\n";
  menutest::fs::resize_file("Datas/config.txt", KeyPlacementMaxBytes + 1);
  screen->keyPlace.clear();
  ::testing::internal::CaptureStderr();
  screen->LoadKeyPlacement();
  screen->LoadKeyPlacement();
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(
      log,
      "vantorile: Datas/config.txt is larger than 64 KiB; the built-in keys are played and the file is left as it "
      "is\n");
  EXPECT_EQ(menutest::fs::file_size("Datas/config.txt"), KeyPlacementMaxBytes + 1);
  ASSERT_EQ(screen->keyPlace.size(), 8u);
  EXPECT_EQ(screen->keyPlace[0], DefaultKeyboardRow(0));
  EXPECT_TRUE(SelectOnBackspace(0));
  // At the limit it is read.
  menutest::fs::resize_file("Datas/config.txt", KeyPlacementMaxBytes);
  ::testing::internal::CaptureStderr();
  screen->LoadKeyPlacement();
  EXPECT_EQ(::testing::internal::GetCapturedStderr().find("is larger than"), std::string::npos);
}

}  // namespace
