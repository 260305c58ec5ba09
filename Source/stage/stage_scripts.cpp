// The stage script: MOVE rows acting on moving objects, the terrain and the air objects
// when their timer reaches their time, then the timers.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>

#include "chara/status.h"
#include "engine/effect_sound.h"
#include "platform/files.h"
#include "stage/stage.h"

namespace {

// A size cut to a 16-bit whole number; one beyond the range is held at its limit.
short wholeSize(double v) {
  if (!(v > std::numeric_limits<short>::min())) return std::numeric_limits<short>::min();
  if (!(v < std::numeric_limits<short>::max())) return std::numeric_limits<short>::max();
  return static_cast<short>(v);
}

// The terrain row of MOVE parameters p1 to p7: columns p1..p3 of grid rows p2..p4 take
// height p5, and slope p6 and floor p7 where these are not below 0.
StageTerrainRow terrainRow(const std::int16_t* p) {
  return {p[0],
          p[1],
          p[2],
          p[3],
          {p[4], p[5], p[6]},
          (1u << TerrainKindHeight) | (p[5] >= 0 ? 1u << TerrainKindSlope : 0u) |
              (p[6] >= 0 ? 1u << TerrainKindFloor : 0u)};
}

}  // namespace

void Stage::AddMoveObject(Status* s) { moveObjects.push_back(s); }

// The parameters p1 to p7 of MOVE row i.
void Stage::MoveRowParams(std::size_t i, std::int16_t* p) const {
  for (std::size_t k = 0; k < 7; ++k) p[k] = moveParams.size() > k && moveParams[k].size() > i ? moveParams[k][i] : 0;
}

std::array<Grid16*, TerrainKinds> Stage::TerrainGrids(int target) {
  if (target < 0) return {&heightMap.grid_, &slopeMap.grid_, &floorMap.grid_};
  const auto a = static_cast<std::size_t>(target);
  if (a >= airObjectHeightMaps.size() || a >= airObjectSlopeMaps.size() || a >= airObjectFloorMaps.size())
    return {nullptr, nullptr, nullptr};
  return {&airObjectHeightMaps.grids_[a], &airObjectSlopeMaps.grids_[a], &airObjectFloorMaps.grids_[a]};
}

bool Stage::TerrainRowFits(int target, const StageTerrainRow& row) {
  if (row.col2 < row.col1 || row.row2 < row.row1) return false;
  const std::array<Grid16*, TerrainKinds> grids = TerrainGrids(target);
  for (int kind = 0; kind < TerrainKinds; ++kind) {
    const Grid16* g = grids[static_cast<std::size_t>(kind)];
    if ((row.kinds & (1u << kind)) == 0) continue;
    if (g == nullptr || row.col1 < 0 || row.row1 < 0 || static_cast<std::size_t>(row.col2) >= g->Width() ||
        static_cast<std::size_t>(row.row2) >= g->size())
      return false;
  }
  return true;
}

// The log names once each MOVE row whose rectangle, not empty, reaches past the grids of
// a target the stage has. (An empty one changes nothing, as a row should.)
void Stage::NoteTerrainRowPast(std::size_t i, int target, const StageTerrainRow& row) {
  const Grid16* shape = TerrainGrids(target)[TerrainKindHeight];
  if (shape == nullptr || row.col2 < row.col1 || row.row2 < row.row1) return;
  if (terrainRowSaid_.size() <= i) terrainRowSaid_.resize(std::max(i + 1, moveAction.size()), 0);
  if (terrainRowSaid_[i]) return;
  terrainRowSaid_[i] = 1;
  plat::LogOnce(fileName + ": MOVE row " + std::to_string(i) + " (counted from 0) sets columns " +
                std::to_string(row.col1) + " to " + std::to_string(row.col2) + " of rows " + std::to_string(row.row1) +
                " to " + std::to_string(row.row2) + " of " +
                (target < 0 ? std::string("the main grid") : "air object " + std::to_string(target)) + ", which is " +
                std::to_string(shape->Width()) + " x " + std::to_string(shape->size()) + "; it changes nothing");
}

void Stage::RunMoveScripts() {
  // 1. Rows in order, each on what the earlier ones left. A row that names a timer,
  // object, air object or sound that the stage lacks is skipped. A terrain row joins the
  // frame's terrain rows, which step 2 writes as if each were written in turn: nothing
  // else a row does reads the cells.
  terrainFired_.clear();
  const std::size_t rows = moveAction.size();
  for (std::size_t i = 0; i < rows; ++i) {
    const int timer = moveTimer[i];
    if (timer < 0 || static_cast<std::size_t>(timer) >= timerCount.size()) continue;
    if (moveTime[i] != timerCount[static_cast<std::size_t>(timer)]) continue;
    std::int16_t p[7];
    MoveRowParams(i, p);
    const int target = moveTarget[i];
    const std::uint8_t action = moveAction[i];
    if (action <= MoveActionReset) {
      if (target < 0 || static_cast<std::size_t>(target) >= moveObjects.size()) continue;
      Status* s = moveObjects[static_cast<std::size_t>(target)];
      if (s == nullptr) continue;
      if (action == MoveActionVelocity) {
        s->moveX = p[0] * 0.01;
        s->moveY = p[1] * 0.01;
        s->moveZ = p[2] * 0.01;
      } else if (action == MoveActionGraphic) {
        s->backKindParam = p[0];
      } else if (action == MoveActionSound) {
        EffectSound* sound = Sound(p[0]);
        if (sound != nullptr) sound->PlayAt(s->x, s->y, s->z, s->moveX, s->moveY, s->moveZ, false);
      } else if (static_cast<std::size_t>(target) < moveObjectGraphic.size()) {
        // Back to its MOVEOBJECT row, with the half-size body box it was built with.
        const MoveObjectState start = MoveObjectStart(target);
        s->moveX = s->moveY = s->moveZ = 0;
        s->backKindParam = moveObjectGraphic[static_cast<std::size_t>(target)];
        s->x = start.x;
        s->y = start.y;
        s->z = start.z;
        s->boxWidth = s->footWidth = wholeSize(start.boxWidth);
        s->boxDepth = wholeSize(start.boxDepth);
        s->boxHeight = wholeSize(start.boxHeight);
      }
    } else if (action == MoveActionSetTerrain) {
      if (i >= terrainRowsEnd_) continue;
      const StageTerrainRow row = terrainRow(p);
      const int grids = target < 0 ? -1 : target;
      if (TerrainRowFits(grids, row))
        terrainFired_.push_back({grids, row});
      else
        NoteTerrainRowPast(i, grids, row);
    } else if (action == MoveActionShiftAirObject) {
      if (target < 0 || static_cast<std::size_t>(target) >= airObjectCol.size()) continue;
      const auto a = static_cast<std::size_t>(target);
      if (a >= airObjectRow.size() || a >= airObjectBase.size()) continue;
      airObjectCol[a] = static_cast<std::int16_t>(airObjectCol[a] + p[0]);
      airObjectRow[a] = static_cast<std::int16_t>(airObjectRow[a] + p[1]);
      airObjectBase[a] = static_cast<std::int16_t>(airObjectBase[a] + p[2]);
      if (p[0] != 0 || p[1] != 0 || p[2] != 0) AirObjectMoved(a);
    }
  }
  WriteFiredTerrain();
  // 3. Timers: count up to the period; a looping timer then starts again at 0.
  for (std::size_t t = 0; t < timerCount.size(); ++t) {
    const std::int16_t period = t < timerPeriod.size() ? timerPeriod[t] : 0;
    if (timerCount[t] < period) timerCount[t] = static_cast<std::int16_t>(timerCount[t] + 1);
    if (timerCount[t] >= period && t < timerLoop.size() && timerLoop[t]) timerCount[t] = 0;
  }
}

// 2. The frame's terrain rows, target by target, each target's in the order they fired.
void Stage::WriteFiredTerrain() {
  if (terrainFired_.empty()) return;
  const auto byTarget = [](const FiredTerrainRow& a, const FiredTerrainRow& b) { return a.target < b.target; };
  if (!std::is_sorted(terrainFired_.begin(), terrainFired_.end(), byTarget))
    std::stable_sort(terrainFired_.begin(), terrainFired_.end(), byTarget);
  for (std::size_t first = 0; first < terrainFired_.size();) {
    const int target = terrainFired_[first].target;
    terrainRows_.clear();
    std::size_t last = first;
    for (; last < terrainFired_.size() && terrainFired_[last].target == target; ++last)
      terrainRows_.push_back(terrainFired_[last].row);
    first = last;
    for (const StageTerrainChange& c : terrainWriter_.Write(terrainRows_, TerrainGrids(target))) {
      if (target < 0)
        MainCellsChanged(c.first, c.last);
      else
        AirCellsChanged(static_cast<std::size_t>(target), c.first, c.last, c.low, c.high);
    }
  }
}

bool Stage::SetTerrainCells(int target, std::int32_t col1, std::int32_t row1, std::int32_t col2, std::int32_t row2,
                            std::int16_t height, std::int16_t slope, std::int16_t floor) {
  const std::int16_t p[7] = {0, 0, 0, 0, height, slope, floor};
  StageTerrainRow row = terrainRow(p);
  row.col1 = col1, row.row1 = row1, row.col2 = col2, row.row2 = row2;
  const int grids = target < 0 ? -1 : target;
  if (!TerrainRowFits(grids, row)) return false;
  terrainFired_.clear();
  terrainFired_.push_back({grids, row});
  WriteFiredTerrain();
  return true;
}

Stage::TerrainEdit::TerrainEdit(Stage& st)
    : heights(st.heightMap.grid_),
      slopes(st.slopeMap.grid_),
      floors(st.floorMap.grid_),
      airHeights(st.airObjectHeightMaps.grids_),
      airSlopes(st.airObjectSlopeMaps.grids_),
      airFloors(st.airObjectFloorMaps.grids_),
      stage_(st) {}

Stage::TerrainEdit::~TerrainEdit() { stage_.TerrainChanged(); }
