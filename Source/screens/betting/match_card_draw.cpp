// The match card on screen: the stage block, and for each entrant its hopping figure in its
// own colours and side marker, its face, name, strength, odds, weapon and number.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "chara/human.h"
#include "chara/status.h"
#include "platform/win32.h"
#include "screen/render_globals.h"
#include "screen/screen_stage.h"
#include "screens/betting/match_card.h"
#include "screens/menu_frame.h"
#include "screens/versus/duel_card.h"
#include "screens/versus/duel_weapon_icon.h"
#include "text/chara_graphic.h"
#include "text/string_chara.h"

namespace {

// Draws the match card from the entrants, odds, weapons and stage already stored in the screen
// state, and shows the party's money panels. DrawMatchCard writes the stage block, then calls
// drawEntrant for each slot, which looks the entrant up, recolours the sheets and copies its
// figure and face. All entrants share those sheets, so each one's recolouring and copying must
// finish before the next begins.
HDC faceSheet(const CScreenStage& s, std::size_t k) {
  return k < s.faceGraphics.size() && s.faceGraphics[k] ? s.faceGraphics[k]->sheetDC : nullptr;
}

void drawEntrant(CScreenStage& s, int e) {
  ArenaEntrant a;
  // An entrant whose rows are missing leaves its place on the card empty.
  if (!ArenaEntrantAt(s, e, a)) return;
  const int c = e % 4;
  // Slots 0 to 3 fill the left column and 4 to 7 the right. Entrant 5 has c 1, so X is 432, TX
  // 480, NX 624 and Y 144.
  const int X = e < 4 ? 32 : 432, TX = X + 48, NX = X + 192;
  // The figure hops on two quarters of the blink cycle.
  int cellX = 0, Y = 48 + 96 * c;
  // Counts 8 to 15 and 24 to 31 lift the figure 2 pixels with a cell of its own each; at other
  // counts it stands on cell 0.
  if (s.blinkCount >= 8 && s.blinkCount <= 15) cellX = 34, Y -= 2;
  if (s.blinkCount >= 24 && s.blinkCount <= 31) cellX = 68, Y -= 2;

  // The figure sheet gets the entrant's number for its side marker, while the face sheets get -1.
  DuelRecolorSheet(s, s.charaActionDC, a.colorRows, e + 1);
  DuelRecolorSheet(s, faceSheet(s, 0), a.colorRows, -1);
  DuelRecolorSheet(s, faceSheet(s, 4), a.colorRows, -1);
  BitBlt(s.backBufferDC, X, Y, 34, 48, s.charaActionMaskDC, cellX, 0, SRCPAINT);
  BitBlt(s.backBufferDC, X, Y, 34, 48, s.charaActionDC, cellX, 0, SRCAND);
  // Mask and picture must come from the same kind of sheet, so both choices hang on a.story: sheet
  // 0 for story characters, sheet 4 for underlings. Faces are stacked 16 pixels apart.
  BitBlt(s.backBufferDC, X, Y - 16, 32, 16, a.story ? s.faceMaskDC : s.followerFaceMaskDC, 0, 16 * a.face, SRCPAINT);
  BitBlt(s.backBufferDC, X, Y - 16, 32, 16, faceSheet(s, a.story ? 0 : 4), 0, 16 * a.face, SRCAND);

  MenuFontText(s, FontWhite, a.name, TX, 32 + 96 * c);
  MenuFontText(s, FontWhite, "つよさ", TX, 64 + 96 * c);
  ArenaNumber(s, FontWhite, s.EntrantStatSum(e), NX, 64 + 96 * c);
  if (static_cast<std::size_t>(e) < s.winOdds.size()) {
    bool tooWide = false;
    const std::string odds = ArenaOddsText(s.winOdds[static_cast<std::size_t>(e)], 3, tooWide);
    // Three cells hold odds up to 999.9; from 1000.0 on the leading digits are cut, and grey marks
    // the text as incomplete.
    MenuFontText(s, tooWide ? FontGrey : FontWhite, "ばいりつ" + odds, TX, 96 + 96 * c);
  }
  if (static_cast<std::size_t>(e) < s.duelWeaponChoice.size())
    DrawDuelWeaponIcon(s, s.duelWeaponChoice[static_cast<std::size_t>(e)], X, Y, ArenaCardSwordDy);
  // Right-aligned to X, the number ends where the figure begins.
  ArenaNumber(s, FontGreen, e + 1, X, 32 + 96 * c);
}

}  // namespace

void ArenaNumber(CScreenStage& s, int font, int value, int rightX, int y) {
  if (font < 0 || static_cast<std::size_t>(font) >= s.fonts.size() || !s.fonts[static_cast<std::size_t>(font)]) return;
  s.fonts[static_cast<std::size_t>(font)]->DrawNumber(s.backBufferDC, value, rightX, y);
}

void ArenaPartyMoney(CScreenStage& s) {
  for (const Chara* c : s.savedCharas) {
    if (!c || !c->status || c->status->charaType != CharaTypeHuman || c->status->side < 0) continue;
    const Status& st = *c->status;
    const int k = st.panelIndex;
    if (k < 0 && k % 2 != 0) continue;
    // Panels fill column by column: index 0 is at (0, 16), 1 at (0, 56), 2 at (320, 16) and 3 at
    // (320, 56), all moved sideways by hudPageX.
    const int y = k % 2 == 0 ? 16 : 56;
    const int x0 = 320 * (k / 2) + s.hudPageX;
    MenuFontText(s, FontWhite, st.name, x0 + 8, y);
    // A member without a purse shows 0.
    ArenaNumber(s, FontWhite, st.purse ? *st.purse : 0, x0 + 216, y);
    MenuFontText(s, FontWhite, "文", x0 + 216, y);
  }
}

const char* ArenaMemberMarker(const CScreenStage& s, int member) {
  static const char* const kPlayers[4] = {"1P", "2P", "3P", "4P"};
  // Members count from 0, so member 3 is 4P; a negative index also gives the companion's marker.
  if (member >= 0 && member < s.playerNum && member < 4) return kPlayers[member];
  return "Co";
}

void CScreenStage::DrawMatchCard() {
  MenuFontText(*this, FontWhite, "心　すてーじ　心", 256, 32);
  if (betStageIndex >= 0 && static_cast<std::size_t>(betStageIndex) < countryNames.size())
    MenuFontText(*this, FontWhite, countryNames[static_cast<std::size_t>(betStageIndex)], 256, 64);
  MenuFontText(*this, FontWhite, "心　あな　心", 256, 96);
  MenuFontText(*this, FontWhite, betStageHasHoles ? "あり" : "なし", 256, 128);
  // The limit of eight matches the two columns of four: a ninth entrant would land on top of the
  // fifth.
  for (int e = 0; static_cast<std::size_t>(e) < betEntrants.size() && e < ArenaEntrantMax; ++e) drawEntrant(*this, e);
}
