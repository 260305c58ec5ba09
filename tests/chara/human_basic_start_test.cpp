/*
 * Checks what starting a basic move does to the fighter's status: the count it loads, the sound it
 * plays, the step of the sitting strikes and the critical flag. Each test sets fields on the
 * shared status s, calls Start with a move number and reads the result back without running any
 * frames. Played() hands over the sounds gathered since it was last read, so the table tests read
 * it once per start to keep rows apart.
 */
#include <gtest/gtest.h>

#include <vector>

#include "human_basic_fixture.h"
#include "platform/random.h"
#include "stage/stage.h"

namespace {

using Slots = std::vector<int>;

TEST_F(BasicMoveTest, StartRowsSetCountAndSound) {
  struct Case {
    short attackType;
    short carryType;
    int count;
    Slots sounds;
  } cases[] = {
      {1, 0, 16, {SoundPunch}},
      {2, 0, 16, {SoundKick}},
      {3, 0, 28, {SoundPunch}},
      {4, 0, 24, {SoundKick}},
      {5, 1, 24, {SoundWeapon01}},
      {5, WeaponDoorPlank, 24, {SoundWeapon01}},
      {5, WeaponPebble, 16, {SoundWeapon06}},
      {5, WeaponChainWeight, 16, {SoundWeapon12}},
      {5, WeaponLongSword, 16, {SoundWeapon01}},
      {6, WeaponPebble, 16, {}},
      {7, 1, 52, {}},
      {8, 1, 52, {}},
      {12, 1, 16, {}},
      {13, 1, 16, {}},
      {17, 0, 0, {}},
      {18, WeaponPebble, 28, {}},
      {21, 1, 16, {}},
      {22, 0, 10, {SoundCatch0}},
      {24, WeaponIronDart, 16, {SoundPunch}},
      {25, WeaponIronDart, 28, {SoundPunch}},
      {26, 0, 8, {SoundSpecial25}},
      {27, 0, 14, {SoundKick}},
      {28, 1, 44, {}},
      {29, 1, 24, {SoundWeapon01}},
      {30, 0, 32, {SoundPunch}},
      {-30, WeaponIronDart, 32, {SoundPunch}},
      {31, 0, 16, {SoundPunch}},
      {-31, WeaponIronDart, 16, {SoundPunch}},
      {32, 0, 6, {SoundSpecial09}},
      {33, 0, 6, {SoundSpecial09}},
      {34, 0, 6, {SoundSpecial09}},
  };
  for (const Case& c : cases) {
    s.carryType = c.carryType;
    // No row expects 99, so a start that leaves the count alone fails, even for 17, which must
    // load a real 0.
    s.count = 99;
    Start(c.attackType);
    EXPECT_EQ(s.count, c.count) << c.attackType << " carrying " << c.carryType;
    EXPECT_EQ(Played(), c.sounds) << c.attackType << " carrying " << c.carryType;
  }
  // The moves the hit and take code set directly have no start row.
  for (short a : {9, 11, 19, 20, 23, -28, 35, 100}) EXPECT_FALSE(BasicMoveStartRow(h, a)) << a;
}

TEST_F(BasicMoveTest, GuardSoundsOnlyWhenNotAlreadyGuarding) {
  struct Case {
    short attackType;
    int count;
    bool sounds;
  } cases[] = {{0, 0, true}, {1, 9, true}, {10, 3, false}, {-10, 5, false}, {10, 2, true}, {11, 6, true}};
  // The sound depends on the state before the start: 10 at count 3 and -10 at count 5 stay silent,
  // while 10 at count 2 sounds again. The count goes to 8 either way.
  for (const Case& c : cases) {
    s.attackType = c.attackType;
    s.count = c.count;
    Start(10);
    EXPECT_EQ(s.count, 8);
    EXPECT_EQ(Played(), c.sounds ? Slots{SoundGuard} : Slots{}) << c.attackType << " at " << c.count;
  }
}

// Three sitting strikes bring the step to 3; the next start of any of them wraps it to 0.
TEST_F(BasicMoveTest, SittingStrikesCycleTheirStep) {
  for (short a : {14, 15, 14}) Start(a);
  EXPECT_EQ(s.comboStep, 3);
  Start(16);
  EXPECT_EQ(s.comboStep, 0);
  s.comboStep = 3;
  Start(15);
  EXPECT_EQ(s.comboStep, 0);
}

// With the skill the boost makes 5, 24 and 25 always critical, 18 only by the draw.
TEST_F(BasicMoveTest, CriticalRollAndTheBoost) {
  // A fixed seed makes the draws below repeat from run to run.
  plat::SeedRand(7);
  s.skillCritical = true;
  s.boostActive.assign(BoostEntryCount, false);
  s.boostActive[8] = true;
  s.carryType = WeaponIronDart;
  for (short a : {5, 24, 25}) {
    for (int i = 0; i < 20; ++i) {
      // Cleared every round, so that an earlier critical cannot pass for this one.
      s.techniqueFlag = false;
      s.effectCount = 0;
      Start(a);
      ASSERT_TRUE(s.techniqueFlag) << a;
      ASSERT_EQ(s.effectCount, 30) << a;
    }
  }
  int critical = 0;
  for (int i = 0; i < 200; ++i) {
    s.techniqueFlag = false;
    Start(18);
    critical += s.techniqueFlag ? 1 : 0;
  }
  // The bounds accept 16 to 69 criticals in 200 starts, which rules out both never and always.
  EXPECT_GT(critical, 15);
  EXPECT_LT(critical, 70);
  // Without the skill neither the draw nor the boost makes a strike critical.
  s.skillCritical = false;
  s.techniqueFlag = false;
  // The boosted strikes above left 30 here.
  s.effectCount = 0;
  for (short a : {5, 18, 24, 25}) Start(a);
  EXPECT_FALSE(s.techniqueFlag);
  EXPECT_EQ(s.effectCount, 0);
  Played();
}

}  // namespace
