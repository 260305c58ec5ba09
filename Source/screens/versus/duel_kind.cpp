// The duel kind page: battle or continuous, or back to the title.
#include "chara/status.h"
#include "screen/free_once.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/save/slot_list.h"
#include "screens/versus/duel_setup.h"
#include "screens/versus/duel_setup_frame.h"

namespace {

const char* const kKindHelp[2][2] = {
    {"ひたすらたたかいあう　もーどです心", ""},
    {"てしたを　たくさんたおして", "とくてんをかせぐ　もーどです心"},
};

// Undoes what the first entry built and returns to the title, its cursor on the duel entry.
void cancelToTitle(CScreenStage& s) {
  s.screenMode = ScreenModeTitle;
  s.saveSlot = 0;
  g_duelKind = DuelKindBattle;
  s.duelFighterNum = 0;
  s.playerNum = 0;
  s.duelMatchNum = 0;
  s.duelMainCharas.clear();
  s.duelMainCharaOn.clear();
  s.duelFamilies.clear();
  s.duelFamilyOn.clear();
  s.importCharaOn.clear();
  g_duelActive = 0;
  s.ClearMessageWindows();
  s.cursor = 2;
  s.blinkCount = 0;
  ClearSlotSummaries(s);
  FreeOne(s.importGearStatus);
  MenuDropMusic(s);
}

}  // namespace

void CScreenStage::UpdateDuelKind(const MenuInput& in) {
  // 1. and 2. Two rows; a move shows the help of the new row.
  if (DuelStepCursor(*this, in, 2)) justOpened = 1;

  // 3. The help of the row under the cursor.
  if (justOpened) {
    const int row = cursor == 1 ? 1 : 0;
    ShowDuelHelp(kKindHelp[row][0], kKindHelp[row][1]);
    justOpened = 0;
  }

  // 4. B before A: the set-up is undone, silently.
  if (in.back) {
    cancelToTitle(*this);
    return;
  }

  // 5. A: the first page of the kind chosen.
  if (!in.confirm) return;
  if (cursor == DuelKindBattle) {
    step = DuelPageSource;
    ShowDuelHelp("さんかするきゃらを　えらびます心", "");
  } else {
    step = DuelPageFighterNum;
    ShowDuelHelp("たいせんにんずうを　えらんでください心", "");
    duelFighterNum = 1;
    playerNum = 1;
    duelMatchNum = 1;
  }
  g_duelKind = cursor;
  cursor = 0;
  MenuSelectSound();
}

void CScreenStage::DrawDuelKind() {
  MenuText(*this, "ばとるもーど", 272, 208);
  MenuText(*this, "れんぞくげきはもーど", 272, 240);
  MenuBlinkCursor(*this, 256, 208 + 32 * cursor, true);
}
