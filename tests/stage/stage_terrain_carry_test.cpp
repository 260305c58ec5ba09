// Terrain rows against the rule that writes every firing row whole, in row order: rows
// within a frame's allowance of cells act in their own frame; past it the rest wait for
// the next frames, in order, and the cells end as the rule leaves them, no row lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "stage/stage.h"
#include "stage_grid_fixture.h"

namespace {

struct TerrainRow {
  int target;            // -1: the main grids; else an air object
  std::array<int, 7> p;  // columns p1..p3, rows p2..p4, height, slope, floor
};

// The rule: each firing row writes its rectangle, clipped to the grid, in row order.
void ruleFrame(std::vector<Grid16*> grids, const TerrainRow& row) {
  Grid16& heights = *grids[0];
  for (int j = std::max(row.p[1], 0); j <= row.p[3] && j < static_cast<int>(heights.size()); ++j) {
    for (int k = std::max(row.p[0], 0); k <= row.p[2] && k < static_cast<int>(heights.Width()); ++k) {
      const auto r = static_cast<std::size_t>(j), c = static_cast<std::size_t>(k);
      heights[r][c] = static_cast<std::int16_t>(row.p[4]);
      if (row.p[5] >= 0) (*grids[1])[r][c] = static_cast<std::int16_t>(row.p[5]);
      if (row.p[6] >= 0) (*grids[2])[r][c] = static_cast<std::int16_t>(row.p[6]);
    }
  }
}

class TerrainCarry : public StageGridTest {
 protected:
  // A stage of width x depth with one 3 x 2 air object, its script the given rows on a
  // timer that always shows 0; a row fires in a frame when its time is set to 0.
  void Build(int width, int depth, const std::vector<TerrainRow>& rows) {
    st = MakeStage(width, depth);
    AddAirObject(*st, 1, 1, 10, 3, 2);
    st->timerPeriod = {0}, st->timerStart = {0}, st->timerLoop = {true}, st->timerCount = {0};
    st->moveParams.Assign(7, rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      st->moveTimer.push_back(0);
      st->moveTime.push_back(1);
      st->moveTarget.push_back(static_cast<std::int16_t>(rows[i].target));
      st->moveAction.push_back(MoveActionSetTerrain);
      for (std::size_t k = 0; k < 7; ++k) st->moveParams[k][i] = static_cast<std::int16_t>(rows[i].p[k]);
    }
    rule = {st->heightMap,
            st->slopeMap,
            st->floorMap,
            st->airObjectHeightMaps[0],
            st->airObjectSlopeMaps[0],
            st->airObjectFloorMaps[0]};
    script = rows;
  }
  // One frame in which `firing` rows (in row order) fire, on the stage and by the rule.
  void Frame(const std::vector<int>& firing) {
    for (std::size_t i = 0; i < st->moveTime.size(); ++i) st->moveTime[i] = 1;
    for (int i : firing) st->moveTime[static_cast<std::size_t>(i)] = 0;
    st->RunMoveScripts();
    for (int i : firing) {
      const TerrainRow& row = script[static_cast<std::size_t>(i)];
      if (row.target < 0)
        ruleFrame({&rule[0], &rule[1], &rule[2]}, row);
      else
        ruleFrame({&rule[3], &rule[4], &rule[5]}, row);
    }
  }
  bool AsTheRule() const {
    return st->heightMap == rule[0] && st->slopeMap == rule[1] && st->floorMap == rule[2] &&
           st->airObjectHeightMaps[0] == rule[3] && st->airObjectSlopeMaps[0] == rule[4] &&
           st->airObjectFloorMaps[0] == rule[5];
  }

  std::unique_ptr<Stage> st;
  std::vector<TerrainRow> script;
  std::array<Grid16, 6> rule;
};

TerrainRow whole(int height) { return {-1, {0, 0, 32767, 32767, height, height % 19, height % 7}}; }

TEST_F(TerrainCarry, NoRowIsLostAndRowsWithinTheAllowanceActInTheirOwnFrame) {
  const auto wholeRows = [](int n) {
    std::vector<TerrainRow> rows;
    for (int k = 0; k < n; ++k) rows.push_back(whole(k % 9 + 1));
    return rows;
  };
  const auto upTo = [](int n) {
    std::vector<int> firing;
    for (int k = 0; k < n; ++k) firing.push_back(k);
    return firing;
  };
  std::vector<TerrainRow> fourThenOne = wholeRows(4);
  fourThenOne.push_back({-1, {10, 10, 10, 10, 9, -1, 5}});  // a door that opens once
  std::vector<TerrainRow> withinEachFrame = wholeRows(48);  // 48 x 1344 cells, and the air object's
  withinEachFrame.push_back({0, {0, 0, 1, 1, 7, 3, -1}});
  std::vector<int> everyOther;
  for (int k = 1; k < 49; k += 2) everyOther.push_back(k);
  struct Case {
    const char* what;
    int width, depth;
    std::vector<TerrainRow> rows;
    std::vector<std::vector<int>> frames;  // the rows that fire in each frame
    bool ownFrame;                         // every frame ends as the rule's
    int later;                             // frames without rows until the cells are the rule's
  } cases[] = {
      {"320 x 240, one whole-grid row", 320, 240, {whole(5)}, {{0}}, false, 1},
      {"320 x 240, one whole-grid row firing every frame", 320, 240, {whole(5)}, {{0}, {0}, {0}}, false, 0},
      {"256 x 64, four whole-grid rows then a one-cell row", 256, 64, fourThenOne, {upTo(5)}, false, 1},
      {"56 x 24, 49 whole-grid rows", 56, 24, wholeRows(49), {upTo(49)}, false, 1},
      {"56 x 24, rows within the allowance in each frame",
       56,
       24,
       withinEachFrame,
       {upTo(49), everyOther, {3, 48}, upTo(49)},
       true,
       0},
  };
  for (const Case& c : cases) {
    Build(c.width, c.depth, c.rows);
    for (std::size_t f = 0; f < c.frames.size(); ++f) {
      Frame(c.frames[f]);
      if (c.ownFrame) {
        EXPECT_TRUE(AsTheRule()) << c.what << ", frame " << f + 1;
      }
    }
    int later = 0;
    for (; later < 4 && !AsTheRule(); ++later) Frame({});
    EXPECT_EQ(later, c.later) << c.what;
    Frame({});
    EXPECT_TRUE(AsTheRule()) << c.what;
  }
}

// A row firing again while it waits is written again, whole, after the rows that fired
// before it; one that fires after it is written after it.
TEST_F(TerrainCarry, ARowFiringAgainWhileItWaitsComesAfterTheRowsBefore) {
  const std::vector<TerrainRow> rows = {whole(1), {-1, {5, 5, 40, 30, 2, 4, 0}}, {-1, {0, 0, 0, 239, 3, -1, -1}}};
  struct Case {
    const char* what;
    std::vector<std::vector<int>> frames;
  } cases[] = {
      {"the large row, the small one, then the large again", {{0, 1}, {0}}},
      {"the large row, then the small one twice", {{0, 1}, {1}}},
      {"the large row, then the small ones, then the large one", {{0}, {1, 2}, {0}, {}}},
      {"all, every frame", {{0, 1, 2}, {0, 1, 2}, {0, 1, 2}}},
  };
  for (const Case& c : cases) {
    Build(320, 240, rows);
    for (const std::vector<int>& firing : c.frames) Frame(firing);
    for (int later = 0; later < 4 && !AsTheRule(); ++later) Frame({});
    EXPECT_TRUE(AsTheRule()) << c.what;
  }
}

}  // namespace
