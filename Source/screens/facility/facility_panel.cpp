// The facility screen's party panel (every member's money, then the served member's
// gauges, a page to the right) and its title with the building's name.
#include <cstdio>
#include <string>

#include "chara/chara.h"
#include "chara/status.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "story/shop_list.h"
#include "text/string_chara.h"

namespace {

std::string digitCell(int d) {
  char text[8];
  std::snprintf(text, sizeof text, "%d0", ((d % 10) + 10) % 10);
  return text;
}

// A gauge value with its units digit at x and at most three more digits to its left.
void drawGaugeValue(CScreenStage& s, int value, int x, int y) {
  MenuText(s, digitCell(value).c_str(), x, y);
  for (int k = 1, q = value / 10; k < 4 && q > 0; ++k, q /= 10) MenuText(s, digitCell(q).c_str(), x - 16 * k, y);
}

}  // namespace

void CScreenStage::DrawStatusPanel() {
  const int X = hudPageX;
  StringChara* font = MenuWhiteFont(*this);
  for (const Chara* c : charas) {
    const Status& st = *c->status;
    if (st.charaType != CharaTypeHuman || st.side < 0) continue;
    const int column = st.panelIndex / 2, row = st.panelIndex % 2;
    if (row != 0 && row != 1) continue;
    const int x = X + 320 * column, y = row == 0 ? 16 : 56;
    MenuText(*this, st.name.c_str(), x + 8, y);
    if (font && backBufferDC && st.purse) font->DrawNumber(backBufferDC, *st.purse, x + 216, y);
    MenuText(*this, "文", x + 216, y);
  }
  if (!currentChara) return;
  const Status& st = *currentChara->status;
  MenuText(*this, st.name.c_str(), X + 648, 16);
  MenuText(*this, "きりょく", X + 664, 56);
  drawGaugeValue(*this, st.spirit, X + 808, 56);
  MenuText(*this, "／", X + 824, 56);
  drawGaugeValue(*this, st.spiritMax, X + 888, 56);
  MenuText(*this, "たいりょく", X + 920, 56);
  drawGaugeValue(*this, st.life, X + 1064, 56);
  MenuText(*this, "／", X + 1084, 56);
  drawGaugeValue(*this, st.lifeMax, X + 1144, 56);
}

void CScreenStage::DrawFacilityTitle() {
  MenuText(*this, "心　めにゅー　心", 256, 96);
  std::string title = shopList->Name(facilityId);
  if (facilityId == FacilityLevelShop) {
    const int level = facilityParam;
    title += level >= 10 ? "Ｌ" : "　Ｌ";
    if (level / 10 > 0) title += digitCell(level / 10);
    title += digitCell(level);
  }
  MenuText(*this, title.c_str(), 96, 336);
}
