// The fighter slot list of the character select: each slot's entrant standing in its
// colours and team marker, its owner, name, strength and weapon, and the card between.
#include <cstddef>
#include <string>

#include "chara/human.h"
#include "platform/win32.h"
#include "screen/render_globals.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/versus/duel_card.h"
#include "screens/versus/duel_profile.h"
#include "screens/versus/duel_setup.h"
#include "screens/versus/duel_weapon_icon.h"
#include "text/chara_graphic.h"

namespace {

constexpr const char* kOwnerLabels[9] = {"ＣＯＭ　", "１Ｐ　　", "２Ｐ　　", "３Ｐ　　", "４Ｐ　　",
                                         "５Ｐ　　", "６Ｐ　　", "７Ｐ　　", "８Ｐ　　"};

// The team whose run of slots holds `slot`; the team count when none does.
int teamOf(const CScreenStage& s, int slot) {
  int end = 0;
  for (std::size_t t = 0; t < s.duelTeamSizes.size(); ++t) {
    end += s.duelTeamSizes[t];
    if (slot - end < 0) return static_cast<int>(t);
  }
  return static_cast<int>(s.duelTeamSizes.size());
}

void setEntry(RGBQUAD* table, unsigned char index, const std::vector<std::vector<std::uint8_t>>& rows, int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return;
  const std::vector<std::uint8_t>& c = rows[static_cast<std::size_t>(row)];
  if (c.size() < 3) return;
  table[index] = RGBQUAD{c[2], c[1], c[0], 0};
}

// The profile's four colours into one shared sheet, and the team marker when `team` has one.
void recolor(CScreenStage& s, HDC sheet, const DuelProfile& p, int team) {
  if (!sheet || GetDIBColorTable(sheet, 0, 256, s.colorTable) != 256) return;
  setEntry(s.colorTable, g_clothesColorIndex, s.clothesColors, p.colors[0]);
  setEntry(s.colorTable, g_skinColorIndex, s.skinColors, p.colors[1]);
  setEntry(s.colorTable, g_lineColorIndex, s.lineColors, p.colors[2]);
  setEntry(s.colorTable, g_eyeColorIndex, s.eyeColors, p.colors[3]);
  SideMarkerColor(team + 1, s.colorTable[g_markerColorIndex]);
  SetDIBColorTable(sheet, 0, 256, s.colorTable);
}

HDC faceSheet(const CScreenStage& s, int sheet) {
  const FaceGraphic* face = static_cast<std::size_t>(sheet) < s.faceGraphics.size()
                                ? s.faceGraphics[static_cast<std::size_t>(sheet)]
                                : nullptr;
  return face ? face->sheetDC : nullptr;
}

void drawSlot(CScreenStage& s, int slot) {
  const int cur = s.operatingPlayer;
  const int x0 = 32 + 400 * (slot / 4), y0 = 48 + 96 * (slot % 4);
  const int team = teamOf(s, slot);
  const DuelProfile p = ReadDuelProfile(s, s.duelCharaChoice[static_cast<std::size_t>(slot)]);
  if (slot == cur && s.blinkCount >= 16) MenuText(s, "＞", x0 - 16, y0);
  const int player = static_cast<std::size_t>(slot) < s.duelFighterPlayers.size()
                         ? s.duelFighterPlayers[static_cast<std::size_t>(slot)]
                         : 0;
  const char* owner = player < 1 ? kOwnerLabels[0] : player <= 8 ? kOwnerLabels[player] : "";

  // The chosen slots walk in place, two pixels up in the stepping frames; later ones stand.
  int frame = 0;
  if (slot <= cur && s.blinkCount >= 8 && s.blinkCount <= 15) frame = 1;
  if (slot <= cur && s.blinkCount >= 24) frame = 2;
  const int lift = frame == 0 ? 0 : 2;
  const int y = y0 - lift;
  BitBlt(s.backBufferDC, x0, y, 34, 48, s.charaActionMaskDC, 34 * frame, 0, SRCPAINT);
  recolor(s, s.charaActionDC, p, team);
  recolor(s, faceSheet(s, DuelFaceSheetMain), p, -1);
  recolor(s, faceSheet(s, DuelFaceSheetFollower), p, -1);
  BitBlt(s.backBufferDC, x0, y, 34, 48, s.charaActionDC, 34 * frame, 0, SRCAND);
  HDC faceMask = p.faceSheet == DuelFaceSheetFollower ? s.followerFaceMaskDC : s.faceMaskDC;
  BitBlt(s.backBufferDC, x0, y - 16, 32, 16, faceMask, 0, p.faceRow * 16, SRCPAINT);
  BitBlt(s.backBufferDC, x0, y - 16, 32, 16, faceSheet(s, p.faceSheet), 0, p.faceRow * 16, SRCAND);

  MenuText(s, (std::string(owner) + p.name).c_str(), x0 + 48, y0);
  MenuText(s, ("つよさ" + CScreenStage::FormatDigitCells(p.strength, 5)).c_str(), x0 + 48, y0 + 32);
  if (slot == cur) DrawDuelCardContents(s, p);
  if (static_cast<std::size_t>(slot) < s.duelWeaponChoice.size())
    DrawDuelWeaponIcon(s, s.duelWeaponChoice[static_cast<std::size_t>(slot)], x0, y, DuelSlotSwordDy);
}

}  // namespace

void CScreenStage::DrawDuelCharaSelect() {
  DrawDuelCardHeadings(*this);
  for (int slot = 0; static_cast<std::size_t>(slot) < duelCharaChoice.size(); ++slot) drawSlot(*this, slot);
}
