// The pause panel of the overlay: two lines of labels sliding in from the right, the
// blinking cursor, and in an arena match the quit entry and the answer cursor.
#include "play/family_line.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/pause/pause_entries.h"
#include "text/string_chara.h"

namespace {

constexpr int kLabelX = 672;
constexpr int kColumnWidth = 112;
constexpr int kLineY[2] = {416, 448};

void drawText(CScreenStage& s, StringChara* font, const char* text, int x, int y) {
  if (font && s.backBufferDC) font->DrawString(s.backBufferDC, text, x, y);
}

// Shown while the panel slides in, then 16 frames of every 33.
bool cursorShown(const CScreenStage& s) { return s.screenMode == ScreenModePause && s.blinkCount < 16; }

}  // namespace

void CScreenStage::DrawPausePanel() {
  if (g_duelActive && !g_arenaMatch) return;  // a versus duel only stands still
  StringChara* font = StageFieldFont(*this);
  const int line = pauseLine ? 1 : 0;
  if (g_duelActive) {
    if (step == 0) {
      drawText(*this, font, "しゅうりょう", panelX + kLabelX, kLineY[0]);
      if (cursorShown(*this)) drawText(*this, font, "＞", panelX + kLabelX - 16, kLineY[line]);
    } else if (step == 1 && talkShown) {
      drawText(*this, font, "＞", 192 + 192 * subCursor, kLineY[1]);
    }
    return;
  }
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < PauseColumns; ++column) {
      if (PauseEntryMode(column, row) == ScreenModeRevive && !PauseReviveOffered(*this)) continue;
      drawText(*this, font, PauseEntryLabel(column, row), panelX + kLabelX + kColumnWidth * column, kLineY[row]);
    }
  }
  if (cursorShown(*this)) drawText(*this, font, "＞", panelX + kLabelX - 16 + kColumnWidth * pauseColumn, kLineY[line]);
}
