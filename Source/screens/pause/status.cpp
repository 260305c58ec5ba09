// The status screen: one page per character with its stats, and while the status-down
// effect is on, pending lowerings of the party's stats that a yes/no question applies.
#include "screens/pause/status.h"

#include <cstddef>

#include "chara/chara.h"
#include "chara/status.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "story/item_bonus.h"
#include "story/special_effects.h"
#include "text/speak_chara.h"

namespace {

constexpr int kRepeatAt = 8;  // a held side steps on the frame the counter stands here
constexpr int kLastRow = StatCount - 1;

// The first player with any control this screen reads; holding up or down alone is none.
MenuInput readInput(const CScreenStage& s) {
  for (int p = 0; p < MenuPlayerPads(s); ++p) {
    MenuInput in = MenuReadPad(s.inputs[static_cast<std::size_t>(p)]);
    in.yHold = 0;
    if (in.Any()) return in;
  }
  return MenuInput();
}

bool statusDownOn(const CScreenStage& s) {
  return static_cast<std::size_t>(EffectStatusDown) < s.effects.size() && s.effects[EffectStatusDown] == ToggleOn;
}

bool anyAmount(CScreenStage& s) {
  for (int page = 0; page < StatusPartySize(s); ++page)
    if (const int* a = StatusAmounts(s, page))
      for (int j = 0; j < StatCount; ++j)
        if (a[j] != 0) return true;
  return false;
}

// Left lowers the stat under the cursor, right only takes lowering back; a held side steps
// again 8 frames after the press and then every 9. Up and down choose the row.
void adjust(CScreenStage& s, const MenuInput& in) {
  if (!statusDownOn(s) || s.pageNo < 0 || s.pageNo >= StatusPartySize(s)) return;
  int* a = StatusAmounts(s, s.pageNo);
  int d = 0;
  if (in.xPush > 0 || s.repeatX == kRepeatAt)
    d = 1;
  else if (in.xPush < 0 || s.repeatX == -kRepeatAt)
    d = -1;
  if (d != 0 && a && s.cursor >= 0 && s.cursor <= kLastRow) {
    int& amount = a[s.cursor];
    amount += d;
    if (amount > 0)
      amount -= 1;
    else
      MenuSelectSound();
  }
  s.cursor += in.yPush;
  MenuClampCursor(s.cursor, 0, kLastRow, 1, in.yPush);
  if (in.xHold > 0 && s.repeatX < kRepeatAt)
    ++s.repeatX;
  else if (in.xHold < 0 && s.repeatX > -kRepeatAt)
    --s.repeatX;
  else
    s.repeatX = 0;
}

void openQuestion(CScreenStage& s) {
  s.step = 1;
  s.subCursor = 0;
  s.talkLines.push_back(new SpeakChara(MenuWhiteFont(s), "ほんとうに　すてーたすをさげますか？",
                                       "　　　　　　　はい　　　　　　　　　　いいえ"));
  MenuSelectSound();
}

// The pending amounts go into every party member's base values and stats; the current
// spirit and life stay as they are.
void applyLowering(CScreenStage& s) {
  for (Chara* c : s.charas) {
    if (!c || !c->status || c->status->charaType != CharaTypeHuman || c->status->side <= 0) continue;
    Status& st = *c->status;
    const int* a = StatusAmounts(s, st.side - 1);
    if (!a) continue;
    for (int j = 0; j < StatCount; ++j) {
      ItemAddToStat(st.statLevel[j], a[j]);
      ItemAddToStat(*ItemStat(st, j), j >= 8 ? 2 * a[j] : a[j]);
    }
  }
}

void leave(CScreenStage& s) {
  MenuLeave(s);
  s.step = 0;
  MenuDeleteWindows(s.talkLines);
  s.statusDownPoints.clear();
}

// Browsing: one of leave, page turn, question or adjustment a frame, in that order.
void browse(CScreenStage& s, const MenuInput& in) {
  if (in.back) {
    leave(s);
  } else if (in.select) {
    if (++s.pageNo >= (s.enemyStatusOn ? 8 : 4)) s.pageNo = 0;
    MenuPageSound();
  } else if (in.confirm) {
    if (anyAmount(s)) openQuestion(s);
  } else {
    adjust(s, in);
  }
}

void answer(CScreenStage& s, const MenuInput& in) {
  if (!MenuAnswerYesNo(s, in)) return;
  applyLowering(s);
  leave(s);
}

}  // namespace

void CScreenStage::RunStatus() {
  // 1. The first player with a press drives the screen; Start does nothing here.
  const MenuInput in = readInput(*this);
  // 2. Browsing or the question, then the page slide.
  if (step == 1)
    answer(*this, in);
  else
    browse(*this, in);
  MenuSlidePage(*this);
  // 3. The pages, only while the screen stays; the question over them.
  MenuFrameBegin(*this);
  if (screenMode != ScreenModePause) {
    StatusKeepLowerBound(*this);
    DrawStatusPages(*this);
  }
  DrawStatusQuestion(*this);
  MenuFrameEnd(*this, false);
}
