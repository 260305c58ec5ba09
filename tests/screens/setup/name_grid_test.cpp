// The name-entry keyboard: its cells byte for byte, entries on names of every length, the
// voicing marks and the blanks a name is filled up with and loses again.
#include "screens/setup/name_grid.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kBlank = "　";

std::string bytes(std::initializer_list<int> b) {
  std::string s;
  for (int v : b) s += static_cast<char>(v);
  return s;
}

TEST(NameGridCells, GlyphsAndKeysSitWhereTheKeyboardShowsThem) {
  struct Case {
    int column, row;
    NameKey key;
    std::string glyph;
  } cases[] = {
      {0, 0, NameKeyGlyph, "あ"},
      {9, 0, NameKeyGlyph, "ほ"},
      {15, 0, NameKeyVoiced, ""},
      {16, 0, NameKeySemiVoiced, ""},
      {15, 1, NameKeyGlyph, bytes({0x81, 0x5B})},  // ー
      {16, 1, NameKeyGlyph, bytes({0x81, 0x63})},  // …
      {15, 2, NameKeyGlyph, bytes({0x81, 0x49})},
      {16, 2, NameKeyGlyph, bytes({0x81, 0x48})},
      {15, 3, NameKeyGlyph, bytes({0x90, 0x53})},  // 心
      {16, 3, NameKeyGlyph, bytes({0x5E, 0x32})},  // ^2
      {11, 5, NameKeyGlyph, bytes({0x87, 0x55})},  // Ⅱ
      {12, 5, NameKeyGlyph, bytes({0x81, 0x93})},
      {13, 5, NameKeyGlyph, bytes({0x81, 0x69})},
      {14, 5, NameKeyGlyph, bytes({0x81, 0x6A})},
      {10, 6, NameKeyGlyph, bytes({0x81, 0x75})},
      {11, 6, NameKeyGlyph, bytes({0x81, 0x5E})},
      {12, 6, NameKeyGlyph, bytes({0x81, 0x43})},
      {13, 6, NameKeyGlyph, bytes({0x81, 0x44})},
      {6, 2, NameKeyGlyph, kBlank},
      {8, 2, NameKeyGlyph, kBlank},
      {6, 4, NameKeyGlyph, kBlank},
      {8, 4, NameKeyGlyph, kBlank},
      {4, 5, NameKeyGlyph, kBlank},
      {14, 6, NameKeyGlyph, kBlank},
      {15, 4, NameKeyForward, ""},
      {15, 5, NameKeyBack, ""},
      {15, 6, NameKeyFinish, ""},
      {16, 4, NameKeyNone, ""},
      {16, 6, NameKeyNone, ""},
      {17, 0, NameKeyNone, ""},
      {0, 7, NameKeyNone, ""},
      {-1, 0, NameKeyNone, ""},
  };
  for (const Case& c : cases) {
    NameCell cell = NameGridCell(c.column, c.row);
    EXPECT_EQ(cell.key, c.key) << c.column << "," << c.row;
    EXPECT_EQ(cell.glyph, c.glyph) << c.column << "," << c.row;
  }
}

TEST(NameGridCells, EveryGlyphCellWritesTwoBytesAndTheGridHas116Cells) {
  int cells = 0;
  for (int row = 0; row < NameGridRows; ++row) {
    for (int column = 0; column < NameGridColumns; ++column) {
      NameCell cell = NameGridCell(column, row);
      if (cell.key == NameKeyNone) continue;
      ++cells;
      if (cell.key == NameKeyGlyph) {
        EXPECT_EQ(cell.glyph.size(), 2u) << column << "," << row;
      }
    }
  }
  EXPECT_EQ(cells, 116);
  // The full-width digits and letters run on in their byte order.
  for (int d = 0; d < 10; ++d) EXPECT_EQ(NameGridCell(d, 6).glyph, bytes({0x82, 0x4F + d}));
  for (int k = 0; k < 26; ++k) EXPECT_EQ(NameGridCell(10 + k % 5, k / 5).glyph, bytes({0x82, 0x60 + k})) << k;
}

TEST(NameGridEntry, ReplacesOrAppendsAndNeverWritesPastTheEnd) {
  std::string token;
  // A name of two glyphs: replaced, then appended up to five.
  std::string name = "かき";
  int pos = 0;
  for (int k = 0; k < 5; ++k) EXPECT_TRUE(NameEnterCell(name, pos, NameGridCell(k, 0), token).advance);
  EXPECT_EQ(name, "あいうえお");
  EXPECT_EQ(pos, 5);

  // "^2" takes one letter position of two bytes.
  name = "あい";
  pos = 1;
  NameEnterCell(name, pos, NameGridCell(16, 3), token);
  EXPECT_EQ(name, "あ^2");
  EXPECT_EQ(NameGlyphCount(name), 2);
  EXPECT_EQ(NameGlyphAt(name, 1), "^2");

  // A position further out than the end is reached with blanks first.
  name = "あ";
  pos = 3;
  NameEnterCell(name, pos, NameGridCell(1, 0), token);
  EXPECT_EQ(name, "あ" + kBlank + kBlank + "い");
  name = "あ";
  pos = 2;
  NameDelete(name, pos);
  EXPECT_EQ(name, "あ" + kBlank + kBlank);
  EXPECT_EQ(pos, 1);

  // The keys: forward and back move, finish writes nothing and does not advance.
  name = "あいう";
  pos = 1;
  EXPECT_TRUE(NameEnterCell(name, pos, NameGridCell(15, 4), token).advance);
  EXPECT_EQ(pos, 2);
  EXPECT_TRUE(NameEnterCell(name, pos, NameGridCell(15, 5), token).advance);
  EXPECT_EQ(pos, 1);
  NameEntryResult finish = NameEnterCell(name, pos, NameGridCell(15, 6), token);
  EXPECT_TRUE(finish.finish);
  EXPECT_FALSE(finish.advance);
  EXPECT_EQ(pos, 1);
  EXPECT_EQ(name, "あいう");
}

TEST(NameGridVoicing, MarksTurnKanaBothWays) {
  struct Case {
    const char* glyph;
    const char* voiced;      // "" for no rule
    const char* semiVoiced;  // "" for no rule
  } cases[] = {
      {"か", "が", ""}, {"そ", "ぞ", ""}, {"つ", "づ", ""}, {"は", "ば", "ぱ"}, {"ぼ", "ほ", "ぽ"}, {"ぺ", "べ", "へ"},
      {"ぢ", "ち", ""}, {"う", "", ""},   {"っ", "", ""},   {"Ａ", "", ""},     {"^2", "", ""},     {"　", "", ""},
  };
  for (const Case& c : cases) {
    std::string token;
    std::string name = c.glyph;
    int pos = 0;
    EXPECT_EQ(NameVoice(name, pos, token), *c.voiced != 0) << c.glyph;
    EXPECT_EQ(name, *c.voiced ? c.voiced : c.glyph) << c.glyph;
    EXPECT_EQ(token, c.glyph);
    name = c.glyph;
    EXPECT_EQ(NameSemiVoice(name, 0, token), *c.semiVoiced != 0) << c.glyph;
    EXPECT_EQ(name, *c.semiVoiced ? c.semiVoiced : c.glyph) << c.glyph;
  }
}

TEST(NameGridVoicing, OnlyTheVoicedMarkStepsBackOverABlank) {
  std::string token;
  std::string name = "か" + kBlank;
  int pos = 1;
  EXPECT_TRUE(NameVoice(name, pos, token));
  EXPECT_EQ(name, "が" + kBlank);
  EXPECT_EQ(pos, 0);  // the common entry step moves it on again

  name = "は" + kBlank;
  EXPECT_FALSE(NameSemiVoice(name, 1, token));
  EXPECT_EQ(name, "は" + kBlank);

  // No rule for あ: the step back stays.
  name = "あ" + kBlank;
  pos = 1;
  EXPECT_FALSE(NameVoice(name, pos, token));
  EXPECT_EQ(pos, 0);

  // A blank at position 0 has nothing before it.
  name = kBlank + "か";
  pos = 0;
  EXPECT_FALSE(NameVoice(name, pos, token));
  EXPECT_EQ(pos, 0);

  // Just after the end of a short name, and far beyond it, the glyph is empty.
  for (int p : {1, 3}) {
    name = "か";
    pos = p;
    EXPECT_FALSE(NameVoice(name, pos, token));
    EXPECT_FALSE(NameSemiVoice(name, p, token));
    EXPECT_EQ(name, "か");
    EXPECT_EQ(pos, p);
  }
}

TEST(NameGridBlanks, PaddingAndTrimming) {
  struct Case {
    std::string name, padded, trimmed;
  } cases[] = {
      {"", kBlank + kBlank + kBlank + kBlank + kBlank, ""},
      {"あい", "あい" + kBlank + kBlank + kBlank, "あい"},
      {"あ" + kBlank + "い", "あ" + kBlank + "い" + kBlank + kBlank, "あ" + kBlank + "い"},
      {"あいうえお", "あいうえお", "あいうえお"},
      {"あいうえおか", "あいうえおか", "あいうえおか"},
      {kBlank + "^2", kBlank + "^2" + kBlank + kBlank + kBlank, kBlank + "^2"},
  };
  for (const Case& c : cases) {
    std::string name = c.name;
    NamePad(name);
    EXPECT_EQ(name, c.padded) << c.name;
    NameTrim(name);
    EXPECT_EQ(name, c.trimmed) << c.name;
  }
}

}  // namespace
