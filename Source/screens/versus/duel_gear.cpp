// Gear of imported fighters and of the versus characters' gear numbers.
#include "screens/versus/duel_gear.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "screen/screen_stage.h"
#include "story/item_list.h"

namespace {

// Turns gear numbers into item ids by table lookup, and replays a saved party's worn items onto a
// status through the item list, with all lookups bounds-checked.
constexpr int DuelGearTable[DuelGearCount] = {70, 71,  72,  73, 74,  75,  77,  78,  79,  80, 81,  82, 83, 84,
                                              85, 86,  88,  90, 91,  152, 153, 93,  94,  76, 96,  97, 87, 98,
                                              99, 100, 101, 89, 102, 103, 104, 105, 106, 92, 108, 109};

// The pointer refers into the list itself, so it holds only until that list is resized or cleared.
template <typename T>
const T* At(const std::vector<T>& list, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace

int DuelGearItem(int g) { return g >= 0 && g < DuelGearCount ? DuelGearTable[g] : -1; }

void ApplyImportGear(CScreenStage& s, Status& status, int slot, int party) {
  // Emptied before the early returns, so a failed lookup leaves no effects from an earlier call.
  s.importEffects.clear();
  if (!s.itemList || party < 1) return;
  const auto* slotItems = At(s.importPlayerItems, slot);
  const auto* slotWorn = At(s.importPlayerEquipped, slot);
  // Parties count from 1 but rows from 0: party 1 reads row 0.
  const std::vector<int>* items = slotItems ? At(*slotItems, party - 1) : nullptr;
  const std::vector<int>* worn = slotWorn ? At(*slotWorn, party - 1) : nullptr;
  if (!items || !worn) return;
  // The worn list holds positions in the item list, not item ids: items {80, 76} with worn {1}
  // puts on only 76.
  auto isWorn = [&](int i) { return std::find(worn->begin(), worn->end(), i) != worn->end(); };
  const int n = static_cast<int>(items->size());
  for (int i = 0; i < n; ++i)
    if (isWorn(i) && (*items)[static_cast<std::size_t>(i)] == ItemIdEffectDouble)
      s.itemList->Use(&s.enemyStatusOn, ItemIdEffectDouble, &status, &s.importEffects);
  // This pass does not skip the doubling item, so a worn one is used in both passes.
  for (int i = 0; i < n; ++i)
    if (isWorn(i)) s.itemList->Use(&s.enemyStatusOn, (*items)[static_cast<std::size_t>(i)], &status, &s.importEffects);
  s.itemList->resultLines.clear();
}
