// The picture of the techniques screen: every human character on its page with the current
// technique page, on white, off grey, the blinking pad mark, the page arrows and the command line.
#include <cstddef>
#include <string>

#include "chara/chara.h"
#include "chara/status.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/pause/techniques.h"
#include "screens/text_convert.h"
#include "story/special_effects.h"

namespace {

constexpr const char* kTitle = "心　　　　　　の　ひっさつわざ　りすと　心";
constexpr const char* kPadMarks[] = {"1P", "2P", "3P", "4P"};

void drawCharacter(CScreenStage& s, const Status& st) {
  const int page = st.panelIndex;
  const int X = 640 * page + s.slideX;
  if (X <= -640 || X >= 640) return;  // off the screen
  MenuFontText(s, FontWhite, st.name, X + 192, 96);
  MenuFontText(s, FontWhite, kTitle, X + 160, 96);
  for (int k = 0; k < TechniquePageSlots; ++k) {
    const int i = TechniquePageSlots * s.pageCursor + k;
    const int x = X + 24 + 160 * (k / TechniqueLines), y = 128 + 32 * (k % TechniqueLines);
    // A table cut short (an old or damaged record) shows its missing entries as a dash.
    if (i < 0 || static_cast<std::size_t>(i) >= st.techniques.size()) {
      MenuFontText(s, FontGrey, "ー", x, y);
      continue;
    }
    const unsigned char state = st.techniques[static_cast<std::size_t>(i)];
    if ((state != ToggleOn && state != ToggleOff) || !s.textConvert) continue;
    MenuFontText(s, state == ToggleOn ? FontWhite : FontGrey, s.textConvert->GetTechniqueName(i), x, y);
  }
  if (page != s.pageNo || s.blinkCount < 16 || page < 0 || page >= 4) return;
  MenuFontText(s, FontWhite, page < s.playerNum ? kPadMarks[page] : "Co", X + 8 + 160 * s.subCursor,
               128 + 32 * s.cursor);
}

}  // namespace

bool TechniquesShown(const Chara* c, int page) {
  return c && c->status && c->status->charaType == CharaTypeHuman && c->status->panelIndex == page;
}

void DrawTechniques(CScreenStage& s) {
  for (const Chara* c : s.charas)
    if (c && c->status && c->status->charaType == CharaTypeHuman) drawCharacter(s, *c->status);
  if (s.pageCursor < TechniquePages - 1) MenuFontText(s, FontWhite, "↓", 616, 400);
  if (s.pageCursor > 0) MenuFontText(s, FontWhite, "↑", 616, 112);
  MenuDrawMessageWindows(s);
}
