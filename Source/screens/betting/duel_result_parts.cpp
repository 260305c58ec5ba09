// What the result screen, the battle menu and the rematch share.
#include <cstddef>
#include <cstdio>
#include <string>

#include "chara/back.h"
#include "com/com_action.h"
#include "play/stage_start_shared.h"
#include "screen/free_once.h"
#include "screen/screen_stage.h"
#include "screens/betting/duel_result.h"
#include "stage/stage.h"
#include "text/speak_chara.h"
#include "text/string_chara.h"

// Shared drawing and clean-up for the result screens: a framed box, odds and numbers for the
// panels, and the release of bubbles and of the finished match. The box goes down before the
// texts, since its fill would cover them. The drawing helpers skip their output when the DC or
// font is absent, and the release helpers leave no freed pointer in the lists they empty.
void ResultPanel(CScreenStage& s, int left, int top, int right, int bottom) {
  if (s.brush) DeleteObject(reinterpret_cast<HGDIOBJ>(s.brush));
  s.brush = CreateSolidBrush(ResultPanelColor);
  if (!s.backBufferDC) return;
  HPEN pen = CreatePen(PS_SOLID, 2, ResultPanelEdgeColor);
  SelectObject(s.backBufferDC, reinterpret_cast<HGDIOBJ>(s.brush));
  HGDIOBJ oldPen = SelectObject(s.backBufferDC, reinterpret_cast<HGDIOBJ>(pen));
  Rectangle(s.backBufferDC, left, top, right, bottom);
  // The old pen goes back first, because GDI does not delete a pen that is still selected.
  SelectObject(s.backBufferDC, oldPen);
  DeleteObject(reinterpret_cast<HGDIOBJ>(pen));
}

std::string ResultOddsText(int tenths, int cells) {
  char cell[16];
  // The double remainder keeps the digit within 0 to 9 for negative odds too: -3 gives 7.
  std::snprintf(cell, sizeof cell, "．%d0", ((tenths % 10) + 10) % 10);
  std::string text = cell;
  int v = tenths / 10;
  for (int i = 0; i < cells; ++i) {
    // Digits are taken lowest first and put in front. For 125 in 6 cells v is 12: 2, then 1, then
    // four blanks. Odds below 1.0 get blanks only, and digits beyond the cells are dropped.
    if (v >= 1) {
      std::snprintf(cell, sizeof cell, "%d0", v % 10);
      text.insert(0, cell);
      v /= 10;
    } else {
      text.insert(0, "　");
    }
  }
  return text;
}

void ResultNumber(CScreenStage& s, int font, int value, int rightX, int y) {
  if (font < 0 || static_cast<std::size_t>(font) >= s.fonts.size()) return;
  StringChara* f = s.fonts[static_cast<std::size_t>(font)];
  if (f && s.backBufferDC) f->DrawNumber(s.backBufferDC, value, rightX, y);
}

void ResultDropBubbles(CScreenStage& s) {
  for (SpeakChara*& bubble : s.speechSlots) {
    delete bubble;
    bubble = nullptr;
  }
}

void ResultFreeMatch(CScreenStage& s) {
  // The fighters go with their controllers and every link to them; a controller left
  // without a fighter goes too.
  DropStageCharacters(s);
  // DropStageCharacters has to take the controllers it frees out of this list, or they would be
  // deleted twice here.
  for (COMAction* a : s.comActions) delete a;
  s.comActions.clear();
  FreeOne(s.scenery);
  FreeOne(s.stage);
}
