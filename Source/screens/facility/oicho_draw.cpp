// Oicho-kabu's table: the bet rows with the first cards while the bets go round, then each
// table card's pile and hand, the dealer's hidden or shown cards and the bettors' tags.
#include <cstddef>
#include <cstdio>
#include <string>

#include "screen/screen_stage.h"
#include "screens/facility/gambling_house.h"
#include "screens/menu_frame.h"

namespace {

std::string digit(int d) {
  char text[8];
  std::snprintf(text, sizeof text, "%d0", d % 10);
  return text;
}

// Two cells: a blank or the tens digit, then the units.
std::string cardText(int value) { return (value >= 10 ? digit(value / 10) : std::string("　")) + digit(value); }

bool betting(int step) { return step <= GambleStateOichoNoChips || step == GambleStateOichoBetAgain; }

void drawTag(CScreenStage& s, int member, int x, int y) { MenuText(s, GambleTag(s, member), x, y); }

// The bet rows, and once dealt the four first cards with the tags of the members on them.
void drawBets(CScreenStage& s) {
  GambleDrawBetRows(s);
  drawTag(s, s.operatingPlayer, 272, 144 + 32 * s.cursor);
  if (s.step == GambleStateOichoKabu) return;
  MenuText(s, "ばのふだ", 208, 368);
  for (std::size_t t = 0; t < s.tableCards.size() && t < 4; ++t)
    if (!s.tableCards[t].empty())
      MenuText(s, cardText(s.tableCards[t][0]).c_str(), 304 + 64 * static_cast<int>(t), 368);
  for (std::size_t m = 0; m < s.betSpot.size(); ++m)
    if (s.betSpot[m] != OichoSpotNone) drawTag(s, static_cast<int>(m), 288 + 64 * s.betSpot[m], 368);
  if (s.step == GambleStateOichoBetConfirm && s.talkShown) GambleDrawAnswerMark(s);
}

std::string handText(const OichoPile& pile) {
  if (OichoArashi(pile)) return "あらし";
  if (OichoPair(pile, 4, 1)) return "しっぴ";
  if (pile.size() == 3 && pile[0] == 1 && pile[2] == 1) return "はさみ";
  if (OichoPair(pile, 4, 6)) return "しろく";
  return "";
}

void drawPiles(CScreenStage& s) {
  MenuText(s, "ばのふだ", 288, 144);
  MenuText(s, "ごうけい", 288, 272);
  MenuText(s, "おや", 288, 336);
  MenuText(s, "ごうけい", 288, 368);
  for (std::size_t t = 0; t < s.tableCards.size() && t < 4; ++t) {
    const OichoPile& pile = s.tableCards[t];
    const int x = 288 + 64 * static_cast<int>(t);
    for (std::size_t j = 0; j < pile.size(); ++j)
      MenuText(s, cardText(pile[j]).c_str(), x, 176 + 32 * static_cast<int>(j));
    const std::string hand = handText(pile);
    if (!hand.empty())
      MenuText(s, hand.c_str(), x, 304);
    else
      MenuText(s, digit(OichoTotal(pile)).c_str(), x + 16, 304);
  }
}

void drawDealer(CScreenStage& s) {
  const bool shown = s.step >= GambleStateOichoDealerHand;
  for (std::size_t k = 0; k < s.dealerCards.size(); ++k)
    MenuText(s, shown ? cardText(s.dealerCards[k]).c_str() : "　？", 368 + 48 * static_cast<int>(k), 336);
  if (!shown)
    MenuText(s, "？", 384, 368);
  else if (OichoArashi(s.dealerCards))
    MenuText(s, "あらし", 368, 368);
  else if (OichoPair(s.dealerCards, 9, 1))
    MenuText(s, "くっぴ", 368, 368);
  else
    MenuText(s, digit(OichoTotal(s.dealerCards)).c_str(), 384, 368);
}

// While one bettor draws only its tag shows; otherwise every bettor's, over its pile and
// its total, and during the choice the cursor's tag.
void drawTags(CScreenStage& s) {
  const bool ownTurn = s.step >= GambleStateOichoSecondCard && s.step <= GambleStateOichoShiroku;
  for (std::size_t m = 0; m < s.betSpot.size(); ++m) {
    if (s.betSpot[m] == OichoSpotNone || (ownTurn && static_cast<int>(m) != s.operatingPlayer)) continue;
    drawTag(s, static_cast<int>(m), 272 + 64 * s.betSpot[m], 176);
    drawTag(s, static_cast<int>(m), 272 + 64 * s.betSpot[m], 304);
  }
  if (s.step <= GambleStateOichoPickConfirm) drawTag(s, s.operatingPlayer, 272 + 64 * s.cursor, 176);
}

}  // namespace

void DrawOichoTable(CScreenStage& s) {
  if (betting(s.step)) {
    drawBets(s);
    return;
  }
  drawPiles(s);
  drawDealer(s);
  drawTags(s);
  const bool question = s.step == GambleStateOichoPickConfirm || s.step == GambleStateOichoDrawChoice ||
                        s.step == GambleStateOichoShiroku;
  if (question && s.talkShown) GambleDrawAnswerMark(s);
}
