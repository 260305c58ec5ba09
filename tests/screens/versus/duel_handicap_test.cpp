// The handicap page: the cursor over forty skills on two screens, the toggles, and the
// file written on every way out, byte for byte and read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "screen/tables_load.h"
#include "screens/versus/duel_counts_fixture.h"

namespace {

class DuelHandicap : public duelcounts::DuelPageTest {
 protected:
  void SetUp() override {
    DuelPageTest::SetUp();
    screen->step = DuelPageHandicap;
    screen->cursor = screen->pageNo = screen->slideX = screen->repeatY = 0;
    screen->handicapSkills.assign(HandicapFlagCount, false);
  }
  int Run(const MenuInput& in = {}) { return DuelPageTest::Run(&CScreenStage::UpdateDuelHandicap, in); }
  std::string File() const { return menutest::ReadFile("Datas/duelhandi.txt"); }

  static std::string Expected(const std::vector<bool>& flags) {
    std::string line;
    for (bool f : flags) line += f ? ", 1" : ", 0";
    return "#HANDIDATASTART#\r\n" + line + ",\r\n#HANDIDATAEND#\r\n";
  }
};

TEST_F(DuelHandicap, CursorRunsThroughTheColumnsAndStopsSilently) {
  struct Case {
    int from;
    MenuInput in;
    int to, sounds, page;
  } cases[] = {
      {8, Down(), 9, 1, 0},    {9, Up(), 8, 1, 0},      {0, Up(), 0, 0, 0},      {39, Down(), 39, 0, 1},
      {26, Down(), 27, 1, 1},  {20, Right(), 29, 1, 1}, {29, Left(), 20, 1, 0},  {31, Right(), 31, 0, 1},
      {36, Right(), 36, 0, 1}, {3, Left(), 3, 0, 0},    {30, Right(), 39, 1, 1},
  };
  for (const Case& c : cases) {
    screen->cursor = c.from;
    EXPECT_EQ(Run(c.in), c.sounds) << "from " << c.from;
    EXPECT_EQ(screen->cursor, c.to) << "from " << c.from;
    EXPECT_EQ(screen->pageNo, c.page) << "from " << c.from;
  }
}

TEST_F(DuelHandicap, HoldingAtTheLastSkillSoundsWithoutMoving) {
  screen->cursor = 39;
  MenuInput press = Down();
  press.yHold = 1;
  int sounds = Run(press);
  for (int frame = 2; frame <= 40; ++frame) sounds += Run(Held(1));
  EXPECT_EQ(screen->cursor, 39);
  EXPECT_EQ(sounds, 3);  // frames 32, 36 and 40
}

TEST_F(DuelHandicap, ToggleTwiceGivesBackTheFlag) {
  screen->cursor = 12;
  EXPECT_EQ(Run(Button(1)), 1);
  EXPECT_TRUE(screen->handicapSkills[12]);
  EXPECT_EQ(Run(Button(1)), 1);
  EXPECT_FALSE(screen->handicapSkills[12]);
  EXPECT_EQ(screen->step, DuelPageHandicap);
}

TEST_F(DuelHandicap, EveryWayOutWritesTheFileByteForByte) {
  // Unchanged flags are written too: 229 bytes, all off.
  std::filesystem::remove("Datas/duelhandi.txt");
  screen->cursor = 30;
  screen->pageNo = 1;
  screen->slideX = -640;
  EXPECT_EQ(Run(Button(0, 0, 1)), 1);
  EXPECT_EQ(screen->step, DuelPageHub);
  EXPECT_EQ(screen->cursor, 2);
  EXPECT_EQ(screen->pageNo, 0);
  EXPECT_EQ(screen->slideX, 0);
  EXPECT_EQ(File().size(), 229u);
  EXPECT_EQ(File(), Expected(std::vector<bool>(HandicapFlagCount, false)));

  // A and B together: the toggle first, then the file holds it.
  screen->step = DuelPageHandicap;
  screen->cursor = 0;
  Run(Button(1, 1));
  EXPECT_EQ(screen->step, DuelPageHub);
  EXPECT_EQ(File().substr(18, 7), ", 1, 0,");
}

TEST_F(DuelHandicap, FlagsPastTheSkillsAreKeptAndReadBack) {
  screen->handicapSkills[0] = true;
  screen->handicapSkills[39] = true;
  screen->handicapSkills[40] = true;
  screen->handicapSkills[63] = true;
  const std::vector<bool> flags = screen->handicapSkills;
  Run(Button(0, 1));
  EXPECT_EQ(File(), Expected(flags));
  screen->handicapSkills.assign(HandicapFlagCount, false);
  Tables::LoadDuelSettings(*screen);
  EXPECT_EQ(screen->handicapSkills, flags);
}

TEST_F(DuelHandicap, AnUnwritableFileKeepsTheFlagsAndLeavesAllTheSame) {
  std::filesystem::remove("Datas/duelhandi.txt");
  std::filesystem::create_directory("Datas/duelhandi.txt");  // no file can replace a folder
  screen->handicapSkills[5] = true;
  Run(Button(0, 1));
  EXPECT_EQ(screen->step, DuelPageHub);
  EXPECT_TRUE(screen->handicapSkills[5]);
  EXPECT_TRUE(screen->fileText.empty());
  EXPECT_TRUE(std::filesystem::is_directory("Datas/duelhandi.txt"));
}

TEST_F(DuelHandicap, NamesLightUpWhenOnAndTheCursorBlinksBesideThem) {
  UseProbeFont();  // the white font probes; grey names come out plain
  screen->handicapSkills[9] = true;
  screen->blinkCount = 16;
  screen->DrawDuelHandicap();
  EXPECT_EQ(CellAt(64, 128), CellOf("＞"));
  EXPECT_EQ(CellAt(272, 128), CellOf("く"));
  EXPECT_EQ(CellAt(80, 128), -1);

  // The second screen: column 3 where column 0 stood, the first screen off to the left.
  BitBlt(screen->backBufferDC, 0, 0, 640, 480, nullptr, 0, 0, BLACKNESS);
  screen->handicapSkills[30] = true;
  screen->cursor = 30;
  screen->slideX = -640;
  screen->blinkCount = 0;
  screen->DrawDuelHandicap();
  EXPECT_EQ(CellAt(80, 224), CellOf("け"));
  EXPECT_EQ(CellAt(64, 224), -1);  // the hidden half of the blink
}

}  // namespace
