// The kind table of the loose objects.
#include "chara/weapon_kinds.h"

#include "stage/stage.h"

namespace {
// Holds the names and box sizes of the loose objects, which WeaponKind searches by kind number;
// row order is free, but a repeated kind would yield only its first row.
constexpr WeaponKindRow kKinds[] = {
    {WeaponDoorPlank, "といた", 24, 4, 4, 24, 4, 4},
    {WeaponBucket, "おけ", 16, 4, 16, 16, 4, 16},
    {WeaponStump, "きりかぶ", 16, 4, 8, 16, 4, 8},  // upright: 16 high, in SetBodyBox
    {WeaponRock, "いわ", 16, 4, 8, 16, 4, 16},
    {WeaponCart, "だいはちぐるま", 24, 4, 12, 24, 4, 12},
    {WeaponPebble, "いしころ", 8, 4, 8, 8, 4, 8},
    {WeaponLongSword, "ながどす", 12, 4, 12, 12, 4, 8},
    {WeaponBambooSpear, "たけやり", 16, 4, 16, 16, 4, 8},
    {WeaponIronDart, "すんてつ", 8, 4, 8, 8, 4, 8},
    {WeaponChainWeight, "ふんどうくさり", 16, 4, 16, 16, 4, 8},
    {WeaponBomb, "ほうろくだま", 8, 4, 8, 8, 4, 8},
    {WeaponFirework, "はなび", 8, 4, 8, 8, 4, 8},
};
}  // namespace

const WeaponKindRow* WeaponKind(short kind) {
  for (const WeaponKindRow& row : kKinds) {
    if (row.kind == kind) return &row;
  }
  // Callers must test for null before they read a size from the row.
  return nullptr;
}
