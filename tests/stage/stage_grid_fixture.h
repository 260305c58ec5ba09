// Small hand-written stages for the run-time terrain tests: a flat grid read from a
// scratch stage file, then shaped cell by cell.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "chara/status.h"
#include "stage/stage.h"
#include "stage_test_util.h"

class StageGridTest : public StageFolderTest {
 protected:
  // A flat stage of `width` columns and `depth` rows, all height 0, slope 0, floor 0.
  std::unique_ptr<Stage> MakeStage(int width, int depth, int outsideLeft = 0) {
    std::string row = "h,";
    for (int c = 0; c < width; ++c) row += "0,";
    std::vector<std::string> lines;
    AppendSection(lines, "HEIGHT", std::vector<std::string>(static_cast<std::size_t>(depth), row));
    WriteStage(lines);
    // SLOPE and FLOOR, missing, read the HEIGHT rows again: zeros too.
    auto st = std::make_unique<Stage>(1, 0, false, false);
    st->outsideLeft = static_cast<std::int16_t>(outsideLeft);
    st->verticalSlack = 0;
    return st;
  }

  // Sets cells [row][col] of the three main grids; -1 leaves slope or floor alone.
  static void SetCell(Stage& st, int col, int row, int height, int slope = -1, int floor = -1) {
    st.SetTerrainCells(-1, col, row, col, row, static_cast<std::int16_t>(height), static_cast<std::int16_t>(slope),
                       static_cast<std::int16_t>(floor));
  }

  // An air object of `width` x `depth` cells, all of one height, slope and floor.
  static void AddAirObject(Stage& st, int col, int row, int base, int width, int depth, int height = 0, int slope = 0,
                           int floor = 0) {
    auto grid = [&](int v) {
      return Grid16(static_cast<std::size_t>(depth), static_cast<std::size_t>(width), static_cast<std::int16_t>(v));
    };
    st.airObjectCol.push_back(static_cast<std::int16_t>(col));
    st.airObjectRow.push_back(static_cast<std::int16_t>(row));
    st.airObjectBase.push_back(static_cast<std::int16_t>(base));
    Stage::TerrainEdit edit = st.EditTerrain();
    edit.airHeights.push_back(grid(height));
    edit.airSlopes.push_back(grid(slope));
    edit.airFloors.push_back(grid(floor));
  }

  // World x of the left boundary of a column, and y of the near boundary of a row.
  static double ColumnX(const Stage& st, int col) { return (col - st.outsideLeft) * 16.0; }
  static double RowY(const Stage& st, int row) { return 410 - (st.mapDepth - row) * 4.0; }

  // A fighter standing at the left boundary of a cell, on the ground of height `level`.
  static void StandAt(const Stage& st, Status& s, int col, int row, int level = 0) {
    s.charaType = CharaTypeHuman;
    s.footWidth = 16;
    s.boxWidth = 16;
    s.boxHeight = 32;
    s.x = ColumnX(st, col);
    s.y = RowY(st, row);
    s.z = s.topographyZ = 2.0 * level;
  }
};
