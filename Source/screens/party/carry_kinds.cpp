// The carried-object selection's kinds, names and icons.
#include "screens/party/carry_kinds.h"

#include "chara/status.h"
#include "stage/stage.h"

// Builds one static table of carried kinds on first use and answers lookups from it. CarryKindOf
// searches that table, while the last two functions work on kind numbers alone.
const std::vector<CarryKind>& CarryKinds() {
  static const std::vector<CarryKind> kinds = {
      {0, "なにもない", {}},
      {WeaponDoorPlank, "といた", {{48, 0, 48, 16, -8, 248}}},
      {WeaponBucket, "おけ", {{80, 0, 32, 32, 0, 224}}},
      {WeaponStump, "きりかぶ", {{112, 0, 32, 32, 0, 224}}},
      {WeaponRock, "いわ", {{144, 0, 32, 32, 0, 224}}},
      {WeaponCart, "だいはちぐるま", {{192, 0, 48, 28, 0, 234}}},
      {WeaponPebble, "いしころ", {{48, 16, 16, 16, 8, 278}}},
      {WeaponLongSword, "ながどす", {{18, 32, 18, 32, 18, 256}}},
      {WeaponBambooSpear, "たけやり", {{74, 32, 24, 44, 18, 242}}},
      {WeaponIronDart, "すんてつ", {{16, 110, 16, 16, 8, 278}}},
      {WeaponChainWeight, "ふんどうくさり", {{186, 76, 16, 32, 18, 282}}},
      {WeaponBomb, "ほうろくだま", {{32, 110, 16, 16, 8, 278}}},
      {WeaponFirework, "はなび", {{164, 60, 16, 16, 8, 278}, {172, 40, 8, 12, 12, 266}}},
  };
  return kinds;
}

const CarryKind* CarryKindOf(int kind) {
  // The reference matters: the returned pointer leads into the static table and outlives the call.
  for (const CarryKind& k : CarryKinds())
    if (k.kind == kind) return &k;
  return nullptr;
}

int CarryChoiceKind(int choice, int entryType) {
  // Relies on consecutive weapon numbers: choice 1 gives WeaponLongSword, choice 6 gives
  // WeaponLongSword + 5.
  if (choice >= 1 && choice < CarryChoiceCount) return WeaponLongSword + choice - 1;
  return entryType == CharaTypeHuman ? 0 : entryType;
}

bool CarryOverhead(int kind) { return kind >= WeaponDoorPlank && kind <= 10; }
