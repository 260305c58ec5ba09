// The fighter slot list of the character select: each slot's entrant standing in its
// colours and team marker, its owner, name, strength and weapon, and the card between.
#include <algorithm>
#include <cstddef>
#include <string>

#include "chara/human.h"
#include "platform/win32.h"
#include "screen/render_globals.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/versus/duel_card.h"
#include "screens/versus/duel_fighters.h"
#include "screens/versus/duel_profile.h"
#include "screens/versus/duel_setup.h"
#include "screens/versus/duel_weapon_icon.h"
#include "text/chara_graphic.h"

namespace {

// Draws the character select list, one figure with its text for each entry of duelCharaChoice,
// after the card headings. For each slot in turn, drawSlot reads the profile, recolours the
// sheets, blits body and face and adds the text and weapon icon. The slot equal to operatingPlayer
// also fills the card and gets the blinking cursor.
constexpr const char* kOwnerLabels[9] = {"ＣＯＭ　", "１Ｐ　　", "２Ｐ　　", "３Ｐ　　", "４Ｐ　　",
                                         "５Ｐ　　", "６Ｐ　　", "７Ｐ　　", "８Ｐ　　"};

HDC faceSheet(const CScreenStage& s, int sheet) {
  // A negative sheet turns into a huge size_t and so fails this test like one past the end; both
  // give a null DC.
  const FaceGraphic* face = static_cast<std::size_t>(sheet) < s.faceGraphics.size()
                                ? s.faceGraphics[static_cast<std::size_t>(sheet)]
                                : nullptr;
  return face ? face->sheetDC : nullptr;
}

void drawSlot(CScreenStage& s, int slot) {
  const int cur = s.operatingPlayer;
  // Four slots to a column: slot 5 gives x0 = 32 + 400 = 432 and y0 = 48 + 96 = 144.
  const int x0 = 32 + 400 * (slot / 4), y0 = 48 + 96 * (slot % 4);
  // A slot past the teams shows the marker of the team after the last.
  const int team = std::min(DuelTeamOf(s.duelTeamSizes, slot), static_cast<int>(s.duelTeamSizes.size()));
  const DuelProfile p = ReadDuelProfile(s, s.duelCharaChoice[static_cast<std::size_t>(slot)]);
  if (slot == cur && s.blinkCount >= 16) MenuText(s, "＞", x0 - 16, y0);
  const int player = static_cast<std::size_t>(slot) < s.duelFighterPlayers.size()
                         ? s.duelFighterPlayers[static_cast<std::size_t>(slot)]
                         : 0;
  const char* owner = player < 1 ? kOwnerLabels[0] : player <= 8 ? kOwnerLabels[player] : "";

  // The chosen slots walk in place, two pixels up in the stepping frames; later ones stand.
  int frame = 0;
  // Count 10 gives frame 1 and count 26 frame 2; 0 to 7 and 16 to 23 rest on frame 0.
  if (slot <= cur && s.blinkCount >= 8 && s.blinkCount <= 15) frame = 1;
  if (slot <= cur && s.blinkCount >= 24) frame = 2;
  const int lift = frame == 0 ? 0 : 2;
  const int y = y0 - lift;
  BitBlt(s.backBufferDC, x0, y, 34, 48, s.charaActionMaskDC, 34 * frame, 0, SRCPAINT);
  // The slots share these sheets, so each slot has to recolour them after the previous slot's
  // blits and before its own.
  DuelRecolorSheet(s, s.charaActionDC, p.colors, team + 1);
  DuelRecolorSheet(s, faceSheet(s, DuelFaceSheetMain), p.colors, 0);
  DuelRecolorSheet(s, faceSheet(s, DuelFaceSheetFollower), p.colors, 0);
  // SRCPAINT turned the mask's white pixels white and SRCAND now lays the sheet's colours there;
  // where the mask is black, the sheet must be white to keep the background.
  BitBlt(s.backBufferDC, x0, y, 34, 48, s.charaActionDC, 34 * frame, 0, SRCAND);
  HDC faceMask = p.faceSheet == DuelFaceSheetFollower ? s.followerFaceMaskDC : s.faceMaskDC;
  BitBlt(s.backBufferDC, x0, y - 16, 32, 16, faceMask, 0, p.faceRow * 16, SRCPAINT);
  BitBlt(s.backBufferDC, x0, y - 16, 32, 16, faceSheet(s, p.faceSheet), 0, p.faceRow * 16, SRCAND);

  MenuText(s, (std::string(owner) + p.name).c_str(), x0 + 48, y0);
  MenuText(s, ("つよさ" + CScreenStage::FormatDigitCells(p.strength, 5)).c_str(), x0 + 48, y0 + 32);
  if (slot == cur) DrawDuelCardContents(s, p);
  // The lifted y is passed on, so the weapon rises with the stepping figure.
  if (static_cast<std::size_t>(slot) < s.duelWeaponChoice.size())
    DrawDuelWeaponIcon(s, s.duelWeaponChoice[static_cast<std::size_t>(slot)], x0, y, DuelSlotSwordDy);
}

}  // namespace

void CScreenStage::DrawDuelCharaSelect() {
  DrawDuelCardHeadings(*this);
  for (int slot = 0; static_cast<std::size_t>(slot) < duelCharaChoice.size(); ++slot) drawSlot(*this, slot);
}
