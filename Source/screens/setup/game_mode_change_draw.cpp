// The picture of the game-mode change: the heading and labels, the chosen counts, the
// cursors, the pick icons and the portraits of the columns, drawn as the set-up draws them.
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/setup/game_mode_change.h"
#include "screens/setup/game_mode_setup.h"

namespace {

constexpr const char* kPadIcons[] = {"1P", "2P", "3P", "4P"};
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

void DrawChangePlayers(CScreenStage& s) { SetupDrawPlayerCount(s, s.newPlayerNum); }

void DrawChangeComs(CScreenStage& s) { SetupDrawCompanionCount(s, ChangeComOptions(s), s.newComNum); }

void DrawChangeCursor(CScreenStage& s, int x, int y) {
  if (s.blinkCount < 16) MenuFontText(s, FontWhite, "＞", x, y);
}

void DrawChangePickIcon(CScreenStage& s) {
  if (s.blinkCount < 16)
    MenuFontText(s, FontWhite, pickIcon(s, static_cast<int>(s.pickedColumns.size())), 160 + 80 * s.subCursor, 280);
}

void DrawChangePicks(CScreenStage& s) { SetupDrawPicks(s, s.pickedColumns, s.newPlayerNum); }

void DrawChangePortraits(CScreenStage& s) {
  SetupDrawPortraits(s, s.columnCharas, static_cast<int>(s.columnCharas.size()));
}
