// The staff roll as a list of what each frame draws, the tip's draw, the roll frame's
// font and counter, and the closing lines with every bitmap-font text in the font's glyphs.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "screens/cutscene/closing.h"
#include "screens/cutscene/ending_fixture.h"
#include "screens/cutscene/staff_roll.h"
#include "screens/text_convert.h"
#include "text/string_chara.h"

namespace {

using endingtest::EndingTest;

// One expected draw, with its text held as a std::string so that the tables below compare by
// content.
struct Item {
  std::string text;
  int height, width, x, y;
};

// Copies one layer of frame e into Items: cast false gives the roles, true the cast names. Draw
// order is kept, and the comparison depends on it.
std::vector<Item> layer(int e, bool cast) {
  std::vector<Item> out;
  for (const StaffRollItem& i : StaffRollLayer(e, cast)) out.push_back({i.text, i.height, i.width, i.x, i.y});
  return out;
}

// The vector comparison in the frame test needs this; every field must match exactly.
bool operator==(const Item& a, const Item& b) {
  return a.text == b.text && a.height == b.height && a.width == b.width && a.x == b.x && a.y == b.y;
}

TEST(StaffRoll, FramesDrawTheirItems) {
  struct Case {
    int e;
    // Both lists belong to the same frame e, and an empty list means that layer draws nothing.
    // Entry 68, for example, is 1 wide at frame 7296, while at 7335 its role is 15 wide and its
    // cast name 20, the heights staying 30 and 40. From 8256 on, the credits carry height and
    // width 0.
    std::vector<Item> roles, cast;
  } cases[] = {
      {0, {}, {{"出演", 40, 20, 340, 192}}},
      {192, {{StaffRollRoles[0], 30, 15, 370, 128}}, {}},
      {193, {{StaffRollRoles[0], 30, 15, 370, 128}}, {{StaffRollCast[0], 40, 20, 340, 160}}},
      {4800,
       {{"友情出演", 30, 15, 528, 128},
        {StaffRollRoles[45], 30, 15, 498, 128},
        {StaffRollRoles[46], 30, 15, 370, 128},
        {StaffRollRoles[47], 30, 15, 242, 128}},
       {}},
      {5568, {}, {}},
      {7296, {{StaffRollRoles[68], 30, 1, 370, 308}}, {{StaffRollCast[68], 40, 1, 340, 312}}},
      {7335, {{StaffRollRoles[68], 30, 15, 370, 128}}, {{StaffRollCast[68], 40, 20, 340, 160}}},
      {7680,
       {{"特別出演", 2, 1, 336, 218}, {StaffRollRoles[69], 2, 1, 328, 218}},
       {{StaffRollCast[69], 2, 1, 321, 236}}},
      {7799,
       {{"特別出演", 30, 15, 400, 128}, {StaffRollRoles[69], 30, 15, 370, 128}},
       {{StaffRollCast[69], 40, 20, 340, 160}}},
      {8064, {}, {}},
      {8256, {{"ＳＴＡＦＦ", 0, 0, 280, 432}}, {}},
      {8481, {{"ＰＲＯＧＲＡＭＭＥＤ　ＢＹ", 0, 0, 216, 416}}, {{StaffRollStaffName, 0, 0, 280, 448}}},
      {8448, {}, {}},
      {10720, {{StaffRollClosingCredit, 0, 0, 88, 432}}, {}},
      {11807, {{"おわり心", 0, 0, 288, 432}}, {}},
      {11808, {}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(layer(c.e, false) == c.roles) << c.e;
    EXPECT_TRUE(layer(c.e, true) == c.cast) << c.e;
  }
}

// Lengths are in bytes, two to a full-width character. The expected x positions fit cells 16 wide
// centred on 320: 58 bytes are 29 cells or 464 across, which starts at 88, and 10 bytes are 80
// across, starting at 280.
TEST(StaffRoll, CreditNamesHaveTheirLengths) {
  EXPECT_EQ(std::strlen(StaffRollStaffName), 10u);
  EXPECT_EQ(std::strlen(StaffRollThanks[0]), 16u);
  EXPECT_EQ(std::strlen(StaffRollThanks[1]), 14u);
  EXPECT_EQ(std::strlen(StaffRollThanks[2]), 14u);
  EXPECT_EQ(std::strlen(StaffRollThanks[3]), 16u);
  EXPECT_EQ(std::strlen(StaffRollClosingCredit), 58u);
}

// Every two-byte piece has a glyph (the full-width blank stands for itself), within 34 cells.
void expectBitmapText(const std::string& text) {
  EXPECT_LE(text.size(), 68u) << text;
  // Adding to i instead of subtracting from the size keeps empty text from wrapping the unsigned
  // bound. An odd last byte is never looked up here, so the parity check after the loop catches
  // it.
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    if (text.compare(i, 2, "　") == 0) continue;
    EXPECT_NE(FontGlyphFor(text.data() + i, 2).cell, GlyphBlankCell) << text << " at " << i;
  }
  EXPECT_EQ(text.size() % 2, 0u) << text;
}

TEST(StaffRoll, BitmapTextsHaveTheirGlyphs) {
  for (int e = StaffRollCreditStart; e < StaffRollClosingFrame; e += 32)
    for (bool cast : {false, true})
      for (const StaffRollItem& i : StaffRollLayer(e, cast)) expectBitmapText(i.text);
  for (int d = 0; d <= 6; ++d) {
    for (int solo = 0; solo < 2; ++solo)
      for (int c = 0; c < EndingChallengeCount; ++c) expectBitmapText(EndingFirstLine(solo, d, c));
    // Only p below d is tried, since an unlock message needs d to have risen above p.
    for (int p = 0; p < d; ++p) expectBitmapText(EndingUnlockMessage(p, d));
  }
  TextConvert names;
  for (int t = 0; t < EndingTipCount; ++t) {
    // Checked separately because empty text would pass expectBitmapText.
    EXPECT_FALSE(EndingTip(t, &names).empty()) << t;
    expectBitmapText(EndingTip(t, &names));
  }
}

TEST(StaffRoll, ClosingLines) {
  struct Case {
    bool solo;
    // The table gives d before p, but EndingUnlockMessage takes p first.
    int d, p, challenge;
    const char *first, *second;  // second null: a tip
  } cases[] = {
      {true, 6, 0, 1, "まっはぱんちで　１ぷんいないに１０にんたおせ！", "かくしきゃら　ぜんいんがとうじょうするぞ！"},
      {false, 6, 0, 1, "すばらしい…！　さらにもっとうえをめざしてみてくれ！",
       "かくしきゃら　ぜんいんがとうじょうするぞ！"},
      {true, 5, 3, 0, "おみごと！　このいきおいでちょむずもひとりでくりあだ！", "やしゃ・てんぐが　とうじょうするぞ！"},
      {false, 3, 2, 0, "なまえに　ぜんぶくれ　といれてみよう！", "おぼろが　とうじょうするぞ！"},
      {true, 2, 2, 0, "なまえに　おかねもち　といれてみよう！", nullptr},
      {true, 0, 0, 0, "なまえに　おかねもち　といれてみよう！", nullptr},
      {false, 4, 5, 0, "なかなかやるね！", nullptr},
      {true, 1, 0, 0, "なまえに　おかねもち　といれてみよう！", "かげまるが　とうじょうするぞ！"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EndingFirstLine(c.solo, c.d, c.challenge), c.first) << c.d;
    // A null second stands for an empty unlock message, as with d 2 and p 2, or d 4 and p 5.
    EXPECT_EQ(EndingUnlockMessage(c.p, c.d), c.second ? c.second : "") << c.p << c.d;
  }
  // Without a TextConvert nothing stands in front of the は.
  EXPECT_EQ(EndingTip(3, nullptr), "は　ぱんちわりふりがたかいと　おぼえやすい！");
  EXPECT_EQ(EndingTip(83, nullptr), "わりふりが０のときに　おぼえやすいわざがある！");
  // 83 is the last index with a tip; past it the text is empty, as are unlock messages for d 7 or
  // p -1.
  EXPECT_TRUE(EndingTip(84, nullptr).empty());
  EXPECT_TRUE(EndingUnlockMessage(0, 7).empty());
  EXPECT_TRUE(EndingUnlockMessage(-1, 3).empty());
}

TEST_F(EndingTest, StaffRollDrawsTheTipIn191FramesAndLeavesTheDefaultFont) {
  Start(2, 0);
  screen->step = EndingStepYesStaffRoll;
  int draws = 0;
  for (int e = 10400; e < 10800; ++e) {
    screen->endingCount = e;
    // Reset every frame, so an index of 0 or more afterwards means this very frame drew a tip.
    screen->randomIndex = -1;
    screen->DrawStaffRoll();
    draws += screen->randomIndex >= 0;
    EXPECT_EQ(screen->endingCount, e + 1);
  }
  // Of the 400 frames run, 191 draw the tip.
  EXPECT_EQ(draws, 191);
  EXPECT_EQ(screen->logFont.lfHeight, 15);
  EXPECT_EQ(screen->logFont.lfWeight, 400);
  EXPECT_EQ(screen->logFont.lfFaceName[0], '\0');
  // At the cap the counter stays put instead of moving on by one.
  screen->endingCount = StaffRollCountCap;
  screen->DrawStaffRoll();
  EXPECT_EQ(screen->endingCount, StaffRollCountCap);
}

}  // namespace
