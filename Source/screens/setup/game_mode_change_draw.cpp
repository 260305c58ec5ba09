// The picture of the game-mode change: the heading and labels, the chosen counts, the
// cursors, the pick icons and the portraits of the columns.
#include <cstddef>

#include "chara/chara.h"
#include "chara/status.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/setup/game_mode_change.h"
#include "text/chara_graphic.h"

namespace {

constexpr const char* kPadIcons[] = {"1P", "2P", "3P", "4P"};
constexpr const char* kComOptions[] = {"０Ｃ", "１Ｃ", "２Ｃ", "３Ｃ"};

struct ChosenPlayers {
  const char* white;
  int whiteX;
  const char* grey;
  int greyX;
};

const ChosenPlayers kChosenPlayers[] = {
    {"１Ｐ", 192, "２Ｐ　　３Ｐ　　４Ｐ", 256},
    {"２Ｐ", 256, "１Ｐ　　　　　　３Ｐ　　４Ｐ", 192},
    {"３Ｐ", 320, "１Ｐ　　２Ｐ　　　　　　４Ｐ", 192},
    {"４Ｐ", 384, "１Ｐ　　２Ｐ　　３Ｐ", 192},
};

// "1P" .. "4P" for the players' picks, "Co" for the companions'.
const char* pickIcon(const CScreenStage& s, int pick) {
  return pick < s.newPlayerNum && pick < 4 ? kPadIcons[pick] : "Co";
}

}  // namespace

void DrawChangeHeading(CScreenStage& s) {
  MenuFontText(s, FontWhite, "心　げーむもーど　心", 224, 96);
  MenuFontText(s, FontWhite, "ぷれいやー", 256, 128);
  MenuFontText(s, FontWhite, "ＣＯＭ", 272, 192);
  MenuFontText(s, FontWhite, "きょうりょく　　　　　　　　たいせん", 176, 336);
}

void DrawChangePlayers(CScreenStage& s) {
  if (s.newPlayerNum < 1 || s.newPlayerNum > 4) return;
  const ChosenPlayers& row = kChosenPlayers[s.newPlayerNum - 1];
  MenuFontText(s, FontWhite, row.white, row.whiteX, 160);
  MenuFontText(s, FontGrey, row.grey, row.greyX, 160);
}

void DrawChangeComs(CScreenStage& s) {
  const int options = ChangeComOptions(s);
  if (s.newComNum < 0 || s.newComNum >= options) return;
  for (int k = 0; k < options; ++k)
    MenuFontText(s, k == s.newComNum ? FontWhite : FontGrey, kComOptions[k], 192 + 64 * k, 224);
}

void DrawChangeCursor(CScreenStage& s, int x, int y) {
  if (s.blinkCount < 16) MenuFontText(s, FontWhite, "＞", x, y);
}

void DrawChangePickIcon(CScreenStage& s) {
  if (s.blinkCount < 16)
    MenuFontText(s, FontWhite, pickIcon(s, static_cast<int>(s.pickedColumns.size())), 160 + 80 * s.subCursor, 280);
}

void DrawChangePicks(CScreenStage& s) {
  for (std::size_t i = 0; i < s.pickedColumns.size(); ++i)
    MenuFontText(s, FontWhite, pickIcon(s, static_cast<int>(i)), 160 + 80 * s.pickedColumns[i], 280);
}

void DrawChangePortraits(CScreenStage& s) {
  const int phase = s.blinkCount;
  const bool raised = (phase >= 8 && phase <= 15) || phase >= 24;
  const int headY = raised ? 254 : 256, bodyY = raised ? 270 : 272;
  const int cellX = phase >= 24 ? 68 : phase >= 8 && phase <= 15 ? 34 : 0;
  HDC faceSheet = !s.faceGraphics.empty() && s.faceGraphics[0] ? s.faceGraphics[0]->sheetDC : nullptr;
  HDC dest = s.backBufferDC;
  if (!dest) return;
  for (std::size_t c = 0; c < s.columnCharas.size(); ++c) {
    const int index = s.columnCharas[c];
    if (index < 0 || static_cast<std::size_t>(index) >= s.partyCharas.size()) continue;
    Chara* chara = s.partyCharas[static_cast<std::size_t>(index)];
    if (!chara) continue;
    const int x = 176 + 80 * static_cast<int>(c);
    chara->Recolor();
    const int faceRow = 16 * chara->status->accessory;
    BitBlt(dest, x, headY, 32, 16, s.faceMaskDC, 0, faceRow, SRCPAINT);
    BitBlt(dest, x, headY, 32, 16, faceSheet, 0, faceRow, SRCAND);
    BitBlt(dest, x, bodyY, 34, 48, chara->actionMaskDC, cellX, 0, SRCPAINT);
    BitBlt(dest, x, bodyY, 34, 48, chara->actionDC, cellX, 0, SRCAND);
  }
}
