// The two import pages: the eight save slots with their summaries, and the characters of the
// opened save with their take-part flags.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/numbers.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/save/slot_list.h"
#include "screens/versus/duel_lists.h"
#include "screens/versus/duel_setup.h"
#include "text/speak_chara.h"

namespace {

constexpr int kSlots = 8;

// The slot page's strength: the units digit and up to four more, without leading blanks.
std::string slotFigure(int value) {
  std::string text = CScreenStage::FormatDigitCells(value, 5);
  while (text.rfind("　", 0) == 0) text.erase(0, std::string("　").size());
  return text;
}

// Rows of the opened save: its flags, never more than the rows read.
int openedRows(const CScreenStage& s) {
  const auto slot = static_cast<std::size_t>(s.saveSlot);
  if (s.saveSlot < 0 || slot >= s.importCharaOn.size()) return 0;
  return static_cast<int>(std::min({s.importCharaOn[slot].size(), s.loadCharaNames.size(), s.loadCharaNumbers.size()}));
}

// The number at `k` of a row read from the save; a short row reads 0 there.
int rowNumber(const std::vector<int>& numbers, std::size_t k) { return k < numbers.size() ? numbers[k] : 0; }

const char* sideTag(int side) {
  static const char* const kTags[] = {"　１Ｐ　", "　２Ｐ　", "　３Ｐ　", "　４Ｐ　"};
  return side >= 1 && side <= 4 ? kTags[side - 1] : "　ー　　";
}

std::string importRowText(const CScreenStage& s, int r) {
  const std::vector<int>& numbers = s.loadCharaNumbers[static_cast<std::size_t>(r)];
  int strength = 0;
  for (std::size_t k = 2; k <= 11; ++k) strength = plat::WrapAdd(strength, rowNumber(numbers, k));
  return DuelPaddedName(s.loadCharaNames[static_cast<std::size_t>(r)]) + sideTag(rowNumber(numbers, 1)) +
         CScreenStage::FormatDigitCells(strength, 4);
}

void emptyLoadBuffers(CScreenStage& s) {
  s.loadCharaNames.clear(), s.loadCharaNumbers.clear(), s.loadCharaOnTexts.clear(), s.loadCharaOffTexts.clear();
  s.loadCharaTechniquesOn.clear(), s.loadCharaTechniquesOff.clear();
  s.loadPlayerNumbers.clear(), s.loadPlayerItemTexts.clear(), s.loadPlayerEquippedTexts.clear();
  s.loadPlayerItems.clear(), s.loadPlayerEquipped.clear();
  s.loadPlayerStoredTexts.clear(), s.loadPlayerStoredItems.clear();
}

void drawSlotSummary(CScreenStage& s, int slot) {
  const int x = SlotX(slot), y = SlotY(slot);
  const auto i = static_cast<std::size_t>(slot);
  if (!s.slotExists[i]) {
    MenuText(s, "でーたはありません", x, y);
    return;
  }
  if (i < s.slotNumbers2.size() && i < s.slotNames.size() && i < s.slotNumbers.size()) {
    const std::vector<int>& shown = s.slotNumbers2[i];
    for (std::size_t j = 0; j < shown.size(); ++j) {
      const auto row = static_cast<std::size_t>(shown[j]);
      if (shown[j] < 0 || row >= s.slotNames[i].size() || row >= s.slotNumbers[i].size()) continue;
      const int rowX = x + 144 * static_cast<int>(j);
      MenuText(s, s.slotNames[i][row].c_str(), rowX, y + 32);
      MenuText(s, slotFigure(s.slotNumbers[i][row]).c_str(), rowX + 80, y + 32);
    }
  }
  MenuText(s, ("でーた" + CScreenStage::FormatDigitCells(slot, 1)).c_str(), x, y);
}

}  // namespace

void CScreenStage::UpdateDuelImportSlot(const MenuInput& in) {
  // 1-2. Up and down with repeat, a column sideways on a press; both stop at the ends.
  MoveSlotCursor(*this, StepWithRepeat(repeatY, in.yPush, in.yHold), in.yPush, in.xPush);
  // 3. Back to the sources page on its "いんぽーと" entry.
  if (in.back) {
    ClearMessageWindows();
    cursor = 2;
    saveSlot = 0;
    step = DuelPageSource;
    MenuSelectSound();
    return;
  }
  // 4-5. A save is opened with A or Start; an empty slot ignores both.
  const auto slot = static_cast<std::size_t>(saveSlot);
  if (saveSlot < 0 || slot >= slotExists.size() || !slotExists[slot]) return;
  if (!in.confirm && !in.start) return;
  step = DuelPageImportCharas;
  ClearMessageWindows();
  OpenImportSlot(saveSlot);
  cursor = 0;
  MenuSelectSound();
  talkLines.push_back(new SpeakChara(MenuWhiteFont(*this), "Ａで　さんかせんたく", "せれくとで　すべてせんたく"));
}

void CScreenStage::DrawDuelImportSlot() {
  for (int slot = 0; slot < kSlots && static_cast<std::size_t>(slot) < slotExists.size(); ++slot)
    drawSlotSummary(*this, slot);
  if (saveSlot >= 0 && saveSlot < kSlots) MenuBlinkCursor(*this, SlotX(saveSlot) - 16, SlotY(saveSlot), true);
}

void CScreenStage::UpdateDuelImportCharas(const MenuInput& in) {
  const int rows = openedRows(*this);
  MoveDuelGridCursor(*this, in, rows);
  // Back or Start returns to the slot page, silently, with the flags kept.
  if (in.back || in.start) {
    step = DuelPageImportSlot;
    emptyLoadBuffers(*this);
    ClearTalkLines();
    return;
  }
  if (rows > 0) ToggleDuelFlags(in, cursor, importCharaOn[static_cast<std::size_t>(saveSlot)], rows);
}

void CScreenStage::DrawDuelImportCharas() {
  const int rows = openedRows(*this);
  if (rows <= 0) return;
  DrawDuelGrid(*this, {DuelImportPageSize / DuelGridRows, 32, 320}, rows,
               importCharaOn[static_cast<std::size_t>(saveSlot)], [this](int r) { return importRowText(*this, r); });
}
