// Oicho-kabu's host lines: the call for bets, the questions, the cards as they come, the
// dealer's hand and each bettor's result.
#include <cstddef>
#include <string>

#include "screen/screen_stage.h"
#include "screens/facility/gambling_house.h"
#include "screens/menu_frame.h"
#include "text/speak_chara.h"

namespace {

// Puts up the host's words for the current step: MakeOichoLine switches on s.step and hands a shop
// line, joined with the bettor's label or the name of a hand where needed, to the Gamble helpers.
// Some steps also set animStep and animTimer here, or put the answer cursor back on its first
// entry. The two word helpers work from the cards on the table and leave them unchanged.
constexpr int kLineConfirm = 8;
constexpr int kLineBetAgain = 14;
constexpr int kLineNoChips = 26;
constexpr int kLineReveal = 28;
constexpr int kLineDealerHand = 29;
constexpr int kLineResult = 30;
constexpr int kLineResultEnd = 31;
constexpr int kLineBet = 32;
constexpr int kLinePick = 33;
constexpr int kLineSecondCard = 34;
constexpr int kLineDrawChoice = 35;
constexpr int kLineDrawn = 36;
constexpr int kLineShiroku = 37;
constexpr int kLineDealerTurn = 38;
constexpr int kLineDealerDraw = 39;

void dealing(CScreenStage& s) {
  s.animStep = 6;
  s.animTimer = 20;
}

// "くっぴん", "あらし" or the total, which also stays in the token.
std::string dealerWord(CScreenStage& s) {
  // Tested before the total, since 9 and 1 add up to 10 and would otherwise read as 0.
  if (OichoPair(s.dealerCards, 9, 1)) return "くっぴん";
  if (OichoArashi(s.dealerCards)) return "あらし";
  s.token = GambleDigits(OichoTotal(s.dealerCards));
  return s.token;
}

std::string resultWord(const CScreenStage& s) {
  const auto m = static_cast<std::size_t>(s.operatingPlayer);
  if (s.operatingPlayer < 0 || m >= s.betSpot.size() || s.betSpot[m] >= s.tableCards.size()) return "";
  // settle calls OichoSettle again on the same cards, so the word shown and the payment come from
  // one rule.
  return OichoSettle(s.tableCards[s.betSpot[m]], s.dealerCards).word;
}

}  // namespace

void MakeOichoLine(CScreenStage& s) {
  const std::string label = GambleLabel(s, s.operatingPlayer);
  switch (s.step) {
    case GambleStateOichoKabu:
      s.messageWindows.push_back(new SpeakChara(MenuWhiteFont(s), "", ""));
      s.animStep = 4;
      s.animTimer = 80;
      break;
    case GambleStateOichoBet: GambleCallForBets(s, kLineBet); break;
    case GambleStateOichoBetConfirm:
    case GambleStateOichoPickConfirm:
      GambleAsk(s, kLineConfirm);
      s.subCursor = 0;
      break;
    case GambleStateOichoNoChips: GambleSay(s, kLineNoChips); break;
    case GambleStateOichoPickCard: GambleSay(s, kLinePick); break;
    case GambleStateOichoSecondCard:
      GambleHostLine(s, label + GambleShopLine(s, kLineSecondCard));
      dealing(s);
      break;
    // No reset of subCursor here, unlike the confirmations above: UpdateOichoDrawing has already
    // put it on the second answer.
    case GambleStateOichoDrawChoice: GambleAsk(s, kLineDrawChoice); break;
    // No call to dealing, because this step also follows a refused card; hostDeals sets the same
    // animation values when the answer was yes.
    case GambleStateOichoDrawn: GambleHostLine(s, label + GambleShopLine(s, kLineDrawn)); break;
    case GambleStateOichoBetAgain: GambleSay(s, kLineBetAgain); break;
    case GambleStateOichoShiroku: GambleAsk(s, kLineShiroku); break;
    case GambleStateOichoDealerTurn:
      GambleSay(s, kLineDealerTurn);
      dealing(s);
      break;
    case GambleStateOichoDealerDraw:
      GambleSay(s, kLineDealerDraw);
      dealing(s);
      break;
    case GambleStateOichoReveal:
      GambleHostLine(s, GambleShopLine(s, kLineReveal), nullptr, true);
      s.subCursor = 0;
      s.talkShown = 0;
      break;
    case GambleStateOichoDealerHand:
      GambleHostLine(s, dealerWord(s) + GambleShopLine(s, kLineDealerHand), nullptr, true);
      break;
    case GambleStateOichoPayout:
      GambleHostLine(s, label + GambleShopLine(s, kLineResult) + resultWord(s) + GambleShopLine(s, kLineResultEnd), "",
                     true);
      break;
    default: break;
  }
}
