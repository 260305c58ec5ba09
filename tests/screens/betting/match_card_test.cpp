// The arena's match card: candidates and entrants, unique codes, the main-character swap,
// weights and odds, the stage, the greeting and the turn passing on, and its drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "betting_card_fixture.h"
#include "platform/random.h"
#include "screen/tables_codes.h"
#include "screens/betting/match_card.h"
#include "stage/stage.h"
#include "story/calculate_status.h"

namespace {

using bettingcard::BettingCardTest;

// Checks how the match card is drawn up, priced, shown and left for the next step. The draw-up
// tests seed the random generator before most calls of MakeMatchCard and then read the lists it
// leaves on the screen object. Those lists run in parallel: one index picks an entrant's code, its
// story flag, its weapon and its win odds, while pair odds have an index of their own. The odds
// and stage tests call plain functions with fixed numbers, and the remaining tests set the lists
// by hand before asking for an entrant, a turn change or a drawing.
class BettingCardDrawUp : public BettingCardTest {
 protected:
  // Runs the shared set-up before filling the two lists, so the values below are what each draw-up
  // test starts from.
  void SetUp() override {
    BettingCardTest::SetUp();
    s().listedFamilyTypes = {0, 1, 2, 3, 4};
    // Four tipsters begin with picks, so that a later test can see a new card empty them.
    s().tipsterPicks.assign(4, {1, 2});
  }
  // C: every member of the listed types' lists.
  int Candidates() const {
    // Counts list entries, so a member named in two lists counts twice. The types index the table
    // unchecked and must all exist in it.
    int c = 0;
    for (int f : screen->listedFamilyTypes)
      c += static_cast<int>(screen->familyTypeColumn0[static_cast<std::size_t>(f)].size());
    return c;
  }
};

TEST_F(BettingCardDrawUp, WithoutUnderlingFamiliesEveryCandidateStandsOnceInSomeOrder) {
  // With -1 in the first column no underling can fill a free place, so the card holds story
  // characters alone.
  for (int f : s().listedFamilyTypes) s().familyTypeNumbers[static_cast<std::size_t>(f)][0] = -1;
  const int c = Candidates();
  ASSERT_GE(c, 2);
  // The card stops at eight, so the comparison with the full candidate list holds only while there
  // are no more than that.
  ASSERT_LE(c, 8);
  // A multiset ignores the drawn order but still notices a candidate who is missing or stands
  // twice.
  std::multiset<int> expected;
  for (int f : s().listedFamilyTypes)
    for (std::int16_t m : s().familyTypeColumn0[static_cast<std::size_t>(f)]) expected.insert(m);
  for (std::uint32_t seed = 1; seed <= 5; ++seed) {
    plat::SeedRand(seed);
    s().MakeMatchCard();
    ASSERT_EQ(s().betEntrants.size(), static_cast<std::size_t>(c));
    EXPECT_EQ(std::count(s().betEntrantIsStoryChara.begin(), s().betEntrantIsStoryChara.end(), true), c);
    EXPECT_EQ(std::multiset<int>(s().betEntrants.begin(), s().betEntrants.end()), expected);
  }
}

TEST_F(BettingCardDrawUp, UnderlingFamiliesFillTheCardToEightWithUniqueCodesAndOddsForEveryPair) {
  // Member 2 gets a ticket from an earlier card, which the checks after the loop expect to be
  // cleared.
  s().betTicketCodes[2] = {3};
  s().betTicketAmounts[2] = {100};
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    plat::SeedRand(seed);
    s().MakeMatchCard();
    const std::size_t n = s().betEntrants.size();
    ASSERT_EQ(n, 8u);
    std::set<int> underlings;
    for (std::size_t e = 0; e < n; ++e) {
      ArenaEntrant a;
      EXPECT_TRUE(ArenaEntrantAt(s(), static_cast<int>(e), a));
      if (!s().betEntrantIsStoryChara[e]) underlings.insert(s().betEntrants[e]);
      EXPECT_GE(s().duelWeaponChoice[e], 0);
      EXPECT_LE(s().duelWeaponChoice[e], 6);
    }
    // The set drops repeated codes, so the sizes agree only if each underling is unique: three
    // underlings with two alike would give 2 against 3.
    EXPECT_EQ(underlings.size(), static_cast<std::size_t>(std::count(s().betEntrantIsStoryChara.begin(),
                                                                     s().betEntrantIsStoryChara.end(), false)));
    EXPECT_LE(std::count(s().betEntrantIsStoryChara.begin(), s().betEntrantIsStoryChara.end(), true), Candidates());
    ASSERT_EQ(s().winOdds.size(), n);
    // Every unordered pair has its odds, which makes 8 * 7 / 2 = 28 for a full card.
    ASSERT_EQ(s().pairOdds.size(), n * (n - 1) / 2);
    for (int o : s().winOdds) EXPECT_GE(o, ArenaOddsFloor);
    for (int o : s().pairOdds) EXPECT_GE(o, ArenaOddsFloor);
    ASSERT_NE(s().stage, nullptr);
    // The cast turns a negative index into a huge one, so this one check covers both ends of the
    // list.
    EXPECT_LT(static_cast<std::size_t>(s().betStageIndex), s().countryNames.size());
    EXPECT_EQ(s().betStageHasHoles, s().stage->deleteAreaCol1.empty() ? 0 : 1);
  }
  // The last card's tickets and forecasts are gone; the members keep their lists.
  EXPECT_EQ(s().betTicketCodes.size(), 3u);
  EXPECT_TRUE(s().betTicketCodes[2].empty());
  EXPECT_TRUE(s().betTicketAmounts[2].empty());
  for (const auto& picks : s().tipsterPicks) EXPECT_TRUE(picks.empty());
}

// Every style always wants a weapon: its mask gives the weapons to draw from, a mask of 32
// or more weapon 6 and what is left below 32 the others.
TEST_F(BettingCardDrawUp, WeaponMasksOfThirtyTwoAndMoreGiveWeaponSix) {
  // Below 32 each bit stands for the weapon one above its position: 5 is 4 + 1 and gives weapons 3
  // and 1. 65 is 64 + 1 and gives 6 and 1, while 96 is 64 + 32, leaves nothing below 32 and gives
  // 6 alone.
  struct Case {
    int mask;
    std::set<int> weapons;
  } cases[] = {{64, {6}}, {65, {6, 1}}, {96, {6}}, {0x7FFF, {6, 5, 4, 3, 2, 1}}, {5, {3, 1}}};
  for (const auto& c : cases) {
    // All styles get the same mask, so it does not matter which style an entrant fights with.
    for (auto& row : s().comStyles) {
      ASSERT_GT(row.size(), static_cast<std::size_t>(ComStyleWeaponMask));
      row[ComStyleWeaponRate] = 7;
      row[ComStyleWeaponMask] = static_cast<std::int16_t>(c.mask);
    }
    // Collects the weapons of all six cards. The comparison needs every weapon of the mask to turn
    // up at least once and also rules out 0, an entrant without a weapon.
    std::set<int> seen;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
      plat::SeedRand(seed);
      s().MakeMatchCard();
      seen.insert(s().duelWeaponChoice.begin(), s().duelWeaponChoice.end());
    }
    EXPECT_EQ(seen, c.weapons) << c.mask;
  }
}

TEST_F(BettingCardDrawUp, ListedTypesTheTablesLackGiveNoEntrantsAndTheGreetingLeadsToTheFarewell) {
  // One type lies before the table and one past its end; both must be passed over without reading
  // the table.
  s().listedFamilyTypes = {-1, 999};
  s().MakeMatchCard();
  EXPECT_TRUE(s().betEntrants.empty());
  EXPECT_TRUE(s().pairOdds.empty());
  At(BetStateGreeting);
  Greeting(Push(1, 0));
  EXPECT_EQ(s().step, BetStateFarewell);
  EXPECT_TRUE(s().justOpened);
}

TEST_F(BettingCardTest, AStoryEntrantShowsItsSwappedRowWithTheStatusBaseOfItsOwn) {
  s().mainCharas = {7, 0, 4, 5};
  s().betCandidateNum = 1;
  // Both entrants end up showing row 2, and only baseRow tells them apart: 7 for the first, 2 for
  // the second.
  s().betEntrants = {7, 2};
  s().betEntrantIsStoryChara = {true, true};
  ArenaEntrant a, b;
  ASSERT_TRUE(ArenaEntrantAt(s(), 0, a));
  ASSERT_TRUE(ArenaEntrantAt(s(), 1, b));
  EXPECT_EQ(a.row, 2);  // 7 became 0, and 0 then became 2
  EXPECT_EQ(a.baseRow, 7);
  EXPECT_EQ(a.name, s().charaNames[2]);
  EXPECT_EQ(b.row, 2);
  EXPECT_EQ(b.baseRow, 2);
  const auto& own = s().charaData[7];
  const auto& shown = s().charaData[2];
  int sum = 0;
  // The first argument comes from the entrant's own row 7 and the next two from the shown row 2,
  // so taking all three from one row would give a different calculation.
  for (int k = 0; k < 10; ++k) sum += s().calculateStatus->GetStatus(own[1], shown[2], shown[3], k);
  EXPECT_EQ(s().EntrantStatSum(0), sum);
  // An underling code past the family table is no entrant.
  s().betEntrants = {static_cast<std::int16_t>(1 + 20 * 500)};
  // The code is 1 + 20 * 500 = 10001, and the false flag makes it read as an underling's code
  // instead of a character row.
  s().betEntrantIsStoryChara = {false};
  EXPECT_FALSE(ArenaEntrantAt(s(), 0, a));
  EXPECT_EQ(s().EntrantStatSum(0), 0);
}

TEST(BettingCardOdds, WeightsAndOddsFollowTheSharesOfTheTotal) {
  // The expected values fit the cube over 1000 for false and the square over 100 for true: 100
  // gives 1000 and 100, and 1 gives 0.001 and 0.01.
  EXPECT_DOUBLE_EQ(ArenaWeight(100, false), 1000.0);
  EXPECT_DOUBLE_EQ(ArenaWeight(100, true), 100.0);
  EXPECT_NEAR(ArenaWeight(0, false), 0.001, 1e-12);  // a sum of 0 or less counts as 1
  EXPECT_NEAR(ArenaWeight(-40, true), 0.01, 1e-12);
  // Odds are kept in tenths. A weight of 1000 out of 8000 is one chance in 8, hence 80. A pair may
  // finish in either order, 2 * 1/8 * 1/7 = 1/28, hence 280.
  EXPECT_NEAR(ArenaWinBase(1000, 8000), 80.0, 1e-9);
  EXPECT_NEAR(ArenaPairBase(1000, 1000, 8000), 280.0, 1e-9);
  plat::SeedRand(7);
  for (int k = 0; k < 200; ++k) {
    // The draw scatters around the base: 56 is 0.7 * 80, and 95 lies just under 1.2 * 80.
    const int o = ArenaDrawnOdds(80.0);
    EXPECT_GE(o, 56);
    EXPECT_LE(o, 95);
  }
  EXPECT_EQ(ArenaDrawnOdds(5.0), ArenaOddsFloor);
  EXPECT_EQ(ArenaDrawnOdds(std::nan("")), ArenaOddsFloor);
  EXPECT_GE(ArenaDrawnOdds(1e300), ArenaOddsFloor);  // saturates, never wraps
}

TEST(BettingCardOdds, OddsTextsShowBlankPaddedCellsAndTheLowestDigitsWhenTooWide) {
  // The value is in tenths and `cells` counts the integer places. 153 in four cells is 15.3 behind
  // two blanks; 12345 in three is 1234.5, which loses its leading 1 and reports itself as wide.
  // 9999, or 999.9, is the largest that fits three.
  struct Case {
    int value, cells;
    const char* text;
    bool wide;
  } cases[] = {{25, 3, "　　20．50", false},    {1234, 3, "102030．40", false},    {12345, 3, "203040．50", true},
               {153, 4, "　　1050．30", false}, {123456, 4, "20304050．60", true}, {0, 4, "　　　　．00", false},
               {9999, 3, "909090．90", false}};
  for (const Case& c : cases) {
    // Starts with the wrong answer, so a call that leaves the flag unwritten fails.
    bool wide = !c.wide;
    EXPECT_EQ(ArenaOddsText(c.value, c.cells, wide), c.text) << c.value;
    EXPECT_EQ(wide, c.wide) << c.value;
  }
}

TEST(BettingCardStage, AStoryIndexWalksTheAreasStageByStage) {
  // The index runs through all areas in stage order. With counts {2, 3}, index 4 passes the two
  // areas of stage 0 and lands on area 2 of stage 1; with {1, 0, 2}, index 1 skips the empty stage
  // and lands on stage 2.
  struct Case {
    std::vector<int> counts;
    int index, stage, area;
  } cases[] = {{{2, 3}, 0, 0, 0}, {{2, 3}, 2, 1, 0}, {{2, 3}, 4, 1, 2}, {{1, 0, 2}, 1, 2, 0}, {{1, 0, 2}, 2, 2, 1}};
  for (const Case& c : cases) {
    int stage = -1, area = -1;
    ArenaStoryArea(c.counts, c.index, stage, area);
    EXPECT_EQ(stage, c.stage) << c.index;
    EXPECT_EQ(area, c.area) << c.index;
  }
  int i = 0, j = 0;
  EXPECT_TRUE(ArenaPairAt(8, ArenaPairIndex(8, 1, 6), i, j));
  EXPECT_EQ(i * 10 + j, 16);
  // Three entrants make three pairs, 0 to 2, so index 3 is the first one past the end.
  EXPECT_FALSE(ArenaPairAt(3, 3, i, j));
}

TEST_F(BettingCardTest, AnyPressEndsTheGreetingAndTheTurnSkipsMembersWhoDoNotTakePart) {
  Card(4);
  At(BetStateGreeting);
  // A held direction is not a fresh press, so the greeting stays open.
  FacilityPad hold;
  hold.holdY = 1;
  Greeting(hold);
  EXPECT_EQ(s().step, BetStateGreeting);
  Greeting(Decide());
  EXPECT_EQ(s().step, BetStateMenu);
  EXPECT_TRUE(s().justOpened);

  At(BetStateMemberDone, 4);
  FacilityPad select;
  select.select = 1;
  Greeting(select);
  EXPECT_EQ(s().step, BetStateMenu);
  EXPECT_EQ(s().operatingPlayer, 2);  // member 1 sits this one out
  EXPECT_EQ(s().cursor, 0);
  // Member 2 is the last to take part, so passing the turn on now builds the match and puts the
  // operator back to member 0.
  At(BetStateMemberDone, 4);
  Greeting(Cancel());
  EXPECT_EQ(s().step, BetStateBuildMatch);
  EXPECT_EQ(s().operatingPlayer, 0);
}

TEST_F(BettingCardTest, TheCardShowsTheStageBlockAndEachEntrantsTexts) {
  UseProbeFont();
  Card(6);
  // The left column holds entrants 0 to 3, so entrant 5 stands second in the right one. 12345 is
  // 1234.5, four integer digits for three cells.
  s().winOdds[5] = 12345;
  s().betStageHasHoles = 1;
  s().DrawMatchCard();
  EXPECT_EQ(CellAt(256, 128), CellOf("あ"));
  EXPECT_EQ(CellAt(80, 64), CellOf("つ"));
  EXPECT_EQ(CellAt(480, 64 + 96), CellOf("つ"));
  EXPECT_EQ(CellAt(80, 96), CellOf("ば"));
  EXPECT_EQ(CellAt(480, 96 + 96), -1);  // odds past three digits turn grey
  EXPECT_EQ(CellAt(80, 96 + 96 * 2), CellOf("ば"));
  s().betStageHasHoles = 0;
  s().DrawMatchCard();
  EXPECT_EQ(CellAt(256, 128), CellOf("な"));
}

}  // namespace
