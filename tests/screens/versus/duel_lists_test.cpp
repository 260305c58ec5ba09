// The offered versus characters and families: which rows are offered, the grid walk, the
// take-part toggles, leaving, and what the pages draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/versus/duel_import_fixture.h"

namespace {

using namespace duelimport;

// BuildDuelEntrantLists turns the tables into lists of row numbers with a take-part flag at the
// same position. The pages then move the cursor over those positions and change only the flags. A
// test must fill the tables before building, and building again replaces both lists and flags.
class DuelListsTest : public DuelPageTest {
 protected:
  // `n` versus characters of the first table, all offered and on, cursor on the page.
  void Offer(int n) {
    screen->duelCharaNames.assign(static_cast<std::size_t>(n), "あ");
    // Empty requirement lists mean that nothing has to be unlocked. The second table and the
    // families are emptied as well, so the page holds exactly n entries.
    screen->duelCharaListB.assign(static_cast<std::size_t>(n), {});
    screen->duelCharaData.assign(static_cast<std::size_t>(n), std::vector<std::int16_t>(12, 7));
    screen->duelCharaNames2.clear();
    screen->duelCharaData2.clear();
    screen->familyNames.clear();
    screen->BuildDuelEntrantLists();
    screen->step = DuelPageMainCharas;
    screen->cursor = 0;
  }
};

TEST_F(DuelListsTest, RowsAreOfferedOnceEveryFlagTheyAskForWasEverSet) {
  screen->duelCharaNames = {"い", "ろ", "は"};
  // With flags 7 and 5 ever set, row 0 asks for nothing and row 1 finds its 5, but row 2 also
  // wants 9 and is left out. The families are filtered in the same way.
  screen->duelCharaListB = {{}, {5}, {5, 9}};
  screen->duelCharaNames2 = {"に", "ほ"};
  screen->duelCharaData2.assign(2, std::vector<std::int16_t>(17, 1));
  screen->familyNames = {"へ", "と", "ち"};
  screen->familyData = {{}, {7}, {7, 9}};
  screen->totalSwitches = {7, 5};
  // Leftovers of an earlier build; they must vanish instead of being added to.
  screen->duelMainCharas = {99};
  screen->duelFamilyOn = {true};
  screen->BuildDuelEntrantLists();
  EXPECT_EQ(screen->duelMainCharas, (std::vector<int>{0, 1, 0, 1})) << "the second table's rows follow, all of them";
  EXPECT_EQ(screen->duelMainCharaOn, std::vector<bool>(4, true));
  EXPECT_EQ(screen->duelFamilies, (std::vector<int>{0, 1}));
  EXPECT_EQ(screen->duelFamilyOn, std::vector<bool>(2, false)) << "no family takes part at first";
  EXPECT_FALSE(DuelMainCharaIsSecond(*screen, 1));
  // Positions 1 and 3 both hold row 1, so the row number alone could not say which table is meant.
  EXPECT_TRUE(DuelMainCharaIsSecond(*screen, 2)) << "the position, not the row, tells the table";

  screen->totalSwitches.clear();
  screen->BuildDuelEntrantLists();
  EXPECT_EQ(screen->duelMainCharas, (std::vector<int>{0, 0, 1})) << "an empty list is offered before any flag";
  EXPECT_EQ(screen->duelFamilies, (std::vector<int>{0}));
}

// A column holds nine entries and a screen page four columns, so a page ends after entry 35.
TEST_F(DuelListsTest, TheCursorWalksRowsAndColumnsAndStopsAtTheEnds) {
  Offer(40);
  // Left and Right jump nine entries: 30 reaches 39, but 31 would need entry 40, which does not
  // exist. From 36, Left goes to 27 on the page before.
  struct Case {
    int from;
    MenuInput in;
    int to;
    int sounds;
  } cases[] = {
      {35, Down(), 36, 1},  // onto screen page 1, first column
      {30, Right(), 39, 1}, {31, Right(), 31, 0}, {36, Left(), 27, 1}, {0, Up(), 0, 0},
      {39, Down(), 39, 0},  {4, Left(), 4, 0},    {8, Down(), 9, 1},
  };
  for (const Case& c : cases) {
    screen->cursor = c.from;
    // Without this the repeat count of the last case could swallow the press of the next one.
    screen->repeatX = screen->repeatY = 0;
    EXPECT_EQ(Run(&CScreenStage::UpdateDuelMainCharas, c.in), c.sounds) << c.from;
    EXPECT_EQ(screen->cursor, c.to) << c.from;
  }
  // A held direction moves at the press, 31 frames later and then every 4 frames.
  screen->cursor = 0;
  screen->repeatY = 0;
  Run(&CScreenStage::UpdateDuelMainCharas, Down());
  // The press moves in frame 1 and the held direction in frames 32, 36 and 40, four steps in all.
  for (int frame = 2; frame <= 40; ++frame) Run(&CScreenStage::UpdateDuelMainCharas, MenuInput{.yHold = 1});
  EXPECT_EQ(screen->cursor, 4);
}

TEST_F(DuelListsTest, ATogglesSelectSetsOrClearsAllAndLeavingKeepsTheChoice) {
  Offer(3);
  screen->cursor = 1;
  // When both are pressed A wins: Select alone would have found all three set and cleared them.
  EXPECT_EQ(Run(&CScreenStage::UpdateDuelMainCharas, MenuInput{.confirm = 1, .select = 1}), 1);
  EXPECT_EQ(screen->duelMainCharaOn, (std::vector<bool>{true, false, true})) << "A with Select toggles only";
  Run(&CScreenStage::UpdateDuelMainCharas, Select());
  EXPECT_EQ(screen->duelMainCharaOn, std::vector<bool>(3, true)) << "one clear: all set";
  Run(&CScreenStage::UpdateDuelMainCharas, Select());
  EXPECT_EQ(screen->duelMainCharaOn, std::vector<bool>(3, false)) << "all set: all clear";

  EXPECT_EQ(Run(&CScreenStage::UpdateDuelMainCharas, MenuInput{.confirm = 1, .back = 1}), 1);
  EXPECT_EQ(screen->duelMainCharaOn, std::vector<bool>(3, false)) << "B with A leaves without toggling";
  EXPECT_EQ(screen->step, DuelPageSource);
  EXPECT_EQ(screen->cursor, 0);

  screen->familyNames = {"へ"};
  screen->familyData = {{}};
  // Families are listed only by a build, so the new table needs one before its page is opened.
  screen->BuildDuelEntrantLists();
  screen->step = DuelPageFamilies;
  // The cursor is still 0 from leaving the other page, which is where the only family stands.
  Run(&CScreenStage::UpdateDuelFamilies, A());
  EXPECT_EQ(screen->duelFamilyOn, std::vector<bool>{true});
  Run(&CScreenStage::UpdateDuelFamilies, Start());
  EXPECT_EQ(screen->step, DuelPageSource);
  EXPECT_EQ(screen->cursor, 1) << "the sources page stands on \"てしたいっか\"";
  EXPECT_EQ(screen->duelFamilyOn, std::vector<bool>{true});
}

TEST_F(DuelListsTest, AnEmptyListIgnoresEveryPressButLeaving) {
  screen->familyNames.clear();
  screen->BuildDuelEntrantLists();
  screen->step = DuelPageFamilies;
  screen->cursor = 0;
  // With no entries there is no flag at the cursor, so A and Select must not touch the list at
  // all.
  for (const MenuInput& in : {Down(), Right(), Up(), Left(), A(), Select()}) {
    EXPECT_EQ(Run(&CScreenStage::UpdateDuelFamilies, in), 0);
    EXPECT_EQ(screen->cursor, 0);
  }
  EXPECT_TRUE(screen->duelFamilyOn.empty());
  UseProbeFont();
  screen->blinkCount = 20;
  Draw(&CScreenStage::DrawDuelFamilies);
  EXPECT_EQ(CellAt(16, 128), -1) << "no entry, no cursor";
  // Leaving must not depend on having entries, or the player would be stuck on this page.
  Run(&CScreenStage::UpdateDuelFamilies, B());
  EXPECT_EQ(screen->step, DuelPageSource);
}

TEST_F(DuelListsTest, PagesDrawNamesPaddedToFiveAndFourNumberCells) {
  EXPECT_EQ(DuelPaddedName("あいう"), "あいう　　");
  EXPECT_EQ(DuelPaddedName("あいうえおか"), "あいうえおか") << "a longer name stays whole";
  Offer(40);
  // One entry off and one on show the difference, since an entry that is off has no white glyph.
  screen->duelMainCharaOn[37] = false;
  // Entry 38 is the third on page 1, so its cursor is at y 128 + 2 * 32 = 192.
  screen->cursor = 38;
  screen->blinkCount = 16;
  UseProbeFont();
  Draw(&CScreenStage::DrawDuelMainCharas);
  struct Cell {
    int x, y;
    const char* glyph;  // null: no white glyph there
  } cells[] = {
      {16, 128, "あ"},     {128, 128, "　"}, {144, 128, "70"},  // entry 36, base 7
      {16, 160, nullptr},                                       // entry 37 is off
      {0, 192, "＞"},                                           // cursor on entry 38
      {176, 128, nullptr},                                      // only 4 entries on page 1
  };
  // The name takes x 16 to 80 and the number the four cells from 96 to 144, right-aligned, so a
  // single 7 lands in the last one.
  for (const Cell& c : cells) EXPECT_EQ(CellAt(c.x, c.y), c.glyph ? CellOf(c.glyph) : -1) << c.x << "," << c.y;

  screen->familyNames = {"あおいやま"};
  screen->familyData = {{}};
  screen->familyBytes = {{12}};
  screen->BuildDuelEntrantLists();
  // Families start switched off and would not be drawn white.
  screen->duelFamilyOn[0] = true;
  // The cursor still stood on 38, far past the single family.
  screen->cursor = 0;
  Draw(&CScreenStage::DrawDuelFamilies);
  EXPECT_EQ(CellAt(32, 128), CellOf("あ"));
  EXPECT_EQ(CellAt(112, 128), CellOf("い")) << "いっか after the five-cell name";
  // The 12 is drawn as its two digits, whose cells are named \"10\" and \"20\", at the right end
  // of the four number cells.
  EXPECT_EQ(CellAt(192, 128), CellOf("10"));
  EXPECT_EQ(CellAt(208, 128), CellOf("20"));
  EXPECT_EQ(CellAt(16, 128), CellOf("＞"));
}

}  // namespace
