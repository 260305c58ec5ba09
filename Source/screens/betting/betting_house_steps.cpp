// The step table of the betting house: which handler runs each step, the menu of six
// entries, and the helpers the steps share.
#include <cstddef>
#include <string>

#include "screen/screen_stage.h"
#include "screens/betting/betting_house.h"
#include "screens/betting/betting_steps.h"
#include "screens/menu_frame.h"
#include "text/speak_chara.h"
#include "text/speech.h"
#include "text/speech_format.h"

// Runs the current step of the betting house by passing the pad to that step's handler, and
// supplies the shared helpers for the hostess's lines, the party order and step changes. Handlers
// move on through BettingEnter, which also raises justOpened so that the next step can tell its
// first frame. The hostess's words come from the shop speech table, and a missing table or line
// gives an empty text instead of an error.
std::string BettingShopLine(const CScreenStage& s, int line) {
  const Speech* table = static_cast<std::size_t>(SpeechShop) < s.speeches.size() ? s.speeches[SpeechShop] : nullptr;
  if (!table || line < 0 || static_cast<std::size_t>(line) >= table->texts.size()) return std::string();
  return table->texts[static_cast<std::size_t>(line)];
}

void BettingHostessLine(CScreenStage& s, int line, bool question) {
  std::string first = "ゆずね「" + BettingShopLine(s, line);
  std::string second;
  FormatSpeechLine(first, second, "ゆずね", s.token);
  if (question) {
    // A question takes only the first formatted text and goes to talkLines, which the frame end
    // reveals and reports in talkShown; a statement passes both texts to a message window.
    s.talkLines.push_back(new SpeakChara(MenuWhiteFont(s), first, BetYesNoRow));
  } else {
    s.messageWindows.push_back(new SpeakChara(MenuWhiteFont(s), first, second));
  }
}

bool BettingAnyButton(const FacilityPad& pad) {
  // Directions count in either sign, since any nonzero value passes.
  return pad.pushX || pad.pushY || pad.buttonA || pad.buttonB || pad.select || pad.start;
}

int BettingPartySize(const CScreenStage& s) { return s.playerNum + s.comNum; }

// Searches upward for the next member marked in gamblers and returns the party size when none is
// left. With marks 1, 0, 1 and a party of three, member 0 leads to 2 and member 2 to 3; passing -1
// starts at the first.
int BettingNextMember(const CScreenStage& s, int member) {
  const int party = BettingPartySize(s);
  int k = member + 1;
  while (k < party && (static_cast<std::size_t>(k) >= s.gamblers.size() || !s.gamblers[static_cast<std::size_t>(k)]))
    ++k;
  return k < party ? k : party;
}

void BettingEnter(CScreenStage& s, int step) {
  s.step = step;
  s.justOpened = 1;
}

void CScreenStage::RunBettingStep(const FacilityPad& pad) {
  switch (step) {
    case BetStateGreeting:
      // A card without entrants has no match to bet on: the greeting leads to the farewell.
      if (betEntrants.empty() && !justOpened) {
        if (BettingAnyButton(pad)) {
          // Held stakes go back before the farewell is entered.
          GiveBackHeldStakes();
          operatingPlayer = 0;
          BettingEnter(*this, BetStateFarewell);
        }
        break;
      }
      UpdateBettingCard(pad);
      break;
    case BetStateMemberDone: UpdateBettingCard(pad); break;
    case BetStateMenu: RunBettingMenu(pad); break;
    case BetStateTipster: UpdateTipsters(pad); break;
    case BetStateWatchConfirm: UpdateWatchQuestion(pad); break;
    case BetStateBuildMatch:
      if (!BettingAnyButton(pad)) break;
      settleFromFirst = 1;
      BuildArenaMatch();
      break;
    default:
      // The tipster step lies inside this range but has its own case above, so it does not get
      // here.
      if (step >= BetStateWinPick && step <= BetStateTicketList) UpdateTickets(pad);
      if (step >= BetStateSettle && step <= BetStateFarewell) UpdateSettlement(pad);
      break;
  }
}

// The cursor walks the six entries without wrapping; a held direction repeats.
void CScreenStage::RunBettingMenu(const FacilityPad& pad) {
  cursor += StepWithRepeat(repeatY, pad.pushY, pad.holdY);
  MenuClampCursor(cursor, 0, BetMenuEntries - 1, 1, pad.pushY);
  // B only moves the cursor to the watch entry; A is still needed to enter it.
  if (pad.buttonB > 0) {
    cursor = BetMenuWatch;
    MenuSelectSound();
  }
  if (pad.buttonA <= 0) return;
  switch (cursor) {
    case BetMenuWin:
      // The two pick steps start with the cursor at 0. The watch and quit questions keep it, so
      // the menu's marker stays beside the chosen entry.
      cursor = 0;
      BettingEnter(*this, BetStateWinPick);
      break;
    case BetMenuPair:
      cursor = 0;
      BettingEnter(*this, BetStatePairPick);
      break;
    case BetMenuTipster:
      tipsterIndex = 0;
      BettingEnter(*this, BetStateTipster);
      break;
    case BetMenuList: BettingEnter(*this, BetStateTicketList); break;
    case BetMenuWatch: BettingEnter(*this, BetStateWatchConfirm); break;
    default: BettingEnter(*this, BetStateQuitConfirm); break;
  }
  MenuSelectSound();
}
