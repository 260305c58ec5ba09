// The players of the carried-object selection: label, figure walking with its object or
// carrying it overhead, the object's icon and its name.
#include <cstddef>

#include "chara/chara.h"
#include "chara/status.h"
#include "screen/screen_stage.h"
#include "screens/facility/home_states.h"
#include "screens/menu_frame.h"
#include "screens/party/carry_kinds.h"
#include "screens/party/selection_frame.h"
#include "screens/party/weapon_select.h"
#include "text/chara_graphic.h"

namespace {

// The icon's raise and shift that go with the figure's frame.
struct IconOffset {
  int u = 0, v = 0;
};

// The frame by blinkCount: standing, the two steps of the walk, and the confirmed stride.
IconOffset drawFigure(CScreenStage& s, Chara& c, int x, bool overhead, bool choosing) {
  const int b = s.blinkCount;
  const bool raised = (b >= 8 && b < 16) || b >= 24;
  const int row = 16 * c.status->accessory;
  if (!overhead) {
    const int rise = raised ? 2 : 0;
    SelectionDrawFace(s, c, {0, row, 32, 16, x, 256 - rise});
    if (!raised)
      SelectionDrawBody(s, c, {0, 0, 34, 48, x, 272});
    else if (choosing)
      SelectionDrawBody(s, c, {b < 16 ? 34 : 68, 0, 34, 48, x, 270});
    else
      SelectionDrawBody(s, c, {102, 0, 44, 48, x - 6, 270});
    return {rise, 0};
  }
  if (!raised) {
    SelectionDrawBody(s, c, {0, 244, 34, 64, x, 256});
    return {};
  }
  if (choosing) {
    SelectionDrawBody(s, c, {b < 16 ? 34 : 66, 244, 32, 64, x, 254});
    return {2, 0};
  }
  SelectionDrawBody(s, c, {98, 244, 44, 64, x - 5, 254});
  return {2, 2};
}

// The icon's rectangles from the mirrored half of the prepared weapon sheet.
void drawIcon(CScreenStage& s, const CarryKind& kind, int x, IconOffset off) {
  if (!s.weaponGraphic) return;
  const int right = 4 * s.weaponSheetInfo.bmWidth;
  for (const CarryIconPart& part : kind.icon)
    SelectionBlitMasked(s, s.weaponGraphic->sheetDC, s.weaponMaskDC,
                        {right - part.fromRight, part.sourceY, part.w, part.h, x + off.v + part.dx, part.y - off.u});
}

}  // namespace

void WeaponDrawPlayers(CScreenStage& s) {
  static const char* const kLabels[] = {"１Ｐ", "２Ｐ", "３Ｐ", "４Ｐ"};
  const std::size_t players = s.carryChoices.size();
  for (std::size_t p = 0; p < players && p < 4; ++p) {
    const int labelX = 112 + 112 * static_cast<int>(p);
    MenuText(s, kLabels[p], labelX, 144);
    const int entry = p < s.entryCarryTypes.size() ? s.entryCarryTypes[p] : 0;
    const int kindValue = CarryChoiceKind(s.carryChoices[p], entry);
    const CarryKind* kind = CarryKindOf(kindValue);
    const int at = p < s.slotChoices.size() ? s.slotChoices[p] : -1;
    if (at >= 0 && static_cast<std::size_t>(at) < s.charas.size() && p < s.slotFigureX.size() &&
        p < s.memberGestures.size()) {
      Chara& c = *s.charas[static_cast<std::size_t>(at)];
      const int x = s.slotFigureX[p];
      c.Recolor();
      const IconOffset off = drawFigure(s, c, x, CarryOverhead(kindValue), s.memberGestures[p] == FigureChoosing);
      if (kind) drawIcon(s, *kind, x, off);
    }
    if (kind) MenuText(s, kind->name, labelX, 176);
  }
}
