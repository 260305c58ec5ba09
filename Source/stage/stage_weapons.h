// The stage weapons laid out when a stage area is built: WEAPONTYPE names a weapon class
// per weapon, FIELDTYPE's first value a pool set, and together they pick a pool of nine
// weapon kinds from which each weapon's kind is drawn.
#pragma once

#include <vector>

class Stage;

// The pool of (pool set, class), entries in table order; empty for a pool set other than
// 0 and 1 or a class other than 0, 1 and 2.
const std::vector<int>& StageWeaponPool(int poolSet, int weaponClass);

struct StageWeaponPick {
  int row;          // WEAPONTYPE row, also the WEAPONPOINT row where the weapon lies
  int randomIndex;  // the index drawn into the pool
  int kind;         // the weapon kind
};

// Chooses the stage's weapons. `limit` < 0 is story play: every WEAPONTYPE row gets its
// weapon. Otherwise (versus and arena matches) the first min(rows, limit) rows are
// considered and, when there are at least `limit` rows, each gets its weapon on an even
// chance drawn before the pool. A row whose class has no pool, or which has no
// WEAPONPOINT row to lie at, gets no weapon.
std::vector<StageWeaponPick> ChooseStageWeapons(const Stage& stage, int limit);
