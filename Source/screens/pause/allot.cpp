// The allot screen: a party member's ten status-up points shared out over its stats, one
// point a press; the shares stay in the character's record.
#include "screens/pause/allot.h"

#include <cstddef>

#include "chara/chara.h"
#include "chara/status.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"

namespace {

constexpr int kColumn = 6;  // left and right jump between the columns

bool onPage(const Chara* c, int page) {
  return c && c->status && c->status->charaType == CharaTypeHuman && c->status->panelIndex == page;
}

// Left and right change the column, up and down walk rows 0-10 as one list; every move
// that would leave the rows is silently undone.
void moveCursor(CScreenStage& s, const MenuInput& in) {
  s.cursor += kColumn * in.xPush;
  const int repeat = StepWithRepeat(s.repeatY, 0, in.yHold);
  if ((repeat < 0 && s.cursor > 0) || (repeat > 0 && s.cursor < AllotLeaveRow)) s.cursor += repeat;
  if (s.cursor > AllotLeaveRow + 1) {
    s.cursor -= kColumn;
  } else if (s.cursor < 0) {
    s.cursor += kColumn;
  } else if (in.xPush != 0) {
    MenuSelectSound();
    if (in.xPush < 0 && s.cursor == 4) s.cursor = 5;  // "おわる" leads back to "たいりょく"
  }
  s.cursor += in.yPush;
  MenuClampCursor(s.cursor, 0, AllotLeaveRow, 1, in.yPush);
}

// One share of every character edited on this page, down or up; each change sounds.
void changeShares(CScreenStage& s, int d, int remaining) {
  const int stat = AllotRowStat(s.cursor);
  if (stat < 0 || (d > 0 && remaining <= 0)) return;
  bool changed = false;
  for (Chara* c : s.charas) {
    if (!onPage(c, s.pageNo)) continue;
    unsigned char& share = c->status->statGrowth[stat];
    if (d < 0 && share > 0) {
      --share;
      MenuSelectSound();
    } else if (d > 0 && share < 255) {
      ++share;
      changed = true;
    }
  }
  if (changed) MenuSelectSound();
}

}  // namespace

void CScreenStage::RunAllot() {
  // 1. The page's own player, else the first with a press.
  const MenuInput in = MenuReadPageInput(*this);
  // 2. The shown character, and the points left to the last one edited on this page.
  currentChara = nullptr;
  int remaining = 0;
  for (Chara* c : charas) {
    if (c && c->status && c->status->side == pageNo + 1) currentChara = c;
    if (onPage(c, pageNo)) remaining = AllotRemaining(*c->status);
  }
  // 3. The cursor, then one action: Back lowers before Confirm raises.
  moveCursor(*this, in);
  if (in.back && cursor != AllotLeaveRow) {
    changeShares(*this, -1, remaining);
  } else if (in.confirm && cursor != AllotLeaveRow) {
    changeShares(*this, 1, remaining);
  } else if (in.start || in.confirm || in.back) {
    MenuLeave(*this);
  } else if (in.select) {
    if (++pageNo >= 4) pageNo = 0;
    cursor = 0;
    MenuPageSound();
  }
  MenuSlidePage(*this);
  // 4. The pages, drawn on the leaving frame too.
  MenuFrameBegin(*this);
  DrawAllotPages(*this);
  MenuFrameEnd(*this);
}
