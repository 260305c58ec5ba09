// The panel of the count and assignment pages: counts, team sizes, slot owners, matches.
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/versus/duel_setup.h"
#include "text/string_chara.h"

namespace {

// The owner of a fighter slot: "ＣＯ" for the computer, "１Ｐ" .. "８Ｐ" for a player.
const char* const kSlotLabels[] = {"ＣＯ", "１Ｐ", "２Ｐ", "３Ｐ", "４Ｐ", "５Ｐ", "６Ｐ", "７Ｐ", "８Ｐ"};

// Draws nothing while the font or the back buffer is missing, so the page code can call it
// unconditionally.
void drawNumber(CScreenStage& s, int value, int rightX, int y) {
  if (StringChara* font = MenuWhiteFont(s); font && s.backBufferDC) font->DrawNumber(s.backBufferDC, value, rightX, y);
}

}  // namespace

void CScreenStage::DrawDuelCounts() {
  MenuText(*this, "にんずう　　ぷれいやー　　ＣＯＭ", 192, 144);
  drawNumber(*this, duelFighterNum, 224, 176);
  drawNumber(*this, playerNum, 320, 176);
  drawNumber(*this, duelFighterNum - playerNum, 432, 176);  // negative until the player count fits again
  MenuText(*this, "ちーむすう　ちーむわりふり", 192, 208);
  MenuText(*this, "ぷれいやー　わりふり", 208, 272);
  // Both lists are filled when the player count is confirmed, so the fighter and player count
  // pages leave them out.
  const bool teamsShown =
      step == DuelPageTeamNum || step == DuelPageTeamAssign || step == DuelPageMatchNum || step == DuelPagePlayerAssign;
  if (teamsShown) {
    drawNumber(*this, static_cast<int>(duelTeamSizes.size()), 224, 240);
    for (std::size_t i = 0; i < duelTeamSizes.size(); ++i)
      drawNumber(*this, duelTeamSizes[i], 304 + 32 * static_cast<int>(i), 240);
    for (std::size_t j = 0; j < duelFighterPlayers.size(); ++j) {
      const int owner = duelFighterPlayers[j];
      // The check keeps the index inside the nine labels. A slot without a valid owner leaves its
      // column blank.
      if (owner >= 0 && owner <= 8) MenuText(*this, kSlotLabels[owner], 160 + 48 * static_cast<int>(j), 304);
    }
  }
  if (g_duelKind == DuelKindContinuous) {
    MenuText(*this, "たいせんかいすう", 192, 336);
    drawNumber(*this, duelMatchNum, 320, 368);
  }
  // Only the marker blinks: whatever must stay visible has to be drawn above this return.
  if (blinkCount < 16) return;
  switch (step) {
    case DuelPageFighterNum: MenuText(*this, "＞", 192, 176); break;
    case DuelPagePlayerNum: MenuText(*this, "＞", 288, 176); break;
    case DuelPageTeamNum: MenuText(*this, "＞", 192, 240); break;
    case DuelPageMatchNum: MenuText(*this, "＞", 288, 368); break;
    // The steps must match the columns drawn above. Team 2 has its number at 304 + 64 = 368 and
    // its marker at 352, 16 to the left; slot 3 has both label and marker at 304.
    case DuelPageTeamAssign: MenuText(*this, "∨", 288 + 32 * subCursor, 224); break;
    case DuelPagePlayerAssign: MenuText(*this, "∨", 160 + 48 * subCursor, 288); break;
    default: break;
  }
}
