/*
 * Checks how the zones of a small stage act on a body: exits and shops, warps, pits and the
 * stage's own ends. The tests push zone rows straight into the stage's parallel arrays, place a
 * body by its grid cells, set the held directions on the pad and call one check, then read the
 * outcome from the body's fields or the stage's warp flag. Exit hits are remembered between calls,
 * so the order of calls and the use of a fresh body matter. The pad and the zone rows last for the
 * whole test.
 */
#include <gtest/gtest.h>

#include "engine/inputconvert.h"
#include "screen/game_state.h"
#include "stage/stage.h"
#include "stage_grid_fixture.h"

namespace {

// A 20x10 stage with two columns outside on the left.
class StageZones : public StageGridTest {
 protected:
  // The duel and arena flags are globals, so they are zeroed here as well as in TearDown; a value
  // left by another test would change what a pit does.
  void SetUp() override {
    StageGridTest::SetUp();
    st = MakeStage(20, 10, 2);
    g_duelActive = g_duelHoleLose = g_arenaMatch = 0;
  }
  void TearDown() override {
    g_duelActive = g_duelHoleLose = g_arenaMatch = 0;
    StageGridTest::TearDown();
  }
  // One push to each array keeps an index naming the same exit in all of them. The fixed 2 and 3
  // come back as exitArea and exitPoint.
  void AddExit(int c1, int r1, int h1, int c2, int r2, int h2, int type, int stage = 7) {
    st->areaChangeCol1.push_back(c1), st->areaChangeRow1.push_back(r1), st->areaChangeHeight1.push_back(h1);
    st->areaChangeCol2.push_back(c2), st->areaChangeRow2.push_back(r2), st->areaChangeHeight2.push_back(h2);
    st->areaChangeStage.push_back(stage), st->areaChangeSub.push_back(2), st->areaChangeEntry.push_back(3);
    st->areaChangeType.push_back(static_cast<std::uint8_t>(type));
  }
  // Heights are fixed at 0 to 4; facility 5 and parameter 6 are the values a hit must hand to the
  // body.
  void AddShop(int c1, int r1, int c2, int r2, int type) {
    st->shopCol1.push_back(c1), st->shopRow1.push_back(r1), st->shopHeight1.push_back(0);
    st->shopCol2.push_back(c2), st->shopRow2.push_back(r2), st->shopHeight2.push_back(4);
    st->shopFacility.push_back(5), st->shopFacilityParam.push_back(6);
    st->shopType.push_back(static_cast<std::uint8_t>(type));
  }
  void AddPit(int c1, int r1, int h1, int c2, int r2, int h2) {
    st->deleteAreaCol1.push_back(c1), st->deleteAreaRow1.push_back(r1), st->deleteAreaHeight1.push_back(h1);
    st->deleteAreaCol2.push_back(c2), st->deleteAreaRow2.push_back(r2), st->deleteAreaHeight2.push_back(h2);
  }
  // A body whose footprint covers columns l..r of row `row`.
  static void Cover(Status& s, int l, int r, int row) {
    // Overwrites the kind, so a test that wants another one must set it after this call. Only the
    // cells are set here, not x, y or z.
    s.charaType = CharaTypeHuman;
    s.footWidth = 16;
    s.areaXLA = l;
    s.areaXMA = (l + r) / 2;
    s.areaXRA = r;
    s.areaYA = row;
  }
  std::unique_ptr<Stage> st;
  Inputconvert pad;
};

// Columns 5 to 8 just fill the box and hit; 6 to 9 overlap it but leave column 9 outside, which is
// enough to miss.
TEST_F(StageZones, ExitBoxHoldsTheWholeFootprint) {
  AddExit(5, 2, 0, 8, 4, 3, ZoneBox);
  Status s;
  Cover(s, 5, 8, 3);
  st->CheckExits(&s, &pad);
  EXPECT_TRUE(s.exitRequest);
  EXPECT_EQ(s.exitStage, 7);
  EXPECT_EQ(s.exitArea, 2);
  EXPECT_EQ(s.exitPoint, 3);
  EXPECT_TRUE(s.inExitZone);
  EXPECT_EQ(s.areaA, -1);  // no second AREACHANGE row

  Status wide;
  Cover(wide, 6, 9, 3);
  st->CheckExits(&wide, &pad);
  EXPECT_FALSE(wide.exitRequest);
}

// With 16 units to a column and two columns outside, column 10 starts at 128. The body spans 100
// to 132, across the boundary. The unpressed call must come first, since a hit lets later calls do
// without the press.
TEST_F(StageZones, SideEdgeNeedsAPressUnlessTheLastTestHit) {
  AddShop(10, 0, 12, 9, ZoneSideEdge);  // left boundary at 127.9
  Status s;
  Cover(s, 8, 10, 4);
  s.x = 100;
  st->CheckExits(&s, &pad);
  EXPECT_FALSE(s.exitRequest);
  pad.xHold = 1;
  st->CheckExits(&s, &pad);
  EXPECT_TRUE(s.exitRequest);
  EXPECT_EQ(s.exitFacility, 5);
  EXPECT_EQ(s.exitFacilityParam, 6);
  EXPECT_EQ(s.exitPoint, 0);
  pad.xHold = 0;
  st->CheckExits(&s, &pad);
  EXPECT_TRUE(s.exitRequest);  // latched from the last test
}

TEST_F(StageZones, DepthEdgeTakesTheOuterTenthOfAUnit) {
  AddShop(3, 2, 6, 5, ZoneDepthEdge);  // near boundary at 410 - (10 - 5) * 4 = 390
  pad.yHold = -1;
  // A new body each time, so the hit at 390.05 can't carry over to 390.2.
  for (auto [dy, hit] : {std::pair{0.05, true}, std::pair{0.2, false}}) {
    Status s;
    Cover(s, 4, 5, 6);
    s.y = 390 + dy;
    st->CheckExits(&s, &pad);
    EXPECT_EQ(s.exitRequest, hit) << dy;
  }
}

// Only a sideways press is given, yet the depth-edge exit fires. The second exit spans the whole
// grid, but the stage asked for stays 7, not its 9.
TEST_F(StageZones, ExitTypeOneAlsoTriggersFromTheSideTypeTwoNever) {
  AddExit(10, 0, 0, 12, 9, 4, ZoneDepthEdge, 7);
  AddExit(0, 0, 0, 19, 9, 4, ZoneSideEdge, 9);
  pad.xHold = 1;
  Status s;
  Cover(s, 8, 10, 4);
  s.x = 100;
  st->CheckExits(&s, &pad);
  EXPECT_TRUE(s.exitRequest);
  EXPECT_EQ(s.exitStage, 7);
  EXPECT_EQ(s.areaA, 0);  // the second row's first column
}

// Only the carrier is tested and the carried body gets no cells, so its flag can only follow the
// carrier's, both when set and when cleared.
TEST_F(StageZones, CarrierAndCarriedShareTheLatch) {
  AddExit(5, 2, 0, 8, 4, 3, ZoneBox);
  Status s, carried;
  s.takeStatus = &carried;
  Cover(s, 5, 8, 3);
  st->CheckExits(&s, &pad);
  EXPECT_TRUE(s.inExitZone);
  EXPECT_TRUE(carried.inExitZone);
  Cover(s, 10, 11, 3);
  st->CheckExits(&s, &pad);
  EXPECT_FALSE(s.inExitZone);
  EXPECT_FALSE(carried.inExitZone);
}

TEST_F(StageZones, WarpMovesFightersAndMarksObjects) {
  std::vector<std::int16_t>* box[] = {&st->warpCol1, &st->warpRow1, &st->warpHeight1,
                                      &st->warpCol2, &st->warpRow2, &st->warpHeight2};
  // In the order of the pointers above: first corner's column, row and height, then the second's.
  const int v[6] = {5, 2, 0, 8, 4, 3};
  for (int i = 0; i < 6; ++i) box[i]->push_back(static_cast<std::int16_t>(v[i]));
  st->warpType.push_back(ZoneBox);
  st->warpDestCol.push_back(1), st->warpDestRow.push_back(7), st->warpDestHeight.push_back(2);
  Status s;
  Cover(s, 5, 6, 3);
  st->CheckWarp(&s, &pad);
  EXPECT_TRUE(st->warpTriggered);
  // Column 1 less the two outside is -1, times 16 gives -16; the small addition keeps the body
  // just inside that column. Row 7 gives 410 - (10 - 7) * 4 = 398, and height 2 gives z 4, at two
  // units a level.
  EXPECT_DOUBLE_EQ(s.x, -16 + 0.0001);
  EXPECT_EQ(s.y, 410 - 3 * 4);
  EXPECT_EQ(s.z, 4);
  EXPECT_EQ(s.topographyZ, 4);
  EXPECT_EQ(s.areaXLA, 1);
  EXPECT_EQ(s.prevAreaXOA, 1);
  EXPECT_EQ(s.prevAreaYA, 7);
  EXPECT_EQ(s.screenX, 304.0);

  Status rock;
  Cover(rock, 5, 6, 3);
  // An object is marked unreachable and its x stays put, where a fighter is moved.
  rock.charaType = WeaponRock;
  st->CheckWarp(&rock, &pad);
  EXPECT_TRUE(st->warpTriggered);
  EXPECT_TRUE(rock.unreachable);
  EXPECT_EQ(rock.x, 0);
  Cover(rock, 10, 11, 3);
  st->CheckWarp(&rock, &pad);
  EXPECT_FALSE(st->warpTriggered);
}

// Outside a duel side 1 falls out and side -1 is removed; in a duel the hole either defeats or
// respawns. The rock is removed either way. At z 10 the body is above the pit's top level, so
// nothing happens to it, yet its shadow still goes. What is carried is spared when its carrier
// falls out or respawns.
TEST_F(StageZones, FallingOutDependsOnKindSideAndMatch) {
  AddPit(5, 2, 0, 8, 4, 1);
  struct Case {
    short charaType, side;
    bool duel, holeLose;
    double z;
    bool removed, fellOut, defeated, respawn, shadow, takenRemoved;
  } cases[] = {
      {WeaponRock, 0, false, false, 0, true, false, false, false, false, true},
      {CharaTypeHuman, 1, false, false, 0, false, true, false, false, false, false},
      {CharaTypeHuman, -1, false, false, 0, true, false, false, false, false, true},
      {CharaTypeHuman, 1, true, true, 0, false, false, true, false, false, true},
      {CharaTypeHuman, 1, true, false, 0, false, false, false, true, false, false},
      {CharaTypeHuman, 1, false, false, 10, false, false, false, false, false, false},
      {WeaponRock, 0, true, false, 0, true, false, false, false, false, true},
  };
  for (const Case& c : cases) {
    g_duelActive = c.duel;
    g_duelHoleLose = c.holeLose;
    Status s, taken;
    Cover(s, 5, 6, 3);
    s.charaType = c.charaType;
    s.side = c.side;
    s.z = c.z;
    taken.charaType = WeaponBucket;
    s.takeStatus = &taken;
    st->CheckDeleteArea(&s);
    EXPECT_EQ(s.removed, c.removed) << c.charaType << " " << c.side;
    EXPECT_EQ(s.fellOut, c.fellOut) << c.charaType << " " << c.side;
    EXPECT_EQ(s.defeated, c.defeated) << c.charaType << " " << c.side;
    EXPECT_EQ(s.pitRespawn, c.respawn) << c.charaType << " " << c.side;
    EXPECT_EQ(s.shadowOn, c.shadow) << c.charaType << " " << c.side;
    EXPECT_EQ(taken.removed, c.takenRemoved) << c.charaType << " " << c.side;
  }
  Status away;
  Cover(away, 10, 11, 3);
  st->CheckDeleteArea(&away);
  EXPECT_TRUE(away.shadowOn);
}

// From x 2 a move of -5 would pass the left end at 0. With hitType 2 it is cancelled, even when
// the pad presses right; only a press towards that end keeps it. With hitType 0 it is kept without
// a press.
TEST_F(StageZones, StageEndsStopBusyCharactersUnlessThePadPresses) {
  struct Case {
    short hitType, xHold;
    double moveX;
  } cases[] = {{2, 0, 0}, {2, 1, 0}, {2, -1, -5}, {0, 0, -5}};
  for (const Case& c : cases) {
    Status s;
    s.footWidth = 16;
    s.x = 2;
    s.moveX = -5;
    s.hitType = c.hitType;
    pad.xHold = c.xHold;
    st->StopAtStageEdges(&s, &pad);
    EXPECT_EQ(s.moveX, c.moveX) << c.hitType << " " << c.xHold;
  }
  Status s;
  s.footWidth = 16;
  s.movestate = MoveLand;
  // The right end is at 16 * 16 = 256. The body's right side is at 223 + 32 = 255, so a move of 2
  // would cross it; here the landing state, not hitType, makes the body busy.
  s.x = (20 - 4) * 16 - 33;
  s.moveX = 2;
  pad.xHold = 0;
  st->StopAtStageEdges(&s, &pad);
  EXPECT_EQ(s.moveX, 0);
}

}  // namespace
