// After an arena match: each member's tickets judged against the first two places, winners
// paid, every stake refunded after a draw; the list of his tickets; the steps that move on.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "screen/screen_stage.h"
#include "screens/betting/betting_house.h"
#include "screens/betting/betting_steps.h"
#include "screens/menu_frame.h"
#include "story/saturate.h"
#include "text/speak_chara.h"
#include "text/speech_format.h"
#include "text/string_chara.h"

namespace {

constexpr int kResultLine = 130;
constexpr int kDrawLine = 131;
constexpr int kQuitLine = 134;

const char* const kPlayerLabels[4] = {"１Ｐ", "２Ｐ", "３Ｐ", "４Ｐ"};
const char* const kCompanionLabels[4] = {"１Ｃ", "２Ｃ", "３Ｃ", "４Ｃ"};

// Players come first and companions after them: with playerNum 2, member 3 is companion index 1
// and gets the second companion label. Members outside both ranges get an empty label.
std::string memberLabel(const CScreenStage& s, int k) {
  if (k >= 0 && k < s.playerNum) return k < 4 ? kPlayerLabels[k] : "";
  const int j = k - s.playerNum;
  return j >= 0 && j < 4 ? kCompanionLabels[j] : "";
}

// Whether a fighter of side `side` finished in place `place`.
bool finished(const CScreenStage& s, int side, int place) {
  for (const Chara* c : s.charas)
    if (c && c->status && c->status->charaType == CharaTypeHuman && c->status->side == side &&
        c->status->place == place)
      return true;
  return false;
}

// The odds of a ticket code in tenths; 0 for a code outside the card.
int ticketOdds(const CScreenStage& s, int code) {
  const int n = static_cast<int>(s.betEntrants.size());
  // Codes 1 to 9 are win tickets on that entrant, counted from 1; from 10 up the tens and ones
  // digits name the two entrants of a pair.
  if (code >= 1 && code < 10)
    return code <= n && static_cast<std::size_t>(code - 1) < s.winOdds.size() ? s.winOdds[code - 1] : 0;
  const int a = code / 10, b = code % 10;
  // Only a pair in rising order exists, so 11, 20 or 42 has no odds, and code 0 fails because its
  // tens digit is 0.
  if (a < 1 || a >= b || b > n) return 0;
  // The same order as ArenaPairIndex, written for entrants counted from 1: code 24 with four
  // entrants gives 4 - 1 + 1 = 4. The two formulas must change together, or tickets are judged by
  // another pair's odds.
  const std::size_t i = static_cast<std::size_t>((a - 1) * n - a * (a - 1) / 2 + (b - a - 1));
  return i < s.pairOdds.size() ? s.pairOdds[i] : 0;
}

bool ticketWins(const CScreenStage& s, int code) {
  // A code without positive odds can't win, whatever the places were.
  if (ticketOdds(s, code) <= 0) return false;
  // Entrant numbers are compared directly with the fighters' sides, so entrant 1 must fight on
  // side 1.
  if (code < 10) return finished(s, code, 1);
  const int a = code / 10, b = code % 10;
  // The order of the first two doesn't matter: code 24 wins with side 2 first and side 4 second,
  // or the other way round.
  return (finished(s, a, 1) && finished(s, b, 2)) || (finished(s, b, 1) && finished(s, a, 2));
}

// Looks among the set-aside story characters, not the match's fighters, whose sides are entrant
// numbers. Member 0 is side 1; if several characters share the side, the last one counts.
int* memberMoney(const CScreenStage& s, int member) {
  Chara* found = nullptr;
  for (Chara* c : s.savedCharas)
    if (c && c->status && c->status->side == member + 1) found = c;
  return found ? found->status->purse : nullptr;
}

// The member whose tickets the settlement looks at after `member`: one still betting, or one
// who stopped but holds tickets of this match.
int nextToSettle(const CScreenStage& s, int member) {
  // The search starts strictly after member, so -1 begins with the first, and a result equal to
  // the party size means that nobody is left.
  const int party = BettingPartySize(s);
  for (int k = member + 1; k < party; ++k) {
    const std::size_t i = static_cast<std::size_t>(k);
    if ((i < s.gamblers.size() && s.gamblers[i]) || (i < s.betTicketCodes.size() && !s.betTicketCodes[i].empty()))
      return k;
  }
  return party;
}

// Falls back to member 0 when nobody is betting any more, so the result can serve as
// operatingPlayer either way.
int firstJoined(const CScreenStage& s) {
  const int k = BettingNextMember(s, -1);
  return k < BettingPartySize(s) ? k : 0;
}

}  // namespace

void CScreenStage::SettleTickets() {
  // The first settlement after a match starts from the first member with a stake in it.
  if (settleFromFirst) {
    // The flag is cleared at once so that later calls keep the member UpdateSettlement has moved
    // on to. FindCurrentMember comes after operatingPlayer is set and before currentChara is read
    // for the purse.
    settleFromFirst = 0;
    operatingPlayer = nextToSettle(*this, -1);
    FindCurrentMember();
  }
  const std::size_t k = static_cast<std::size_t>(operatingPlayer < 0 ? 0 : operatingPlayer);
  // Emptied before any early return, so DrawSettlement can't mark this member's tickets with the
  // results of the one before.
  betTicketWins.clear();
  int* money = currentChara && currentChara->status ? currentChara->status->purse : nullptr;
  if (k >= betTicketCodes.size() || k >= betTicketAmounts.size()) {
    BettingHostessLine(*this, duelDraw ? kDrawLine : kResultLine, false);
    return;
  }
  std::vector<std::uint8_t>& codes = betTicketCodes[k];
  std::vector<int>& amounts = betTicketAmounts[k];
  // Codes and amounts belong together by position; an entry without its partner in the other list
  // is left alone.
  const std::size_t count = codes.size() < amounts.size() ? codes.size() : amounts.size();
  // A draw pays back the plain stakes without judging them. betTicketWins stays empty, and
  // DrawSettlement goes by duelDraw instead.
  if (duelDraw) {
    BettingHostessLine(*this, kDrawLine, false);
    for (std::size_t t = 0; t < count; ++t)
      if (money) *money = SaturatingAdd(*money, amounts[t]);
    return;
  }
  const std::string label = memberLabel(*this, operatingPlayer);
  std::string first = "ゆずね「" + label + BettingShopLine(*this, kResultLine), second;
  FormatSpeechLine(first, second, "ゆずね", token);
  messageWindows.push_back(new SpeakChara(MenuWhiteFont(*this), first, second));
  for (std::size_t t = 0; t < count; ++t) {
    const bool wins = ticketWins(*this, codes[t]);
    betTicketWins.push_back(wins);
    if (!wins) continue;
    // Odds are in tenths, hence the division: a stake of 15 at 25 gives 375 / 10 = 37, the
    // fraction dropped. The product is formed in 64 bits because stake times odds can exceed an
    // int.
    const std::int64_t payout = static_cast<std::int64_t>(amounts[t]) * ticketOdds(*this, codes[t]) / 10;
    // The payout replaces the stake, and this is the figure DrawSettlement shows. A second pass
    // over the same lists would multiply the payout by the odds again, so each member is to be
    // settled once per match.
    amounts[t] = payout > INT_MAX ? INT_MAX : static_cast<int>(payout);
  }
  // Paid only once every ticket is judged.
  for (std::size_t t = 0; t < betTicketWins.size(); ++t)
    if (betTicketWins[t] && money) *money = SaturatingAdd(*money, amounts[t]);
}

void CScreenStage::DrawSettlement() {
  const std::size_t k = static_cast<std::size_t>(operatingPlayer < 0 ? 0 : operatingPlayer);
  if (k >= betTicketCodes.size() || k >= betTicketAmounts.size() || !backBufferDC) return;
  const std::vector<std::uint8_t>& codes = betTicketCodes[k];
  const std::vector<int>& amounts = betTicketAmounts[k];
  // Summed in 64 bits, since a single payout may already be as large as INT_MAX.
  std::int64_t total = 0;
  for (std::size_t t = 0; t < codes.size() && t < amounts.size() && t < BetTicketMax; ++t) {
    // The list may be shorter than the tickets, as after a draw; a ticket without a result counts
    // as not won.
    const bool wins = t < betTicketWins.size() && betTicketWins[t];
    int font = FontGrey;
    if (duelDraw)
      font = FontWhite;
    else if (wins)
      font = blinkCount >= 16 ? FontPink : FontWhite;
    if (font >= static_cast<int>(fonts.size()) || !fonts[static_cast<std::size_t>(font)]) continue;
    StringChara* f = fonts[static_cast<std::size_t>(font)];
    const int y = 112 + 32 * static_cast<int>(t);
    if (codes[t] < 10) {
      f->DrawString(backBufferDC, "たん", 88, y);
      f->DrawNumber(backBufferDC, codes[t], 168, y);
    } else {
      f->DrawString(backBufferDC, "れんぷく", 88, y);
      f->DrawNumber(backBufferDC, codes[t] / 10, 168, y);
      f->DrawNumber(backBufferDC, codes[t] % 10, 200, y);
      f->DrawString(backBufferDC, "ー", 168, y);
    }
    f->DrawNumber(backBufferDC, amounts[t], 544, y);
    f->DrawString(backBufferDC, "文", 544, y);
    // Lost stakes are listed but not added, so the total is what the member received: payouts, or
    // all the stakes after a draw.
    if (duelDraw || wins) total += amounts[t];
  }
  StringChara* white = MenuWhiteFont(*this);
  if (!white) return;
  white->DrawString(backBufferDC, "ごうけい", 88, 368);
  white->DrawNumber(backBufferDC, SaturatingAdd(0, total), 544, 368);
  white->DrawString(backBufferDC, "文", 544, 368);
}

void CScreenStage::AskBettingQuit() { BettingHostessLine(*this, kQuitLine, true); }

// Stakes of tickets no match will settle go back to their members.
void CScreenStage::GiveBackHeldStakes() {
  for (std::size_t k = 0; k < betTicketAmounts.size(); ++k) {
    // The purse is looked up for each member, because currentChara covers only the operating one.
    int* money = memberMoney(*this, static_cast<int>(k));
    for (int stake : betTicketAmounts[k])
      if (money) *money = SaturatingAdd(*money, stake);
    // Clearing both lists keeps a stake from being given back twice and keeps codes and amounts
    // paired.
    betTicketAmounts[k].clear();
    if (k < betTicketCodes.size()) betTicketCodes[k].clear();
  }
}

// Steps 19 to 22.
void CScreenStage::UpdateSettlement(const FacilityPad& pad) {
  const int party = BettingPartySize(*this);
  if (step == BetStateSettle) {
    if (!BettingAnyButton(pad)) return;
    justOpened = 1;
    // The step stays the same while members remain; only operatingPlayer moves on to the next with
    // something to settle.
    operatingPlayer = nextToSettle(*this, operatingPlayer);
    if (operatingPlayer >= party) {
      step = BetStateSettleDone;
      operatingPlayer = firstJoined(*this);
    }
  } else if (step == BetStateSettleDone) {
    if (BettingAnyButton(pad)) BettingEnter(*this, BetStateGreeting);
  } else if (step == BetStateQuitConfirm) {
    if (pad.pushX > 0) ++subCursor;
    if (pad.pushX < 0) --subCursor;
    // Two choices: 0 confirms quitting and 1 goes back to the menu, as the B button does.
    subCursor = subCursor > 1 ? 1 : subCursor < 0 ? 0 : subCursor;
    if (pad.buttonB > 0 || (pad.buttonA > 0 && subCursor == 1)) {
      BettingEnter(*this, BetStateMenu);
    } else if (pad.buttonA > 0 && subCursor == 0) {
      // The menu is entered for the next member in turn; if none follows, the step is replaced
      // below.
      BettingEnter(*this, BetStateMenu);
      cursor = 0;
      if (operatingPlayer >= 0 && static_cast<std::size_t>(operatingPlayer) < gamblers.size())
        gamblers[static_cast<std::size_t>(operatingPlayer)] = false;
      // The search runs after the quitter's flag is cleared and only looks further along the
      // party.
      operatingPlayer = BettingNextMember(*this, operatingPlayer);
      if (operatingPlayer >= party) {
        // Members earlier in the order may still be betting: if the last one quits while member 0
        // plays on, the match is built instead of the farewell shown.
        const bool anyone = BettingNextMember(*this, -1) < party;
        // Nobody watches: the stakes still held go back before the farewell.
        if (!anyone) GiveBackHeldStakes();
        step = anyone ? BetStateBuildMatch : BetStateFarewell;
        operatingPlayer = 0;
      }
    }
  } else if (step == BetStateFarewell) {
    // A missing countdown counts as run out, so the farewell can't wait forever without a press.
    if (BettingAnyButton(pad) || countdowns.empty() || countdowns[0] == 0) LeaveBettingHouse();
  }
}
