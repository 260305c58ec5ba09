/*
 * Checks how SpeakChara reveals one or two lines of text call by call, reading the result back
 * from the picture. GlyphSheet supplies the font's cells and the destDC drawn into, and Shown
 * counts the cells found there. Tests that count over several calls clear the picture before each
 * one, so a count covers only what that call drew.
 */
#include "text/speak_chara.h"

#include <gtest/gtest.h>

#include "glyph_sheet.h"
#include "text/string_chara.h"

namespace {

class SpeakCharaTest : public ::testing::Test {
 protected:
  // Cells drawn in a row from x on, up to the first undrawn place.
  int Shown(int x, int y) {
    int n = 0;
    while (sheet.CellAt(x + 16 * n, y) >= 0) ++n;
    return n;
  }
  // Must stay above font, which is built from the addresses of this sheet's members.
  GlyphSheet sheet;
  StringChara font{255, 255, 255, &sheet.sheetDC, &sheet.maskDC, &sheet.sheetInfo};
};

TEST_F(SpeakCharaTest, OneLineAtSpeedThree) {
  SpeakChara line(&font, "ちゃく");
  for (int call = 1; call <= 3; ++call) {
    sheet.Clear();
    EXPECT_FALSE(line.RevealLine(sheet.destDC, 3, false, 0));
    EXPECT_EQ(Shown(96, 416), call);
  }
  // Past the end, a call still redraws the three cells and returns true, and frameCount stays at
  // 3.
  for (int call = 4; call <= 5; ++call) {
    sheet.Clear();
    EXPECT_TRUE(line.RevealLine(sheet.destDC, 3, false, 0));
    EXPECT_EQ(Shown(96, 416), 3);
  }
  EXPECT_EQ(line.frameCount, 3);
}

TEST_F(SpeakCharaTest, TwoLinesAtSpeedFour) {
  SpeakChara lines(&font, "ちゃく", "とう");
  // Cells on the upper and lower row after each call. The fourth call both draws the last cell and
  // returns true.
  int expected[][2] = {{1, 0}, {3, 0}, {3, 1}, {3, 2}};
  for (int call = 0; call < 4; ++call) {
    sheet.Clear();
    bool done = lines.RevealTwoLines(sheet.destDC, 4, -8);
    EXPECT_EQ(done, call == 3) << call;
    EXPECT_EQ(Shown(88, 416), expected[call][0]) << call;
    EXPECT_EQ(Shown(88, 448), expected[call][1]) << call;
  }
}

TEST_F(SpeakCharaTest, TwoLinesAtSpeedZeroShareTheFrameCounter) {
  SpeakChara lines(&font, "ちゃく", "とう");
  int firstTrue = 0;
  int line2From = 0;
  for (int call = 1; call <= 40 && !firstTrue; ++call) {
    sheet.Clear();
    if (lines.RevealTwoLines(sheet.destDC, 0, 0)) firstTrue = call;
    if (!line2From && Shown(96, 448) > 0) line2From = call;
    if (call == 8) {
      // The shown lengths count bytes, two to a character: 2 on call 8, 4 on call 9, 6 on call 17.
      EXPECT_EQ(lines.shownLength1, 2);
    }
    if (call == 9) {
      EXPECT_EQ(lines.shownLength1, 4);
    }
    if (call == 17) {
      EXPECT_EQ(lines.shownLength1, 6);
    }
    if (call == 25) {
      EXPECT_EQ(lines.shownLength2, 2);
    }
  }
  EXPECT_EQ(line2From, 18);
  EXPECT_EQ(firstTrue, 34);
}

TEST_F(SpeakCharaTest, OddLengthLineOnTheLowerRow) {
  SpeakChara line(&font, "あいa");
  // Five bytes make three pieces, the last being the lone "a", which is drawn as a blank cell and
  // still counts as shown.
  int shown[] = {1, 2, 2, 3, 3};
  for (int call = 0; call < 5; ++call) {
    sheet.Clear();
    EXPECT_FALSE(line.RevealLine(sheet.destDC, 2, true, 4));
    EXPECT_EQ(Shown(100, 448), shown[call]) << call;
    EXPECT_EQ(Shown(100, 416), 0);
  }
  EXPECT_TRUE(line.RevealLine(sheet.destDC, 2, true, 4));
  EXPECT_EQ(line.shownLength, 6);  // one above the byte length
}

TEST_F(SpeakCharaTest, EmptyTexts) {
  SpeakChara empty(&font, "");
  EXPECT_TRUE(empty.RevealLine(sheet.destDC, 3, false, 0));
  EXPECT_EQ(empty.frameCount, 0);

  // An empty first line is finished at once, so the same call already shows the first cell of the
  // second.
  SpeakChara second(&font, "", "とう");
  EXPECT_FALSE(second.RevealTwoLines(sheet.destDC, 3, 0));
  EXPECT_EQ(Shown(96, 416), 0);
  EXPECT_EQ(Shown(96, 448), 1);
}

// A damaged setting outside 0..4 is held at the nearest speed instead of stalling.
TEST_F(SpeakCharaTest, SpeedOutsideTheRangeIsClamped) {
  SpeakChara fast(&font, "ちゃく");
  int calls = 0;
  while (!fast.RevealLine(sheet.destDC, 5, false, 0) && calls < 10) ++calls;
  EXPECT_EQ(calls, 2);  // as speed 4

  SpeakChara slow(&font, "ちゃ");
  calls = 0;
  while (!slow.RevealLine(sheet.destDC, -3, false, 0) && calls < 100) ++calls;
  EXPECT_EQ(calls, 9);  // as speed 0: 8 (n - 1) + 1 calls before the first true
}

}  // namespace
