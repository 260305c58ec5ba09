// The picture of a weapon choice beside a fighter's figure.
#include "screens/versus/duel_weapon_icon.h"

#include "platform/win32.h"
#include "screen/screen_stage.h"
#include "text/chara_graphic.h"

namespace {

// One rectangle of a weapon picture: its place from the figure's corner, its size and its
// source, x counted back from the right edge of the prepared sheet.
struct IconPiece {
  int dx, dy, width, height, fromRight, srcY;
};
// The long sword's dy is the caller's; its row here holds 0.
constexpr IconPiece kIcons[6][2] = {
    {{18, 0, 18, 32, 18, 32}, {}}, {{18, -30, 24, 44, 74, 32}, {}},
    {{8, 6, 16, 16, 16, 110}, {}}, {{18, 10, 16, 32, 186, 76}, {}},
    {{8, 6, 16, 16, 32, 110}, {}}, {{8, 6, 16, 16, 164, 60}, {12, -6, 8, 12, 172, 40}},
};

}  // namespace

void DrawDuelWeaponIcon(CScreenStage& s, int weapon, int x, int y, int swordDy) {
  if (weapon < 1 || weapon > 6 || !s.weaponGraphic) return;
  const int right = 4 * s.weaponSheetInfo.bmWidth;
  for (const IconPiece& p : kIcons[weapon - 1]) {
    if (p.width == 0) continue;
    const int dy = weapon == 1 ? swordDy : p.dy;
    BitBlt(s.backBufferDC, x + p.dx, y + dy, p.width, p.height, s.weaponMaskDC, right - p.fromRight, p.srcY, SRCPAINT);
    BitBlt(s.backBufferDC, x + p.dx, y + dy, p.width, p.height, s.weaponGraphic->sheetDC, right - p.fromRight, p.srcY,
           SRCAND);
  }
}
