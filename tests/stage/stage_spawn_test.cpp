/*
 * Checks where a Stage puts a Status on its spawn points. The fixture fills the point tables of a
 * small stage before each test; a test then sets the side or panel, calls a Place method and reads
 * the position back from the Status. The weapon and follower tables start empty, so the tests that
 * need them fill them first.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/random.h"
#include "stage/stage.h"
#include "stage_grid_fixture.h"

namespace {

// A 20x10 stage with two columns outside on the left; every point row holds the cells
// (slot + 1, slot + 2, slot) and a first slot at column 1, left of x = 0.
class StageSpawn : public StageGridTest {
 protected:
  void SetUp() override {
    StageGridTest::SetUp();
    st = MakeStage(20, 10, 2);
    // One row of four slots, so place 0 is the only valid place.
    for (Grid16* g : {&st->standPointCol, &st->bossPointCol, &st->shopPointCol}) *g = Grid16{{1, 2, 3, 4}};
    for (Grid16* g : {&st->standPointRow, &st->bossPointRow, &st->shopPointRow}) *g = Grid16{{2, 3, 4, 5}};
    for (Grid16* g : {&st->standPointHeight, &st->bossPointHeight, &st->shopPointHeight}) *g = Grid16{{0, 1, 2, 3}};
    st->duelStandPointCol.assign(8, 1);
    st->duelStandPointRow.assign(8, 6);
    st->duelStandPointHeight.assign(8, 1);
  }
  std::unique_ptr<Stage> st;
};

// Side 1 or -1 takes slot 0, and -4 takes slot 3. Column 1 gives x = (1 - 2) * 16 = -16 before the
// nudge, which is +0.001 at the stand point and -0.0001 at the boss point.
TEST_F(StageSpawn, PointsTakeTheSlotOfTheSideAndTheirNudge) {
  Status s;
  s.side = 1;
  st->PlaceAtStandPoint(&s, 0);
  EXPECT_DOUBLE_EQ(s.x, -15.999);
  EXPECT_EQ(s.y, 410 - (10 - 2) * 4);
  EXPECT_EQ(s.screenX, 304.0);
  EXPECT_EQ(s.areaXOA, 1);
  EXPECT_EQ(s.areaXLA, 1);  // the stand point sets only the stand cell

  Status boss;
  boss.side = -1;
  st->PlaceAtBossPoint(&boss, 0);
  EXPECT_DOUBLE_EQ(boss.x, -16.0001);
  EXPECT_EQ(boss.areaXRA, 1);
  boss.side = -4;
  st->PlaceAtBossPoint(&boss, 0);
  // Slot 3 holds column 4, row 5, height 3: x is 32 with no nudge, and z is twice the height.
  EXPECT_EQ(boss.x, (4 - 2) * 16);
  EXPECT_EQ(boss.z, 6);
  EXPECT_EQ(boss.topographyZ, 6);
  EXPECT_EQ(boss.prevAreaYA, 5);

  Status fighter;
  fighter.panelIndex = 7;
  st->PlaceAtDuelStandPoint(&fighter);
  EXPECT_EQ(fighter.x, -16);
  EXPECT_EQ(fighter.y, 410 - 4 * 4);
}

TEST_F(StageSpawn, PlacesOutsideTheirTablesLeaveTheCharacterAlone) {
  Status s;
  // A mark no column here yields; it is never reset, so a single stray write to x shows at the
  // end.
  s.x = 77;
  for (short side : {0, 5}) {
    s.side = side;
    st->PlaceAtStandPoint(&s, 0);
    st->PlaceAtShopPoint(&s, 0);
  }
  s.side = 1;
  st->PlaceAtStandPoint(&s, 1);
  st->PlaceAtShopPoint(&s, -1);
  s.side = -5;
  st->PlaceAtBossPoint(&s, 0);
  st->PlaceAtWeaponPoint(&s, 0);
  st->PlaceInFollowerArea(&s, 0);
  for (short panel : {-1, 8}) {
    s.panelIndex = panel;
    st->PlaceAtDuelStandPoint(&s);
  }
  EXPECT_EQ(s.x, 77);
}

TEST_F(StageSpawn, WeaponPointsStoreTheStageSize) {
  st->weaponPointCol.push_back(5), st->weaponPointRow.push_back(1), st->weaponPointHeight.push_back(2);
  Status s;
  st->PlaceAtWeaponPoint(&s, 0);
  EXPECT_EQ(s.x, 48);
  EXPECT_EQ(s.z, 4);
  EXPECT_EQ(s.stageWidth, 20);
  EXPECT_EQ(s.stageDepth, 10);
}

// Columns run from col1 to col2 - 3, but never below col1: 5..10 gives 5 to 7, and 5..6 gives 5
// alone.
TEST_F(StageSpawn, FollowerAreaSpansAllButItsLastThreeColumns) {
  struct Case {
    int col1, col2;
    std::set<int> cols;
  } cases[] = {{5, 10, {5, 6, 7}}, {5, 6, {5}}, {5, 5, {5}}};
  for (const Case& c : cases) {
    st->followerAreaCol1 = {static_cast<std::int16_t>(c.col1)};
    st->followerAreaCol2 = {static_cast<std::int16_t>(c.col2)};
    st->followerAreaRow1 = {3};
    st->followerAreaRow2 = {3};
    st->followerAreaHeight = {1};
    std::set<int> seen;
    // The fixed seed makes the 200 draws repeatable, enough of them to meet each column.
    plat::SeedRand(11);
    for (int i = 0; i < 200; ++i) {
      Status s;
      st->PlaceInFollowerArea(&s, 0);
      seen.insert(s.areaXOA);
      EXPECT_EQ(s.areaYA, 3);
      EXPECT_EQ(s.areaXLA, s.areaXOA);
      EXPECT_EQ(s.z, 2);
    }
    EXPECT_EQ(seen, c.cols) << c.col1 << ".." << c.col2;
  }
}

}  // namespace
