// The tipster panel over the card: who speaks, every tipster's marks beside the entrants,
// and the speaking tipster's picture, which moves every 8 frames.
#include <cstddef>

#include "chara/chara.h"
#include "chara/status.h"
#include "screen/screen_stage.h"
#include "screens/betting/tipsters.h"
#include "screens/menu_frame.h"
#include "text/string_chara.h"

namespace {

const char* const kPlaceMarks[4] = {"◎", "○", "▲", "×"};

// Where tipsters 0-3 stand, their size and their two pictures on the sheet.
struct TipsterPicture {
  bool narratorSheet;
  int x, y, w, h, srcX, srcY, altX, altY;
};
const TipsterPicture kPictures[4] = {
    {false, 304, 320, 38, 64, 0, 208, 38, 208},
    {true, 288, 312, 78, 74, 0, 0, 78, 0},
    {false, 312, 304, 32, 80, 156, 612, 188, 612},
    {false, 288, 298, 78, 88, 0, 612, 78, 612},
};

}  // namespace

void CScreenStage::DrawTipsterPanel(HDC dc) {
  if (!dc) return;
  StringChara* white = fonts.size() > FontWhite ? fonts[FontWhite] : nullptr;
  StringChara* pink = fonts.size() > FontPink ? fonts[FontPink] : nullptr;
  if (white) {
    white->DrawString(dc, "よそうし", 256, 224);
    if (tipsterIndex < TipsterCount) white->DrawString(dc, TipsterNames[tipsterIndex], 304, 256);
  }
  for (std::size_t u = 0; u < tipsterNum && u < tipsterPicks.size(); ++u) {
    StringChara* font = u == tipsterIndex ? pink : white;
    if (!font) continue;
    const int column = 16 * static_cast<int>(u);
    for (std::size_t k = 0; k < tipsterPicks[u].size() && k < 4; ++k) {
      const int e = tipsterPicks[u][k];
      const int x = e < 4 ? 160 + column : 560 + column;
      font->DrawString(dc, kPlaceMarks[k], x, 32 + 96 * (e % 4));
    }
  }
}

void CScreenStage::DrawTipsterPicture(HDC dc) {
  if (!dc) return;
  if (tipsterIndex < 4) {
    const TipsterPicture& p = kPictures[tipsterIndex];
    HDC mask = p.narratorSheet ? qelvornteiMaskDC : subCharacterMaskDC;
    HDC picture = p.narratorSheet ? qelvornteiDC : subCharacterDC;
    const bool alt = animTimer % 16 >= 1 && animTimer % 16 <= 8;
    const int sx = alt ? p.altX : p.srcX, sy = alt ? p.altY : p.srcY;
    if (mask && picture) {
      BitBlt(dc, p.x, p.y, p.w, p.h, mask, sx, sy, SRCPAINT);
      BitBlt(dc, p.x, p.y, p.w, p.h, picture, sx, sy, SRCAND);
    }
  } else if (bookmakerFigure && bookmakerFigure->status) {
    // The fifth tipster is a townswoman of the scene, posed by the same timer.
    Status& s = *bookmakerFigure->status;
    s.facing = 0;
    s.movestate = 9;
    s.count = animTimer;
    s.screenX = s.x = 312;
    s.y = 384;
    bookmakerFigure->ChoosePose();
    bookmakerFigure->Draw(dc);
  }
  if (animTimer <= 0) animTimer = 16;
}
