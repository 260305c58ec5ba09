// The settings page: rows and values stop silently at their ends, every way out writes the
// file byte for byte, the start-up reader reads it back, and no file means the shipped values.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "screen/tables_load.h"
#include "screens/versus/duel_counts_fixture.h"
#include "screens/versus/duel_settings.h"

namespace {

// Twelve values stand between the two marks in row order, with a comma before each and one more at
// the end: row 0 is 3 and row 4 is 8. The CR LF line ends count towards the 145 bytes checked
// below.
constexpr const char* kShippedFile =
    "/Difficulty/SpeakSpeed/AccelType/Influence/WeaponMaxNum/PartyHit\r\n\r\n#SETTINGDATASTART#\r\n"
    ", 3, 2, 2, 1, 8, 0, 1, 0, 2, 2, 2, 1,\r\n#SETTINGDATAEND#\r\n";

class DuelSettings : public duelcounts::DuelPageTest {
 protected:
  // The base SetUp comes first because the lines after it write to the screen. The defaults are
  // set here and again in TearDown because some rows, such as 0 and 4, are globals that outlast a
  // test.
  void SetUp() override {
    DuelPageTest::SetUp();
    screen->step = DuelPageSettings;
    screen->cursor = screen->pageNo = screen->slideX = screen->repeatY = 0;
    for (int row = 0; row < DuelSettingRows; ++row) Field(row).Set(DuelSettingDefault(row));
  }
  void TearDown() override {
    for (int row = 0; row < DuelSettingRows; ++row) Field(row).Set(DuelSettingDefault(row));
    DuelPageTest::TearDown();
  }
  DuelSettingField Field(int row) { return DuelSettingFieldOf(*screen, row); }
  int Run(const MenuInput& in = {}) { return DuelPageTest::Run(&CScreenStage::UpdateDuelSettings, in); }
  std::string File() const { return menutest::ReadFile("Datas/duelsetting.txt"); }
};

// A press moves a value by one and makes one sound; at an end it does neither. Row 4 stops at 8,
// so Right from 8 leaves 8 in silence, while Right from 0 gives 1.
TEST_F(DuelSettings, ValuesMoveByPressesAndStopSilently) {
  struct Case {
    int row, start;
    MenuInput in;
    int after, sounds;
  } cases[] = {
      {0, 6, Right(), 6, 0}, {0, 0, Left(), 0, 0},  {0, 3, Right(), 4, 1},  {4, 8, Right(), 8, 0},
      {4, 0, Right(), 1, 1}, {3, 2, Right(), 2, 0}, {11, 1, Right(), 1, 0}, {11, 1, Left(), 0, 1},
      {5, 0, Left(), 0, 0},  {5, 0, Right(), 1, 1}, {10, 4, Right(), 4, 0}, {8, 0, Left(), 0, 0},
  };
  for (const Case& c : cases) {
    screen->cursor = c.row;
    Field(c.row).Set(c.start);
    EXPECT_EQ(Run(c.in), c.sounds) << "row " << c.row << " from " << c.start;
    EXPECT_EQ(Field(c.row).Get(), c.after) << "row " << c.row << " from " << c.start;
  }
  // A held direction does not repeat sideways.
  screen->cursor = 2;
  MenuInput held;
  // xHold without xPush is a key kept down after its first frame. Forty frames outlast the 31 that
  // the stage select page waits before it repeats.
  held.xHold = 1;
  for (int frame = 0; frame < 40; ++frame) EXPECT_EQ(Run(held), 0);
  EXPECT_EQ(screen->duelAccelType, 2);
}

TEST_F(DuelSettings, RowsStopAtBothEndsAndPickThePanel) {
  EXPECT_EQ(Run(Up()), 0);
  EXPECT_EQ(screen->cursor, 0);
  screen->cursor = 3;
  EXPECT_EQ(Run(Down()), 1);
  EXPECT_EQ(screen->cursor, 4);
  EXPECT_EQ(screen->pageNo, 1);
  // The cursor is put here by hand while pageNo is still 1. The silent frame brings pageNo to 2,
  // so the panel follows the cursor even when nothing moves. Four rows make a panel: 4 / 4 = 1 and
  // 11 / 4 = 2.
  screen->cursor = 11;
  EXPECT_EQ(Run(Down()), 0);
  EXPECT_EQ(screen->cursor, 11);
  EXPECT_EQ(screen->pageNo, 2);
}

TEST_F(DuelSettings, EveryWayOutKeepsTheChangesAndWritesTheFile) {
  std::filesystem::remove("Datas/duelsetting.txt");
  EXPECT_EQ(Run(Button(0, 1)), 1);
  EXPECT_EQ(screen->step, DuelPageHub);
  EXPECT_EQ(screen->cursor, 1);
  EXPECT_EQ(File(), kShippedFile);
  EXPECT_EQ(File().size(), 145u);

  // A change in the leaving frame is written with it.
  screen->step = DuelPageSettings;
  screen->cursor = 4;
  // The press has to be applied before the file is written, so that 8 goes down to 7 and the file
  // holds 7. One digit replaces another, which keeps the size.
  MenuInput in = Left();
  in.confirm = 1;
  Run(in);
  EXPECT_EQ(g_duelWeaponMax, 7);
  EXPECT_NE(File().find(", 3, 2, 2, 1, 7, 0,"), std::string::npos);
  EXPECT_EQ(File().size(), 145u);
}

TEST_F(DuelSettings, TheFileReadsBackIntoTheSameSettings) {
  // Each value differs from its row's default, so after the reset below a match can come from the
  // file alone.
  const int values[DuelSettingRows] = {6, 0, 4, 2, 0, 1, 0, 1, 4, 0, 3, 0};
  for (int row = 0; row < DuelSettingRows; ++row) Field(row).Set(values[row]);
  Run(Button(0, 0, 1));
  for (int row = 0; row < DuelSettingRows; ++row) Field(row).Set(DuelSettingDefault(row));
  Tables::LoadDuelSettings(*screen);
  for (int row = 0; row < DuelSettingRows; ++row) EXPECT_EQ(Field(row).Get(), values[row]) << "row " << row;
}

TEST_F(DuelSettings, WithoutAFileOrItsEndTheShippedValuesHold) {
  // Difficulty 0 would leave every computer fighter at life 1.
  g_duelDifficulty = 0;
  g_duelWeaponMax = 0;
  std::filesystem::remove("Datas/duelsetting.txt");
  Tables::LoadDuelSettings(*screen);
  for (int row = 0; row < DuelSettingRows; ++row) EXPECT_EQ(Field(row).Get(), DuelSettingDefault(row)) << row;
  EXPECT_EQ(g_duelDifficulty, 3);
  EXPECT_EQ(g_duelWeaponMax, 8);

  g_duelDifficulty = 0;
  // Two values follow the start mark but no end mark does, so neither 6 nor 4 may be taken over.
  // The zero set before shows that the 3 comes from the load.
  std::ofstream("Datas/duelsetting.txt", std::ios::binary) << "#SETTINGDATASTART#\r\n, 6, 4,\r\n";
  Tables::LoadDuelSettings(*screen);
  EXPECT_EQ(g_duelDifficulty, 3);
  EXPECT_EQ(screen->duelSpeakSpeed, 2);
}

TEST_F(DuelSettings, AnUnwritableFileKeepsTheValuesAndLeavesAllTheSame) {
  std::filesystem::remove("Datas/duelsetting.txt");
  // A folder under the file's name makes opening it for writing fail, whatever rights the user
  // has.
  std::filesystem::create_directory("Datas/duelsetting.txt");
  g_duelDifficulty = 5;
  Run(Button(1));
  EXPECT_EQ(screen->step, DuelPageHub);
  EXPECT_EQ(g_duelDifficulty, 5);
  EXPECT_TRUE(screen->fileText.empty());
}

TEST_F(DuelSettings, WordsAndTheMarkInTheOtherHalfOfTheBlink) {
  UseProbeFont();
  screen->blinkCount = 0;
  screen->DrawDuelSettings();
  EXPECT_EQ(CellAt(256, 96), CellOf("心"));
  EXPECT_EQ(CellAt(288, 128), CellOf("ふ"));  // "ふつう" in white over the grey line
  EXPECT_EQ(CellAt(272, 128), CellOf("＞"));
  EXPECT_EQ(CellAt(288, 368), CellOf("や"));  // influence 1: "ややあり"

  BitBlt(screen->backBufferDC, 0, 0, 640, 480, nullptr, 0, 0, BLACKNESS);
  screen->cursor = 4;
  // Panels stand 640 pixels apart, so -640 brings the second one, with rows 4 to 7, into view and
  // x 992 lands at 352.
  screen->slideX = -640;
  screen->blinkCount = 16;
  g_duelWeaponMax = 5;
  screen->DrawDuelSettings();
  EXPECT_EQ(CellAt(992 - 640, 128), CellOf("50"));
  EXPECT_EQ(CellAt(976 - 640, 128), -1);             // hidden while the other pages show theirs
  EXPECT_EQ(CellAt(1024 - 640, 288), CellOf("あ"));  // team hits on: "ある"
}

}  // namespace
