// The gambling house's round of members: the closed house, the menu, buying chips, the pad
// rule for companions and gamblers, and the choice of the game.
#include <gtest/gtest.h>

#include "chara/chara.h"
#include "chara/status.h"
#include "gamble_fixture.h"

namespace {

class FacilityGamblingHouse : public gambletest::GambleTest {};

TEST_F(FacilityGamblingHouse, ClosedHouseSaysTwoLinesAndLetsThePartyOut) {
  Members(1, 0);
  screen->gamblingSwitch = 0;
  Key();
  EXPECT_NE(Bubble().find(ShopLine(16)), std::string::npos);
  EXPECT_EQ(screen->animStep, 1);
  Key('A');
  EXPECT_EQ(screen->step, GambleStateMenu);
  Key();
  EXPECT_NE(Bubble().find(ShopLine(17)), std::string::npos);
  Key('D');
  EXPECT_EQ(screen->screenMode, ScreenModePlay);
  EXPECT_TRUE(screen->gamblers.empty());
}

TEST_F(FacilityGamblingHouse, ChipPriceIsTenEachAndATenthMoreWhilePricesAreUp) {
  Members(1, 0);
  struct Case {
    int chips;
    bool up;
    int price;
  } cases[] = {{5, false, 50}, {5, true, 55},           {1, true, 11},
               {0, true, 1},   {100000, true, 1100000}, {999999, false, 9999990}};
  for (const Case& c : cases) {
    screen->charas.back()->status->priceUp = c.up;
    EXPECT_EQ(ChipPrice(*screen, c.chips), c.price) << c.chips << (c.up ? " up" : "");
  }
}

// Menu row 1, the units digit up five times, A, yes.
TEST_F(FacilityGamblingHouse, BuyingFiveChipsWithExactlyFiftyMoneyLeavesNone) {
  Members(1, 0, 0, 50);
  Keys(".ADA");
  ASSERT_EQ(screen->step, GambleStateBuyChips);
  Keys("UUUUU");
  EXPECT_EQ(GambleEnteredChips(*screen), 5);
  Key('A');
  ASSERT_EQ(screen->step, GambleStateBuyConfirm);
  Key();
  EXPECT_NE(Question().find(GambleDigits(50) + "文"), std::string::npos);
  EXPECT_EQ(screen->token, GambleDigits(50) + "文");
  Key('A');
  EXPECT_EQ(screen->step, GambleStateBought);
  EXPECT_EQ(Record(0).chips, 5);
  EXPECT_EQ(Record(0).money, 0);
  EXPECT_EQ(GambleEnteredChips(*screen), 0);
}

TEST_F(FacilityGamblingHouse, TooLittleMoneyKeepsTheDigitsForAnotherTry) {
  Members(1, 0, 0, 49);
  Keys(".ADAUUUUUA");
  EXPECT_EQ(screen->step, GambleStateNoMoney);
  Keys(".A");
  EXPECT_EQ(screen->step, GambleStateBuyChips);
  EXPECT_EQ(GambleEnteredChips(*screen), 5);
  EXPECT_EQ(Record(0).money, 49);
}

TEST_F(FacilityGamblingHouse, DigitsWrapWithoutCarryAndTheDigitCursorStopsAtBothEnds) {
  Members(1, 0, 0, 2000000);
  screen->charas.back()->status->priceUp = true;
  Keys(".ADA.");
  Key('D');  // 0 -> 9, nothing borrowed
  EXPECT_EQ(GambleEnteredChips(*screen), 9);
  Key('U');  // 9 -> 0, nothing carried
  EXPECT_EQ(GambleEnteredChips(*screen), 0);
  EXPECT_EQ(Key('R'), 0);  // already on the units
  Keys("LLLLL");
  EXPECT_EQ(screen->amountDigitCursor, 5);
  EXPECT_EQ(Key('L'), 0);
  Key('U');
  EXPECT_EQ(GambleEnteredChips(*screen), 100000);
  Keys("A.");  // 1100000 money: the line shows the last six digits
  EXPECT_EQ(screen->token, GambleDigits(100000) + "文");
  EXPECT_NE(Question().find(GambleDigits(100000) + "文"), std::string::npos);
}

TEST_F(FacilityGamblingHouse, HeldDigitRepeatsAfterThirtyTwoFramesThenEveryFour) {
  Members(1, 0);
  Keys(".ADA.");
  std::vector<int> steps;
  for (int f = 1; f <= 40; ++f) {
    const int before = GambleEnteredChips(*screen);
    Pad(0).yHold = -1;
    Key();
    if (GambleEnteredChips(*screen) != before) steps.push_back(f);
  }
  EXPECT_EQ(steps, (std::vector<int>{32, 36, 40}));
}

TEST_F(FacilityGamblingHouse, BOnAMenuRowGoesToLeaveAndASecondBEndsTheTurn) {
  Members(2, 0);
  Keys(".A.B");
  EXPECT_EQ(screen->cursor, 3);
  EXPECT_EQ(screen->step, GambleStateMenu);
  Key('B');
  EXPECT_EQ(screen->step, GambleStateLeave);
  Keys(".A");
  EXPECT_EQ(screen->operatingPlayer, 1);
  EXPECT_EQ(screen->step, GambleStateGreeting);
  ASSERT_EQ(screen->gamblers.size(), 1u);
  EXPECT_FALSE(screen->gamblers[0]);
}

TEST_F(FacilityGamblingHouse, NobodyJoiningLetsThePartyOutWithTheHouseEmptied) {
  Members(1, 0);
  Keys(".A.BA.A");
  EXPECT_EQ(screen->screenMode, ScreenModePlay);
  EXPECT_TRUE(screen->gamblers.empty());
  EXPECT_TRUE(screen->amountDigits.empty());
}

// Two players and a companion; only the companion joins. Its menu takes either player's pad,
// and after its joined line both players' pads still count (no player gambles).
TEST_F(FacilityGamblingHouse, CompanionTurnsTakeAnyPlayersPad) {
  Members(2, 1);
  for (int m = 0; m < 2; ++m) Keys(".A.BB.A", m);
  ASSERT_EQ(screen->operatingPlayer, 2);
  Key('A', 1);  // the greeting, by player 2
  Key('.', 0);
  Key('A', 1);  // join
  Key('.', 0);
  Key('A', 0);  // yes
  Key('.', 0);
  Key('A', 1);
  ASSERT_EQ(screen->step, GambleStateGameChoice);
  EXPECT_EQ(screen->gamblers, (std::vector<bool>{false, false, true}));
  Key('.', 0);
  Key('B', 0);  // no cancelling the choice
  EXPECT_EQ(screen->step, GambleStateGameChoice);
  Key('D', 1);
  EXPECT_EQ(screen->cursor, 1);
  Key('.', 0);
  EXPECT_EQ(screen->animStep, 3);
}

// From the game choice on, while a player gambles, the other players' pads are passed over;
// a held direction picks a pad but gives nothing.
TEST_F(FacilityGamblingHouse, PadRuleLeavesNonGamblingPlayersOutOfTheGames) {
  Members(2, 1, 50);
  screen->gamblers = {false, true, true};
  screen->step = GambleStateGameChoice;
  screen->operatingPlayer = 3;
  Key();
  Key('D', 0);
  EXPECT_EQ(screen->cursor, 0);
  Key('D', 1);
  EXPECT_EQ(screen->cursor, 1);
  screen->gamblers = {true, true, true};
  Pad(0).xHold = 1;  // player 1 is first with input: its pad, with nothing pressed
  Key('U', 1);
  EXPECT_EQ(screen->cursor, 1);
  screen->gamblers = {false, true};
  screen->step = GambleStateMenu;  // before the game choice every pad counts
  screen->operatingPlayer = 2;
  screen->cursor = 0;
  Key('D', 0);
  EXPECT_EQ(screen->cursor, 1);
}

TEST_F(FacilityGamblingHouse, ChipPanelStandsOnlyOutsideTheChipPurchase) {
  Members(1, 0, 1234);
  auto panelInk = [&] {
    screen->DrawChipPanel();
    return 640 * 40 - CountColour(0, 16, 640, 56, Pixel(639, 40));
  };
  screen->step = GambleStateBuyChips;
  EXPECT_EQ(panelInk(), 0);
  screen->gamblingSwitch = 0;
  screen->step = GambleStateMenu;
  EXPECT_EQ(panelInk(), 0);
  screen->gamblingSwitch = 1;
  EXPECT_GT(panelInk(), 0);
}

}  // namespace
