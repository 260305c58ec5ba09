// Characters imported from saved games: the slot probe, the opened slot, the import with its
// damaged-row refusals, the slot and character pages, and what they draw.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "screens/versus/duel_import_fixture.h"
#include "text/speak_chara.h"

namespace {

using namespace duelimport;

using Ints = std::vector<int>;
using Bytes = std::vector<std::uint8_t>;

// Pages are run through Run, which returns the number of sounds played. FirstEntry probes the
// slots, Open reads one save into the load lists, the character page sets flags in importCharaOn,
// Close empties the load lists but leaves the flags, and ImportAll turns the flags into the import
// lists. The tests keep this order, because the slot page only opens a slot that the probe has
// found.
class DuelImportTest : public DuelPageTest {
 protected:
  // The slot page's confirm of `slot`, then the character page on it.
  void Open(int slot) {
    // The step and slot are set by hand, so the cursor need not walk there; the A press still goes
    // through the page's own confirm.
    screen->step = DuelPageImportSlot;
    screen->saveSlot = static_cast<std::int16_t>(slot);
    Run(&CScreenStage::UpdateDuelImportSlot, A());
  }
  // Back to the slot page.
  void Close() { Run(&CScreenStage::UpdateDuelImportCharas, B()); }
  // One flag per character row of that slot's save, by row position. The reference lets a test
  // write flags as well as read them, once the first entry has made the eight lists.
  std::vector<bool>& Flags(int slot) { return screen->importCharaOn[static_cast<std::size_t>(slot)]; }
};

TEST_F(DuelImportTest, TheProbeFindsSavedSlotsAndTheirSummaryRows) {
  CopySlot(0, "good.txt");
  // CharaRow takes the name, the story id, the side and the level given to all ten stats. These
  // rows have sides 2 and 3, so neither belongs to side 1.
  WriteSlot(5, SaveText({CharaRow("い", 0, 2, 1), CharaRow("ろ", 0, 3, 1)}));
  FirstEntry();
  EXPECT_EQ(screen->slotExists, (std::vector<bool>{true, false, false, false, false, true, false, false}));
  EXPECT_EQ(screen->slotNumbers2[0], (Ints{0, 1})) << "side 1, then the first side-0 row for side 2";
  // The first row holds levels 10 to 19, and 10 + 11 + ... + 19 = 145.
  EXPECT_EQ(screen->slotNumbers[0], (Ints{145, 50, 10})) << "the ten levels summed";
  EXPECT_EQ(screen->slotNumbers2[5], (Ints{0})) << "sides 2 and 3: row 0 alone";
  for (int s : {1, 2, 3, 4, 6, 7}) EXPECT_TRUE(screen->slotNames[static_cast<std::size_t>(s)].empty()) << s;
  screen->ProbeSaveSlots();
  EXPECT_EQ(screen->slotExists.size(), 8u) << "a second probe replaces, never doubles";
  EXPECT_EQ(screen->slotNames[0].size(), 3u);
}

TEST_F(DuelImportTest, OpeningASlotReadsEveryRowAndKeepsEarlierFlags) {
  CopySlot(2, "good.txt");
  FirstEntry();
  Open(2);
  EXPECT_EQ(screen->step, DuelPageImportCharas);
  EXPECT_EQ(screen->checkLine, "1-2-3-4");
  ASSERT_EQ(screen->loadCharaNames, (std::vector<std::string>{"とらきち", "おつう", "ごんべえ"}));
  // A row is 30 numbers: the story id first, the side second, then the ten levels. The 300 shows
  // that a number wider than a byte is kept whole.
  EXPECT_EQ(screen->loadCharaNumbers[0], (Ints{0, 1, 10, 11, 12, 13, 14, 15, 16, 17,  18, 19, 50, 60, 1,
                                               2, 3, 4,  5,  6,  7,  8,  9,  10, 300, 0,  1,  2,  3,  4}));
  EXPECT_EQ(screen->loadCharaTechniquesOn[0], (Bytes{12, 140}));
  EXPECT_EQ(screen->loadCharaTechniquesOff[0], (Bytes{7}));
  EXPECT_EQ(screen->loadPlayerNumbers, (std::vector<Ints>{{100, 5, 20}, {7, 0, 0}}));
  EXPECT_EQ(screen->loadPlayerItems[0], (Ints{70, 3}));
  // Worn gear is held as positions in the party's item list, not as item ids, so 0 means the item
  // 70.
  EXPECT_EQ(screen->loadPlayerEquipped[0], (Ints{0}));
  EXPECT_EQ(Flags(2), std::vector<bool>(3, false)) << "a first visit starts every flag clear";
  EXPECT_EQ(screen->talkLines.size(), 1u);

  // Down then A flags row 1 alone, which gives the check after the reopening a pattern that a
  // reset or a full set could not produce.
  Run(&CScreenStage::UpdateDuelImportCharas, Down());
  Run(&CScreenStage::UpdateDuelImportCharas, A());
  EXPECT_EQ(Run(&CScreenStage::UpdateDuelImportCharas, Start()), 0) << "Start leaves like B, silently";
  EXPECT_EQ(screen->step, DuelPageImportSlot);
  EXPECT_EQ(screen->saveSlot, 2);
  // Leaving drops what was read from the file. Only importCharaOn outlives the page, so a new
  // visit has to read the save again.
  EXPECT_TRUE(screen->loadCharaNames.empty() && screen->loadPlayerItems.empty() && screen->talkLines.empty());
  Open(2);
  EXPECT_EQ(Flags(2), (std::vector<bool>{false, true, false})) << "the flags survive the visit";
  // The cursor stood on row 1 when the page was left, so opening resets it.
  EXPECT_EQ(screen->cursor, 0);
}

TEST_F(DuelImportTest, NextImportsTheFlaggedRowsOfEverySlotAndEveryPartyOnce) {
  CopySlot(2, "good.txt");
  WriteSlot(5, SaveText({CharaRow("い", 0, 1, 1), CharaRow("ろ", 1, 2, 2)}));
  CopySlot(6, "good.txt");  // never opened: its parties only
  FirstEntry();
  Open(2);
  // A on row 0, two steps down and A again flag rows 0 and 2, so the middle character must be
  // missing from the import.
  Run(&CScreenStage::UpdateDuelImportCharas, A());
  Run(&CScreenStage::UpdateDuelImportCharas, Down());
  Run(&CScreenStage::UpdateDuelImportCharas, Down());
  Run(&CScreenStage::UpdateDuelImportCharas, A());
  Close();
  // Going back to the sources page between two slots must not lose the flags of slot 2. Open sets
  // the step again afterwards.
  Run(&CScreenStage::UpdateDuelImportSlot, B());
  Open(5);
  Run(&CScreenStage::UpdateDuelImportCharas, Down());
  Run(&CScreenStage::UpdateDuelImportCharas, A());
  Close();
  for (int pass = 0; pass < 2; ++pass) {  // "つぎへ" twice gives the same lists
    ImportAll();
    EXPECT_EQ(screen->importCharaNames[2], (std::vector<std::string>{"とらきち", "ごんべえ"}));
    // Both characters have an entry even though the second has no technique on, so the technique
    // list stays in step with the names.
    EXPECT_EQ(screen->importCharaTechniques[2], (std::vector<Bytes>{{12, 140}, {}})) << "the off list stays home";
    EXPECT_EQ(screen->importCharaNumbers[2][1].size(), 30u);
    EXPECT_EQ(screen->importCharaNames[5], std::vector<std::string>{"ろ"});
    EXPECT_EQ(screen->importCharaNumbers[5][0][0], 1);
    EXPECT_TRUE(screen->importCharaNames[6].empty());
    // Parties are imported without any flag: slot 6 gives both of its parties but no character.
    EXPECT_EQ(screen->importPlayerNumbers[6], (std::vector<Ints>{{100, 5, 20}, {7, 0, 0}}));
    EXPECT_EQ(screen->importPlayerItems[2], (std::vector<Ints>{{70, 3}, {}}));
    EXPECT_EQ(screen->importPlayerEquipped[2], (std::vector<Ints>{{0}, {}}));
    EXPECT_TRUE(screen->importPlayerNumbers[0].empty()) << "no save, nothing";
    // Without the versus characters, two imports from slot 2 and one from slot 5 remain, so
    // parties do not count as entrants.
    EXPECT_EQ(DuelEntrantCount(*screen) - static_cast<int>(screen->duelMainCharas.size()), 3);
  }
}

TEST_F(DuelImportTest, DamagedSavesImportOnlyWhatIsWhole) {
  // A refused row costs only itself, and characters and parties are judged apart: without party
  // data both characters still come in, and with a broken character section both parties do.
  struct Case {
    const char* file;
    std::vector<std::string> names;  // imported with every flag set
    std::size_t parties;
  } cases[] = {
      {"short_row.txt", {"おつう"}, 2},  {"bad_story_id.txt", {"おつう"}, 2},
      {"wide_value.txt", {"おつう"}, 2}, {"no_playerdata.txt", {"とらきち", "おつう"}, 0},
      {"end_before_start.txt", {}, 2},
  };
  for (const Case& c : cases) {
    CopySlot(1, c.file);
    FirstEntry();
    Open(1);
    // Select sets all flags only while one is clear; with all of them set it would clear them.
    // This press therefore relies on starting from flags that are not all set.
    Run(&CScreenStage::UpdateDuelImportCharas, Select());
    Close();
    ImportAll();
    EXPECT_EQ(screen->importCharaNames[1], c.names) << c.file;
    // Names, numbers and techniques are matched by position. A row refused in one list but kept in
    // another would give a character someone else's numbers.
    EXPECT_EQ(screen->importCharaNumbers[1].size(), c.names.size()) << c.file;
    EXPECT_EQ(screen->importCharaTechniques[1].size(), c.names.size()) << c.file;
    EXPECT_EQ(screen->importPlayerItems[1].size(), c.parties) << c.file;
  }
}

TEST_F(DuelImportTest, FlagsFollowTheRowsOfTheFileAsItIsNow) {
  WriteSlot(3, SaveText({CharaRow("い", 0, 1, 1), CharaRow("ろ", 0, 1, 1), CharaRow("は", 0, 1, 1)}));
  FirstEntry();
  Open(3);
  Run(&CScreenStage::UpdateDuelImportCharas, Select());
  Close();
  // The save is rewritten between the choice and the import. ImportAll reads the file anew, so the
  // three flags are cut down to the one row that now exists.
  WriteSlot(3, SaveText({CharaRow("に", 0, 1, 1)}));
  ImportAll();
  EXPECT_EQ(Flags(3), std::vector<bool>{true});
  EXPECT_EQ(screen->importCharaNames[3], std::vector<std::string>{"に"});
  // A flag belongs to a position, not to a name: the new row 0 inherits the set flag, and the
  // added row 1 starts clear.
  WriteSlot(3, SaveText({CharaRow("ほ", 0, 1, 1), CharaRow("へ", 0, 1, 1)}));
  Open(3);
  EXPECT_EQ(Flags(3), (std::vector<bool>{true, false}));
  Close();
  // A save gone since the probe opens onto an empty page whose presses change nothing.
  std::remove("Datas/Save3.txt");
  // The slot can still be opened because the probe's result is not refreshed when a save
  // disappears.
  Open(3);
  EXPECT_EQ(screen->step, DuelPageImportCharas);
  for (const MenuInput& in : {Down(), Right(), A(), Select()}) Run(&CScreenStage::UpdateDuelImportCharas, in);
  // A save that cannot be read leaves the flags as they were instead of cutting them to no rows.
  EXPECT_EQ(Flags(3), (std::vector<bool>{true, false}));
  EXPECT_EQ(screen->cursor, 0);
  // Flag 0 is still set here, so the empty result comes from the missing file and not from a lost
  // choice.
  ImportAll();
  EXPECT_TRUE(screen->importCharaNames[3].empty());
}

TEST_F(DuelImportTest, TheSlotCursorWalksTwoColumnsOfFour) {
  CopySlot(4, "good.txt");
  FirstEntry();
  screen->step = DuelPageImportSlot;
  // Slots 0 to 3 fill the left column and 4 to 7 the right one. Right adds 4, as in 2 to 6, and
  // Left takes 4 away, while Down simply goes to the next number, so 3 leads to 4 at the top of
  // the other column.
  struct Case {
    int from;
    MenuInput in;
    int to;
    int sounds;
  } cases[] = {
      {0, Up(), 0, 0},    {7, Down(), 7, 0}, {3, Down(), 4, 1}, {2, Right(), 6, 1},
      {6, Right(), 6, 0}, {5, Left(), 1, 1}, {0, A(), 0, 0},    {0, Start(), 0, 0},  // empty slot: nothing
  };
  for (const Case& c : cases) {
    screen->saveSlot = static_cast<std::int16_t>(c.from);
    // The repeat counters live on the screen and would carry a direction over from the case
    // before; cleared, the press counts as a fresh one.
    screen->repeatX = screen->repeatY = 0;
    EXPECT_EQ(Run(&CScreenStage::UpdateDuelImportSlot, c.in), c.sounds) << c.from;
    EXPECT_EQ(screen->saveSlot, c.to) << c.from;
    EXPECT_EQ(screen->step, DuelPageImportSlot) << c.from;
  }
  // Slot 4 is the only one with a save, so it is the only one that can open.
  screen->saveSlot = 4;
  Run(&CScreenStage::UpdateDuelImportSlot, Start());
  EXPECT_EQ(screen->step, DuelPageImportCharas) << "Start opens like A";
  Close();
  screen->saveSlot = 1;
  EXPECT_EQ(Run(&CScreenStage::UpdateDuelImportSlot, B()), 1) << "B on an empty slot leaves too";
  EXPECT_EQ(screen->step, DuelPageSource);
  // The sources page is left standing on its import row, and the slot cursor goes back to 0 for
  // the next visit.
  EXPECT_EQ(screen->cursor, 2);
  EXPECT_EQ(screen->saveSlot, 0);
}

TEST_F(DuelImportTest, TheCharacterCursorMovesOnlyOntoRowsThatExist) {
  std::vector<std::string> rows;
  for (int r = 0; r < 20; ++r) rows.push_back(CharaRow("あ", 0, 1, 1));
  WriteSlot(0, SaveText(rows));
  // Three rows fill less than one column of nine, so from row 0 there is no row to the right.
  WriteSlot(1, SaveText({rows[0], rows[0], rows[0]}));
  FirstEntry();
  Open(0);
  // Right adds nine: 10 reaches 19, the last of twenty rows, while 12 would need row 21 and so
  // stays put without a sound. Down ignores the column ends, as in 17 to 18.
  struct Case {
    int from;
    MenuInput in;
    int to;
    int sounds;
  } cases[] = {{17, Down(), 18, 1}, {12, Right(), 12, 0}, {10, Right(), 19, 1}, {19, Down(), 19, 0}, {0, Up(), 0, 0}};
  for (const Case& c : cases) {
    screen->cursor = c.from;
    screen->repeatX = screen->repeatY = 0;
    EXPECT_EQ(Run(&CScreenStage::UpdateDuelImportCharas, c.in), c.sounds) << c.from;
    EXPECT_EQ(screen->cursor, c.to) << c.from;
  }
  // The last case left the cursor on row 0, so A flags that row alone and Select meets a mixed
  // set.
  Run(&CScreenStage::UpdateDuelImportCharas, A());
  Run(&CScreenStage::UpdateDuelImportCharas, Select());
  EXPECT_EQ(Flags(0), std::vector<bool>(20, true)) << "some set: Select sets all";
  Run(&CScreenStage::UpdateDuelImportCharas, Select());
  EXPECT_EQ(Flags(0), std::vector<bool>(20, false));
  Close();
  Open(1);
  EXPECT_EQ(Run(&CScreenStage::UpdateDuelImportCharas, Right()), 0) << "row 9 does not exist";
  EXPECT_EQ(screen->cursor, 0);
}

TEST_F(DuelImportTest, PagesDrawSummariesAndRowsWithSideTagsAndStrengths) {
  // Ten levels of 5 make the strength 50. The second row covers the other extremes: a name longer
  // than five letters, a side that is not a player number, and strength 0.
  WriteSlot(0, SaveText({CharaRow("あいう", 0, 1, 5), CharaRow("あいうえおか", 0, 7, 0)}));
  WriteSlot(1, SaveText({}));
  FirstEntry();
  UseProbeFont();
  screen->saveSlot = 1;
  // The cursor mark blinks with this count, and 16 is a value at which it is drawn.
  screen->blinkCount = 16;
  Draw(&CScreenStage::DrawDuelImportSlot);
  struct Cell {
    int x, y;
    const char* glyph;  // null: no white glyph there
  } slotCells[] = {
      {32, 144, "で"},     {80, 144, "00"}, {32, 176, "あ"}, {112, 176, "50"}, {128, 176, "00"},
      {144, 176, nullptr}, {16, 208, "＞"}, {80, 208, "10"}, {32, 272, "で"},  {80, 272, "は"},  // slot 2: no save
  };
  // Digits are named by glyph pairs, so the strength 50 is the cell \"50\" followed by \"00\".
  // Slots lie 64 pixels apart: slot 1 starts at y 208 and slot 2 at 272.
  for (const Cell& c : slotCells) EXPECT_EQ(CellAt(c.x, c.y), c.glyph ? CellOf(c.glyph) : -1) << c.x << "," << c.y;

  Open(0);
  // Flags are set by hand after opening, so both rows are drawn as chosen; the probe only reports
  // white glyphs.
  Flags(0)[0] = true;
  Flags(0)[1] = true;
  screen->cursor = 1;
  Draw(&CScreenStage::DrawDuelImportCharas);
  Cell rowCells[] = {
      {32, 128, "あ"},  {96, 128, "　"},  {112, 128, "　"}, {128, 128, "１"}, {160, 128, "　"},
      {192, 128, "　"}, {208, 128, "50"}, {224, 128, "00"},                                      // 3 letters, 1P, 50
      {32, 160, "あ"},  {128, 160, "　"}, {144, 160, "ー"}, {224, 160, "　"}, {240, 160, "00"},  // 6 letters, side 7
      {16, 160, "＞"},
  };
  // The short name is padded to five cells, which puts the units digit at x 224. The six-letter
  // name pushes everything behind it one cell of 16 to the right, so its units digit is at 240.
  for (const Cell& c : rowCells) EXPECT_EQ(CellAt(c.x, c.y), c.glyph ? CellOf(c.glyph) : -1) << c.x << "," << c.y;
}

}  // namespace
