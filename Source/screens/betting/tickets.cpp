// Buying tickets: the entrant or pair chosen, the amount entered digit by digit, checked
// against the member's money and confirmed, the stake taken at once; the ticket list.
#include <cstddef>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "screen/screen_stage.h"
#include "screens/betting/betting_steps.h"
#include "screens/betting/match_card.h"
#include "screens/betting/tickets.h"
#include "screens/facility/facility_pad.h"
#include "screens/menu_frame.h"

namespace {

bool anyPress(const FacilityPad& p) {
  return p.pushX || p.pushY || p.buttonA > 0 || p.buttonB > 0 || p.select > 0 || p.start > 0;
}

void enter(CScreenStage& s, int step) {
  s.step = step;
  s.justOpened = 1;
}

// All digits at 0 and the cursor on index 0, the ones.
void freshAmount(CScreenStage& s) {
  s.amountDigits.assign(BetAmountDigits, 0);
  s.amountDigitCursor = 0;
}

// The operating member's money counter; null when his character was not found.
int* memberMoney(const CScreenStage& s) { return s.currentChara ? s.currentChara->status->purse : nullptr; }

// The member's two ticket lists, made when the house has none for him yet.
std::vector<unsigned char>& memberCodes(CScreenStage& s) {
  // Both lists are grown together, so once this has run the member's amounts can be indexed as
  // well. The reference is valid only until betTicketCodes is resized again.
  const auto m = static_cast<std::size_t>(s.operatingPlayer < 0 ? 0 : s.operatingPlayer);
  if (s.betTicketCodes.size() <= m) s.betTicketCodes.resize(m + 1);
  if (s.betTicketAmounts.size() <= m) s.betTicketAmounts.resize(m + 1);
  return s.betTicketCodes[m];
}

void setMotion(CScreenStage& s, int motion, int frames) {
  const auto m = static_cast<std::size_t>(s.operatingPlayer);
  // A member without a gesture entry is skipped, so buying works without the motion.
  if (s.operatingPlayer < 0 || m >= s.memberGestures.size() || m >= s.memberGestureTimers.size()) return;
  s.memberGestures[m] = motion;
  s.memberGestureTimers[m] = frames;
}

// Decide in a pick step: the amount entry, or the full message at the ticket limit.
void pickDecided(CScreenStage& s, int amountStep, int fullStep) {
  MenuSelectSound();
  // The limit is tested before the amount entry, so a member with a full list never gets to enter
  // a stake.
  if (memberCodes(s).size() >= static_cast<std::size_t>(BetTicketMax)) {
    enter(s, fullStep);
    return;
  }
  freshAmount(s);
  enter(s, amountStep);
}

void winPick(CScreenStage& s, const FacilityPad& p) {
  const int n = static_cast<int>(s.betEntrants.size());
  if (n > 0) {
    // Up and down move by one entrant and stop at the ends; the sound marks only a move that
    // stayed inside the list.
    s.cursor += p.pushY;
    if (s.cursor < 0)
      s.cursor = 0;
    else if (s.cursor >= n)
      s.cursor = n - 1;
    else if (p.pushY)
      MenuSelectSound();
    // Left and right jump four entrants, and a jump that leaves the list is taken back. With six
    // entrants, 1 goes right to 5, but 3 would reach 7 and returns to 3.
    s.cursor += 4 * p.pushX;
    if (s.cursor < 0)
      s.cursor += 4;
    else if (s.cursor >= n)
      s.cursor -= 4;
    else if (p.pushX)
      MenuSelectSound();
  }
  if (p.buttonB > 0) {
    MenuSelectSound();
    // The menu cursor returns to 0 from the win tickets and to 1 from the pairs.
    s.cursor = 0;
    enter(s, BetStateMenu);
  } else if (p.buttonA > 0 && n > 0) {
    pickDecided(s, BetStateWinAmount, BetStateWinFull);
  }
}

void pairPick(CScreenStage& s, const FacilityPad& p) {
  const int n = static_cast<int>(s.betEntrants.size());
  if (p.pushY) MenuSelectSound();
  const int moves = StepWithRepeat(s.repeatY, p.pushY, p.holdY);
  // A held direction can yield several moves at once. They are made one by one, because each
  // depends on the pair reached before it.
  for (int k = 0; k < (moves < 0 ? -moves : moves); ++k) s.cursor = TicketPairVertical(n, s.cursor, moves < 0 ? -1 : 1);
  if (p.pushX) {
    MenuSelectSound();
    s.cursor = TicketPairHorizontal(n, s.cursor, p.pushX);
  }
  if (p.buttonB > 0) {
    MenuSelectSound();
    s.cursor = 1;
    enter(s, BetStateMenu);
  } else if (p.buttonA > 0 && n >= 2) {
    // Without a pair there is nothing to buy: the decide is ignored.
    pickDecided(s, BetStatePairAmount, BetStatePairFull);
  }
}

void amountEntry(CScreenStage& s, const FacilityPad& p, bool pair) {
  // Leaving with B empties the digits, so the full length is restored before one is indexed.
  if (s.amountDigits.size() < BetAmountDigits) s.amountDigits.resize(BetAmountDigits, 0);
  unsigned char& digit = s.amountDigits[s.amountDigitCursor % BetAmountDigits];
  // Up raises the digit; it wraps within 0-9 and never carries.
  int value = digit + StepWithRepeat(s.repeatY, -p.pushY, -p.holdY);
  // The step may come from a held direction; past either end the digit wraps, 9 up to 0 and 0 down
  // to 9, leaving its neighbours alone.
  if (value < 0) value = 9;
  if (value > 9) value = 0;
  digit = static_cast<unsigned char>(value);
  if (p.pushY) MenuSelectSound();
  // Index 0 is the ones, so pressing right lowers the index: from 2, the hundreds, to 1, the tens.
  // At either end the cursor stays put.
  const int moved = s.amountDigitCursor - p.pushX;
  if (p.pushX && moved >= 0 && moved < BetAmountDigits) {
    s.amountDigitCursor = static_cast<unsigned char>(moved);
    MenuSelectSound();
  }
  if (p.buttonB > 0) {
    s.amountDigits.clear();
    s.amountDigitCursor = 0;
    s.step = pair ? BetStatePairPick : BetStateWinPick;
    return;
  }
  if (p.buttonA <= 0) return;
  const int amount = ArenaAmount(s.amountDigits);
  // A stake of zero is ignored without a message.
  if (amount == 0) return;
  const int* money = memberMoney(s);
  // A member without a purse is treated as short of money. A stake equal to all his money is
  // allowed.
  if (!money || *money < amount) {
    enter(s, pair ? BetStatePairShort : BetStateWinShort);
    return;
  }
  // The confirmation opens on 0, the choice that buys.
  s.subCursor = 0;
  setMotion(s, 1, 40);
  enter(s, pair ? BetStatePairConfirm : BetStateWinConfirm);
}

// The ticket goes to the member's lists and the stake leaves his money at once.
void buyTicket(CScreenStage& s, bool pair) {
  int* money = memberMoney(s);
  const int amount = ArenaAmount(s.amountDigits);
  int code = s.cursor + 1;
  int i = 0, j = 0;
  if (pair) {
    // cursor is the pair's index in ArenaPairAt's order. One that names no pair drops the purse,
    // so the exit below handles both failures before anything is recorded or paid.
    if (!ArenaPairAt(static_cast<int>(s.betEntrants.size()), s.cursor, i, j)) money = nullptr;
    // With four entrants cursor 4 is i = 1, j = 3 and gives code 24, which the settlement splits
    // again into tens and ones. A win ticket's code is just cursor + 1.
    code = 10 * (i + 1) + (j + 1);
  }
  if (!money) {
    enter(s, pair ? BetStatePairAmount : BetStateWinAmount);
    return;
  }
  // This must stay ahead of the amount, since memberCodes also makes the amounts list. Both get
  // one entry per purchase and so stay paired by position.
  memberCodes(s).push_back(static_cast<unsigned char>(code));
  s.betTicketAmounts[static_cast<std::size_t>(s.operatingPlayer)].push_back(amount);
  *money -= amount;
  setMotion(s, 2, 20);
  enter(s, pair ? BetStatePairBought : BetStateWinBought);
}

void confirm(CScreenStage& s, const FacilityPad& p, bool pair) {
  s.subCursor += p.pushX;
  if (s.subCursor < 0) s.subCursor = 0;
  if (s.subCursor > 1) s.subCursor = 1;
  // Going back keeps the digits, so the amount can be corrected instead of entered anew.
  if (p.buttonB > 0 || (p.buttonA > 0 && s.subCursor == 1))
    enter(s, pair ? BetStatePairAmount : BetStateWinAmount);
  else if (p.buttonA > 0)
    buyTicket(s, pair);
}

// The message steps end on a press or when the message time is up.
void message(CScreenStage& s, const FacilityPad& p) {
  // An empty countdown list counts as time up, so a message can't block the screen.
  const bool timeUp = s.countdowns.empty() || s.countdowns[0] <= 0;
  if (!anyPress(p) && !timeUp) return;
  switch (s.step) {
    case BetStateWinShort: enter(s, BetStateWinAmount); break;
    case BetStatePairShort: enter(s, BetStatePairAmount); break;
    case BetStateWinFull: enter(s, BetStateWinPick); break;
    case BetStatePairFull: enter(s, BetStatePairPick); break;
    // The entered amount is reset, but cursor stays on the entrant just bought.
    case BetStateWinBought:
      freshAmount(s);
      enter(s, BetStateWinPick);
      break;
    case BetStatePairBought:
      freshAmount(s);
      enter(s, BetStatePairPick);
      break;
    default: break;
  }
}

}  // namespace

void CScreenStage::UpdateTickets(const FacilityPad& pad) {
  switch (step) {
    case BetStateWinPick: winPick(*this, pad); break;
    case BetStatePairPick: pairPick(*this, pad); break;
    case BetStateWinAmount: amountEntry(*this, pad, false); break;
    case BetStatePairAmount: amountEntry(*this, pad, true); break;
    case BetStateWinConfirm: confirm(*this, pad, false); break;
    case BetStatePairConfirm: confirm(*this, pad, true); break;
    case BetStateTicketList:
      if (anyPress(pad)) enter(*this, BetStateMenu);
      break;
    // The short, full and bought messages all end up here, and message picks the step that follows
    // each of them.
    default: message(*this, pad); break;
  }
}
