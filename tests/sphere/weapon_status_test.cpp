/*
 * Checks the numbers WeaponStatus picks for a kind and what it carries, then how CombineBox merges
 * them into an attack's box.
 */
#include <gtest/gtest.h>

#include "chara/status.h"
#include "sphere/attack_records.h"
#include "stage/stage.h"

// A carried kind is not always the one that counts: the sword with a cart takes the cart's row,
// but the plank with a sword keeps its own 1.2 and -4. An unknown kind leaves power 1.0 and zeros.
TEST(WeaponStatus, CarriedRowBeforeOwnRow) {
  struct Case {
    const char* what;
    int charaType, carryType;
    double power, offsetX, offsetZ, reach, halfZ;
  } cases[] = {
      {"bare-handed fighter", CharaTypeHuman, 0, 1.5, 0, 0, 0, 0},
      {"scenery", 0, 0, 1.0, 0, 0, 0, 0},
      {"fighter with a long sword", CharaTypeHuman, WeaponLongSword, 1.4, 2, 0, 12, 0},
      {"fighter carrying a fighter", CharaTypeHuman, CharaTypeHuman, 1.5, 0, 0, 26, 0},
      {"door plank on its own", WeaponDoorPlank, 0, 1.2, 0, 0, 0, -4},
      {"door plank carrying a sword", WeaponDoorPlank, WeaponLongSword, 1.2, 0, 0, 0, -4},
      {"sword carrying a cart", WeaponLongSword, WeaponCart, 1.5, 6, -1, 16, -10},
      {"firework on its own", WeaponFirework, 0, 1.6, 0, 0, 0, -4},
      {"chain weight carried", CharaTypeHuman, WeaponChainWeight, 1.4, 2, -7, 17, 0},
      {"unknown kind", 9, 9, 1.0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    WeaponStatus w(c.charaType, c.carryType);
    EXPECT_DOUBLE_EQ(w.swingPower, c.power) << c.what;
    EXPECT_DOUBLE_EQ(w.throwPower, c.power) << c.what;
    EXPECT_DOUBLE_EQ(w.offsetX, c.offsetX) << c.what;
    EXPECT_DOUBLE_EQ(w.offsetZ, c.offsetZ) << c.what;
    EXPECT_DOUBLE_EQ(w.reach, c.reach) << c.what;
    EXPECT_DOUBLE_EQ(w.halfZ, c.halfZ) << c.what;
  }
}

// Reach goes to the front alone: the half widths differ by the sword's 12, 22 in front against 10
// behind.
TEST(WeaponStatus, LongSwordLengthensThePunch) {
  Status o;
  AttackBox b = CombineBox(AttackStatus(&o, 1, 0, 1), WeaponStatus(CharaTypeHuman, WeaponLongSword));
  EXPECT_DOUBLE_EQ(b.offsetX, 26);
  EXPECT_DOUBLE_EQ(b.frontHalfWidth, 22);
  EXPECT_DOUBLE_EQ(b.backHalfWidth, 10);
  EXPECT_DOUBLE_EQ(b.offsetY, 0);
  EXPECT_DOUBLE_EQ(b.halfZ, 22);
}
