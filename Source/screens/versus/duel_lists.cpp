// The versus characters and underling families a duel offers, and their take-part pages.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/versus/duel_lists.h"
#include "screens/versus/duel_setup.h"

namespace {

template <typename T>
const T* at(const std::vector<T>& list, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}

// A row is offered once every event flag it asks for has been set in some game.
bool unlocked(const CScreenStage& s, const std::vector<std::int16_t>* needs) {
  if (!needs) return true;
  return std::all_of(needs->begin(), needs->end(), [&](std::int16_t flag) {
    return std::find(s.totalSwitches.begin(), s.totalSwitches.end(), static_cast<int>(flag)) != s.totalSwitches.end();
  });
}

int rowsOf(const std::vector<int>& list, const std::vector<bool>& flags) {
  return static_cast<int>(std::min(list.size(), flags.size()));
}

// Leaving confirms the choice: back to the sources page with the cursor on this page's entry.
bool leaveListPage(CScreenStage& s, const MenuInput& in, int sourceCursor) {
  if (!in.back && !in.start) return false;
  s.ClearTalkLines();
  s.cursor = sourceCursor;
  s.step = DuelPageSource;
  MenuSelectSound();
  return true;
}

// A first-table character shows its status base; a second-table one the tenth of its ten values.
int mainCharaNumber(const CScreenStage& s, int position) {
  const int row = s.duelMainCharas[static_cast<std::size_t>(position)];
  if (DuelMainCharaIsSecond(s, position)) {
    const std::vector<std::int16_t>* values = at(s.duelCharaData2, row);
    int sum = 0;
    for (int k = 1; values && k <= 10; ++k)
      if (const std::int16_t* v = at(*values, k)) sum += *v;
    return sum / 10;
  }
  const std::vector<std::int16_t>* values = at(s.duelCharaData, row);
  const std::int16_t* base = values ? at(*values, 1) : nullptr;
  return base ? *base : 0;
}

std::string mainCharaText(const CScreenStage& s, int position) {
  const int row = s.duelMainCharas[static_cast<std::size_t>(position)];
  const std::string* name = at(DuelMainCharaIsSecond(s, position) ? s.duelCharaNames2 : s.duelCharaNames, row);
  return DuelPaddedName(name ? *name : std::string()) + CScreenStage::FormatDigitCells(mainCharaNumber(s, position), 4);
}

std::string familyText(const CScreenStage& s, int position) {
  const int row = s.duelFamilies[static_cast<std::size_t>(position)];
  const std::string* name = at(s.familyNames, row);
  const std::vector<std::uint8_t>* bytes = at(s.familyBytes, row);
  const std::uint8_t* base = bytes ? at(*bytes, 0) : nullptr;
  return DuelPaddedName(name ? *name : std::string()) + "いっか" + CScreenStage::FormatDigitCells(base ? *base : 0, 4);
}

}  // namespace

void CScreenStage::BuildDuelEntrantLists() {
  // 1. The four lists are made anew.
  duelMainCharas.clear();
  duelMainCharaOn.clear();
  duelFamilies.clear();
  duelFamilyOn.clear();
  // 2. First-table characters once unlocked, then every second-table character, all taking part.
  for (int r = 0; r < static_cast<int>(duelCharaNames.size()); ++r) {
    if (!unlocked(*this, at(duelCharaListB, r))) continue;
    duelMainCharas.push_back(r);
    duelMainCharaOn.push_back(true);
  }
  for (int r = 0; r < static_cast<int>(duelCharaNames2.size()); ++r) {
    duelMainCharas.push_back(r);
    duelMainCharaOn.push_back(true);
  }
  // 3. Families once unlocked, none taking part yet.
  for (int f = 0; f < static_cast<int>(familyNames.size()); ++f) {
    if (!unlocked(*this, at(familyData, f))) continue;
    duelFamilies.push_back(f);
    duelFamilyOn.push_back(false);
  }
}

void CScreenStage::UpdateDuelMainCharas(const MenuInput& in) {
  const int rows = rowsOf(duelMainCharas, duelMainCharaOn);
  MoveDuelGridCursor(*this, in, rows);
  if (leaveListPage(*this, in, 0)) return;
  ToggleDuelFlags(in, cursor, duelMainCharaOn, rows);
}

void CScreenStage::DrawDuelMainCharas() {
  DrawDuelGrid(*this, {DuelMainCharaPageSize / DuelGridRows, 16, 160}, rowsOf(duelMainCharas, duelMainCharaOn),
               duelMainCharaOn, [this](int k) { return mainCharaText(*this, k); });
}

void CScreenStage::UpdateDuelFamilies(const MenuInput& in) {
  const int rows = rowsOf(duelFamilies, duelFamilyOn);
  MoveDuelGridCursor(*this, in, rows);
  if (leaveListPage(*this, in, 1)) return;
  ToggleDuelFlags(in, cursor, duelFamilyOn, rows);
}

void CScreenStage::DrawDuelFamilies() {
  DrawDuelGrid(*this, {DuelFamilyPageSize / DuelGridRows, 32, 320}, rowsOf(duelFamilies, duelFamilyOn), duelFamilyOn,
               [this](int k) { return familyText(*this, k); });
}
