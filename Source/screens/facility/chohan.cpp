// Cho-han: every gambler stakes chips in turn, the host rolls two dice, each bettor calls
// even or odd, and a right call is paid twice the stake. Rounds go on until all have quit.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/random.h"
#include "screen/screen_stage.h"
#include "screens/facility/facility_pad.h"
#include "screens/facility/gambling_house.h"
#include "screens/menu_frame.h"
#include "story/party.h"
#include "story/saturate.h"

namespace {

// Plays the rounds as a chain of steps: stake and confirm for each gambler, the roll, the calls,
// the payout, then stakes again. betPlaced, betChips and guessOdd are indexed by member but filled
// by push_back, so each member passed over must still get an entry, or later members would read
// someone else's. operatingPlayer walks the members in each phase, and reaching the member count
// ends the phase. gamblers lasts across rounds and loses a member who quits.
constexpr int kRowSkip = 5;

bool flag(const std::vector<bool>& list, int member) {
  return member >= 0 && static_cast<std::size_t>(member) < list.size() && list[static_cast<std::size_t>(member)];
}

// The turn goes to the next gambler; the members passed over get no stake this round.
void advanceTurn(CScreenStage& s) {
  // The caller has already pushed the entries of the member it leaves. With gamblers yes, no, yes,
  // leaving member 0 adds an empty stake for 1 and stops at 2.
  ++s.operatingPlayer;
  while (static_cast<std::size_t>(s.operatingPlayer) < s.gamblers.size() && !flag(s.gamblers, s.operatingPlayer)) {
    s.betPlaced.push_back(false);
    s.betChips.push_back(0);
    ++s.operatingPlayer;
  }
}

// From the operating member on (itself included) to the first bettor; while the calls are
// made, the members passed over get an empty call.
void advanceToBettor(CScreenStage& s, bool noCalls) {
  while (static_cast<std::size_t>(s.operatingPlayer) < s.betPlaced.size() && !flag(s.betPlaced, s.operatingPlayer)) {
    if (noCalls) s.guessOdd.push_back(false);
    ++s.operatingPlayer;
  }
}

void startRoll(CScreenStage& s) {
  GambleEnter(s, GambleStateRoll);
  // roll() takes no key until this has run down to 0.
  s.gambleWait = 80;
}

void endRound(CScreenStage& s) {
  GambleEnter(s, GambleStateBetAgain);
  s.betChips.clear();
  s.betPlaced.clear();
  s.guessOdd.clear();
  // advanceTurn() steps first, so -1 makes it begin at member 0. The lists must be cleared before
  // it, as it may already push entries for members who have quit.
  s.operatingPlayer = -1;
  advanceTurn(s);
}

void quit(CScreenStage& s) {
  s.cursor = 0;
  s.gamblers[static_cast<std::size_t>(s.operatingPlayer)] = false;
  s.betPlaced.push_back(false);
  s.betChips.push_back(0);
  MenuSelectSound();
  advanceTurn(s);
  if (std::find(s.gamblers.begin(), s.gamblers.end(), true) == s.gamblers.end()) {
    GambleEnter(s, GambleStateLeave);
    // With nobody left the turn has run past the end; this brings it back to the last member.
    s.operatingPlayer = GambleMemberCount(s) - 1;
  } else if (s.operatingPlayer < GambleMemberCount(s)) {
    s.justOpened = 1;  // the same menu for the next gambler
  } else {
    startRoll(s);
  }
}

void quitIfGambling(CScreenStage& s) {
  if (flag(s.gamblers, s.operatingPlayer)) quit(s);
}

void updateConfirm(CScreenStage& s, const FacilityPad& pad) {
  GambleMoveAnswer(s, pad);
  if (pad.buttonA >= 1 && s.subCursor == 0) {
    Party* party = GambleMemberParty(s, s.operatingPlayer);
    // The row chosen in the menu is still in `cursor`. From kRowSkip on, the member sits out this
    // round with a stake of 0 but stays a gambler.
    const int stake = s.cursor < kRowSkip && party ? GambleStake(s.cursor, party->chips) : 0;
    // The stake is paid now, so a win returns it doubled: 100 chips with 30 staked become 70, then
    // 130.
    if (party) party->chips = SaturatingAdd(party->chips, -static_cast<std::int64_t>(stake));
    s.betChips.push_back(stake);
    s.betPlaced.push_back(s.cursor < kRowSkip);
    GambleGesture(s, s.operatingPlayer, 2, 20);
    advanceTurn(s);
    GambleEnter(s, GambleStateChoHan);
    s.cursor = 0;
    if (s.operatingPlayer >= GambleMemberCount(s)) startRoll(s);
  } else if (pad.buttonB >= 1 || pad.buttonA >= 1) {
    GambleEnter(s, GambleStateBetAgain);
    s.subCursor = 0;
  }
}

// The dice fall before anybody calls.
void roll(CScreenStage& s, const FacilityPad& pad) {
  if (s.gambleWait > 0 || !GambleKey(s, pad)) return;
  GambleEnter(s, GambleStateCall);
  s.subCursor = 0;
  s.operatingPlayer = 0;
  advanceToBettor(s, true);
  // If everybody sat out there are no calls to make.
  if (s.operatingPlayer >= GambleMemberCount(s)) GambleEnter(s, GambleStateDiceShown);
  // Scales 0..32767 to 1..6: 0 gives 1, and 32767 * 6 / 32768 is 5, which gives 6.
  s.dice[0] = static_cast<unsigned char>(plat::Rand() * 6 / 32768 + 1);
  s.dice[1] = static_cast<unsigned char>(plat::Rand() * 6 / 32768 + 1);
}

// B always calls "はん".
void call(CScreenStage& s, const FacilityPad& pad) {
  GambleMoveAnswer(s, pad);
  if (pad.buttonB >= 1) s.subCursor = 1;
  if (pad.buttonA < 1 && pad.buttonB < 1) return;
  s.guessOdd.push_back(s.subCursor != 0);
  ++s.operatingPlayer;
  advanceToBettor(s, true);
  GambleEnter(s, s.operatingPlayer >= GambleMemberCount(s) ? GambleStateDiceShown : GambleStateCall);
}

// The first key after the dice are shown only finds the first bettor; each further key settles the
// member on turn and moves on.
void payout(CScreenStage& s, const FacilityPad& pad) {
  if (!GambleKey(s, pad)) return;
  if (s.step == GambleStatePayout) {
    const bool odd = (s.dice[0] + s.dice[1]) % 2 != 0;
    const auto m = static_cast<std::size_t>(s.operatingPlayer);
    Party* party = GambleMemberParty(s, s.operatingPlayer);
    // Dice 3 and 4 add up to 7, so a stored call of true wins. A lost stake needs no step, as it
    // was taken at the confirm.
    if (party && m < s.betChips.size() && flag(s.guessOdd, s.operatingPlayer) == odd)
      party->chips = SaturatingAdd(party->chips, 2 * static_cast<std::int64_t>(s.betChips[m]));
    ++s.operatingPlayer;
  } else {
    s.operatingPlayer = 0;
  }
  // The calls are complete by now, so none may be added.
  advanceToBettor(s, false);
  if (s.operatingPlayer < GambleMemberCount(s) && flag(s.betPlaced, s.operatingPlayer))
    GambleEnter(s, GambleStatePayout);
  else
    endRound(s);
}

}  // namespace

void UpdateChoHan(CScreenStage& s, const FacilityPad& pad) {
  switch (s.step) {
    case GambleStateChoHan:
    case GambleStateBetAgain: GambleBetMenu(s, pad, GambleStateBetConfirm, GambleStateNoChips, quitIfGambling); break;
    case GambleStateBetConfirm: updateConfirm(s, pad); break;
    case GambleStateNoChips:
      if (GambleKey(s, pad)) GambleEnter(s, GambleStateBetAgain);
      break;
    case GambleStateRoll: roll(s, pad); break;
    case GambleStateCall: call(s, pad); break;
    default: payout(s, pad); break;
  }
}
