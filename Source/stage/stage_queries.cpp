// Ground, slope, floor and ceiling of one cell for one body: the main grid and the air
// objects that lie below the top of the body, read through the flat index of the terrain.
#include <cstddef>
#include <cstdint>
#include <span>

#include "chara/status.h"
#include "stage/stage.h"
#include "stage/stage_air.h"

namespace {

// Row r of a grid, empty when the grid has no such row.
std::span<const std::int16_t> rowOf(const Grid16& g, std::int32_t r) {
  return static_cast<std::size_t>(r) < g.size() ? g[static_cast<std::size_t>(r)] : std::span<const std::int16_t>();
}

std::int16_t cellOf(std::span<const std::int16_t> row, std::int32_t c) {
  return static_cast<std::size_t>(c) < row.size() ? row[static_cast<std::size_t>(c)] : 0;
}

}  // namespace

// The index of the terrain: the main grid's cells inside mapWidth x mapDepth (0 where a
// grid is smaller), then, object by object, the cells each air object covers, when they
// come to no more than MaxCovers.
void StageGroundIndex::Build(const Stage& st) {
  width_ = st.mapWidth > 0 && st.mapDepth > 0 ? st.mapWidth : 0;
  depth_ = width_ > 0 ? st.mapDepth : 0;
  const std::size_t n = static_cast<std::size_t>(width_) * static_cast<std::size_t>(depth_);
  cells_.resize(n);
  for (std::int32_t r = 0; r < depth_; ++r) {
    const auto heights = rowOf(st.heightMap, r), slopes = rowOf(st.slopeMap, r), floors = rowOf(st.floorMap, r);
    Cell* row = &cells_[static_cast<std::size_t>(r) * static_cast<std::size_t>(width_)];
    for (std::int32_t c = 0; c < width_; ++c) row[c] = {cellOf(heights, c), cellOf(slopes, c), cellOf(floors, c), 0, 0};
  }
  // The cover test is one of column and one of row, and each holds on one run of the
  // grid's columns or rows: from the object's first (or 0) to below its unsigned end.
  struct Runs {
    std::int32_t c0, c1, r0, r1;
  };
  const auto run = [](std::int32_t first, std::size_t size, std::int32_t gridSize, std::int32_t& from,
                      std::int32_t& to) {
    // As StageAir::Covers: the upper bound compares unsigned.
    const auto end = static_cast<std::uint32_t>(first + static_cast<std::int32_t>(size));
    from = first > 0 ? first : 0;
    to = end < static_cast<std::uint32_t>(gridSize) ? static_cast<std::int32_t>(end) : gridSize;
    if (to < from) to = from;
  };
  const std::size_t objects = StageAir::Count(st);
  std::vector<Runs> runs(objects, Runs{0, 0, 0, 0});
  std::uint64_t total = 0;
  for (std::size_t i = 0; i < objects; ++i) {
    const Grid16& g = st.airObjectHeightMaps[i];
    if (g.empty()) continue;
    Runs& k = runs[i];
    run(st.airObjectCol[i], g.Width(), width_, k.c0, k.c1);
    run(st.airObjectRow[i], g.size(), depth_, k.r0, k.r1);
    total += static_cast<std::uint64_t>(k.c1 - k.c0) * static_cast<std::uint64_t>(k.r1 - k.r0);
  }
  walks_ = total > MaxCovers(n);
  if (walks_) {
    std::vector<Cover>().swap(covers_);
    return;
  }
  for (const Runs& k : runs)
    for (std::int32_t r = k.r0; r < k.r1; ++r)
      for (std::int32_t c = k.c0; c < k.c1; ++c) ++cells_[static_cast<std::size_t>(r) * width_ + c].covers;
  std::uint32_t first = 0;
  for (Cell& cell : cells_) {
    cell.first = first;
    first += cell.covers;
    cell.covers = 0;
  }
  covers_.resize(static_cast<std::size_t>(total));
  for (std::size_t i = 0; i < objects; ++i) {
    const Runs& k = runs[i];
    const std::int32_t r0 = st.airObjectRow[i], c0 = st.airObjectCol[i];
    for (std::int32_t r = k.r0; r < k.r1; ++r) {
      for (std::int32_t c = k.c0; c < k.c1; ++c) {
        Cell& cell = cells_[static_cast<std::size_t>(r) * width_ + c];
        const std::int16_t slope = i < st.airObjectSlopeMaps.size() ? st.airObjectSlopeMaps[i].At(r - r0, c - c0) : 0;
        const std::int16_t floor = i < st.airObjectFloorMaps.size() ? st.airObjectFloorMaps[i].At(r - r0, c - c0) : 0;
        covers_[cell.first + cell.covers++] = {static_cast<std::int32_t>(i),
                                               st.airObjectHeightMaps[i].At(r - r0, c - c0), slope, floor};
      }
    }
  }
}

void Stage::IndexGround() const {
  ground_.Build(*this);
  groundStale_ = false;
}

StageGround Stage::GroundByWalk(std::int32_t col, std::int32_t row, double top, StageGround best) const {
  const std::size_t n = StageAir::Count(*this);
  for (std::size_t i = 0; i < n; ++i) {
    if (!StageAir::Covers(*this, i, col, row)) continue;
    const std::int32_t base = airObjectBase[i];
    if (!(2.0 * base < top)) continue;
    const std::int32_t r = row - airObjectRow[i];
    const std::int32_t c = col - airObjectCol[i];
    const std::int32_t surface = airObjectHeightMaps[i].At(r, c) + base;
    if (surface > best.height) {
      best = {surface, i < airObjectSlopeMaps.size() ? airObjectSlopeMaps[i].At(r, c) : 0,
              i < airObjectFloorMaps.size() ? airObjectFloorMaps[i].At(r, c) : 0};
    }
  }
  return best;
}

StageGround Stage::GroundAtFor(std::int32_t col, std::int32_t row, const Status* s) const {
  return GroundAt(col, row, s->z, s->boxHeight);
}

int FloorValue(int floorType) {
  if (floorType == 22) return 16;
  if (floorType < 1 || floorType > 20) return 0;
  return ((floorType - 1) % 4 + 1) * 16;
}

std::int32_t Stage::GroundHeightFor(std::int32_t col, std::int32_t row, const Status* s) const {
  return GroundHeight(col, row, s->z, s->boxHeight);
}

std::int32_t Stage::GroundSlopeFor(std::int32_t col, std::int32_t row, const Status* s) const {
  return GroundSlope(col, row, s->z, s->boxHeight);
}

std::int32_t Stage::GroundFloorFor(std::int32_t col, std::int32_t row, const Status* s) const {
  return GroundFloor(col, row, s->z, s->boxHeight);
}

// The lowest air-object underside at or above the body top; the main grid has no ceiling.
std::int32_t Stage::CeilingHeight(std::int32_t col, std::int32_t row, double z, std::int32_t bodyHeight) const {
  const double top = z + 2.0 * bodyHeight + verticalSlack;
  std::int32_t result = CeilingNone;
  const auto lower = [&](std::int32_t base) {
    if (2.0 * base >= top && base < result) result = base;
  };
  const StageGroundIndex& index = Ground();
  const StageGroundIndex::Cell* cell = index.CellAt(col, row);
  if (cell && !index.Walks()) {
    const StageGroundIndex::Cover* c = index.CoversOf(*cell);
    for (const auto* end = c + cell->covers; c != end; ++c) lower(airObjectBase[static_cast<std::size_t>(c->object)]);
    return result;
  }
  const std::size_t n = StageAir::Count(*this);
  for (std::size_t i = 0; i < n; ++i)
    if (StageAir::Covers(*this, i, col, row)) lower(airObjectBase[i]);
  return result;
}
