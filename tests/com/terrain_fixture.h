// A computer fighter whose controller reads a tiny hand-made stage: the fighter comes from
// the versus harness, the terrain from tests/fixtures/com.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "com_fixture.h"
#include "platform_rule.h"
#include "terrain_grid.h"

class TerrainTest : public ComTest {
 protected:
  // Loads fixture `name` as the controller's stage, with the probe results and the pad
  // cleared; the fighter and its controller are made once. False when anything is missing.
  bool Use(const std::string& name) {
    if (com == nullptr) {
      if (!LoadDuelStage(0)) return false;
      com = AddCom(1, Style());
      if (com == nullptr) return false;
    }
    grid.reset(TerrainGrid::Load(name));
    if (grid == nullptr) return false;
    com->stage = grid.get();
    com->jumpRise[0] = com->jumpRise[1] = 68;
    com->jumpReach[0] = com->jumpReach[1] = 28;
    com->backOff = 0;
    com->jumpAhead = com->blockedAhead = com->blockedDepth = com->hazardStop = com->unsafeLanding = false;
    com->runMode = com->sideStep = com->sideStepTimer = com->jumpPlan = 0;
    ClearPad();
    return true;
  }
  void ClearPad() {
    Inputconvert& p = Pad();
    p.xHold = p.yHold = p.punchHold = p.punchPush = p.kickHold = p.kickPush = 0;
  }
  Status& S() { return *com->chara->status; }
  Inputconvert& Pad() { return *com->chara->inputconvert; }
  void Place(int col, int row, double z) { TerrainGrid::Place(S(), *grid, col, row, z); }
  void SetHeight(int col, int row, int h) {
    grid->EditTerrain().heights[size_t(row)][size_t(col)] = static_cast<std::int16_t>(h);
  }
  void SetFloor(int col, int row, int f) {
    grid->EditTerrain().floors[size_t(row)][size_t(col)] = static_cast<std::int16_t>(f);
  }
  // The stage's air objects become flat platforms (tops of grid value 0) of these footprints.
  void SetPlatforms(const std::vector<PlatformRule::Footprint>& list) {
    Stage& st = *grid;
    Stage::TerrainEdit edit = st.EditTerrain();
    st.airObjectCol.clear(), st.airObjectRow.clear(), st.airObjectBase.clear();
    edit.airHeights.clear(), edit.airSlopes.clear(), edit.airFloors.clear();
    for (const PlatformRule::Footprint& p : list) {
      st.airObjectCol.push_back(static_cast<std::int16_t>(p.col));
      st.airObjectRow.push_back(static_cast<std::int16_t>(p.row));
      st.airObjectBase.push_back(static_cast<std::int16_t>(p.base));
      const Grid16 flat(static_cast<std::size_t>(p.depth), static_cast<std::size_t>(p.width));
      edit.airHeights.push_back(flat), edit.airSlopes.push_back(flat), edit.airFloors.push_back(flat);
    }
  }
  double X(int col) const { return TerrainGrid::CellX(*grid, col); }
  double Y(int row) const { return TerrainGrid::CellY(*grid, row); }

  COMAction* com = nullptr;
  std::unique_ptr<Stage> grid;
};
