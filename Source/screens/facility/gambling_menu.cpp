// The gambling house's round of members: the closed house, each member's greeting and menu,
// joining or leaving, and after the last member the choice of the game.
#include <algorithm>
#include <cstddef>

#include "screen/screen_stage.h"
#include "screens/facility/facility_pad.h"
#include "screens/facility/gambling_house.h"
#include "screens/menu_frame.h"

namespace {

// Takes the members one after another through greeting, menu and either joining or leaving, then
// opens the chosen game. Each turn ends in endTurn, which appends the member's answer to gamblers
// and moves operatingPlayer on; the position in that list is therefore the member number. The same
// cursor field serves the menu, the chip entry and the game choice, so it is reset on the way into
// each. With the house closed, only updateClosed runs.
constexpr int kRowJoin = 0;
constexpr int kRowBuy = 1;
constexpr int kRowPrizes = 2;
constexpr int kRowLeave = 3;

// Two lines, then the party is back on the stage.
void updateClosed(CScreenStage& s, const FacilityPad& pad) {
  if (!GambleKey(s, pad)) return;
  if (s.step == GambleStateGreeting) {
    GambleEnter(s, GambleStateMenu);
    // The second line runs under the last member. When that is a companion, the first human pad
    // with input can end it, not just one player's.
    s.operatingPlayer = GambleMemberCount(s) - 1;
  } else {
    GambleLeaveHouse(s, false);
  }
}

void moveCursor(CScreenStage& s, const FacilityPad& pad, int last) {
  if (!pad.pushY) return;
  const int moved = s.cursor + (pad.pushY > 0 ? 1 : -1);
  // A move past either end is dropped without a sound; last is itself a valid row.
  if (moved < 0 || moved > last) return;
  s.cursor = moved;
  MenuSelectSound();
}

void updateMenu(CScreenStage& s, const FacilityPad& pad) {
  moveCursor(s, pad, kRowLeave);
  if (pad.buttonB >= 1) {
    MenuSelectSound();
    // The first B only moves to the leaving row and a second one there leaves, so a single stray
    // press does not end the turn.
    if (s.cursor != kRowLeave) {
      s.cursor = kRowLeave;
      return;
    }
    GambleEnter(s, GambleStateLeave);
    return;
  }
  if (pad.buttonA < 1) return;
  MenuSelectSound();
  switch (s.cursor) {
    case kRowJoin:
      GambleEnter(s, GambleStateJoinConfirm);
      s.subCursor = 0;
      break;
    case kRowBuy:
      GambleEnter(s, GambleStateBuyChips);
      s.cursor = 0;
      // Six zeros, one per digit with the units first, so the purchase starts from an entry of 0.
      s.amountDigits.assign(6, 0);
      s.amountDigitCursor = 0;
      break;
    case kRowPrizes:
      GambleEnter(s, GambleStatePrizes);
      s.cursor = 0;
      break;
    default: GambleEnter(s, GambleStateLeave); break;
  }
}

void updateJoinConfirm(CScreenStage& s, const FacilityPad& pad) {
  GambleMoveAnswer(s, pad);
  // Tested first, so A on the first answer joins even if B is pressed in the same frame. A on the
  // other answer, or B alone, goes back to the menu.
  if (pad.buttonA >= 1 && s.subCursor == 0) {
    GambleEnter(s, GambleStateJoined);
    s.cursor = 0;
  } else if (pad.buttonB >= 1 || pad.buttonA >= 1) {
    GambleEnter(s, GambleStateMenuAgain);
    s.subCursor = 0;
  }
}

// The member's turn ends; the next member is greeted, or after the last the game is chosen
// (or, with nobody joined, the party leaves).
void endTurn(CScreenStage& s, const FacilityPad& pad, bool joined) {
  if (!GambleKey(s, pad)) return;
  s.gamblers.push_back(joined);
  ++s.operatingPlayer;
  s.cursor = 0;
  // With two players and one companion, turns 0 to 2 are greeted; at 3 the list is complete and
  // the search below decides between game and departure.
  if (s.operatingPlayer < GambleMemberCount(s)) {
    GambleEnter(s, GambleStateGreeting);
  } else if (std::find(s.gamblers.begin(), s.gamblers.end(), true) != s.gamblers.end()) {
    GambleEnter(s, GambleStateGameChoice);
  } else {
    GambleLeaveHouse(s, true);
  }
}

// Once somebody joined a game is played: B does nothing here.
void updateGameChoice(CScreenStage& s, const FacilityPad& pad) {
  moveCursor(s, pad, 1);
  s.animStep = s.cursor == 1 ? 3 : 0;
  if (pad.buttonA < 1) return;
  s.betChips.clear();
  s.betPlaced.clear();
  s.guessOdd.clear();
  s.betSpot.clear();
  s.operatingPlayer = 0;
  MenuSelectSound();
  const int members = static_cast<int>(s.gamblers.size());
  if (s.cursor == 0) {
    GambleEnter(s, GambleStateChoHan);
    s.cursor = 0;
    // Members who did not join get an empty bet so that the lists stay in step with member
    // numbers: gamblers of false, true give one entry each and start at member 1.
    while (s.operatingPlayer < members && !s.gamblers[static_cast<std::size_t>(s.operatingPlayer)]) {
      s.betPlaced.push_back(false);
      s.betChips.push_back(0);
      ++s.operatingPlayer;
    }
    return;
  }
  GambleEnter(s, GambleStateOichoKabu);
  s.cursor = 0;
  s.gambleWait = 40;
  // Unlike the lists of the other game, these get their full length at once, so they can be
  // indexed by member from the start.
  s.betPlaced.assign(s.gamblers.size(), false);
  s.betChips.assign(s.gamblers.size(), 0);
  s.betSpot.assign(s.gamblers.size(), OichoSpotNone);
  // This step is entered only when somebody has joined, so the search finds a gambler.
  const auto first = std::find(s.gamblers.begin(), s.gamblers.end(), true);
  s.operatingPlayer = static_cast<int>(first - s.gamblers.begin());
  s.firstBettor = static_cast<unsigned char>(s.operatingPlayer);
}

}  // namespace

void UpdateGamblingMenu(CScreenStage& s, const FacilityPad& pad) {
  if (!s.gamblingSwitch) {
    updateClosed(s, pad);
    return;
  }
  switch (s.step) {
    case GambleStateGreeting:
      if (GambleKey(s, pad)) GambleEnter(s, GambleStateMenu);
      break;
    case GambleStateMenu:
    case GambleStateMenuAgain: updateMenu(s, pad); break;
    case GambleStateLeave: endTurn(s, pad, false); break;
    case GambleStateJoinConfirm: updateJoinConfirm(s, pad); break;
    case GambleStateJoined: endTurn(s, pad, true); break;
    case GambleStateGameChoice: updateGameChoice(s, pad); break;
    // Within the steps up to the game choice, this leaves the four of the chip purchase, from
    // GambleStateBuyChips to GambleStateBought.
    default: UpdateChipPurchase(s, pad); break;
  }
}
