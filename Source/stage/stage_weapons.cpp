/*
 * Draws stage weapons by going through the stage's weapon classes in row order, picking a pool for
 * each and drawing one index into it; the picks keep their row numbers, so skipped rows leave
 * gaps.
 */
#include "stage/stage_weapons.h"

#include <algorithm>

#include "platform/random.h"
#include "stage/stage.h"

const std::vector<int>& StageWeaponPool(int poolSet, int weaponClass) {
  static const std::vector<int> StageWeaponPools[2][3] = {
      {{2, 6, 2, 6, 2, 6, 11, 11, 4}, {3, 6, 3, 6, 3, 6, 4, 4, 5}, {2, 3, 2, 3, 2, 3, 5, 5, 11}},
      {{4, 5, 4, 5, 4, 5, 6, 6, 3}, {4, 11, 4, 11, 4, 11, 2, 2, 6}, {5, 11, 5, 11, 5, 11, 3, 3, 2}},
  };
  static const std::vector<int> kEmpty;
  if (poolSet < 0 || poolSet > 1 || weaponClass < 0 || weaponClass > 2) return kEmpty;
  return StageWeaponPools[poolSet][weaponClass];
}

std::vector<StageWeaponPick> ChooseStageWeapons(const Stage& stage, int limit) {
  std::vector<StageWeaponPick> picks;
  int rows = static_cast<int>(stage.weaponKinds.size());
  int considered = limit < 0 ? rows : std::min(rows, limit);
  bool evenChance = limit >= 0 && rows >= limit;
  for (int i = 0; i < considered; ++i) {
    // A draw below 16384 gives 0 and skips the row before its pool draw.
    if (evenChance && plat::Rand() * 2 / 32768 == 0) continue;
    const std::vector<int>& pool = StageWeaponPool(stage.weaponPoolSet, stage.weaponKinds[i]);
    if (pool.empty()) continue;
    // With nine entries, a draw of 20000 gives 180000 / 32768 = 5.
    int index = plat::Rand() * static_cast<int>(pool.size()) / 32768;
    if (i >= static_cast<int>(stage.weaponPointCol.size())) continue;
    picks.push_back({i, index, pool[static_cast<std::size_t>(index)]});
  }
  return picks;
}
