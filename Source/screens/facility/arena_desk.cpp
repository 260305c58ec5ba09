// The arena's desk. Closed, ゆずね greets and sends the party back; open, every member
// is asked whether it takes part, and if anyone does the betting house takes over.
#include <algorithm>
#include <cstddef>

#include "screen/screen_stage.h"
#include "screens/betting/betting_steps.h"
#include "screens/facility/arena_desk.h"
#include "screens/facility/facility_pad.h"
#include "screens/facility/shop_states.h"
#include "screens/menu_frame.h"

namespace {

const char kHostess[] = "ゆずね";

void enter(CScreenStage& s, int step) {
  s.step = step;
  s.justOpened = 1;
}

// The next member's turn, or the last word when the member served was the last.
void nextMember(CScreenStage& s) {
  ++s.operatingPlayer;
  s.cursor = 0;
  enter(s, ArenaStateGreeting);
}

// The takers go on to the betting house, the first of them served first; the music stays.
void handOver(CScreenStage& s) {
  s.screenMode = ScreenModeBetting;
  const auto first = std::find(s.gamblers.begin(), s.gamblers.end(), true);
  s.operatingPlayer = static_cast<int>(first - s.gamblers.begin());
  s.cursor = 0;
  s.justOpened = 1;
  s.firstFrame = 1;
  s.step = BetStateGreeting;
}

void stepOpenMenu(CScreenStage& s, const FacilityPad& pad) {
  const int push = pad.pushY > 0 ? 1 : pad.pushY < 0 ? -1 : 0;
  s.cursor += push;
  MenuClampCursor(s.cursor, ArenaMenuJoin, ArenaMenuDecline, 1, push);
  if (pad.buttonB > 0) {
    if (s.cursor == ArenaMenuDecline)
      enter(s, ArenaStateDecline);
    else
      s.cursor = ArenaMenuDecline;
    MenuSelectSound();
  }
  if (pad.buttonA > 0) {
    if (s.cursor == ArenaMenuJoin) {
      enter(s, ArenaStateConfirm);
      s.subCursor = 0;
    } else {
      enter(s, ArenaStateDecline);
    }
    MenuSelectSound();
  }
}

}  // namespace

void CScreenStage::MakeArenaLine() {
  // Lines 19 and 14 are said in おもん's name; neither names anyone, so the host's own does.
  static const int closedLines[] = {41, 17};
  static const int openLines[] = {5, 18, 7, 19, 14, 22, 42};
  if (step == ArenaStateGreeting) {
    animStep = 1;
    animTimer = 56;
  }
  if (!gamblingSwitch) {
    if (step == ArenaStateGreeting || step == ArenaStateMenu) MakeHostLine(kHostess, closedLines[step]);
    return;
  }
  if (step == ArenaStateConfirm)
    MakeHostQuestion(kHostess, openLines[step]);
  else if (step >= ArenaStateGreeting && step <= ArenaStateToBetting)
    MakeHostLine(kHostess, openLines[step]);
}

void CScreenStage::UpdateArena() { StepArena(ReadFacilityPad(operatingPlayer < playerNum)); }

void CScreenStage::StepArena(const FacilityPad& pad) {
  const int members = playerNum + comNum;
  if (!gamblingSwitch) {
    if (!TalkStepDone(pad)) return;
    if (step == ArenaStateGreeting) {
      enter(*this, ArenaStateMenu);
      operatingPlayer = members - 1;
    } else {
      nextMember(*this);
      if (operatingPlayer >= members) LeaveFacility();
    }
    return;
  }
  switch (step) {
    case ArenaStateGreeting:
      if (TalkStepDone(pad)) enter(*this, ArenaStateMenu);
      break;
    case ArenaStateMenu:
    case ArenaStateMenuAgain: stepOpenMenu(*this, pad); break;
    case ArenaStateConfirm:
      // The answer is taken even while the question is still being written out.
      subCursor += pad.pushX > 0 ? 1 : pad.pushX < 0 ? -1 : 0;
      subCursor = std::clamp(subCursor, 0, 1);
      if (pad.buttonA > 0 && subCursor == 0) {
        enter(*this, ArenaStateJoined);
        cursor = ArenaMenuJoin;
      } else if (pad.buttonA > 0 || pad.buttonB > 0) {
        enter(*this, ArenaStateMenuAgain);
        subCursor = 0;
      }
      break;
    case ArenaStateJoined:
      if (!TalkStepDone(pad)) break;
      nextMember(*this);
      gamblers.push_back(true);
      if (operatingPlayer >= members) enter(*this, ArenaStateToBetting);
      break;
    case ArenaStateDecline:
      if (!TalkStepDone(pad)) break;
      nextMember(*this);
      gamblers.push_back(false);
      if (operatingPlayer < members) break;
      if (std::find(gamblers.begin(), gamblers.end(), true) != gamblers.end()) {
        enter(*this, ArenaStateToBetting);
      } else {
        gamblers.clear();
        amountDigits.clear();
        betPlaced.clear();
        betChips.clear();
        guessOdd.clear();
        betSpot.clear();
        LeaveFacility();
      }
      break;
    case ArenaStateToBetting:
      if (TalkStepDone(pad)) handOver(*this);
      break;
    default: break;
  }
}

void CScreenStage::DrawArena() {
  if (!gamblingSwitch || step < ArenaStateGreeting || step > ArenaStateToBetting) return;
  MenuText(*this, "さんかする", 288, 144);
  MenuText(*this, "やらない", 288, 176);
  MenuText(*this, ShopMemberLabel(*this).c_str(), 272, 144 + 32 * cursor);
  if (step == ArenaStateConfirm && talkShown) MenuText(*this, "＞", 192 + 192 * subCursor, 448);
}
