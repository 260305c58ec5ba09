// The edit screen: its menu, the main characters of the four players, the status
// tendency, the held-direction repeat and the way back to the title.
#include <gtest/gtest.h>

#include "engine/sound.h"
#include "screens/title_screen_fixture.h"
#include "support/old_mark.h"

namespace {

using menutest::MenuScreenTest;

class EditScreen : public MenuScreenTest {
 protected:
  // Arrives as the title leaves it.
  void Open() {
    screen->screenMode = ScreenModeEdit;
    screen->firstFrame = 1;
    screen->step = screen->cursor = screen->subCursor = 0;
    screen->justOpened = 0;
    delete screen->music;
    screen->music = new Sound("Bgms/Menu.wav", "Bgms/Menu.txt");
    Run();
  }
  int Run(const std::function<void()>& press = {}) { return Frame(&CScreenStage::RunEdit, press); }
  int Rows() const { return static_cast<int>(screen->charaNames.size()); }
};

TEST_F(EditScreen, BeforeTheStoryIsClearedOnlyKickWorks) {
  Open();
  ASSERT_EQ(screen->messageWindows.size(), 1u);
  EXPECT_EQ(screen->countdowns[0], 500 / (screen->messageSpeed + 1));
  for (int entry : {0, 1}) {
    screen->cursor = entry;
    EXPECT_EQ(Run([&] { Pad(0).punchPush = 1; }), 0);
    EXPECT_EQ(screen->step, 0);
  }
  Run([&] { Pad(0).kickPush = 1; });
  EXPECT_EQ(screen->screenMode, ScreenModeTitle);
  EXPECT_EQ(screen->cursor, 3);  // "えでぃっと"
  EXPECT_EQ(screen->justOpened, 0);
  EXPECT_EQ(screen->music, nullptr);
  EXPECT_TRUE(screen->messageWindows.empty());
}

TEST_F(EditScreen, MenuStopsAtItsEndsAndRepeatsAHeldDirection) {
  Open();
  EXPECT_EQ(Run([&] { Pad(0).yPush = -1; }), 0);
  EXPECT_EQ(screen->cursor, 0);
  EXPECT_EQ(Run([&] { Pad(0).yPush = 1; }), 1);
  EXPECT_EQ(screen->cursor, 1);
  // Down held on the last entry: no sound in the frame of the press, then one in the
  // 32nd frame of the hold and every 4 frames after it.
  std::vector<int> soundFrames;
  for (int f = 1; f <= 40; ++f) {
    int sounds = Run([&] {
      Pad(0).yHold = 1;
      if (f == 1) Pad(0).yPush = 1;
    });
    if (sounds) soundFrames.push_back(f);
  }
  EXPECT_EQ(soundFrames, (std::vector<int>{32, 36, 40}));
  EXPECT_EQ(screen->cursor, 1);
  Run();
  EXPECT_EQ(screen->repeatY, 0);
}

TEST_F(EditScreen, CharacterChangeWrapsAndLeavesForTheTitle) {
  g_gameCleared = true;
  Open();
  ASSERT_GE(Rows(), 6);
  EXPECT_EQ(screen->mainCharas, (std::vector<int>{0, 2, 4, 5}));
  EXPECT_EQ(Run([&] { Pad(0).punchPush = 1; }), 1);
  EXPECT_EQ(screen->step, 1);

  EXPECT_EQ(Run([&] { Pad(0).xPush = -1; }), 0);  // 1P: stays
  EXPECT_EQ(screen->subCursor, 0);
  EXPECT_EQ(Run([&] { Pad(0).yPush = -1; }), 1);  // row 0 up: the last row
  EXPECT_EQ(screen->mainCharas[0], Rows() - 1);
  EXPECT_EQ(Run([&] { Pad(0).yPush = 1; }), 1);  // and back to row 0
  EXPECT_EQ(screen->mainCharas[0], 0);
  for (int i = 0; i < 3; ++i) Run([&] { Pad(0).xPush = 1; });
  EXPECT_EQ(Run([&] {
              Pad(0).xPush = 1;  // 4P: stays, no sound for it
              Pad(0).yPush = 1;
            }),
            1);
  EXPECT_EQ(screen->subCursor, 3);
  EXPECT_EQ(screen->mainCharas[3], 6 % Rows());

  // A held direction on 1P's pad hides 2P's presses.
  Run([&] {
    Pad(0).xHold = -1;
    Pad(1).kickPush = 1;
  });
  EXPECT_EQ(screen->step, 1);

  Run([&] { Pad(0).kickPush = 1; });  // back to the menu
  EXPECT_EQ(screen->step, 0);
  EXPECT_EQ(screen->cursor, 0);
  Run([&] { Pad(0).punchPush = 1; });
  Run([&] { Pad(0).startPush = 1; });  // Start leaves for the title
  EXPECT_EQ(screen->screenMode, ScreenModeTitle);
  EXPECT_EQ(screen->cursor, 0);  // "はじめから"
  EXPECT_EQ(screen->mainCharas[3], 6 % Rows());
  EXPECT_EQ(screen->music, nullptr);
}

TEST_F(EditScreen, TendencyIsSetSidewaysAndReturnsToTheMenu) {
  g_gameCleared = true;
  Open();
  Run([&] { Pad(0).yPush = 1; });
  Run([&] { Pad(0).punchPush = 1; });
  ASSERT_EQ(screen->step, 2);
  EXPECT_EQ(Run([&] { Pad(0).xPush = 1; }), 1);
  EXPECT_EQ(g_statusTendency, 1);
  EXPECT_EQ(Run([&] { Pad(0).xPush = 1; }), 1);  // unchanged, still a sound
  EXPECT_EQ(g_statusTendency, 1);
  ASSERT_EQ(screen->messageWindows.size(), 1u);
  ASSERT_TRUE(harness::MarkOld(*screen->messageWindows[0]));
  EXPECT_EQ(Run([&] { Pad(0).startPush = 1; }), 0);
  EXPECT_EQ(screen->step, 0);
  EXPECT_EQ(screen->cursor, 1);
  EXPECT_EQ(screen->screenMode, ScreenModeEdit);
  ASSERT_EQ(screen->messageWindows.size(), 1u);
  EXPECT_TRUE(harness::IsOld(*screen->messageWindows[0]));  // no new message
}

TEST_F(EditScreen, MessageStaysForItsDisplayTime) {
  screen->messageSpeed = 4;
  Open();
  EXPECT_EQ(screen->countdowns[0], 100);
  screen->countdowns[0] = 1;
  Run();
  EXPECT_EQ(screen->messageWindows.size(), 1u);
  screen->countdowns[0] = 0;
  Run();
  EXPECT_TRUE(screen->messageWindows.empty());
}

TEST_F(EditScreen, PictureShowsTheStepAndTheChosenCharacters) {
  g_gameCleared = true;
  UseProbeFont();
  Open();
  EXPECT_EQ(Pixel(0, 0), 0x050505u);
  EXPECT_EQ(Pixel(0, 200), 0x1B3F5Fu);
  EXPECT_EQ(CellAt(216, 96), CellOf("心"));
  EXPECT_EQ(CellAt(272, 208), CellOf("き"));
  screen->blinkCount = 16;
  Run([&] { Pad(0).punchPush = 1; });
  EXPECT_EQ(CellAt(152, 160), CellOf("１"));
  EXPECT_EQ(CellAt(136, 192), CellOf("＞"));
  // Each column names its character.
  const std::string& name = screen->charaNames[2];
  EXPECT_EQ(CellAt(248, 192), CellOf(name.substr(0, 2).c_str()));
}

// Each column's body is drawn in its own character's clothes colour; the sheet keeps the
// last column's colours afterwards.
TEST_F(EditScreen, BodiesAreDrawnInTheirCharactersColours) {
  g_gameCleared = true;
  Open();
  Run([&] { Pad(0).punchPush = 1; });
  ASSERT_EQ(screen->step, 1);
  // Two characters whose clothes rows differ.
  auto clothes = [&](int chara) { return screen->charaData[static_cast<std::size_t>(chara)][7]; };
  int a = 0, b = -1;
  for (int c = 1; c < Rows() && b < 0; ++c) {
    if (clothes(c) != clothes(a)) b = c;
  }
  ASSERT_GE(b, 0);
  screen->mainCharas = {a, b, b, b};
  // A clothes pixel of body cell x 0.
  auto* sheet = screen->charaActionBitmap;
  ASSERT_NE(sheet, nullptr);
  int px = -1, py = -1;
  for (int y = 0; y < 48 && px < 0; ++y)
    for (int x = 0; x < 34 && px < 0; ++x)
      if (sheet->row(y)[x] == g_clothesColorIndex) px = x, py = y;
  ASSERT_GE(px, 0);
  auto rgb = [&](int chara) {
    const auto& c = screen->clothesColors[static_cast<std::size_t>(clothes(chara))];
    return (static_cast<std::uint32_t>(c[0]) << 16) | (static_cast<std::uint32_t>(c[1]) << 8) | c[2];
  };
  screen->blinkCount = 0;  // body cell x 0 at y 272
  Run();
  EXPECT_EQ(Pixel(152 + px, 272 + py), rgb(a));
  EXPECT_EQ(Pixel(152 + 96 + px, 272 + py), rgb(b));
  const RGBQUAD& kept = sheet->colors[g_clothesColorIndex];
  EXPECT_EQ((static_cast<std::uint32_t>(kept.rgbRed) << 16) | (kept.rgbGreen << 8) | kept.rgbBlue, rgb(b));
}

}  // namespace
