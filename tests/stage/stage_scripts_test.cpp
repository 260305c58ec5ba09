#include <gtest/gtest.h>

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
  AddRow(0, 0, -1, MoveActionSetTerrain, {4, 2, 9, 9, 3, 5, 6});  // clipped to the grid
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
