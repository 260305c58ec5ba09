#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "stage/stage.h"
#include "stage_grid_fixture.h"

namespace {

// A 6x4 stage with one air object and one moving object, and a script built per test.
class StageScripts : public StageGridTest {
 protected:
  void SetUp() override {
    StageGridTest::SetUp();
    Build();
  }
  void Build() {
    st = MakeStage(6, 4);
    AddAirObject(*st, 1, 1, 10, 3, 2);
    st->moveParams.Assign(7, 0);
    st->moveObjectKind = {0};
    st->moveObjectGraphic = {4};
    st->moveObjectX = {32}, st->moveObjectY = {398}, st->moveObjectZ = {6};
    st->moveObjectSizeX = {32}, st->moveObjectSizeY = {8}, st->moveObjectSizeZ = {4};
    st->AddMoveObject(&object);
  }
  void AddTimer(int period, int start, bool loop) {
    st->timerPeriod.push_back(static_cast<std::int16_t>(period));
    st->timerStart.push_back(static_cast<std::int16_t>(start));
    st->timerLoop.push_back(loop);
    st->timerCount.push_back(static_cast<std::int16_t>(start));
  }
  void AddRow(int timer, int time, int target, int action, std::vector<int> p) {
    st->moveTimer.push_back(static_cast<std::int16_t>(timer));
    st->moveTime.push_back(static_cast<std::int16_t>(time));
    st->moveTarget.push_back(static_cast<std::int16_t>(target));
    st->moveAction.push_back(static_cast<std::uint8_t>(action));
    p.resize(7, 0);
    const std::size_t row = st->moveParams.Width();
    st->moveParams.Reshape(7, row + 1);
    for (int k = 0; k < 7; ++k) st->moveParams[k][row] = static_cast<std::int16_t>(p[k]);
  }
  // The frames (from 1) in which a row shifting air object 0 by one column acted.
  std::vector<int> ShiftFrames(int frames) {
    std::vector<int> acted;
    for (int f = 1; f <= frames; ++f) {
      const int before = st->airObjectCol[0];
      st->RunMoveScripts();
      if (st->airObjectCol[0] != before) acted.push_back(f);
    }
    return acted;
  }
  std::unique_ptr<Stage> st;
  Status object;
};

TEST_F(StageScripts, TimersDecideTheFramesARowActsIn) {
  struct Case {
    int period;
    bool loop;
    int time;
    std::vector<int> frames;
  } cases[] = {
      {3, true, 2, {3, 6, 9}},
      {3, false, 2, {3}},
      {3, false, 3, {4, 5, 6, 7, 8, 9}},
      {0, true, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
  };
  for (const Case& c : cases) {
    Build();
    AddTimer(c.period, 0, c.loop);
    AddRow(0, c.time, 0, MoveActionShiftAirObject, {1});
    EXPECT_EQ(ShiftFrames(9), c.frames) << c.period << " " << c.loop << " " << c.time;
  }
}

TEST_F(StageScripts, RowsOfOneFrameActInOrderOnWhatTheEarlierLeft) {
  AddTimer(5, 0, true);
  AddRow(0, 0, 0, MoveActionSetTerrain, {0, 0, 1, 1, 7, -1, -1});
  AddRow(0, 0, 0, MoveActionShiftAirObject, {2, 1, 3});
  AddRow(0, 0, -1, MoveActionSetTerrain, {4, 2, 5, 3, 3, 5, 6});
  st->RunMoveScripts();
  EXPECT_EQ(st->airObjectHeightMaps[0][1][1], 7);
  EXPECT_EQ(st->airObjectHeightMaps[0][1][2], 0);
  EXPECT_EQ(st->airObjectSlopeMaps[0][0][0], 0);
  EXPECT_EQ(st->airObjectCol[0], 3);
  EXPECT_EQ(st->airObjectRow[0], 2);
  EXPECT_EQ(st->airObjectBase[0], 13);
  EXPECT_EQ(st->GroundHeight(3, 2, 30, 10), 20);  // the shifted object's raised cell
  EXPECT_EQ(st->heightMap[3][5], 3);
  EXPECT_EQ(st->slopeMap[3][5], 5);
  EXPECT_EQ(st->floorMap[2][4], 6);
  EXPECT_EQ(st->heightMap[1][4], 0);
}

// A terrain row acts only when its rectangle lies within the grid it writes (6 x 4 for the
// main grid, 3 x 2 for the air object): one reaching past any edge, even by a cell,
// changes nothing, and the log names the file and the row once however often it fires. An
// empty rectangle changes nothing and is no fault.
TEST_F(StageScripts, TerrainRowsPastTheirGridChangeNothing) {
  struct Case {
    const char* what;
    int target;
    std::vector<int> rect;  // p1 to p4: first column, first row, last column, last row
    bool acts;
  } cases[] = {
      {"the whole main grid", -1, {0, 0, 5, 3}, true},
      {"its last cell", -1, {5, 3, 5, 3}, true},
      {"past the first column", -1, {-1, 0, 2, 1}, false},
      {"past the first row", -1, {0, -1, 2, 1}, false},
      {"past the last column", -1, {4, 0, 6, 1}, false},
      {"past the last row", -1, {0, 2, 2, 4}, false},
      {"past both sides", -1, {-1, 0, 6, 3}, false},
      {"past every edge", -1, {-5, -5, 40, 40}, false},
      {"wholly right of the grid", -1, {10, 0, 12, 2}, false},
      {"from inside to far past", -1, {4, 0, 80, 5}, false},
      {"the whole air object", 0, {0, 0, 2, 1}, true},
      {"its last cell", 0, {2, 1, 2, 1}, true},
      {"past its first column", 0, {-1, 0, 1, 1}, false},
      {"past its first row", 0, {0, -1, 1, 1}, false},
      {"past its last column", 0, {1, 0, 3, 1}, false},
      {"past its last row", 0, {0, 1, 2, 2}, false},
      {"the main grid's size on the air object", 0, {0, 0, 5, 3}, false},
  };
  for (const Case& c : cases) {
    Build();
    AddTimer(1, 0, true);
    std::vector<int> p = c.rect;
    p.insert(p.end(), {9, 4, 7});
    AddRow(0, 0, c.target, MoveActionSetTerrain, p);
    // The rule: every cell of the rectangle takes height 9, slope 4 and floor 7.
    const bool air = c.target >= 0;
    std::vector<Grid16> want =
        air ? std::vector<Grid16>{st->airObjectHeightMaps[0], st->airObjectSlopeMaps[0], st->airObjectFloorMaps[0]}
            : std::vector<Grid16>{st->heightMap, st->slopeMap, st->floorMap};
    if (c.acts)
      for (std::size_t kind = 0; kind < 3; ++kind)
        for (int j = c.rect[1]; j <= c.rect[3]; ++j)
          for (int k = c.rect[0]; k <= c.rect[2]; ++k)
            want[kind][static_cast<std::size_t>(j)][static_cast<std::size_t>(k)] =
                static_cast<std::int16_t>(p[4 + kind]);
    testing::internal::CaptureStderr();
    for (int frame = 0; frame < 3; ++frame) st->RunMoveScripts();
    const std::string said = testing::internal::GetCapturedStderr();
    const std::vector<Grid16> have =
        air ? std::vector<Grid16>{st->airObjectHeightMaps[0], st->airObjectSlopeMaps[0], st->airObjectFloorMaps[0]}
            : std::vector<Grid16>{st->heightMap, st->slopeMap, st->floorMap};
    EXPECT_EQ(have, want) << c.what;
    // The other grids keep what they hold.
    const std::vector<Grid16> others =
        air ? std::vector<Grid16>{st->heightMap, st->slopeMap, st->floorMap}
            : std::vector<Grid16>{st->airObjectHeightMaps[0], st->airObjectSlopeMaps[0], st->airObjectFloorMaps[0]};
    for (const Grid16& g : others) EXPECT_TRUE(std::ranges::all_of(g.Cells(), [](std::int16_t v) { return v == 0; }));
    const std::string named = "Stages/Stage1-0.txt: MOVE row 0 ";
    const std::size_t at = said.find(named);
    EXPECT_EQ(at != std::string::npos, !c.acts) << c.what << ": " << said;
    if (at != std::string::npos) {
      EXPECT_EQ(said.find(named, at + 1), std::string::npos) << c.what << ": " << said;
    }
  }
  // Empty rectangles, inside and past the grid, change nothing and are not named.
  for (const std::vector<int>& rect : std::vector<std::vector<int>>{{3, 0, 2, 3}, {0, 3, 5, 2}, {80, 0, 60, 5}}) {
    Build();
    AddTimer(1, 0, true);
    std::vector<int> p = rect;
    p.insert(p.end(), {9, 4, 7});
    AddRow(0, 0, -1, MoveActionSetTerrain, p);
    testing::internal::CaptureStderr();
    st->RunMoveScripts();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(std::ranges::all_of(st->heightMap.Cells(), [](std::int16_t v) { return v == 0; }));
  }
}

TEST_F(StageScripts, MovingObjectActions) {
  AddTimer(10, 0, true);
  AddRow(0, 0, 0, MoveActionVelocity, {150, -20, 5});
  AddRow(0, 1, 0, MoveActionGraphic, {3});
  AddRow(0, 2, 0, MoveActionReset, {});
  object.boxWidth = object.footWidth = 16;
  st->RunMoveScripts();
  EXPECT_EQ(object.moveX, 1.5);
  EXPECT_EQ(object.moveY, -0.2);
  EXPECT_EQ(object.moveZ, 0.05);
  st->RunMoveScripts();
  EXPECT_EQ(object.backKindParam, 3);
  object.x = 100;
  st->RunMoveScripts();
  EXPECT_EQ(object.x, 32);
  EXPECT_EQ(object.y, 398);
  EXPECT_EQ(object.z, 6);
  EXPECT_EQ(object.moveX, 0);
  EXPECT_EQ(object.backKindParam, 4);
  // The body box of construction, half of each size, not the whole size.
  EXPECT_EQ(object.boxWidth, 16);
  EXPECT_EQ(object.footWidth, 16);
  EXPECT_EQ(object.boxDepth, 4);
  EXPECT_EQ(object.boxHeight, 2);
}

TEST_F(StageScripts, RowsNamingWhatTheStageLacksAreSkipped) {
  AddTimer(4, 0, true);
  AddRow(3, 0, 0, MoveActionVelocity, {100});  // no such timer
  AddRow(-1, 0, 0, MoveActionVelocity, {100});
  AddRow(0, 0, 5, MoveActionVelocity, {100});      // no such object
  AddRow(0, 0, 0, MoveActionSound, {3});           // no such sound
  AddRow(0, 0, 4, MoveActionShiftAirObject, {1});  // no such air object
  AddRow(0, 0, 4, MoveActionSetTerrain, {0, 0, 1, 1, 9});
  AddRow(0, 0, 0, 9, {});  // no such action
  st->RunMoveScripts();
  EXPECT_EQ(object.moveX, 0);
  EXPECT_EQ(st->airObjectCol[0], 1);
  EXPECT_EQ(st->timerCount[0], 1);
  st->moveObjects.clear();
  AddRow(0, 1, 0, MoveActionReset, {});
  st->RunMoveScripts();
  EXPECT_EQ(object.x, 0);
}

}  // namespace
