/*
 * Checks the font's lookup from text pieces to sheet cells and the drawing of strings and numbers
 * with StringChara. The lookup is tested directly through FontGlyphFor; the drawing tests go
 * through a GlyphSheet, whose pixels tell which cell landed where. Text is taken two bytes at a
 * time and advances 16 pixels per piece, while numbers are laid out leftwards from their right
 * edge. The drawing mode is the global g_transparentBlt, which the fixture resets around each
 * test.
 */
#include "text/string_chara.h"

#include <gtest/gtest.h>

#include <climits>

#include "glyph_sheet.h"

namespace {

class StringCharaTest : public ::testing::Test {
 protected:
  void SetUp() override { g_transparentBlt = false; }
  // Reset here as well, so that the test that switches it on does not change the mode for code
  // that runs later.
  void TearDown() override { g_transparentBlt = false; }
  // Must stay above the fonts: members are built in order, and both fonts take addresses inside
  // the sheet.
  GlyphSheet sheet;
  StringChara white{255, 255, 255, &sheet.sheetDC, &sheet.maskDC, &sheet.sheetInfo};
  StringChara pink{255, 191, 179, &sheet.sheetDC, &sheet.maskDC, &sheet.sheetInfo};
};

TEST(FontGlyphTable, KeysAndCells) {
  EXPECT_EQ(FontGlyphTable().size(), 163u);
  struct Case {
    const char* piece;
    int cell;
    int mark;
  } cases[] = {
      {"あ", 0, 0},
      {"ん", 45, 0},
      {"ぁ", 46, 0},
      {"ょ", 54, 0},
      {"が", 5, DakutenCell},
      {"ど", 19, DakutenCell},
      {"ば", 25, DakutenCell},
      {"ぽ", 29, HandakutenCell},
      {"ー", 57, 0},
      {"「", 58, 0},
      {"Ⅱ", 59, 0},
      {"／", 60, 0},
      {"０", 61, 0},
      {"00", 61, 0},
      {"９", 70, 0},
      {"90", 70, 0},
      {"！", 71, 0},
      {"…", 72, 0},
      {"？", 73, 0},
      {"心", 74, 0},
      {"^2", 75, 0},
      {"文", 76, 0},
      {"Ａ", 77, 0},
      {"Ｚ", 102, 0},
      {"（", 103, 0},
      {"．", 107, 0},
      {"1P", 108, 0},
      {"co", 113, 0},
      {"＞", 114, 0},
      {"∨", 115, 0},
      {"→", 119, 0},
      {"LV", 120, 0},
      {"｜", 121, 0},
      {"￣", 122, 0},
      {"＋", 123, 0},
      {"○", 127, 0},
      {"▲", 128, 0},
      {"×", 129, 0},
      // No glyph: ASCII, other kanji, katakana, the full-width space, "05".
      {"AB", GlyphBlankCell, 0},
      {"漢", GlyphBlankCell, 0},
      {"カ", GlyphBlankCell, 0},
      {"　", GlyphBlankCell, 0},
      {"05", GlyphBlankCell, 0},
      {"50", 66, 0},
  };
  // A voiced letter shares the cell of its plain form and differs only in the mark, so "が" is cell
  // 5, as "か" would be. A digit followed by "0" gives that digit's cell: "50" is 61 + 5 = 66.
  for (const Case& c : cases) {
    FontGlyph g = FontGlyphFor(c.piece, 2);
    EXPECT_EQ(g.cell, c.cell) << c.piece;
    EXPECT_EQ(g.mark, c.mark) << c.piece;
  }
  // A first byte without its second one is looked up with length 1 and gives the blank cell.
  EXPECT_EQ(FontGlyphFor("\x82", 1).cell, GlyphBlankCell);
}

TEST_F(StringCharaTest, DrawsCellsWithTheirMarksAbove) {
  white.DrawString(sheet.destDC, "はじめから", 288, 176);
  EXPECT_EQ(sheet.CellAt(288, 176), 25);
  EXPECT_EQ(sheet.CellAt(304, 176), 11);
  // The mark is a cell of its own, drawn 16 pixels above the letter: 176 - 16 = 160.
  EXPECT_EQ(sheet.CellAt(304, 160), DakutenCell);
  EXPECT_EQ(sheet.CellAt(320, 176), 33);
  EXPECT_EQ(sheet.CellAt(336, 176), 5);
  EXPECT_EQ(sheet.CellAt(352, 176), 38);
  EXPECT_EQ(sheet.CellAt(288, 160), -1);
  EXPECT_EQ(sheet.CellAt(368, 176), -1);

  sheet.Clear();
  white.DrawString(sheet.destDC, "ぱ", 10, 100);
  EXPECT_EQ(sheet.CellAt(10, 100), 25);
  EXPECT_EQ(sheet.CellAt(10, 84), HandakutenCell);
}

TEST_F(StringCharaTest, SingleBytesShiftThePieces) {
  white.DrawString(sheet.destDC, "あa", 0, 0);
  EXPECT_EQ(sheet.CellAt(0, 0), 0);
  EXPECT_EQ(sheet.CellAt(16, 0), GlyphBlankCell);
  // The pieces are "A" with the first byte of "あ", then its second byte alone. Neither is a key,
  // so two blank cells appear and no third piece follows.
  white.DrawString(sheet.destDC, "Aあ", 0, 32);
  EXPECT_EQ(sheet.CellAt(0, 32), GlyphBlankCell);
  EXPECT_EQ(sheet.CellAt(16, 32), GlyphBlankCell);
  EXPECT_EQ(sheet.CellAt(32, 32), -1);
}

TEST_F(StringCharaTest, ClipsPiecesOutsideTheScreenWidth) {
  // At -16 the first piece lies wholly left of the screen; at -15 its last column still falls on x
  // = 0.
  white.DrawString(sheet.destDC, "あい", -16, 0);
  EXPECT_EQ(sheet.CellAt(0, 0), 1);
  white.DrawString(sheet.destDC, "あい", -15, 32);
  EXPECT_EQ(sheet.CellAt(0, 32), 0);  // column 15 of the first cell
  EXPECT_EQ(sheet.CellAt(1, 32), 1);
  white.DrawString(sheet.destDC, "あい", 632, 64);
  EXPECT_EQ(sheet.CellAt(632, 64), 0);
  EXPECT_EQ(sheet.CellAt(648, 64), -1);  // the second piece, at 648, is not drawn
}

TEST_F(StringCharaTest, EveryFontDrawsInItsOwnColour) {
  white.DrawString(sheet.destDC, "あ", 0, 0);
  pink.DrawString(sheet.destDC, "あ", 16, 0);
  // The white font draws again after the pink one, and the colours are read only when the three
  // are done, so a font that recoloured the shared sheet for good would show up here. The 5 starts
  // at 300 - 16 = 284, which puts its text-colour pixel at 285.
  white.DrawNumber(sheet.destDC, 5, 300, 0);
  EXPECT_EQ(sheet.Pixel(1, 1), RGB(255, 255, 255));
  EXPECT_EQ(sheet.Pixel(17, 1), RGB(255, 191, 179));
  EXPECT_EQ(sheet.Pixel(285, 1), RGB(255, 255, 255));
  // Around the glyph the picture stays as it was.
  EXPECT_EQ(sheet.Pixel(15, 15), GlyphSheet::kBackground);
}

TEST_F(StringCharaTest, NumbersRightAligned) {
  struct Case {
    int value;
    std::vector<int> cells;  // from rightX - 16 leftwards; -1 for nothing drawn
  } cases[] = {
      {0, {61, 159, 159, 159, 159, 159, 159, -1}},
      {-120, {61, 63, 62, 57, -1}},
      {12345678, {69, 68, 67, 66, 65, 64, 63, -1}},
      {-12345678, {69, 68, 67, 66, 65, 64, 63, -1}},
      {-1234567, {68, 67, 66, 65, 64, 63, 62, 57, -1}},
      {INT_MIN, {69, 65, 67, 64, 69, 65, 68, -1}},  // 3483648 of 2147483648, no minus
  };
  for (const Case& c : cases) {
    sheet.Clear();
    white.DrawNumber(sheet.destDC, c.value, 300, 50);
    for (std::size_t k = 0; k < c.cells.size(); ++k)
      EXPECT_EQ(sheet.CellAt(300 - 16 * static_cast<int>(k + 1), 50), c.cells[k]) << c.value << " cell " << k;
  }
}

TEST_F(StringCharaTest, TransparentSwitchKeysCellsButNotTheMinus) {
  // Make the sheet's background the key colour, as before its mask is made.
  RGBQUAD table[256];
  // The whole table is read and written back, so only the key entry changes. RGBQUAD lists blue
  // first, which makes that entry RGB(0, 200, 200).
  GetDIBColorTable(sheet.sheetDC, 0, 256, table);
  table[g_keyColorIndex] = RGBQUAD{200, 200, 0, 0};
  SetDIBColorTable(sheet.sheetDC, 0, 256, table);
  // Built after the palette change; the fixture's own fonts were made before it.
  StringChara keyed(255, 255, 255, &sheet.sheetDC, &sheet.maskDC, &sheet.sheetInfo);
  g_transparentBlt = true;
  keyed.DrawNumber(sheet.destDC, -5, 300, 0);
  EXPECT_EQ(sheet.CellAt(284, 0), 66);
  EXPECT_EQ(sheet.Pixel(284 + 15, 15), GlyphSheet::kBackground);  // keyed out
  EXPECT_EQ(sheet.CellAt(268, 0), MinusCell);
  // The minus does not follow the switch: its corner pixel is ANDed into the picture instead of
  // being skipped.
  EXPECT_EQ(sheet.Pixel(268 + 15, 15), GlyphSheet::kBackground & SpriteKeyColor);  // the mask pair
}

}  // namespace
