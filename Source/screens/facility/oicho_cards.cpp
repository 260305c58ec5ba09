// Oicho-kabu's cards: the shuffle and the deal, the hands a pile can make, the dealer's
// third card and the settlement of one bettor.
#include <cstddef>

#include "platform/random.h"
#include "screen/screen_stage.h"
#include "screens/facility/gambling_house.h"

namespace {

constexpr std::size_t kTableCards = 4;

// rand() * n / 32768, truncated, kept as the game's last random index.
int drawBelow(CScreenStage& s, int n) {
  s.randomIndex = plat::Rand() * n / 32768;
  return s.randomIndex;
}

}  // namespace

// Card i goes before the deck's card r (r drawn in 0..i), or on top when r = i.
void OichoShuffle(CScreenStage& s) {
  s.cardDeck.clear();
  for (std::size_t i = 0; i < s.cardPack.size(); ++i) {
    const auto r = static_cast<std::size_t>(drawBelow(s, static_cast<int>(i) + 1));
    const auto card = static_cast<std::uint8_t>(s.cardPack[i]);
    if (r >= s.cardDeck.size())
      s.cardDeck.push_back(card);
    else
      s.cardDeck.insert(s.cardDeck.begin() + static_cast<std::ptrdiff_t>(r), card);
  }
}

void OichoDeal(CScreenStage& s) {
  s.dealerCards.clear();
  s.tableCards.assign(kTableCards, OichoPile());
  OichoTakeCard(s, s.dealerCards);
  for (OichoPile& pile : s.tableCards) OichoTakeCard(s, pile);
}

void OichoTakeCard(CScreenStage& s, OichoPile& pile) {
  if (s.cardDeck.empty()) return;
  pile.push_back(s.cardDeck.back());
  s.cardDeck.pop_back();
}

int OichoTotal(const OichoPile& pile) {
  int sum = 0;
  for (std::uint8_t card : pile) sum += card;
  return sum % 10;
}

bool OichoArashi(const OichoPile& pile) { return pile.size() == 3 && pile[0] == pile[1] && pile[1] == pile[2]; }

bool OichoPinbasami(const OichoPile& pile) { return pile.size() == 3 && pile[0] == 1 && pile[2] == 1 && pile[1] != 1; }

bool OichoPair(const OichoPile& pile, int a, int b) {
  return pile.size() == 2 && ((pile[0] == a && pile[1] == b) || (pile[0] == b && pile[1] == a));
}

// Low totals always draw, 9 always stands; between, the chance of a draw falls with the total.
bool OichoDealerDraws(CScreenStage& s) {
  if (OichoPair(s.dealerCards, 9, 1)) return false;
  switch (OichoTotal(s.dealerCards)) {
    case 0:
    case 1:
    case 2: return true;
    case 3: return drawBelow(s, 100) != 0;
    case 4: return drawBelow(s, 10) < 7;
    case 5: return drawBelow(s, 2) == 0;
    case 6: return drawBelow(s, 10) < 3;
    case 7: return drawBelow(s, 10) == 0;
    case 8: return drawBelow(s, 1000) == 0;
    default: return false;
  }
}

// The first rule that fits decides.
OichoOutcome OichoSettle(const OichoPile& bettor, const OichoPile& dealer) {
  if (OichoPinbasami(bettor)) return {bettor[1], "ぴんばさみ　で　かち"};
  if (OichoArashi(dealer)) return {0, "まけ"};
  if (OichoArashi(bettor)) return {3, "あらし　で　かち"};
  if (OichoPair(dealer, 9, 1)) return {0, "まけ"};
  if (OichoPair(bettor, 4, 1)) return {2, "しっぴん　で　かち"};
  const int mine = OichoTotal(bettor);
  const int theirs = OichoTotal(dealer);
  if (mine > theirs) return {2, "かち"};
  if (mine == theirs) return {1, "ひきわけ"};
  return {0, "まけ"};
}
