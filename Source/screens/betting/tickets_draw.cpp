// The ticket steps on screen: the member's money, marker and amount beside the entrant
// cards, the quinella table with its odds and the party's money, and the ticket list.
#include <cstddef>
#include <string>

#include "chara/chara.h"
#include "chara/status.h"
#include "screen/screen_stage.h"
#include "screens/betting/betting_steps.h"
#include "screens/betting/match_card.h"
#include "screens/betting/tickets.h"
#include "screens/menu_frame.h"

namespace {

// Draws the ticket screens from the state in CScreenStage without changing the bets. DrawTickets
// picks one of three painters by the step's range: single-winner bets, the quinella table or the
// ticket list. Both betting painters share drawAmount for the digit entry and blinkOn for the
// flashing marks. The table takes its cell positions from TicketHeaderCell and TicketPairCell, so
// a pair is drawn in the cell where the cursor moves look for it.
bool blinkOn(const CScreenStage& s) { return s.blinkCount >= 16; }

// Without a current character or a purse the money reads 0; a current character must have a
// status.
int memberMoney(const CScreenStage& s) {
  const int* purse = s.currentChara ? s.currentChara->status->purse : nullptr;
  return purse ? *purse : 0;
}

// The amount's six cells and "文" from x, the "￣" under the digit being changed, and in a
// confirmation the "＞" before the answer once the question stands.
void drawAmount(CScreenStage& s, int x, int y, bool confirmation) {
  MenuFontText(s, FontWhite, ArenaAmountText(s.amountDigits) + "文", x, y);
  // Cursor 0 is the rightmost of the six 16-pixel cells: it marks x + 80, and cursor 5 marks x
  // itself.
  if (blinkOn(s)) MenuFontText(s, FontWhite, "￣", x + 80 - 16 * s.amountDigitCursor, y + 16);
  if (confirmation && s.talkShown) MenuFontText(s, FontWhite, "＞", 192 + 192 * s.subCursor, 448);
}

void drawWinSteps(CScreenStage& s) {
  MenuFontText(s, FontWhite, "心　しょじきん　心", 256, 256);
  ArenaNumber(s, FontWhite, memberMoney(s), 384, 288);
  MenuFontText(s, FontWhite, "文", 384, 288);
  if (blinkOn(s) && s.cursor >= 0 && s.cursor < ArenaEntrantMax) {
    const int e = s.cursor;
    // Entrants 0-3 stand on the left and 4-7 on the right, four to a side: entrant 5 gets x 416
    // and y 48 + 96 * 1 = 144.
    MenuFontText(s, FontWhite, ArenaMemberMarker(s, s.operatingPlayer), e <= 3 ? 16 : 416, 48 + 96 * (e % 4));
  }
  if (s.step >= BetStateWinAmount && s.step <= BetStateWinBought) drawAmount(s, 288, 352, s.step == BetStateWinConfirm);
}

void drawPairSteps(CScreenStage& s) {
  ArenaPartyMoney(s);
  MenuFontText(s, FontWhite, "心　れんしょうふくしき　心", 224, 96);
  const int n = static_cast<int>(s.betEntrants.size());
  for (int i = 0; i < n; ++i) {
    int column = 0, row = 0;
    // The cell functions count entrants from 1, the loops and ArenaPairIndex from 0. The last
    // entrant gets a header though no pair follows it.
    TicketHeaderCell(i + 1, column, row);
    ArenaNumber(s, FontGreen, i + 1, 160 * column + 88, 160 + 32 * row);
    for (int j = i + 1; j < n; ++j) {
      TicketPairCell(i + 1, j + 1, column, row);
      // Pair 5-6 lies in column 3, row 5, so its cell starts at x 480, y 320.
      const int y = 160 + 32 * row, k = ArenaPairIndex(n, i, j);
      ArenaNumber(s, FontPink, j + 1, 160 * column + 40, y);
      if (static_cast<std::size_t>(k) < s.pairOdds.size()) {
        bool tooWide = false;
        const std::string odds = ArenaOddsText(s.pairOdds[static_cast<std::size_t>(k)], 4, tooWide);
        MenuFontText(s, tooWide ? FontGrey : FontWhite, odds, 160 * column + 56, y);
      }
      // In these steps the cursor holds a pair index, not an entrant.
      if (k == s.cursor && blinkOn(s))
        MenuFontText(s, FontWhite, ArenaMemberMarker(s, s.operatingPlayer), 160 * column + 8, y);
    }
  }
  if (s.step >= BetStatePairAmount && s.step <= BetStatePairConfirm)
    drawAmount(s, 120, 416, s.step == BetStatePairConfirm);
}

void drawTicketList(CScreenStage& s) {
  MenuFontText(s, FontWhite, "心　こうにゅういちらん　心", 224, 96);
  const auto m = static_cast<std::size_t>(s.operatingPlayer);
  if (s.operatingPlayer < 0 || m >= s.betTicketCodes.size() || m >= s.betTicketAmounts.size()) return;
  const auto& codes = s.betTicketCodes[m];
  const auto& amounts = s.betTicketAmounts[m];
  // Stops at the shorter list, so no code is shown without its amount.
  for (std::size_t t = 0; t < codes.size() && t < amounts.size(); ++t) {
    const int y = 144 + 32 * static_cast<int>(t), code = codes[t];
    // A one-digit code is a single entrant; a two-digit code packs a pair, so 36 is drawn as 3ー6.
    if (code < 10) {
      MenuFontText(s, FontWhite, "たん", 288, y);
      ArenaNumber(s, FontWhite, code, 368, y);
    } else {
      MenuFontText(s, FontWhite, "れんぷく", 288, y);
      ArenaNumber(s, FontWhite, code / 10, 368, y);
      MenuFontText(s, FontWhite, "ー", 368, y);
      ArenaNumber(s, FontWhite, code % 10, 400, y);
    }
    ArenaNumber(s, FontWhite, amounts[t], 544, y);
    MenuFontText(s, FontWhite, "文", 544, y);
  }
}

}  // namespace

void CScreenStage::DrawTickets() {
  if (step >= BetStateWinPick && step <= BetStateWinFull)
    drawWinSteps(*this);
  else if (step >= BetStatePairPick && step <= BetStatePairFull)
    drawPairSteps(*this);
  else if (step == BetStateTicketList)
    drawTicketList(*this);
}
