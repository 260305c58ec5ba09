// Oicho-kabu: the shuffle and the deal, the hands and the settlement rules, the dealer's
// third card, and rounds with bets, "しろく", sitting out and gamblers leaving.
#include <gtest/gtest.h>

#include <algorithm>

#include "gamble_fixture.h"
#include "platform/random.h"

namespace {

class FacilityOicho : public gambletest::GambleTest {
 protected:
  // The game chosen by all members, with the deck stacked so that the deal and the draws
  // take `cards` in this order (the dealer's card first).
  void Start(int players, int chips, std::vector<std::uint8_t> cards) {
    Members(players, 0, chips);
    screen->gamblers.assign(static_cast<std::size_t>(players), true);
    screen->betPlaced.assign(static_cast<std::size_t>(players), false);
    screen->betChips.assign(static_cast<std::size_t>(players), 0);
    screen->betSpot.assign(static_cast<std::size_t>(players), OichoSpotNone);
    screen->firstBettor = 0;
    Deal(cards);
  }
  // Sets up the next round's piles as the shuffle would have left the deck.
  void Deal(std::vector<std::uint8_t> cards) {
    std::reverse(cards.begin(), cards.end());
    screen->cardDeck = cards;
    OichoDeal(*screen);
    screen->step = GambleStateOichoBet;
    screen->justOpened = 1;
    screen->operatingPlayer = screen->firstBettor;
  }
  void Row(int row, int pad = 0) {
    while (screen->cursor < row) Key('D', pad);
  }
  // The operating gambler bets `row` on the first free table card.
  void Bet(int row) {
    Key();
    Row(row);
    Keys("A.A");   // the row, yes
    Keys(".A.A");  // the table card, yes
  }
};

TEST_F(FacilityOicho, ShuffleIsAPermutationOfThePackAndRepeatsWithTheSameDraws) {
  plat::SeedRand(99);
  OichoShuffle(*screen);
  const auto first = screen->cardDeck;
  plat::SeedRand(99);
  OichoShuffle(*screen);
  EXPECT_EQ(screen->cardDeck, first);
  ASSERT_EQ(first.size(), 40u);
  for (int v = 1; v <= 10; ++v) EXPECT_EQ(std::count(first.begin(), first.end(), v), 4) << v;
  const int after = plat::Rand();
  // Card i goes before the deck's card r = rand() * (i + 1) / 32768, on top when r = i; the
  // shuffle takes 40 draws and keeps the last r.
  plat::SeedRand(99);
  std::vector<std::uint8_t> deck;
  int r = -1;
  for (std::size_t i = 0; i < screen->cardPack.size(); ++i) {
    r = plat::Rand() * static_cast<int>(i + 1) / 32768;
    deck.insert(deck.begin() + r, static_cast<std::uint8_t>(screen->cardPack[i]));
  }
  EXPECT_EQ(first, deck);
  EXPECT_EQ(screen->randomIndex, r);
  EXPECT_EQ(plat::Rand(), after);
}

// A deck left in the pack's order deals from its end: the dealer and three table cards a
// 10, table card 3 a 9.
TEST_F(FacilityOicho, DealTakesTheDecksLastCards) {
  screen->cardDeck.assign(screen->cardPack.begin(), screen->cardPack.end());
  OichoDeal(*screen);
  EXPECT_EQ(screen->dealerCards, OichoPile{10});
  ASSERT_EQ(screen->tableCards.size(), 4u);
  EXPECT_EQ(screen->tableCards[0], OichoPile{10});
  EXPECT_EQ(screen->tableCards[2], OichoPile{10});
  EXPECT_EQ(screen->tableCards[3], OichoPile{9});
  EXPECT_EQ(screen->cardDeck.size(), 35u);
}

TEST_F(FacilityOicho, SettlementFollowsTheRulesInOrder) {
  struct Case {
    OichoPile bettor, dealer;
    int multiplier;
    const char* word;
  } cases[] = {
      {{1, 1, 1}, {5, 3}, 3, "あらし　で　かち"},
      {{1, 10, 1}, {2, 2, 2}, 10, "ぴんばさみ　で　かち"},
      {{1, 2, 1}, {5, 4}, 2, "ぴんばさみ　で　かち"},
      {{2, 2, 2}, {3, 3, 3}, 0, "まけ"},
      {{4, 1}, {3, 3, 3}, 0, "まけ"},
      {{2, 2, 2}, {9, 1}, 3, "あらし　で　かち"},
      {{1, 4}, {9, 1}, 0, "まけ"},
      {{4, 5}, {1, 9}, 0, "まけ"},
      {{4, 1}, {4, 5}, 2, "しっぴん　で　かち"},
      {{4, 1, 3}, {3, 4}, 2, "かち"},
      {{4, 1, 1}, {3, 4}, 0, "まけ"},
      {{9, 1}, {5, 5}, 1, "ひきわけ"},
      {{2, 3}, {1, 3}, 2, "かち"},
      {{10, 10}, {10, 9, 1}, 1, "ひきわけ"},
  };
  for (const Case& c : cases) {
    const OichoOutcome out = OichoSettle(c.bettor, c.dealer);
    EXPECT_EQ(out.multiplier, c.multiplier) << c.word;
    EXPECT_STREQ(out.word, c.word);
  }
}

TEST_F(FacilityOicho, DealerDrawsByItsTotalAndNeverOnNineAndOne) {
  struct Case {
    OichoPile cards;
    bool draws;
  } cases[] = {{{9, 1}, false}, {{1, 9}, false}, {{5, 5}, true}, {{1, 1}, true}, {{10, 2}, true}, {{4, 5}, false}};
  for (const Case& c : cases) {
    screen->dealerCards = c.cards;
    screen->randomIndex = -1;
    EXPECT_EQ(OichoDealerDraws(*screen), c.draws) << int(c.cards[0]) << int(c.cards[1]);
    EXPECT_EQ(screen->randomIndex, -1);  // decided without a draw
  }
  screen->dealerCards = {4, 4};  // 8 draws one time in a thousand
  int draws = 0;
  for (int i = 0; i < 200; ++i) draws += OichoDealerDraws(*screen) ? 1 : 0;
  EXPECT_LT(draws, 5);
}

// One gambler bets 100 of 500 on table card 0 (a 2), takes a 5 and stands at 7; the dealer
// (3 and 3, then the rule) settles by the totals.
TEST_F(FacilityOicho, RoundFromBetToSettlement) {
  Start(1, 500, {3, 2, 8, 8, 8, 5, 3, 10, 10, 10});
  Bet(0);
  EXPECT_EQ(Record(0).chips, 400);
  EXPECT_EQ(screen->betSpot[0], 0);
  ASSERT_EQ(screen->step, GambleStateOichoSecondCard);
  Keys(".A");
  EXPECT_EQ(screen->tableCards[0], (OichoPile{2, 5}));
  ASSERT_EQ(screen->step, GambleStateOichoDrawChoice);
  EXPECT_EQ(screen->subCursor, 1);
  Keys(".A");  // "いいえ"
  ASSERT_EQ(screen->step, GambleStateOichoDrawn);
  Keys(".A");
  ASSERT_EQ(screen->step, GambleStateOichoDealerTurn);
  EXPECT_EQ(screen->dealerCards, (OichoPile{3, 3}));
  EXPECT_EQ(screen->operatingPlayer, 1);
  Wait();
  Key('A');
  const bool drew = screen->step == GambleStateOichoDealerDraw;
  if (drew) {
    Wait();
    Key('A');
  }
  ASSERT_EQ(screen->step, GambleStateOichoReveal);
  Keys(".A.A");
  ASSERT_EQ(screen->step, GambleStateOichoPayout);
  Key();
  const int dealer = OichoTotal(screen->dealerCards);
  Key('A');
  EXPECT_EQ(Record(0).chips, 400 + (7 > dealer ? 200 : 7 == dealer ? 100 : 0)) << dealer;
  EXPECT_EQ(screen->step, GambleStateOichoKabu);
  EXPECT_EQ(screen->gambleWait, 39);
  EXPECT_EQ(screen->betSpot[0], OichoSpotNone);
}

TEST_F(FacilityOicho, HalfOfSevenBetsThree) {
  Start(1, 7, {3, 2, 8, 8, 8, 5});
  Key();
  Row(3);
  Keys("A.A");
  EXPECT_EQ(screen->betChips[0], 3);
  EXPECT_EQ(Record(0).chips, 4);
}

// 4 and 6: the bet can be taken back; the chips are as before, the tag stays on its card
// and no result line follows.
TEST_F(FacilityOicho, ShirokuTakesTheBetBack) {
  Start(1, 100, {5, 4, 8, 8, 8, 6, 1, 10});
  Bet(1);
  Keys(".A");
  ASSERT_EQ(screen->step, GambleStateOichoShiroku);
  Keys(".L.A");
  EXPECT_EQ(Record(0).chips, 100);
  EXPECT_FALSE(screen->betPlaced[0]);
  EXPECT_EQ(screen->betSpot[0], 0);
  Wait();
  Key('A');
  ASSERT_EQ(screen->step, GambleStateOichoDealerTurn);
  Wait();
  Key('A');
  if (screen->step == GambleStateOichoDealerDraw) {
    Wait();
    Key('A');
  }
  Keys(".A.A");
  EXPECT_EQ(screen->step, GambleStateOichoKabu);
}

// Everybody sits out: the dealer still plays, then the next gambler bets first.
TEST_F(FacilityOicho, AllSittingOutStillPlaysTheDealerAndPassesTheFirstTurn) {
  Start(2, 100, {3, 2, 8, 8, 8, 5, 10, 10});
  for (int m = 0; m < 2; ++m) {
    Keys(".B", m);
    Keys("B.A", m);
  }
  ASSERT_EQ(screen->step, GambleStateOichoDealerTurn);
  EXPECT_EQ(screen->dealerCards.size(), 2u);
  Wait();
  Key('A', 0);
  if (screen->step == GambleStateOichoDealerDraw) {
    Wait();
    Key('A', 0);
  }
  Keys(".A.A");
  EXPECT_EQ(screen->step, GambleStateOichoKabu);
  EXPECT_EQ(screen->firstBettor, 1);
  EXPECT_EQ(screen->operatingPlayer, 1);
}

// The first bettor leaves: the next gambler bets first, and the bets end when the turn is
// back at it. The last gambler leaving ends the game.
TEST_F(FacilityOicho, FirstBettorLeavingPassesTheFirstTurn) {
  Start(3, 100, {3, 2, 8, 8, 8, 5, 10, 10});
  Key();
  Row(6);
  Key('A');
  EXPECT_EQ(screen->firstBettor, 1);
  EXPECT_EQ(screen->operatingPlayer, 1);
  EXPECT_FALSE(screen->gamblers[0]);
  Keys(".B", 1);
  Keys("B.A", 1);
  EXPECT_EQ(screen->operatingPlayer, 2);
  Keys(".B", 2);
  Keys("B.A", 2);
  EXPECT_EQ(screen->step, GambleStateOichoDealerTurn);
  screen->step = GambleStateOichoBet;
  for (int m = 1; m < 3; ++m) {
    screen->operatingPlayer = m;
    screen->justOpened = 1;
    Key('.', m);
    Row(6, m);
    Key('A', m);
  }
  EXPECT_EQ(screen->step, GambleStateLeave);
  EXPECT_EQ(screen->operatingPlayer, 2);
}

TEST_F(FacilityOicho, TableCardChoiceSkipsTakenCards) {
  Start(3, 100, {3, 2, 8, 8, 8});
  screen->betSpot = {0, 2, OichoSpotNone};
  screen->operatingPlayer = 2;
  screen->step = GambleStateOichoPickCard;
  Key();
  EXPECT_EQ(screen->cursor, 1);
  Key('R', 2);
  EXPECT_EQ(screen->cursor, 3);
  Key('R', 2);
  EXPECT_EQ(screen->cursor, 3);
  Key('L', 2);
  EXPECT_EQ(screen->cursor, 1);
  Key('L', 2);
  EXPECT_EQ(screen->cursor, 1);
}

}  // namespace
