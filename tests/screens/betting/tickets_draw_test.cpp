// The quinella table on screen, in the game's own fonts: group headers in green, the second
// entrant of each pair in pink, the odds in white (grey when too wide), the member's marker
// on the chosen pair while the blink is up, and the amount under the table.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "betting_card_fixture.h"
#include "platform/win32.h"
#include "screens/betting/match_card.h"

namespace {

using bettingcard::BettingCardTest;

constexpr std::uint32_t kWhite = 0xFFFFFF, kGrey = 0x757575, kPink = 0xFFBFB3, kGreen = 0xE3FFA3;

// The cell of a pair or a header, worked out from the table's layout: groups 1-4 hang from
// the header row, groups 5-8 stand on their entrant's row from below.
struct Cell {
  int x, y;
};
Cell PairCell(int a, int b) {
  return a <= 4 ? Cell{160 * (a - 1), 128 + 32 * (b - a)} : Cell{160 * (8 - a), 128 + 32 * b};
}
Cell HeaderCell(int a) { return a <= 4 ? Cell{160 * (a - 1), 128} : Cell{160 * (8 - a), 128 + 32 * a}; }

class QuinellaTableDraw : public BettingCardTest {
 protected:
  void Blank() {
    RECT all{0, 0, 640, 480};
    HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
    FillRect(screen->backBufferDC, &all, black);
    DeleteObject(black);
  }
  void Draw(int step, int cursor, int blink) {
    At(step, cursor);
    s().blinkCount = blink;
    Blank();
    s().DrawTickets();
  }
  // Pixels of `colour` in the 16-pixel-high strip [x0, x1) at y.
  int Ink(int x0, int x1, int y, std::uint32_t colour) const {
    int n = 0;
    for (int py = y; py < y + 16; ++py)
      for (int px = x0; px < x1; ++px) n += Pixel(px, py) == colour ? 1 : 0;
    return n;
  }
};

TEST_F(QuinellaTableDraw, EightEntrantsFillTheFourColumnsWithHeadersPairsAndOdds) {
  Card(8);
  s().pairOdds.assign(28, 153);
  const int wide = ArenaPairIndex(8, 1, 4);  // the pair 2-5
  s().pairOdds[static_cast<std::size_t>(wide)] = 123456;
  Draw(BetStatePairPick, ArenaPairIndex(8, 2, 7), 16);

  for (int a = 1; a <= 8; ++a) {
    SCOPED_TRACE(a);
    const Cell h = HeaderCell(a);
    EXPECT_GT(Ink(h.x + 72, h.x + 88, h.y, kGreen), 0);
    EXPECT_EQ(Ink(h.x + 56, h.x + 152, h.y, kWhite), 0);  // a header has no odds
    for (int b = a + 1; b <= 8; ++b) {
      SCOPED_TRACE(b);
      const Cell c = PairCell(a, b);
      EXPECT_GT(Ink(c.x + 24, c.x + 40, c.y, kPink), 0);
      if (a == 2 && b == 5) {
        // 12345.6 shows its lowest four integer digits, all grey.
        EXPECT_GT(Ink(c.x + 56, c.x + 72, c.y, kGrey), 0);
        EXPECT_GT(Ink(c.x + 136, c.x + 152, c.y, kGrey), 0);
        EXPECT_EQ(Ink(c.x + 56, c.x + 152, c.y, kWhite), 0);
      } else {
        // 15.3: two blank cells, then 1, 5, "．", 3.
        EXPECT_EQ(Ink(c.x + 56, c.x + 88, c.y, kWhite), 0);
        EXPECT_GT(Ink(c.x + 88, c.x + 104, c.y, kWhite), 0);
        EXPECT_GT(Ink(c.x + 104, c.x + 120, c.y, kWhite), 0);
        EXPECT_GT(Ink(c.x + 136, c.x + 152, c.y, kWhite), 0);
      }
      // The marker stands on the chosen pair only.
      EXPECT_EQ(Ink(c.x + 8, c.x + 24, c.y, kWhite) > 0, a == 3 && b == 8);
    }
  }
}

TEST_F(QuinellaTableDraw, TheMarkerBlinksAndFewerEntrantsLeaveTheirCellsEmpty) {
  Card(5);
  Draw(BetStatePairPick, ArenaPairIndex(5, 0, 4), 15);
  const Cell chosen = PairCell(1, 5);
  EXPECT_EQ(Ink(chosen.x + 8, chosen.x + 24, chosen.y, kWhite), 0);
  Draw(BetStatePairPick, ArenaPairIndex(5, 0, 4), 16);
  EXPECT_GT(Ink(chosen.x + 8, chosen.x + 24, chosen.y, kWhite), 0);

  // The last entrant's header stands although it heads no pair; the missing ones do not.
  EXPECT_GT(Ink(HeaderCell(5).x + 72, HeaderCell(5).x + 88, HeaderCell(5).y, kGreen), 0);
  for (int a = 6; a <= 8; ++a)
    EXPECT_EQ(Ink(HeaderCell(a).x + 72, HeaderCell(a).x + 88, HeaderCell(a).y, kGreen), 0) << a;
  for (const Cell c : {PairCell(1, 6), PairCell(4, 8), PairCell(5, 6), PairCell(6, 7), PairCell(7, 8)}) {
    EXPECT_EQ(Ink(c.x + 24, c.x + 40, c.y, kPink), 0) << c.x << "," << c.y;
    EXPECT_EQ(Ink(c.x + 56, c.x + 152, c.y, kWhite), 0) << c.x << "," << c.y;
  }
}

TEST_F(QuinellaTableDraw, TheAmountStaysThroughTheWinPathsBoughtMessageButNotTheQuinellas) {
  Card(4);
  s().amountDigits = {5, 0, 1, 0, 0, 0};  // 105
  s().amountDigitCursor = 2;
  // The win path's amount stands at (288, 352), the quinella path's under the table at (120, 416).
  struct Case {
    int step;
    bool amount;
    int x, y;
  } cases[] = {{BetStateWinAmount, true, 288, 352},   {BetStateWinConfirm, true, 288, 352},
               {BetStateWinBought, true, 288, 352},   {BetStateWinFull, false, 288, 352},
               {BetStatePairAmount, true, 120, 416},  {BetStatePairShort, true, 120, 416},
               {BetStatePairConfirm, true, 120, 416}, {BetStatePairBought, false, 120, 416},
               {BetStatePairFull, false, 120, 416}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    Draw(c.step, 0, 16);
    // Six digit cells, the highest first with its leading zeros, then "文".
    EXPECT_EQ(Ink(c.x, c.x + 16, c.y, kWhite) > 0, c.amount);
    EXPECT_EQ(Ink(c.x + 96, c.x + 112, c.y, kWhite) > 0, c.amount);
    // "￣" under the hundreds, the digit being changed, and nowhere else.
    EXPECT_EQ(Ink(c.x + 48, c.x + 64, c.y + 16, kWhite) > 0, c.amount);
    EXPECT_EQ(Ink(c.x + 80, c.x + 96, c.y + 16, kWhite), 0);
  }
}

}  // namespace
