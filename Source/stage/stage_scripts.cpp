// The stage script: MOVE rows acting on moving objects, the terrain and the air objects
// when their timer reaches their time, then the timers.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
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

// The cells of the rectangle of a terrain row within a grid of `heights`' size.
std::int64_t terrainArea(const Grid16& heights, const std::int16_t* p) {
  const std::int64_t rows = static_cast<std::int64_t>(heights.size());
  const std::int64_t cols = heights.empty() ? 0 : static_cast<std::int64_t>(heights.Width());
  const std::int64_t across = std::min<std::int64_t>(p[2], cols - 1) - std::max<std::int64_t>(p[0], 0) + 1;
  const std::int64_t down = std::min<std::int64_t>(p[3], rows - 1) - std::max<std::int64_t>(p[1], 0) + 1;
  return across > 0 && down > 0 ? across * down : 0;
}

// Writes the rectangle of a terrain row into one set of grids, clipped to each grid.
void setTerrain(Grid16& heights, Grid16& slopes, Grid16& floors, const std::int16_t* p) {
  const auto put = [](Grid16& g, std::int32_t j, std::int32_t k, std::int16_t v) {
    if (j < 0 || k < 0 || static_cast<std::size_t>(j) >= g.size()) return;
    const auto line = g[static_cast<std::size_t>(j)];
    if (static_cast<std::size_t>(k) < line.size()) line[static_cast<std::size_t>(k)] = v;
  };
  const std::int32_t rows = static_cast<std::int32_t>(heights.size());
  const std::int32_t cols = heights.empty() ? 0 : static_cast<std::int32_t>(heights.Width());
  const std::int32_t j0 = p[1] < 0 ? 0 : p[1];
  const std::int32_t j1 = p[3] < rows ? p[3] : rows - 1;
  const std::int32_t k0 = p[0] < 0 ? 0 : p[0];
  const std::int32_t k1 = p[2] < cols ? p[2] : cols - 1;
  for (std::int32_t j = j0; j <= j1; ++j) {
    for (std::int32_t k = k0; k <= k1; ++k) {
      put(heights, j, k, p[4]);
      if (p[5] >= 0) put(slopes, j, k, p[5]);
      if (p[6] >= 0) put(floors, j, k, p[6]);
    }
  }
}

}  // namespace

void Stage::AddMoveObject(Status* s) { moveObjects.push_back(s); }

void Stage::RunMoveScripts() {
  // 1. Rows in order, each on what the earlier ones left. A row that names a timer,
  // object, air object or sound that the stage lacks is skipped, and so is a terrain row
  // that would take the frame past StageMaxTerrainCellsPerFrame.
  const std::size_t rows = moveAction.size();
  std::int64_t terrainBudget = StageMaxTerrainCellsPerFrame;
  bool passedOver = false;
  for (std::size_t i = 0; i < rows; ++i) {
    const int timer = moveTimer[i];
    if (timer < 0 || static_cast<std::size_t>(timer) >= timerCount.size()) continue;
    if (moveTime[i] != timerCount[static_cast<std::size_t>(timer)]) continue;
    std::int16_t p[7];
    for (std::size_t k = 0; k < 7; ++k) p[k] = moveParams.size() > k && moveParams[k].size() > i ? moveParams[k][i] : 0;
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
      const auto a = static_cast<std::size_t>(target);
      if (target >= 0 &&
          (a >= airObjectHeightMaps.size() || a >= airObjectSlopeMaps.size() || a >= airObjectFloorMaps.size()))
        continue;
      Grid16& heights = target < 0 ? heightMap : airObjectHeightMaps[a];
      const std::int64_t area = terrainArea(heights, p);
      if (area > terrainBudget) {
        passedOver = true;
        continue;
      }
      terrainBudget -= area;
      TerrainChanged();
      if (target < 0)
        setTerrain(heightMap, slopeMap, floorMap, p);
      else
        setTerrain(heights, airObjectSlopeMaps[a], airObjectFloorMaps[a], p);
    } else if (action == MoveActionShiftAirObject) {
      if (target < 0 || static_cast<std::size_t>(target) >= airObjectCol.size()) continue;
      const auto a = static_cast<std::size_t>(target);
      if (a >= airObjectRow.size() || a >= airObjectBase.size()) continue;
      if (p[0] != 0 || p[1] != 0 || p[2] != 0) TerrainChanged();
      airObjectCol[a] = static_cast<std::int16_t>(airObjectCol[a] + p[0]);
      airObjectRow[a] = static_cast<std::int16_t>(airObjectRow[a] + p[1]);
      airObjectBase[a] = static_cast<std::int16_t>(airObjectBase[a] + p[2]);
    }
  }
  if (passedOver)
    plat::LogOnce(fileName + ": MOVE rows change more than " + std::to_string(StageMaxTerrainCellsPerFrame) +
                  " terrain cells in one frame; the rows past that are passed over in such a frame");
  // 2. Timers: count up to the period; a looping timer then starts again at 0.
  for (std::size_t t = 0; t < timerCount.size(); ++t) {
    const std::int16_t period = t < timerPeriod.size() ? timerPeriod[t] : 0;
    if (timerCount[t] < period) timerCount[t] = static_cast<std::int16_t>(timerCount[t] + 1);
    if (timerCount[t] >= period && t < timerLoop.size() && timerLoop[t]) timerCount[t] = 0;
  }
}
