// Buying tickets: picking an entrant or a pair, entering the amount, the money check, the
// ticket limit, the purchase and its code, and the message steps.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "betting_card_fixture.h"
#include "screens/betting/match_card.h"
#include "screens/betting/tickets.h"

namespace {

using bettingcard::BettingCardTest;

// Plays the ticket counter by setting a step and cursor, feeding one pad state per call and
// reading the step, cursor, digits, tickets and money that result. A purchase runs from the pick
// through the amount and the confirmation to a message, and the message leads back to the pick.
// The cursor keeps the chosen entrant or pair through all of these, while the yes or no answer has
// a separate subCursor. The count that a call returns is the number of sounds it made.
class BettingTicketTest : public BettingCardTest {
 protected:
  // An amount step with the digits of `amount` entered.
  void Amount(int step, int amount, int cursor) {
    At(step, cursor);
    s().amountDigits.assign(6, 0);
    // Digits are stored lowest first, so 345 becomes {5, 4, 3, 0, 0, 0}.
    for (int k = 0; k < 6; ++k, amount /= 10) s().amountDigits[static_cast<std::size_t>(k)] = amount % 10;
    s().amountDigitCursor = 0;
  }
};

TEST_F(BettingTicketTest, WinPickMovesThroughTheTwoColumnsWithoutLeavingTheCard) {
  Card(5);
  // The left column holds entrants 0 to 3 and the right one starts at 4. With five entrants, right
  // from 0 reaches 4, but right from 1 would need entrant 5 and stays silent. Down from 3 runs on
  // into the right column.
  struct Case {
    int from;
    short x, y;
    int to, sounds;
  } cases[] = {{0, 1, 0, 4, 1}, {1, 1, 0, 1, 0}, {3, 0, 1, 4, 1}, {4, 0, 1, 4, 0}, {0, 0, -1, 0, 0}, {4, -1, 0, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from * 10 + c.x * 3 + c.y);
    At(BetStateWinPick, c.from);
    EXPECT_EQ(Tickets(Push(c.x, c.y)), c.sounds);
    EXPECT_EQ(s().cursor, c.to);
    EXPECT_EQ(s().step, BetStateWinPick);
  }
  // A held direction moves once only.
  At(BetStateWinPick, 0);
  FacilityPad hold;
  hold.holdY = 1;
  // Forty frames go past the 32-frame wait after which other steps repeat, so this shows that the
  // win pick has no repeat at all.
  for (int f = 0; f < 40; ++f) Tickets(hold);
  EXPECT_EQ(s().cursor, 0);
}

TEST_F(BettingTicketTest, PickDecideOpensTheAmountOrTheFullMessageAndCancelGoesBackToItsEntry) {
  Card(8);
  At(BetStateWinPick, 3);
  EXPECT_EQ(Tickets(Decide()), 1);
  EXPECT_EQ(s().step, BetStateWinAmount);
  EXPECT_TRUE(s().justOpened);
  EXPECT_EQ(s().amountDigits, std::vector<std::uint8_t>(6, 0));
  // The cursor stays on the entrant, because the purchase later takes the ticket's code from it.
  EXPECT_EQ(s().cursor, 3);

  // Eight tickets of his own fill a member; the others' do not count.
  s().betTicketCodes[2].assign(8, 1);
  s().betTicketAmounts[2].assign(8, 1);
  At(BetStatePairPick, 5);
  Tickets(Decide());
  EXPECT_EQ(s().step, BetStatePairAmount);
  // Now the member's own list is full, and both picks must lead to their message instead of the
  // amount.
  s().betTicketCodes[0].assign(8, 1);
  s().betTicketAmounts[0].assign(8, 1);
  for (int pick : {BetStateWinPick, BetStatePairPick}) {
    At(pick, 5);
    EXPECT_EQ(Tickets(Decide()), 1);
    EXPECT_EQ(s().step, pick == BetStateWinPick ? BetStateWinFull : BetStatePairFull);
  }

  At(BetStateWinPick, 3);
  EXPECT_EQ(Tickets(Cancel()), 1);
  EXPECT_EQ(s().step, BetStateMenu);
  // Each pick returns to the menu entry it was opened from: 0 for the win ticket here, 1 for the
  // pair below.
  EXPECT_EQ(s().cursor, 0);
  At(BetStatePairPick, 3);
  Tickets(Cancel());
  EXPECT_EQ(s().cursor, 1);
}

TEST_F(BettingTicketTest, DigitsWrapWithoutCarryAndTheDigitCursorStopsAtBothEnds) {
  Card(8);
  Amount(BetStateWinAmount, 9, 0);
  // Up raises the digit: 9 turns to 0 and the tens stay 0, so nothing is carried over.
  EXPECT_EQ(Tickets(Push(0, -1)), 1);
  EXPECT_EQ(s().amountDigits[0], 0);
  EXPECT_EQ(s().amountDigits[1], 0);
  Tickets(Push(0, 1));
  EXPECT_EQ(s().amountDigits[0], 9);
  EXPECT_EQ(Tickets(Push(1, 0)), 0);  // right from the units
  EXPECT_EQ(s().amountDigitCursor, 0);
  // Left goes to the next higher digit, which is index 1, since the units are stored first.
  EXPECT_EQ(Tickets(Push(-1, 0)), 1);
  EXPECT_EQ(s().amountDigitCursor, 1);
  s().amountDigitCursor = 5;
  EXPECT_EQ(Tickets(Push(-1, 0)), 0);
  EXPECT_EQ(s().amountDigitCursor, 5);

  // Up held: the press, then the 32nd held frame, then every 4 frames.
  Amount(BetStateWinAmount, 0, 0);
  // Clears the repeat counter, so that frames are counted from this press.
  s().repeatY = 0;
  Tickets(Push(0, -1));
  FacilityPad hold;
  hold.holdY = -1;
  std::vector<int> changes;
  // The press was frame 1, so the held frames start at 2 and the first repeat falls on frame 32.
  for (int f = 2; f <= 40; ++f) {
    const int before = s().amountDigits[0];
    Tickets(hold);
    if (s().amountDigits[0] != before) changes.push_back(f);
  }
  EXPECT_EQ(changes, (std::vector<int>{32, 36, 40}));
}

TEST_F(BettingTicketTest, AnAmountWithinTheMoneyIsConfirmedAndOneMoreIsShort) {
  Card(8);
  struct Case {
    // The member has 1000. The whole sum may be staked, one more is short, and 0 leaves the step
    // as it is.
    int amount, step, motion;
  } cases[] = {{1000, BetStateWinConfirm, 1}, {1001, BetStateWinShort, 0}, {0, BetStateWinAmount, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    // Clears the gesture of the previous case, which would otherwise pass for a result of this
    // one.
    s().memberGestures.assign(3, 0);
    // Starts on "no" to show that opening the confirmation moves the answer back to "yes".
    s().subCursor = 1;
    Amount(BetStateWinAmount, c.amount, 2);
    EXPECT_EQ(Tickets(Decide()), 0);
    EXPECT_EQ(s().step, c.step);
    EXPECT_EQ(s().memberGestures[0], c.motion);
    if (c.motion) {
      EXPECT_EQ(s().memberGestureTimers[0], 40);
      EXPECT_EQ(s().subCursor, 0);
    }
  }
  // Cancel returns to the pick without entry work and empties the digits.
  Amount(BetStatePairAmount, 12, 4);
  Tickets(Cancel());
  EXPECT_EQ(s().step, BetStatePairPick);
  EXPECT_FALSE(s().justOpened);
  EXPECT_TRUE(s().amountDigits.empty());
  EXPECT_EQ(s().cursor, 4);
}

TEST_F(BettingTicketTest, BuyingStoresTheCodeAndTakesTheStakeAtOnce) {
  Card(8);
  struct Case {
    // Cursors count from 0 and codes from 1: entrant 2 gives code 3, pair (1, 6) gives 27, and the
    // first pair gives 12.
    int confirmStep, cursor, code, bought;
  } cases[] = {{BetStateWinConfirm, 2, 3, BetStateWinBought},
               {BetStatePairConfirm, ArenaPairIndex(8, 1, 6), 27, BetStatePairBought},
               {BetStatePairConfirm, 0, 12, BetStatePairBought}};
  int left = 1000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Amount(c.confirmStep, 100, c.cursor);
    s().subCursor = 0;
    EXPECT_EQ(Tickets(Decide()), 0);
    // Each purchase takes its stake at once, so the money goes 900, 800, 700 over the three cases.
    left -= 100;
    EXPECT_EQ(s().step, c.bought);
    EXPECT_EQ(s().betTicketCodes[0].back(), c.code);
    EXPECT_EQ(s().betTicketAmounts[0].back(), 100);
    EXPECT_EQ(money[0], left);
    EXPECT_EQ(s().memberGestures[0], 2);
    EXPECT_EQ(s().memberGestureTimers[0], 20);
  }
  // "いいえ" or cancel goes back to the amount with the digits kept; nothing is bought.
  for (const FacilityPad& p : {Decide(), Cancel()}) {
    Amount(BetStateWinConfirm, 100, 2);
    // Decide is tried on "no", while cancel is tried on "yes" to show that it refuses whatever
    // answer is marked.
    s().subCursor = p.buttonA ? 1 : 0;
    Tickets(p);
    EXPECT_EQ(s().step, BetStateWinAmount);
    EXPECT_EQ(ArenaAmount(s().amountDigits), 100);
    // The three tickets bought above are still the only ones.
    EXPECT_EQ(s().betTicketCodes[0].size(), 3u);
  }
}

TEST_F(BettingTicketTest, AMemberWhoseCharacterIsMissingBuysNothing) {
  Card(8);
  // Without a character there is no purse to check against, so even an amount of 1 counts as
  // short.
  s().currentChara = nullptr;
  Amount(BetStateWinAmount, 1, 0);
  Tickets(Decide());
  EXPECT_EQ(s().step, BetStateWinShort);
  // Enters the confirmation directly, past the amount check; the purchase must refuse by itself
  // and go back to the amount.
  Amount(BetStateWinConfirm, 1, 0);
  s().subCursor = 0;
  Tickets(Decide());
  EXPECT_EQ(s().step, BetStateWinAmount);
  EXPECT_TRUE(s().betTicketCodes[0].empty());
}

TEST_F(BettingTicketTest, MessageStepsEndOnAPressOrWhenTheirTimeIsUp) {
  Card(8);
  struct Case {
    int from, to;
    // Only a completed purchase clears the digits; after a short or full message the 345 is still
    // there.
    bool freshDigits;
  } cases[] = {{BetStateWinShort, BetStateWinAmount, false}, {BetStateWinBought, BetStateWinPick, true},
               {BetStateWinFull, BetStateWinPick, false},    {BetStatePairShort, BetStatePairAmount, false},
               {BetStatePairBought, BetStatePairPick, true}, {BetStatePairFull, BetStatePairPick, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    Amount(c.from, 345, 6);
    // Time remains and the direction is merely held, so the message must stay open.
    s().countdowns[0] = 10;
    FacilityPad hold;
    hold.holdX = 1;
    Tickets(hold);
    EXPECT_EQ(s().step, c.from);
    s().countdowns[0] = 0;
    // An empty pad shows that the countdown alone ends the message, and that it does so without a
    // sound.
    EXPECT_EQ(Tickets(FacilityPad{}), 0);
    EXPECT_EQ(s().step, c.to);
    EXPECT_TRUE(s().justOpened);
    EXPECT_EQ(ArenaAmount(s().amountDigits), c.freshDigits ? 0 : 345);
    EXPECT_EQ(s().cursor, 6);
  }
  At(BetStateTicketList, 3);
  FacilityPad start;
  start.start = 1;
  Tickets(start);
  EXPECT_EQ(s().step, BetStateMenu);
  EXPECT_EQ(s().cursor, 3);
}

// Pairs as entrant numbers a < b.
int Pair(int n, int a, int b) { return ArenaPairIndex(n, a - 1, b - 1); }

TEST_F(BettingTicketTest, QuinellaMovesFollowTheTableAndKeepTheCursorWhereNoPairIs) {
  // Below its pairs a column has the header of a later group, which the cursor jumps over: down
  // from 3-8 lands on 6-7, and up from 5-6 on 4-8. A sideways move that meets a header takes a
  // neighbouring pair, so right from 1-8 gives 7-8 and left from 5-6 gives 3-8. With seven
  // entrants 2-8 does not exist, and right from 1-7 stays.
  struct Case {
    int n, a, b;
    short x, y;
    int toA, toB;
  } cases[] = {
      {8, 3, 8, 0, 1, 6, 7}, {8, 5, 6, 0, -1, 4, 8}, {8, 1, 8, 1, 0, 7, 8}, {8, 5, 6, -1, 0, 3, 8},
      {8, 1, 8, 0, 1, 1, 8}, {8, 2, 8, 0, 1, 7, 8},  {8, 4, 5, 1, 0, 4, 5}, {8, 1, 2, -1, 0, 1, 2},
      {7, 1, 7, 1, 0, 1, 7}, {8, 1, 2, 1, 0, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.n << ": " << c.a << "-" << c.b << " " << c.x << "," << c.y);
    Card(c.n);
    At(BetStatePairPick, Pair(c.n, c.a, c.b));
    s().repeatY = 0;
    EXPECT_EQ(Tickets(Push(c.x, c.y)), 1);  // a sound whether the cursor moved or not
    EXPECT_EQ(s().cursor, Pair(c.n, c.toA, c.toB));
  }
}

TEST_F(BettingTicketTest, AHeldDirectionWalksTheQuinellaTableAfter32FramesThenEvery4) {
  Card(8);
  for (short dir : {1, -1}) {
    SCOPED_TRACE(dir);
    At(BetStatePairPick, dir > 0 ? Pair(8, 1, 2) : Pair(8, 1, 8));
    s().repeatY = 0;
    Tickets(Push(0, dir));
    FacilityPad hold;
    hold.holdY = dir;
    std::vector<int> moves;
    for (int f = 2; f <= 40; ++f) {
      const int before = s().cursor;
      const int sounds = Tickets(hold);
      // Frames in which the cursor rests are skipped, so the sound is checked on the repeated
      // moves alone.
      if (s().cursor == before) continue;
      moves.push_back(f);
      EXPECT_EQ(sounds, 1);
    }
    EXPECT_EQ(moves, (std::vector<int>{32, 36, 40}));
    // One press and three repeats make four moves: 1-2 goes down to 1-6, and 1-8 goes up to 1-4.
    EXPECT_EQ(s().cursor, dir > 0 ? Pair(8, 1, 6) : Pair(8, 1, 4));
  }
}

TEST_F(BettingTicketTest, WithoutAPairTheQuinellaDecideIsIgnored) {
  // One entrant forms no pair, so cursor 0 points at nothing that could be bought.
  Card(1);
  At(BetStatePairPick, 0);
  Tickets(Decide());
  EXPECT_EQ(s().step, BetStatePairPick);
  EXPECT_FALSE(s().justOpened);
}

TEST_F(BettingTicketTest, TheTableHasAPairOrAHeaderInEveryCellWithEightEntrants) {
  int pairs = 0, headers = 0;
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 8; ++row) {
      // A negative result means that the cell has no pair.
      if (TicketPairAtCell(8, column, row) >= 0) ++pairs;
      // Groups 1 to 4 have their headers above these rows, so only the headers of 5 to 8 take up
      // cells here.
      for (int a = 5; a <= 8; ++a) {
        int c = 0, r = 0;
        TicketHeaderCell(a, c, r);
        if (c == column && r == row) ++headers;
      }
    }
  }
  // Four columns of eight rows are 32 cells, and 28 pairs with 4 headers fill them exactly.
  EXPECT_EQ(pairs, 28);
  EXPECT_EQ(headers, 4);
}

TEST_F(BettingTicketTest, TheTicketListShowsEachTicketOnItsRow) {
  UseProbeFont();
  Card(8);
  // A member without tickets sees only the heading.
  Serve(2);
  At(BetStateTicketList);
  s().DrawTickets();
  EXPECT_EQ(CellAt(288, 144), -1);
  EXPECT_EQ(CellAt(544, 144), -1);

  Serve(0);
  // One win ticket and one pair, so that both kinds of label are drawn, on rows 32 pixels apart.
  s().betTicketCodes[0] = {3, 27};
  s().betTicketAmounts[0] = {100, 50};
  s().DrawTickets();
  // A glyph of the font stands where each label starts.
  for (const auto& at : {std::pair<int, int>{288, 144}, {288, 176}, {368, 176}, {400 - 16, 176}})
    EXPECT_NE(CellAt(at.first, at.second), -1) << at.first << "," << at.second;
  EXPECT_EQ(CellAt(544, 144), CellOf("文"));
  EXPECT_EQ(CellAt(544, 176), CellOf("文"));
  // Two tickets fill the rows at 144 and 176, so the third row stays empty.
  EXPECT_EQ(CellAt(288, 208), -1);
}

}  // namespace
