// The set-up's pictures: the chosen counts of the finished pages, the icons of the picks
// and the portraits of the party columns.
#include <cstddef>

#include "WinMain.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/setup/game_mode_setup.h"
#include "text/chara_graphic.h"

namespace {

constexpr const char* kPickIcons[] = {"1P", "2P", "3P", "4P"};
constexpr const char* kCompanionTexts[] = {"０Ｃ", "１Ｃ", "２Ｃ", "３Ｃ"};

struct PlayerCountRow {
  const char* white;
  int whiteX;
  const char* grey;
  int greyX;
};

const PlayerCountRow kPlayerCountRows[] = {
    {"１Ｐ", 192, "２Ｐ　　３Ｐ　　４Ｐ", 256},
    {"２Ｐ", 256, "１Ｐ　　　　　　３Ｐ　　４Ｐ", 192},
    {"３Ｐ", 320, "１Ｐ　　２Ｐ　　　　　　４Ｐ", 192},
    {"４Ｐ", 384, "１Ｐ　　２Ｐ　　３Ｐ", 192},
};

}  // namespace

void SetupDrawPlayerCount(CScreenStage& s, int players) {
  if (players < 1 || players > 4) return;
  const PlayerCountRow& r = kPlayerCountRows[players - 1];
  MenuFontText(s, FontWhite, r.white, r.whiteX, 160);
  MenuFontText(s, FontGrey, r.grey, r.greyX, 160);
}

void SetupDrawCompanionCount(CScreenStage& s, int options, int companions) {
  if (companions < 0 || companions >= options || options > 4) return;
  for (int k = 0; k < options; ++k)
    MenuFontText(s, k == companions ? FontWhite : FontGrey, kCompanionTexts[k], 192 + 64 * k, 224);
}

// "1P" .. "4P" over the players' columns, "Co" over the companions'.
void SetupDrawPicks(CScreenStage& s, const std::vector<int>& picks, int players) {
  for (std::size_t i = 0; i < picks.size(); ++i) {
    const char* icon = static_cast<int>(i) < players && i < 4 ? kPickIcons[i] : "Co";
    MenuFontText(s, FontWhite, icon, 160 + 80 * picks[i], 280);
  }
}

// Each column's character in its own colours, rising by 2 pixels in the second and fourth
// quarter of the blink cycle with its second and third body frame.
void SetupDrawPortraits(CScreenStage& s, const std::vector<int>& columnCharas, int columns) {
  const int quarter = (s.blinkCount / 8) & 3;
  const int rise = quarter == 1 || quarter == 3 ? 2 : 0;
  const int bodyColumn = quarter == 1 ? 34 : (quarter == 3 ? 68 : 0);
  HDC faceSheet = !s.faceGraphics.empty() && s.faceGraphics[0] ? s.faceGraphics[0]->sheetDC : nullptr;
  if (!s.backBufferDC) return;
  for (int c = 0; c < columns && c < static_cast<int>(columnCharas.size()); ++c) {
    const int index = columnCharas[static_cast<std::size_t>(c)];
    if (index < 0 || static_cast<std::size_t>(index) >= s.partyCharas.size()) continue;
    Chara* chara = s.partyCharas[static_cast<std::size_t>(index)];
    if (!chara) continue;
    chara->Recolor();
    const int x = 176 + 80 * c;
    const int row = 16 * chara->status->accessory;
    BitBlt(s.backBufferDC, x, 256 - rise, 32, 16, s.faceMaskDC, 0, row, SRCPAINT);
    BitBlt(s.backBufferDC, x, 256 - rise, 32, 16, faceSheet, 0, row, SRCAND);
    BitBlt(s.backBufferDC, x, 272 - rise, 34, 48, chara->actionMaskDC, bodyColumn, 0, SRCPAINT);
    BitBlt(s.backBufferDC, x, 272 - rise, 34, 48, chara->actionDC, bodyColumn, 0, SRCAND);
  }
}
