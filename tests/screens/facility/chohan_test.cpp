// Cho-han: stakes, the roll before the calls, the payout by parity, sitting out and
// quitting, and whose pad runs a companion's turn.
#include <gtest/gtest.h>

#include "gamble_fixture.h"
#include "platform/random.h"

namespace {

class FacilityChohan : public gambletest::GambleTest {
 protected:
  // The game chosen with the given gamblers; the first of them bets.
  void Start(int players, int companions, int chips, std::vector<bool> gamblers) {
    Members(players, companions, chips);
    screen->gamblers = gamblers;
    screen->step = GambleStateChoHan;
    screen->operatingPlayer = 0;
    while (!gamblers[static_cast<std::size_t>(screen->operatingPlayer)]) {
      screen->betPlaced.push_back(false);
      screen->betChips.push_back(0);
      ++screen->operatingPlayer;
    }
  }
  void Row(int row, int pad = 0) {
    while (screen->cursor < row) Key('D', pad);
  }
};

TEST_F(FacilityChohan, StakesOfTheRows) {
  struct Case {
    int row, chips, stake;
    bool accepted;
  } cases[] = {{0, 100, 100, true}, {0, 99, 100, false}, {1, 10, 10, true}, {2, 400, 400, true}, {3, 1, 0, true},
               {3, 7, 3, true},     {4, 0, 0, false},    {3, 0, 0, false},  {5, 0, 0, true},     {6, 50, 0, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(GambleStake(c.row, c.chips), c.stake) << c.row << " " << c.chips;
    EXPECT_EQ(GambleStakeAccepted(c.row, c.chips), c.accepted) << c.row << " " << c.chips;
  }
}

// 500 chips, 100 staked on "ちょう": 400 during the round, 600 or 400 after it. The dice
// fall when the roll ends, before the call, from the game's generator.
TEST_F(FacilityChohan, RightCallPaysTwiceTheStake) {
  Start(1, 0, 500, {true});
  Keys(".A.A");
  EXPECT_EQ(Record(0).chips, 400);
  ASSERT_EQ(screen->step, GambleStateRoll);
  EXPECT_EQ(screen->gambleWait, 79);
  plat::SeedRand(1234);
  const int d0 = plat::Rand() * 6 / 32768 + 1, d1 = plat::Rand() * 6 / 32768 + 1;
  plat::SeedRand(1234);
  Wait();
  EXPECT_EQ(screen->step, GambleStateRoll);
  Key('A');
  ASSERT_EQ(screen->step, GambleStateCall);
  EXPECT_EQ(screen->dice[0], d0);
  EXPECT_EQ(screen->dice[1], d1);
  Keys(".A");  // "ちょう"
  ASSERT_EQ(screen->step, GambleStateDiceShown);
  Key();
  const bool even = (d0 + d1) % 2 == 0;
  EXPECT_NE(Question().find(even ? "の　ちょう" : "の　はん"), std::string::npos);
  Key('A');
  ASSERT_EQ(screen->step, GambleStatePayout);
  Key();
  EXPECT_NE(Question().find(even ? "かち" : "まけ"), std::string::npos);
  Key('A');
  EXPECT_EQ(Record(0).chips, even ? 600 : 400);
  EXPECT_EQ(screen->step, GambleStateBetAgain);
  EXPECT_TRUE(screen->betPlaced.empty() && screen->guessOdd.empty());
  EXPECT_EQ(screen->operatingPlayer, 0);
}

TEST_F(FacilityChohan, DiceAreAnnouncedByTheParityOfTheirSum) {
  struct Case {
    unsigned char a, b;
    const char* word;
  } cases[] = {{3, 5, "ちょう"}, {2, 5, "はん"}, {6, 6, "ちょう"}, {1, 2, "はん"}};
  Start(1, 0, 0, {true});
  for (const Case& c : cases) {
    screen->step = GambleStateDiceShown;
    screen->justOpened = 1;
    screen->dice[0] = c.a;
    screen->dice[1] = c.b;
    Key();
    EXPECT_EQ(Question().find(GambleDigits(c.a) + "　" + GambleDigits(c.b) + "の　" + c.word), 8u) << Question();
    EXPECT_EQ(screen->token, GambleDigits(c.b));
  }
}

// B on a row moves to "とばす", B there chooses it; nobody bet, so the dice are only announced
// and the next round starts without payout lines.
TEST_F(FacilityChohan, SittingOutStillRollsAndGoesToTheNextRound) {
  Start(1, 0, 500, {true});
  Keys(".B");
  EXPECT_EQ(screen->cursor, 5);
  EXPECT_EQ(screen->step, GambleStateChoHan);
  Keys("B.A");
  EXPECT_EQ(screen->step, GambleStateRoll);
  Wait();
  Key('A');
  EXPECT_EQ(screen->step, GambleStateDiceShown);
  Keys(".A");
  EXPECT_EQ(screen->step, GambleStateBetAgain);
  EXPECT_EQ(Record(0).chips, 500);
}

TEST_F(FacilityChohan, OneChipStakesHalfAsNothingAndNoChipsRefuseEveryStake) {
  Start(1, 0, 1, {true});
  Key();
  Row(3);
  Keys("A.A");
  EXPECT_EQ(screen->betChips, std::vector<int>{0});
  EXPECT_EQ(screen->betPlaced, std::vector<bool>{true});
  Wait();
  Keys("A.B.A.A");  // B calls "はん"
  EXPECT_EQ(screen->guessOdd, std::vector<bool>{});
  EXPECT_EQ(Record(0).chips, 1);
  Record(0).chips = 0;
  Key();
  Key('A');
  EXPECT_EQ(screen->step, GambleStateNoChips);
  Keys(".A");
  EXPECT_EQ(screen->step, GambleStateBetAgain);
}

// Members 0 and 2 gamble, 1 does not: when 0 quits, 1 gets empty entries and 2 bets; the
// calls concern 2 alone, and B calls "はん".
TEST_F(FacilityChohan, MemberBetweenTwoGamblersIsPassedOver) {
  Start(3, 0, 100, {true, false, true});
  Key();
  Row(6);
  Key('A');
  EXPECT_EQ(screen->operatingPlayer, 2);
  EXPECT_EQ(screen->betPlaced, (std::vector<bool>{false, false}));
  EXPECT_EQ(screen->step, GambleStateChoHan);
  Keys(".DA.A", 2);
  EXPECT_EQ(Record(2).chips, 90);
  ASSERT_EQ(screen->step, GambleStateRoll);
  Wait();
  Key('A', 2);
  EXPECT_EQ(screen->operatingPlayer, 2);
  Keys(".B", 2);
  EXPECT_EQ(screen->guessOdd, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(screen->step, GambleStateDiceShown);
}

TEST_F(FacilityChohan, LastGamblerQuittingLeavesTheHouse) {
  Start(2, 0, 100, {false, true});
  Key();
  Row(6, 1);
  Key('A', 1);
  EXPECT_EQ(screen->step, GambleStateLeave);
  EXPECT_EQ(screen->operatingPlayer, 1);
  Keys(".A", 1);
  EXPECT_EQ(screen->screenMode, ScreenModePlay);
  EXPECT_TRUE(screen->gamblers.empty());
  EXPECT_TRUE(screen->betPlaced.empty());
}

// While a player gambles, a companion's turn ignores the players who do not.
TEST_F(FacilityChohan, CompanionTurnIgnoresNonGamblingPlayers) {
  Start(2, 1, 100, {true, false, true});
  screen->operatingPlayer = 2;
  screen->betPlaced = {true, false};
  screen->betChips = {10, 0};
  Key();
  Key('D', 1);
  EXPECT_EQ(screen->cursor, 0);
  Key('D', 0);
  EXPECT_EQ(screen->cursor, 1);
}

}  // namespace
