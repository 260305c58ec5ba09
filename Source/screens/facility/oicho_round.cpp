// Oicho-kabu after the bets: each bettor's second card, "しろく" and the third card, the
// dealer's cards, the settlement in member order, and the next round's first bettor.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "screen/screen_stage.h"
#include "screens/facility/facility_pad.h"
#include "screens/facility/gambling_house.h"
#include "story/party.h"
#include "story/saturate.h"

namespace {

// Carries a round from the second cards to the payments, at most one step per call of
// UpdateOichoDrawing. Members with betPlaced set get a second card and may take a third, circling
// from firstBettor; then the dealer plays, and settle pays the remaining bets one by one before
// endRound clears them. operatingPlayer is the bettor whose turn it is, and bettorPile finds that
// member's card through betSpot. The check here treats an index outside the list as false.
bool has(const std::vector<bool>& list, int member) {
  return member >= 0 && static_cast<std::size_t>(member) < list.size() && list[static_cast<std::size_t>(member)];
}

// The operating bettor's table card; null for a member without one.
OichoPile* bettorPile(CScreenStage& s) {
  const auto m = static_cast<std::size_t>(s.operatingPlayer);
  if (s.operatingPlayer < 0 || m >= s.betSpot.size() || s.betSpot[m] >= s.tableCards.size()) return nullptr;
  return &s.tableCards[s.betSpot[m]];
}

void startDealerTurn(CScreenStage& s) {
  GambleEnter(s, GambleStateOichoDealerTurn);
  s.operatingPlayer = GambleMemberCount(s);
  s.gambleWait = 20;
  // The dealer holds one card from the deal; this is the second, and OichoDealerDraws then judges
  // the two.
  OichoTakeCard(s, s.dealerCards);
}

void hostDeals(CScreenStage& s, int step) {
  GambleEnter(s, step);
  s.gambleWait = 20;
  s.animStep = 6;
  s.animTimer = 20;
}

// The next bettor in circular order draws, until the walk is back at the first bettor.
void nextDrawer(CScreenStage& s) {
  s.cursor = 0;
  for (int walk = 0; walk <= GambleMemberCount(s); ++walk) {
    const int next = OichoNextGambler(s, s.operatingPlayer);
    // With bets from 0 and 2 and first bettor 1 skipping, OichoEndBetting starts at 2, the walk
    // goes on to 0, and reaching 1 ends it.
    if (next == s.firstBettor || next >= GambleMemberCount(s)) break;
    s.operatingPlayer = next;
    if (has(s.betPlaced, next)) {
      GambleEnter(s, GambleStateOichoSecondCard);
      return;
    }
  }
  startDealerTurn(s);
}

void endRound(CScreenStage& s) {
  s.firstBettor = static_cast<unsigned char>(OichoNextGambler(s, s.firstBettor));
  s.operatingPlayer = s.firstBettor;
  GambleEnter(s, GambleStateOichoKabu);
  s.cursor = 0;
  s.gambleWait = 40;
  std::fill(s.betPlaced.begin(), s.betPlaced.end(), false);
  std::fill(s.betChips.begin(), s.betChips.end(), 0);
  std::fill(s.betSpot.begin(), s.betSpot.end(), OichoSpotNone);
}

// The settled bettor is paid, and the next bettor above it gets its result.
void settle(CScreenStage& s) {
  const auto m = static_cast<std::size_t>(s.operatingPlayer);
  const OichoPile* pile = bettorPile(s);
  Party* party = GambleMemberParty(s, s.operatingPlayer);
  if (pile && party && m < s.betChips.size()) {
    const OichoOutcome out = OichoSettle(*pile, s.dealerCards);
    // The stake was already taken at the bet, so the multiplier covers it too. For a stake of 100,
    // a multiplier of 0 loses the 100, 1 gives it back, 2 leaves 100 gained and 3 leaves 200
    // gained. The stake is widened first so that the product is formed in 64 bits.
    party->chips = SaturatingAdd(party->chips, static_cast<std::int64_t>(s.betChips[m]) * out.multiplier);
  }
  int next = s.operatingPlayer + 1;
  while (next < GambleMemberCount(s) && !has(s.betPlaced, next)) ++next;
  if (next >= GambleMemberCount(s)) {
    endRound(s);
    return;
  }
  s.operatingPlayer = next;
  GambleEnter(s, GambleStateOichoPayout);
}

// "しろく": the stake comes back and the bet is off; the tag stays on its table card.
void takeBack(CScreenStage& s) {
  const auto m = static_cast<std::size_t>(s.operatingPlayer);
  if (s.operatingPlayer < 0 || m >= s.betChips.size() || m >= s.betPlaced.size()) return;
  if (Party* party = GambleMemberParty(s, s.operatingPlayer)) party->chips = SaturatingAdd(party->chips, s.betChips[m]);
  s.betChips[m] = 0;
  // With betPlaced cleared, settle and OichoFirstBettorFrom pass this member over, so the returned
  // stake is not paid again.
  s.betPlaced[m] = false;
}

bool no(const CScreenStage& s, const FacilityPad& pad) {
  return pad.buttonB >= 1 || (pad.buttonA >= 1 && s.subCursor == 1);
}

}  // namespace

// Searches the members after this one, then from 0 up, which takes in the member itself, so a sole
// gambler gets its own index back. The member count as the result means that nobody gambles.
int OichoNextGambler(const CScreenStage& s, int member) {
  const int members = std::min<int>(GambleMemberCount(s), static_cast<int>(s.gamblers.size()));
  for (int i = member + 1; i < members; ++i)
    if (s.gamblers[static_cast<std::size_t>(i)]) return i;
  for (int i = 0; i < members; ++i)
    if (s.gamblers[static_cast<std::size_t>(i)]) return i;
  return GambleMemberCount(s);
}

// Unlike OichoNextGambler, the search begins at the given member itself and looks at placed bets,
// so gamblers who skipped are passed over.
int OichoFirstBettorFrom(const CScreenStage& s, int member) {
  const int members = GambleMemberCount(s);
  for (int i = std::max(member, 0); i < members; ++i)
    if (has(s.betPlaced, i)) return i;
  for (int i = 0; i < members; ++i)
    if (has(s.betPlaced, i)) return i;
  return members;
}

void OichoEndBetting(CScreenStage& s) {
  s.operatingPlayer = OichoFirstBettorFrom(s, s.firstBettor);
  // When everybody skipped, the dealer still plays its cards, and the round ends after its hand.
  if (s.operatingPlayer < GambleMemberCount(s))
    GambleEnter(s, GambleStateOichoSecondCard);
  else
    startDealerTurn(s);
}

void UpdateOichoDrawing(CScreenStage& s, const FacilityPad& pad) {
  const bool ready = s.gambleWait == 0;
  OichoPile* pile = bettorPile(s);
  switch (s.step) {
    case GambleStateOichoSecondCard:
      if (!ready || !GamblePress(pad)) return;
      if (pile) OichoTakeCard(s, *pile);
      s.subCursor = 1;
      // 4 and 6 add up to 10, which counts as 0, and only this pair offers to take the stake back.
      GambleEnter(s, pile && OichoPair(*pile, 4, 6) ? GambleStateOichoShiroku : GambleStateOichoDrawChoice);
      return;
    case GambleStateOichoDrawChoice:
      GambleMoveAnswer(s, pad);
      if (no(s, pad)) {
        GambleEnter(s, GambleStateOichoDrawn);
        s.subCursor = 0;
      } else if (pad.buttonA >= 1) {
        if (pile) OichoTakeCard(s, *pile);
        hostDeals(s, GambleStateOichoDrawn);
      }
      return;
    case GambleStateOichoShiroku:
      GambleMoveAnswer(s, pad);
      if (no(s, pad)) {
        GambleEnter(s, GambleStateOichoDrawChoice);
        s.subCursor = 1;
      } else if (pad.buttonA >= 1) {
        takeBack(s);
        hostDeals(s, GambleStateOichoDrawn);
      }
      return;
    case GambleStateOichoDrawn:
      if (ready && GamblePress(pad)) nextDrawer(s);
      return;
    case GambleStateOichoDealerTurn:
      if (!ready || !GambleKey(s, pad)) return;
      // Asked once, after the wait and the key, because the answer can come from a random draw;
      // both branches leave this step at once.
      if (OichoDealerDraws(s)) {
        OichoTakeCard(s, s.dealerCards);
        GambleEnter(s, GambleStateOichoDealerDraw);
        s.gambleWait = 20;
      } else {
        GambleEnter(s, GambleStateOichoReveal);
      }
      return;
    case GambleStateOichoDealerDraw:
      if (ready && GambleKey(s, pad)) GambleEnter(s, GambleStateOichoReveal);
      return;
    case GambleStateOichoReveal:
      if (ready && GamblePress(pad)) GambleEnter(s, GambleStateOichoDealerHand);
      return;
    case GambleStateOichoDealerHand:
      if (!GambleKey(s, pad)) return;
      // Payment runs in plain member order from 0, not from the first bettor as the drawing did.
      s.operatingPlayer = OichoFirstBettorFrom(s, 0);
      if (s.operatingPlayer < GambleMemberCount(s) && has(s.betPlaced, s.operatingPlayer))
        GambleEnter(s, GambleStateOichoPayout);
      else
        endRound(s);
      return;
    case GambleStateOichoPayout:
      if (GamblePress(pad)) settle(s);
      return;
    default: return;
  }
}
