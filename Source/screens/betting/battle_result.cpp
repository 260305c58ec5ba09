// The battle kind's result: a four-entry menu over the last picture of the match, a
// rematch or the way back to the versus set-up's pages.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "screen/free_once.h"
#include "screen/screen_stage.h"
#include "screens/betting/duel_result.h"
#include "screens/menu_frame.h"
#include "screens/versus/duel_setup.h"
#include "screens/versus/duel_setup_frame.h"
#include "text/chara_graphic.h"

namespace {

constexpr int kEntries = 4;
const char* const kEntryTexts[kEntries] = {"つづける", "すてーじせんたく", "きゃらせんたく", "はじめから"};
// Slot k takes entrant k, the last one when the pool runs out, and no weapon.
void refillChoices(CScreenStage& s) {
  const int pool = DuelEntrantPool(s);
  s.duelCharaChoice.clear();
  s.duelWeaponChoice.clear();
  for (int k = 0; k < s.duelFighterNum; ++k) {
    s.duelCharaChoice.push_back(k < pool ? k : std::max(pool - 1, 0));
    s.duelWeaponChoice.push_back(0);
  }
}

}  // namespace

void CScreenStage::UpdateBattleResult() {
  const MenuInput in = MenuReadEveryPad(*this, MenuPadValues::Presses);
  // 1. and 2. The cursor wraps; every vertical press sounds. One left outside the menu
  // by another screen starts on "つづける".
  if (cursor < 0 || cursor >= kEntries) cursor = 0;
  cursor += in.yPush;
  if (cursor < 0) cursor = kEntries - 1;
  if (cursor >= kEntries) cursor = 0;
  if (in.yPush != 0) MenuSelectSound();

  // 3. to 5. A confirm takes the entry the cursor has just moved to.
  if (!in.confirm && !in.start) return;
  ResultDropBubbles(*this);
  if (cursor == 0)
    StartRematch();
  else
    LeaveBattleResult(cursor);
}

void CScreenStage::LeaveBattleResult(int entry) {
  // 1. The match is freed on every way out.
  screenMode = ScreenModeDuelSetup;
  pageCursor = operatingPlayer = 0;
  duelCharaRoulette = 0;
  duelStageCursor = 0;
  duelStageIsDuel = 0;
  ResultFreeMatch(*this);

  // 2. to 5. The page and its music, started at once.
  if (entry == 3) {
    step = DuelPageKind;
    ResetVersus(false);
    MenuStartMusic(*this, "Bgms/Opening.wav", "Bgms/Opening.txt");
    return;
  }
  if (entry == 2) {
    step = DuelPageCharaSelect;
    refillChoices(*this);
    FreeOnce<BodyGraphic>(bodyGraphicsA);
  } else {
    // The same fighters go to the next stage.
    step = DuelPageStageSelect;
  }
  MenuStartMusic(*this, "Bgms/Menu.wav", "Bgms/Menu.txt");
  if (entry == 2)
    DuelPushPrompt(*this, "←→できゃら　↑↓でぶき　Ａ＋Ｂできりかえ", "せれくとでらんだむ　すたーとでらんだむけってい");
}

void CScreenStage::DrawBattleResult() {
  ResultPanel(*this, 160, 160, 481, 321);
  for (int i = 0; i < kEntries; ++i) MenuFontText(*this, FontWhite, kEntryTexts[i], 224, 192 + 32 * i);
  MenuBlinkCursor(*this, 208, 192 + 32 * cursor, true);
}
