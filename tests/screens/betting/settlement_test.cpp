// The settlement after an arena match, the match cleared away, the quit question's refunds
// and the farewell that gives the story back.
#include <gtest/gtest.h>

#include <climits>

#include "chara/chara.h"
#include "screens/betting/betting_house.h"
#include "screens/betting/betting_house_fixture.h"

namespace {

using bhousetest::BettingHouseTest;
using BettingSettle = BettingHouseTest;

// Member 0 holds `codes` with `stakes` on a four-entrant card (win odds 20, 30, 40, 50; pair
// odds 100 + pair index); sides 1-4 finished in `places`.
struct Case {
  // Shown with each failed check to tell which row broke.
  const char* name;
  // A win ticket is the entrant's number from 1; a pair ticket has two digits with the lower
  // number first, so 12 covers both finishing orders.
  std::vector<std::uint8_t> codes;
  std::vector<int> stakes;
  // Indexed by side minus one: {2, 1, 3, 4} means that side 2 won and side 1 came second.
  std::vector<unsigned char> places;
  bool draw;
  // One verdict per ticket in ticket order; a draw judges nothing and leaves the list empty.
  std::vector<bool> wins;
  // The ticket amounts after settling: a winner's stake is replaced by its payout, while a loser's
  // and a drawn ticket's stay as they were.
  std::vector<int> amounts;
  // Starts from 1000 with the stakes already paid, so a losing ticket leaves 1000 and takes
  // nothing more.
  int moneyAfter;
};

// A payout is stake * odds / 10: 100 on entrant 1 at 20 gives 200, and 100 on pair 12 at 100 gives
// 1000. Two tickets on one entrant are paid separately, 10 to 20 and 15 to 30, which brings the
// money to 1050.
TEST_F(BettingSettle, JudgesEveryTicketThenPays) {
  const Case cases[] = {
      {"win on the winner", {1}, {100}, {1, 2, 3, 4}, false, {true}, {200}, 1200},
      {"win on the runner-up", {2}, {100}, {1, 2, 3, 4}, false, {false}, {100}, 1000},
      {"pair in order", {12}, {100}, {1, 2, 3, 4}, false, {true}, {1000}, 2000},
      {"pair the other way", {12}, {100}, {2, 1, 3, 4}, false, {true}, {1000}, 2000},
      {"first and third", {13}, {100}, {1, 2, 3, 4}, false, {false}, {100}, 1000},
      {"two on one entrant", {1, 1}, {10, 15}, {1, 2, 3, 4}, false, {true, true}, {20, 30}, 1050},
      {"draw refunds all", {1, 34}, {100, 50}, {0, 0, 3, 4}, true, {}, {100, 50}, 1150},
      {"no tickets", {}, {}, {1, 2, 3, 4}, false, {}, {}, 1000},
  };
  for (const Case& c : cases) {
    OpenAt(BetStateSettle);
    // The list holds plain pointers, so the fighters of the case before must be deleted before it
    // is cleared.
    for (Chara* f : screen->charas) delete f;
    screen->charas.clear();
    for (int i = 0; i < 4; ++i) AddFighter(static_cast<short>(i + 1), c.places[static_cast<std::size_t>(i)]);
    money[0] = 1000;
    screen->duelDraw = c.draw ? 1 : 0;
    screen->betTicketCodes[0] = c.codes;
    screen->betTicketAmounts[0] = c.stakes;
    Run();
    EXPECT_EQ(screen->betTicketWins, c.wins) << c.name;
    EXPECT_EQ(screen->betTicketAmounts[0], c.amounts) << c.name;
    EXPECT_EQ(money[0], c.moneyAfter) << c.name;
    ASSERT_EQ(screen->messageWindows.size(), 1u) << c.name;
    const std::string line = c.draw ? BettingShopLine(*screen, 131) : "１Ｐ" + BettingShopLine(*screen, 130);
    // The shop line uses '-' as its line break, so the window's first line ends there; without a
    // dash the whole line is taken.
    EXPECT_EQ(screen->messageWindows[0]->line1, "ゆずね「" + line.substr(0, line.find('-'))) << c.name;
    Run();  // the list draws
  }
}

TEST_F(BettingSettle, PayoutDropsTheRemainderAndStopsAtTheIntLimit) {
  struct Odds {
    // 15 * 15 / 10 is 22.5 and pays 22. 999999 * 30000 / 10 is 2999997000, more than an int holds,
    // so the payout stops at INT_MAX.
    int stake, odds, payout;
  } cases[] = {{100, 25, 250}, {15, 15, 22}, {77, 10, 77}, {999999, 30000, INT_MAX}};
  for (const Odds& c : cases) {
    OpenAt(BetStateSettle);
    AddFighter(1, 1);
    screen->winOdds[0] = c.odds;
    screen->betTicketCodes[0] = {1};
    screen->betTicketAmounts[0] = {c.stake};
    // Only five below the limit, so even the smallest payout, 22, would overflow the purse unless
    // the sum is capped too.
    money[0] = INT_MAX - 5;
    Run();
    EXPECT_EQ(screen->betTicketAmounts[0][0], c.payout) << c.stake;
    EXPECT_EQ(money[0], INT_MAX) << c.stake;
  }
}

TEST_F(BettingSettle, VisitsJoinedMembersAndThoseHoldingTicketsThenClosesTheMatch) {
  OpenAt(BetStateSettle, 2);
  AddFighter(1, 1);
  AddFighter(2, 2);
  // Member 0 stopped after buying; the result screen hands over at the first joined member.
  screen->gamblers = {false, false, true};
  screen->betTicketCodes[0] = {1};
  screen->betTicketAmounts[0] = {100};
  // Sends the settlement back to the start of the member list although it opened at member 2, so
  // member 0's ticket is still paid.
  screen->settleFromFirst = 1;
  Run();
  EXPECT_EQ(screen->operatingPlayer, 0);
  EXPECT_EQ(money[0], 1200);
  // Member 1 has neither joined nor bought, so the press goes from member 0 straight to member 2.
  Run([&] { Pad(0).punchPush = 1; });
  EXPECT_EQ(screen->step, BetStateSettle);
  EXPECT_EQ(screen->operatingPlayer, 2);
  Run();
  EXPECT_EQ(screen->messageWindows[0]->line1.substr(0, 12), "ゆずね「１Ｃ");
  // No one is left to visit after member 2, so this press changes the step and leaves the
  // operating member as it is.
  Run([&] { Pad(1).kickPush = 1; });
  EXPECT_EQ(screen->step, BetStateSettleDone);
  EXPECT_EQ(screen->operatingPlayer, 2);
  // The first frame of this step removes the fighters and the stage; the press below then leads to
  // the next greeting.
  Run();
  EXPECT_TRUE(screen->charas.empty());
  EXPECT_EQ(screen->stage, nullptr);
  EXPECT_EQ(screen->animStep, 2);
  EXPECT_EQ(screen->animTimer, 31);
  Run([&] { Pad(0).selectPush = 1; });
  EXPECT_EQ(screen->step, BetStateGreeting);
  EXPECT_EQ(screen->justOpened, 1);
}

TEST_F(BettingSettle, AnAbandonedMatchSettlesNobodyAndItsTicketsGoWithTheNextCard) {
  // Opens past the settling step, so no ticket is judged and no stake comes back.
  OpenAt(BetStateSettleDone);
  AddFighter(1, 1);
  AddFighter(2, 2);
  screen->betTicketCodes[0] = {1};
  screen->betTicketAmounts[0] = {100};
  money[0] = 900;  // the stake went at the purchase
  Run();
  EXPECT_TRUE(screen->charas.empty());
  EXPECT_EQ(money[0], 900);
  // Clearing the match leaves the ticket in place; it goes when the greeting draws up the next
  // card.
  EXPECT_EQ(screen->betTicketCodes[0].size(), 1u);
  Run([&] { Pad(0).punchPush = 1; });
  EXPECT_EQ(screen->step, BetStateGreeting);
  Run();  // the next card
  EXPECT_TRUE(screen->betTicketCodes[0].empty());
  EXPECT_TRUE(screen->betTicketAmounts[0].empty());
  EXPECT_EQ(money[0], 900);
}

TEST_F(BettingSettle, NobodyWatchingGivesHeldStakesBackBeforeTheFarewell) {
  OpenAt(BetStateQuitConfirm, 2);
  // Member 0 no longer takes part but still holds two tickets, so refunds must go by the tickets
  // and not by who is joined.
  screen->gamblers = {false, false, true};
  screen->betTicketCodes[0] = {1, 23};
  screen->betTicketAmounts[0] = {100, 50};
  screen->betTicketCodes[2] = {4};
  screen->betTicketAmounts[2] = {30};
  Run();
  // Picks the "yes" answer after the step's first frame has run.
  screen->subCursor = 0;
  Run([&] { Pad(0).punchPush = 1; });
  EXPECT_EQ(screen->step, BetStateFarewell);
  // Both stakes come back in full, 1000 + 100 + 50, whatever the odds.
  EXPECT_EQ(money[0], 1150);
  EXPECT_EQ(money[2], 1030);
  EXPECT_TRUE(screen->betTicketAmounts[0].empty());
}

TEST_F(BettingSettle, FarewellEndsByItselfAndGivesTheStoryBack) {
  // Copied before the betting house opens, for comparison with the characters that the farewell
  // puts back.
  std::vector<Chara*> story = screen->charas;
  screen->messageSpeed = 4;
  OpenAt(BetStateFarewell);
  // Marks a match as still under way, so the zero checks below prove that the farewell resets
  // these values itself.
  g_arenaMatch = g_duelActive = 1;
  g_duelKind = 1;
  screen->matchClockMinutes = 3;
  AddFighter(1, 1);  // left over from a match
  // Kept for its address alone; after the farewell it is searched for in the scene and not
  // dereferenced.
  const Chara* figure = screen->bookmakerFigure;
  const std::size_t scene = screen->sceneCharas.size();
  Run();
  EXPECT_EQ(screen->messageWindows[0]->line1, "ゆずね「" + BettingShopLine(*screen, 7));
  // With the frame above this makes 100 frames without input in the betting screen; the next one
  // returns to play.
  for (int f = 0; f < 99; ++f) Run();
  EXPECT_EQ(screen->screenMode, ScreenModeBetting);
  Run();
  EXPECT_EQ(screen->screenMode, ScreenModePlay);
  EXPECT_EQ(screen->charas, story);
  EXPECT_TRUE(screen->savedCharas.empty());
  EXPECT_TRUE(screen->gamblers.empty());
  EXPECT_TRUE(screen->betEntrants.empty());
  EXPECT_TRUE(screen->betTicketCodes.empty());
  EXPECT_TRUE(screen->memberGestures.empty());
  EXPECT_TRUE(screen->tipsterPicks.empty());
  EXPECT_EQ(g_arenaMatch, 0);
  EXPECT_EQ(g_duelActive, 0);
  EXPECT_EQ(g_duelKind, 0);
  EXPECT_EQ(screen->matchClockMinutes, 0);
  EXPECT_EQ(screen->sceneCharas.size(), scene - 1);
  EXPECT_EQ(std::find(screen->sceneCharas.begin(), screen->sceneCharas.end(), figure), screen->sceneCharas.end());
  EXPECT_EQ(screen->pathBuffer, "Bgms/Stage0.wav");
  ASSERT_NE(screen->music, nullptr);
}

}  // namespace
