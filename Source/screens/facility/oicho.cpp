// Oicho-kabu's rounds: the bets in circular turns from the first bettor, the choice of a
// table card, each bettor's second and third card, the dealer's turn and the settlement.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "screen/screen_stage.h"
#include "screens/facility/facility_pad.h"
#include "screens/facility/gambling_house.h"
#include "screens/menu_frame.h"
#include "story/party.h"
#include "story/saturate.h"

namespace {

// Moves the betting part of a round forward, choosing the handler from s.step. A new round
// shuffles and deals, then each gambler in turn picks a bet row and a free table card, confirming
// both, or skips or leaves. The lists betPlaced, betChips, betSpot and gamblers hold the outcome,
// indexed by operatingPlayer. The cursor serves both the bet rows and the table cards, so it goes
// back to 0 between them. Steps not handled here go on to UpdateOichoDrawing.
constexpr int kRowSkip = 5;

// The turn after a gambler's bet: the next gambler's menu, or the drawing round once the
// turn is back at the first bettor.
void passTurn(CScreenStage& s) {
  const int next = OichoNextGambler(s, s.operatingPlayer);
  if (next == s.firstBettor) {
    OichoEndBetting(s);
    return;
  }
  s.operatingPlayer = next;
  GambleEnter(s, GambleStateOichoBet);
}

// "やらない": the turn passes first, then the gambler is out; the first bettor's place goes
// to the next gambler when it was the one leaving.
void quit(CScreenStage& s) {
  const auto m = static_cast<std::size_t>(s.operatingPlayer);
  s.cursor = 0;
  s.betPlaced[m] = false;
  s.betChips[m] = 0;
  s.betSpot[m] = OichoSpotNone;
  MenuSelectSound();
  // The next gambler is looked up while the leaver still counts. With gamblers 0, 1 and 2 and
  // first bettor 0, member 0 leaving gives the turn to 1, and firstBettor then moves to 1 as well.
  s.operatingPlayer = OichoNextGambler(s, s.operatingPlayer);
  s.gamblers[m] = false;
  if (std::find(s.gamblers.begin(), s.gamblers.end(), true) == s.gamblers.end()) {
    GambleEnter(s, GambleStateLeave);
    s.operatingPlayer = GambleMemberCount(s) - 1;
    return;
  }
  // Tested before firstBettor is moved: afterwards the new first bettor can be the one whose turn
  // it is, and the betting would end before that member had bet.
  if (s.operatingPlayer == s.firstBettor) {
    OichoEndBetting(s);
    return;
  }
  if (s.firstBettor >= s.gamblers.size() || !s.gamblers[s.firstBettor])
    s.firstBettor = static_cast<unsigned char>(OichoNextGambler(s, s.firstBettor));
  s.justOpened = 1;
}

void updateBetConfirm(CScreenStage& s, const FacilityPad& pad) {
  GambleMoveAnswer(s, pad);
  if (pad.buttonB >= 1 || (pad.buttonA >= 1 && s.subCursor == 1)) {
    GambleEnter(s, GambleStateOichoBetAgain);
    s.subCursor = 0;
    return;
  }
  if (pad.buttonA < 1) return;
  const auto m = static_cast<std::size_t>(s.operatingPlayer);
  Party* party = GambleMemberParty(s, s.operatingPlayer);
  const int row = s.cursor;
  if (row < kRowSkip) {
    s.betChips[m] = party ? GambleStake(row, party->chips) : 0;
    // The stake leaves the party's chips now and settle later pays back a multiple of it, so a
    // lost bet needs no further deduction.
    if (party) party->chips = SaturatingAdd(party->chips, -static_cast<std::int64_t>(s.betChips[m]));
  }
  s.betPlaced[m] = row < kRowSkip;
  GambleGesture(s, s.operatingPlayer, 2, 20);
  s.cursor = 0;
  if (row < kRowSkip)
    GambleEnter(s, GambleStateOichoPickCard);
  else
    passTurn(s);
}

// A spot outside 0 to 3 counts as free, which lets the cursor loops in pickCard stop just past
// either edge.
bool spotTaken(const CScreenStage& s, int spot) {
  return spot >= 0 && spot < 4 && std::find(s.betSpot.begin(), s.betSpot.end(), spot) != s.betSpot.end();
}

// The cursor rests only on a table card nobody holds.
void pickCard(CScreenStage& s, const FacilityPad& pad) {
  bool anyFree = false;
  for (int spot = 0; spot < 4; ++spot) anyFree = anyFree || !spotTaken(s, spot);
  // With all four cards held, the loops below would leave the cursor on 4, off the table.
  if (!anyFree) return;
  // The spots are in member order, so one pass can miss a card: with spots 1 and 0 held and the
  // cursor on 0, the first pass ends on 1 and the second moves on to 2.
  for (bool raised = true; raised;) {
    raised = false;
    for (std::uint8_t spot : s.betSpot) {
      if (spot != s.cursor) continue;
      ++s.cursor;
      raised = true;
    }
  }
  // A push jumps over held cards and may run off the edge; the two loops after it bring the cursor
  // back. From 2 with card 3 held, a push right goes to 4, then back over 3 to 2.
  if (pad.pushX) {
    const int dir = pad.pushX > 0 ? 1 : -1;
    s.cursor += dir;
    while (spotTaken(s, s.cursor)) s.cursor += dir;
  }
  while (s.cursor >= 4 || spotTaken(s, s.cursor)) --s.cursor;
  while (s.cursor < 0 || spotTaken(s, s.cursor)) ++s.cursor;
  if (pad.buttonA >= 1) GambleEnter(s, GambleStateOichoPickConfirm);
}

void updatePickConfirm(CScreenStage& s, const FacilityPad& pad) {
  GambleMoveAnswer(s, pad);
  if (pad.buttonB >= 1 || (pad.buttonA >= 1 && s.subCursor == 1)) {
    GambleEnter(s, GambleStateOichoPickCard);
    s.subCursor = 0;
    return;
  }
  if (pad.buttonA < 1) return;
  s.betSpot[static_cast<std::size_t>(s.operatingPlayer)] = static_cast<std::uint8_t>(s.cursor);
  s.cursor = 0;
  passTurn(s);
}

}  // namespace

void UpdateOichoKabu(CScreenStage& s, const FacilityPad& pad) {
  const int members = GambleMemberCount(s);
  const auto size = static_cast<std::size_t>(std::max(members, 0));
  if (s.betPlaced.size() < size) s.betPlaced.resize(size, false);
  if (s.betChips.size() < size) s.betChips.resize(size, 0);
  if (s.betSpot.size() < size) s.betSpot.resize(size, OichoSpotNone);
  if (s.gamblers.size() < size) s.gamblers.resize(size, false);
  const bool member = s.operatingPlayer >= 0 && s.operatingPlayer < members;
  switch (s.step) {
    case GambleStateOichoKabu:
      if (s.gambleWait > 0 || !GambleKey(s, pad)) return;
      OichoShuffle(s);
      OichoDeal(s);
      GambleEnter(s, GambleStateOichoBet);
      return;
    case GambleStateOichoBet:
    case GambleStateOichoBetAgain:
      if (member) GambleBetMenu(s, pad, GambleStateOichoBetConfirm, GambleStateOichoNoChips, quit);
      return;
    case GambleStateOichoBetConfirm:
      if (member) updateBetConfirm(s, pad);
      return;
    case GambleStateOichoNoChips:
      if (GambleKey(s, pad)) GambleEnter(s, GambleStateOichoBetAgain);
      return;
    case GambleStateOichoPickCard:
      if (member) pickCard(s, pad);
      return;
    case GambleStateOichoPickConfirm:
      if (member) updatePickConfirm(s, pad);
      return;
    default: UpdateOichoDrawing(s, pad); return;
  }
}
