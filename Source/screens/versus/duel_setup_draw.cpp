// The drawing around every page of the versus set-up, and the pieces its pages share.
#include "platform/win32.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/versus/duel_setup.h"
#include "screens/versus/duel_setup_frame.h"
#include "text/speak_chara.h"

namespace {

// Paints the backdrop and the overlays between which a set-up page draws its own content, and
// keeps its prompts and list cursor. DuelDrawStart must come first, since its fills cover the
// whole screen; DuelDrawEnd then lays messages and prompts on top and closes the frame. The brush,
// prompts and cursor live in the CScreenStage passed in.
constexpr COLORREF kBackColor = 0x050505;
constexpr COLORREF kBandColor = 0x5F3F1B;

void fill(CScreenStage& s, COLORREF color, int top, int bottom) {
  if (s.brush) DeleteObject(reinterpret_cast<HGDIOBJ>(s.brush));
  s.brush = CreateSolidBrush(color);
  if (!s.backBufferDC) return;
  SelectObject(s.backBufferDC, reinterpret_cast<HGDIOBJ>(s.brush));
  SelectObject(s.backBufferDC, GetStockObject(NULL_PEN));
  // With the null pen the fill stops a pixel short at the right and bottom, so 641 and 481 cover
  // 640 by 480.
  Rectangle(s.backBufferDC, 0, top, 641, bottom);
}

}  // namespace

void DuelDrawStart(CScreenStage& s) {
  MenuSlidePage(s, 16);
  MenuOpenFrame(s, 0xFFC80000u, false);
  fill(s, kBackColor, 0, 481);
  fill(s, kBandColor, s.step == DuelPageCharaSelect ? 0 : 80, 401);
  if (s.step != DuelPageSettings && s.step != DuelPageCharaSelect) MenuText(s, "心　かちぬきはたしあい　心", 216, 96);
}

void DuelDrawEnd(CScreenStage& s) {
  MenuMessageLine(s);
  MenuDrawMessageWindows(s);
  s.talkShown = 0;
  for (SpeakChara* line : s.talkLines) {
    if (line && line->font && s.backBufferDC) s.talkShown = line->RevealTwoLines(s.backBufferDC, s.messageSpeed, 0);
  }
  MenuBlinkAdvance(s);
  MenuCloseFrame(s, false);
}

void DuelPushPrompt(CScreenStage& s, const char* line1, const char* line2) {
  s.talkLines.push_back(new SpeakChara(MenuWhiteFont(s), line1, line2));
}

bool DuelStepCursor(CScreenStage& s, const MenuInput& in, int rows) {
  s.cursor += StepWithRepeat(s.repeatY, in.yPush, in.yHold);
  // Tested before the clamp: of 4 rows, a press from row 3 to 4 is outside and returns false.
  const bool inside = s.cursor >= 0 && s.cursor < rows;
  MenuClampCursor(s.cursor, 0, rows - 1, 1, in.yPush);
  return inside && in.yPush != 0;
}
