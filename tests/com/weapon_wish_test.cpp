// The weapon a computer fighter wishes for, and the stop before fall-out boxes and deep water.
#include <algorithm>

#include "terrain_fixture.h"

namespace {

using WeaponWish = TerrainTest;
using HazardStop = TerrainTest;

// Mask bit n stands for kind 12 + n, read from the top, so 2 gives 13 and 65 gives 17 and 12.
// Learned techniques append after the mask without removing duplicates, hence the second 13.
TEST_F(WeaponWish, MaskAndSkillsFillTheListInOrder) {
  struct Case {
    const char* name;
    short rate, mask;
    bool bomber;
    std::vector<int> techniques, list;
  } cases[] = {
      {"mask 63 from kind 17 down", 7, 63, false, {}, {17, 16, 15, 14, 13, 12}},
      {"mask 64 and over gives 17 once", 7, 65, false, {}, {17, 12}},
      {"techniques after the mask", 7, 2, false, {87, 19}, {13, 12, 13}},
      {"a bomber always wants fireworks", 7, 0, true, {}, {17}},
  };
  for (const Case& k : cases) {
    ASSERT_TRUE(Use("flat"));
    // Rate 7 passes every draw of eight, so the list does not depend on luck.
    SetAllMoods(com->style, ComStyleWeaponRate, k.rate);
    SetAllMoods(com->style, ComStyleWeaponMask, k.mask);
    S().techniques.assign(180, 0);
    for (int t : k.techniques) S().techniques[size_t(t)] = 2;
    S().skillBomber = k.bomber;
    S().skillKnuckle = S().skillIronCutter = false;
    S().weaponRequest = true;
    com->ChooseWeapon();
    EXPECT_EQ(com->actionLists[3], k.list) << k.name;
    // The wish is drawn from the list, so only membership can be checked.
    EXPECT_NE(std::find(k.list.begin(), k.list.end(), S().wantedWeapon), k.list.end()) << k.name;
    EXPECT_FALSE(S().weaponRequest) << k.name;
  }
}

TEST_F(WeaponWish, NothingWantedEmptiesTheListAndKeepsTheOldWish) {
  ASSERT_TRUE(Use("flat"));
  SetAllMoods(com->style, ComStyleWeaponRate, 7);
  S().techniques.assign(180, 0);
  S().skillBomber = S().skillKnuckle = S().skillIronCutter = false;
  S().wantedWeapon = 15;
  // The old entries show that the list is emptied even when nothing is wanted, while wantedWeapon
  // keeps its 15.
  com->actionLists[3] = {12, 12};
  com->ChooseWeapon();
  EXPECT_TRUE(com->actionLists[3].empty());
  EXPECT_EQ(S().wantedWeapon, 15);
}

TEST_F(WeaponWish, RateGatesTheWishOnADrawOfEight) {
  ASSERT_TRUE(Use("flat"));
  SetAllMoods(com->style, ComStyleWeaponMask, 1);
  int acted = 0;
  for (short rate : {short(-1), short(0)}) {
    SetAllMoods(com->style, ComStyleWeaponRate, rate);
    acted = 0;
    for (int k = 0; k < 800; ++k) {
      // No weapon rule here yields 99, so a list that still holds it means the rate gate turned
      // the call away.
      com->actionLists[3] = {99};
      com->ChooseWeapon();
      if (com->actionLists[3] != std::vector<int>{99}) ++acted;
    }
    if (rate < 0) {
      EXPECT_EQ(acted, 0);
    }
  }
  // acted was reset per rate and now holds the count for rate 0 alone: 800 / 8 is 100, give or
  // take 40.
  EXPECT_GT(acted, 60);  // one chance in eight
  EXPECT_LT(acted, 140);
}

// A fall-out box over columns 7-9, rows 3-5, from level -64 up.
void AddBox(Stage& st, int bottom) {
  // Assigning rather than appending leaves exactly one box on the stage.
  st.deleteAreaCol1 = {7}, st.deleteAreaCol2 = {9}, st.deleteAreaRow1 = {3}, st.deleteAreaRow2 = {5};
  st.deleteAreaHeight1 = {static_cast<std::int16_t>(bottom)}, st.deleteAreaHeight2 = {-20};
}

// A move of 16 is one column and a move of 4 one row, so column 6 steps into 7 and row 2 into 3. A
// fighter already inside keeps its speed and can walk out.
TEST_F(HazardStop, FallOutBoxStopsTheStepInAndFlagsItAlongX) {
  struct Case {
    const char* name;
    int col, row, bottom;
    double moveX, moveY;
    bool stopX, stopY;
  } cases[] = {
      {"stepping in along x", 6, 4, -64, 16, 0, true, false},
      {"stepping in along depth", 8, 2, -64, 0, 4, false, true},
      {"already inside", 8, 4, -64, 16, 0, false, false},
      {"a box whose bottom is above the fighter", 6, 4, 10, 16, 0, false, false},
  };
  for (const Case& k : cases) {
    ASSERT_TRUE(Use("flat"));
    AddBox(*grid, k.bottom);
    Place(k.col, k.row, 0);
    S().moveX = k.moveX, S().moveY = k.moveY;
    com->intentTimer = 40;
    com->AvoidHazards();
    // A component that began at 0 is still 0 afterwards, so it counts as stopped in the
    // comparison.
    EXPECT_EQ(S().moveX == 0, k.stopX || k.moveX == 0) << k.name;
    EXPECT_EQ(S().moveY == 0, k.stopY || k.moveY == 0) << k.name;
    // Use() does not reset hazardAhead, so the second row also shows that AvoidHazards clears what
    // the first one set.
    EXPECT_EQ(com->hazardAhead, k.stopX) << k.name;
    EXPECT_EQ(com->intentTimer, k.stopX || k.stopY ? 20 : 40) << k.name;
  }
}

TEST_F(HazardStop, OnlyTheStepFromDryGroundIntoDeepWaterIsCancelled) {
  struct Case {
    const char* name;
    int col, row;
    double moveX, moveY;
    bool stopX, flag;
  } cases[] = {
      {"dry to water along x", 7, 4, 16, 0, true, true},
      {"inside the water", 9, 4, 16, 0, false, false},
      {"diagonally into the water's corner", 7, 3, 16, 4, true, true},
  };
  // In the diagonal row neither move alone reaches water: (8, 3) and (7, 4) are dry, only (8, 4)
  // is wet. The target cell has to be tested with both moves applied.
  for (const Case& k : cases) {
    ASSERT_TRUE(Use("flat"));
    for (int c = 8; c <= 11; ++c)
      for (int r = 4; r <= 6; ++r) SetFloor(c, r, 22);
    Place(k.col, k.row, 0);
    S().moveX = k.moveX, S().moveY = k.moveY;
    com->AvoidHazards();
    EXPECT_EQ(S().moveX == 0, k.stopX) << k.name;
    EXPECT_EQ(com->hazardAhead, k.flag) << k.name;
  }
}

// Same cell, speed and box as the case stopped along x above; only the running jump differs. The
// speed stays 16 and a flag left from before is cleared.
TEST_F(HazardStop, RunJumpGoesWhereItGoes) {
  ASSERT_TRUE(Use("flat"));
  AddBox(*grid, -64);
  Place(6, 4, 0);
  S().movestate = MoveRunJump;
  S().moveX = 16;
  com->hazardAhead = true;
  com->AvoidHazards();
  EXPECT_FALSE(com->hazardAhead);
  EXPECT_EQ(S().moveX, 16);
}

}  // namespace
