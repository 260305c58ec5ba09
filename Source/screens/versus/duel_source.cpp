// The entrant sources page of a battle: versus characters, families, the import from a saved
// game, and "つぎへ", which reads the flagged characters out of the saves.
#include <cstddef>

#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/versus/duel_setup.h"
#include "screens/versus/duel_setup_frame.h"

namespace {

const char* const kSources[4] = {"めいんきゃら", "てしたいっか", "いんぽーと", "つぎへ"};

// The six per-slot import lists, one empty entry per save slot, filled from every slot.
void importFlagged(CScreenStage& s) {
  const std::size_t slots = s.importCharaOn.size();
  s.importCharaNumbers.assign(slots, {});
  s.importCharaNames.assign(slots, {});
  s.importCharaTechniques.assign(slots, {});
  s.importPlayerNumbers.assign(slots, {});
  s.importPlayerItems.assign(slots, {});
  s.importPlayerEquipped.assign(slots, {});
  for (std::size_t slot = 0; slot < slots; ++slot) s.ImportSlotCharacters(static_cast<int>(slot));
}

}  // namespace

void CScreenStage::UpdateDuelSource(const MenuInput& in) {
  // 1. Four rows, no wrap.
  DuelStepCursor(*this, in, 4);

  // 2. B: back to the kind page, whose help comes up again.
  if (in.back) {
    ClearMessageWindows();
    cursor = 0;
    step = DuelPageKind;
    justOpened = 1;
    return;
  }

  // 3. A: the page of the entry; every way forward starts the counts afresh.
  if (!in.confirm) return;
  ClearMessageWindows();
  switch (cursor) {
    case 0:
      step = DuelPageMainCharas;
      DuelPushPrompt(*this, "Ａで　さんかせんたく", "せれくとで　すべてせんたく");
      break;
    case 1:
      step = DuelPageFamilies;
      DuelPushPrompt(*this, "Ａで　さんかせんたく", "せれくとで　すべてせんたく");
      break;
    case 2:
      step = DuelPageImportSlot;
      saveSlot = 0;
      ShowDuelHelp("いんぽーとする　せーぶでーたを　えらんでください心", "");
      break;
    default:
      step = DuelPageFighterNum;
      importFlagged(*this);
      ShowDuelHelp("たいせんにんずうを　えらんでください心", "");
      break;
  }
  duelFighterNum = 2;
  playerNum = 1;
  cursor = 0;
  MenuSelectSound();
}

void CScreenStage::DrawDuelSource() {
  for (int i = 0; i < 4; ++i) MenuText(*this, kSources[i], 272, 176 + 32 * i);
  MenuBlinkCursor(*this, 256, 176 + 32 * cursor, true);
}
