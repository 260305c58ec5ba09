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

// The rectangle of a terrain row clipped to a grid of `heights`' size: rows j0..j1 and
// columns k0..k1 (empty when either range is).
struct TerrainRect {
  std::int32_t j0, j1, k0, k1;
  std::int64_t Cells() const {
    const std::int64_t down = j1 - j0 + 1, across = k1 - k0 + 1;
    return down > 0 && across > 0 ? down * across : 0;
  }
  bool Holds(const TerrainRect& o) const { return j0 <= o.j0 && o.j1 <= j1 && k0 <= o.k0 && o.k1 <= k1; }
};
TerrainRect terrainRect(const Grid16& heights, const std::int16_t* p) {
  const std::int32_t rows = static_cast<std::int32_t>(heights.size());
  const std::int32_t cols = heights.empty() ? 0 : static_cast<std::int32_t>(heights.Width());
  return {p[1] < 0 ? 0 : p[1], p[3] < rows ? p[3] : rows - 1, p[0] < 0 ? 0 : p[0], p[2] < cols ? p[2] : cols - 1};
}

// The kinds of cell a terrain row writes: heights always, slopes and floors when it says.
unsigned terrainKinds(const std::int16_t* p) { return 1u | (p[5] >= 0 ? 2u : 0u) | (p[6] >= 0 ? 4u : 0u); }

// Sets columns first..last of grid row j to v, within the grid. False when every one held
// v already: then nothing is written, and nothing changed.
bool setCells(Grid16& g, std::int32_t j, std::int32_t first, std::int32_t last, std::int16_t v) {
  if (j < 0 || static_cast<std::size_t>(j) >= g.size() || first < 0) return false;
  const std::span<std::int16_t> line = g[static_cast<std::size_t>(j)];
  const std::int64_t end = std::min<std::int64_t>(last + std::int64_t{1}, static_cast<std::int64_t>(line.size()));
  if (first >= end) return false;
  const std::span<std::int16_t> cells =
      line.subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(end - first));
  unsigned differ = 0;
  for (const std::int16_t c : cells) differ |= static_cast<std::uint16_t>(c ^ v);
  if (differ == 0) return false;
  std::fill(cells.begin(), cells.end(), v);
  return true;
}

// Writes cells [from, from + count) of a terrain row's rectangle, counted row after row,
// into one set of grids, each cell within its own grid; changed(j) is called, in rising
// order, for each grid row j where a cell took a new value.
template <class Changed>
void setTerrain(const TerrainRect& at, std::int64_t from, std::int64_t count, Grid16& heights, Grid16& slopes,
                Grid16& floors, const std::int16_t* p, Changed&& changed) {
  const std::int64_t across = at.k1 - at.k0 + 1;
  for (std::int64_t n = from; n < from + count;) {
    const auto j = static_cast<std::int32_t>(at.j0 + n / across);
    const auto first = static_cast<std::int32_t>(at.k0 + n % across);
    const auto last = static_cast<std::int32_t>(std::min<std::int64_t>(at.k1, first + (from + count - n) - 1));
    bool any = setCells(heights, j, first, last, p[4]);
    if (p[5] >= 0) any = setCells(slopes, j, first, last, p[5]) || any;
    if (p[6] >= 0) any = setCells(floors, j, first, last, p[6]) || any;
    if (any) changed(j);
    n += last - first + 1;
  }
}

}  // namespace

void Stage::AddMoveObject(Status* s) { moveObjects.push_back(s); }

// The parameters p1 to p7 of MOVE row i.
void Stage::MoveRowParams(std::size_t i, std::int16_t* p) const {
  for (std::size_t k = 0; k < 7; ++k) p[k] = moveParams.size() > k && moveParams[k].size() > i ? moveParams[k][i] : 0;
}

// The grids a terrain row writes: the main grids for a negative target, else those of its
// air object; null when the stage has no such air object.
Grid16* Stage::TerrainGrids(int target, Grid16** slopes, Grid16** floors) {
  if (target < 0) {
    *slopes = &slopeMap;
    *floors = &floorMap;
    return &heightMap;
  }
  const auto a = static_cast<std::size_t>(target);
  if (a >= airObjectHeightMaps.size() || a >= airObjectSlopeMaps.size() || a >= airObjectFloorMaps.size())
    return nullptr;
  *slopes = &airObjectSlopeMaps[a];
  *floors = &airObjectFloorMaps[a];
  return &airObjectHeightMaps[a];
}

void Stage::RunMoveScripts() {
  // 1. Rows in order, each on what the earlier ones left. A row that names a timer,
  // object, air object or sound that the stage lacks is skipped. A terrain row joins the
  // rows waiting to be written, which step 2 writes in the order they fired.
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
      Grid16 *slopes = nullptr, *floors = nullptr;
      const Grid16* heights = TerrainGrids(target, &slopes, &floors);
      if (heights != nullptr && terrainRect(*heights, p).Cells() > 0) terrainCarry_.Fire(i);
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
  WriteCarriedTerrain();
  // 3. Timers: count up to the period; a looping timer then starts again at 0.
  for (std::size_t t = 0; t < timerCount.size(); ++t) {
    const std::int16_t period = t < timerPeriod.size() ? timerPeriod[t] : 0;
    if (timerCount[t] < period) timerCount[t] = static_cast<std::int16_t>(timerCount[t] + 1);
    if (timerCount[t] >= period && t < timerLoop.size() && timerLoop[t]) timerCount[t] = 0;
  }
}

// The most terrain cells the MOVE rows write in one frame: the cells of the stage's largest
// grid and StageTerrainCellsPerFrameMargin more.
std::int64_t Stage::TerrainCellsPerFrame() const {
  std::int64_t largest = static_cast<std::int64_t>(heightMap.size() * heightMap.Width());
  for (const Grid16& g : airObjectHeightMaps)
    largest = std::max(largest, static_cast<std::int64_t>(g.size() * g.Width()));
  return largest + StageTerrainCellsPerFrameMargin;
}

// Drops from a batch each row that a later row of it writes over whole: one on the same
// grids whose rectangle holds the row's and that writes every kind of cell the row writes
// (so a script of many rows over one grid writes that grid once). Each row is held against
// the largest of the later rows only, a few, so this costs a few steps a row. The rows
// kept keep their order.
void Stage::ThinTerrainBatch(std::vector<std::int32_t>& rows) {
  struct Cover {
    int target;
    TerrainRect at;
    unsigned kinds;
  };
  constexpr std::size_t kCovers = 8;
  std::array<Cover, kCovers> covers{};
  std::size_t held = 0;
  std::size_t kept = rows.size();
  for (std::size_t k = rows.size(); k-- > 0;) {
    const auto i = static_cast<std::size_t>(rows[k]);
    std::int16_t p[7];
    MoveRowParams(i, p);
    const int target = i < moveTarget.size() && moveTarget[i] >= 0 ? moveTarget[i] : -1;
    Grid16 *slopes = nullptr, *floors = nullptr;
    const Grid16* heights = TerrainGrids(target, &slopes, &floors);
    if (heights == nullptr) continue;
    const TerrainRect at = terrainRect(*heights, p);
    const unsigned kinds = terrainKinds(p);
    if (at.Cells() == 0) continue;
    bool covered = false;
    for (std::size_t c = 0; c < held && !covered; ++c)
      covered = covers[c].target == target && (covers[c].kinds & kinds) == kinds && covers[c].at.Holds(at);
    if (covered) continue;
    rows[--kept] = rows[k];
    std::size_t slot = held;
    if (held < kCovers) {
      ++held;
    } else {
      slot = 0;
      for (std::size_t c = 1; c < kCovers; ++c)
        if (covers[c].at.Cells() < covers[slot].at.Cells()) slot = c;
      if (covers[slot].at.Cells() >= at.Cells()) continue;
    }
    covers[slot] = {target, at, kinds};
  }
  rows.erase(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(kept));
}

// 2. The terrain rows fired, batch after batch, up to the frame's allowance of cells: a row
// that does not fit is written as far as the allowance goes and finished in the frames
// after, and the rows that fire meanwhile wait for the next batch. A script within the
// allowance is thus written whole, in its own frame. Only what takes a new value is
// written, and only the grid rows where cells changed are said to the terrain index; a row
// whose rectangle is as it left it is passed over, so a script that writes the same cells
// again and again costs little more than its rows.
void Stage::WriteCarriedTerrain() {
  if (terrainCarry_.Idle()) return;
  const std::int64_t perFrame = TerrainCellsPerFrame();
  std::int64_t allowance = perFrame;
  while (allowance > 0) {
    if (terrainCarry_.BatchDone()) {
      if (terrainCarry_.Idle()) break;
      ThinTerrainBatch(terrainCarry_.StartBatch());
      continue;
    }
    const auto i = static_cast<std::size_t>(terrainCarry_.Current());
    std::int16_t p[7];
    MoveRowParams(i, p);
    const int target = i < moveTarget.size() ? moveTarget[i] : 0;
    Grid16 *slopes = nullptr, *floors = nullptr;
    Grid16* heights = TerrainGrids(target, &slopes, &floors);
    if (heights == nullptr) {
      terrainCarry_.Finish();
      continue;
    }
    const TerrainRect at = terrainRect(*heights, p);
    const std::int64_t from = terrainCarry_.Written();
    if (from == 0 && terrainCarry_.Intact(i, target)) {
      terrainCarry_.Finish();
      continue;
    }
    const std::int64_t count = std::min(allowance, at.Cells() - from);
    if (count > 0) {
      // The grid rows changed, said in runs.
      std::int32_t runFirst = 0, runLast = -1;
      const auto say = [&] {
        if (runLast < runFirst) return;
        if (target < 0)
          MainCellsChanged(runFirst, runLast);
        else
          AirCellsChanged(static_cast<std::size_t>(target), runFirst, runLast, p[4]);
      };
      setTerrain(at, from, count, *heights, *slopes, *floors, p, [&](std::int32_t j) {
        if (runLast >= runFirst && j == runLast + 1) {
          runLast = j;
          return;
        }
        say();
        runFirst = runLast = j;
      });
      say();
      if (runLast >= runFirst) terrainCarry_.Changed(target);
      allowance -= count;
    }
    if (from + std::max<std::int64_t>(count, 0) >= at.Cells()) {
      terrainCarry_.Settled(i, target);
      terrainCarry_.Finish();
    } else {
      terrainCarry_.Advance(count);
    }
  }
  if (!terrainCarry_.Idle())
    plat::LogOnce(fileName + ": MOVE rows change more than " + std::to_string(perFrame) +
                  " terrain cells in one frame; the rest are written in the frames after");
}
