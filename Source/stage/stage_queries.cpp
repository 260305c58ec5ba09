// Ground, slope, floor and ceiling of one cell for one body: the main grid and the air
// objects that lie below the top of the body, read through the index of the terrain.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "chara/status.h"
#include "stage/stage.h"
#include "stage/stage_air.h"

namespace {

// The best of the objects beyond their grids for a body top: the highest base below it,
// and the lowest number among the objects at that base (found: object 0 or more).
struct BeyondBest {
  std::int32_t base = 0;
  std::int32_t object = -1;
};

BeyondBest beyondBelow(const StageGroundIndex& index, std::int32_t col, std::int32_t row, double top) {
  BeyondBest best;
  index.ForEachRun(col, row, [&](const StageGroundIndex::Run& run) {
    const auto* end = std::partition_point(run.begin, run.end, [&](const auto& k) { return 2.0 * k.base < top; });
    if (end == run.begin) return;
    const std::int16_t base = end[-1].base;
    const auto* first = std::partition_point(run.begin, end, [&](const auto& k) { return k.base < base; });
    if (best.object < 0 || base > best.base || (base == best.base && first->object < best.object))
      best = {base, first->object};
  });
  return best;
}

}  // namespace

void Stage::IndexGround() const {
  if (groundStale_) {
    ground_.Build(*this);
    groundStale_ = false;
    return;
  }
  ground_.Refresh(*this);
}

// The main grid's cell (the outside height beyond it), then the air objects over their own
// cells in object order, then the best of those beyond their grids: only a strictly higher
// surface wins, so of equal ones the main grid's, then the lowest object number, stands.
// The objects over the cell are read highest bound first: the first of those that can
// reach highest, then only those whose bound could still beat what was found.
StageGround StageGroundIndex::GroundAt(const Stage& st, std::int32_t col, std::int32_t row, double top) const {
  const bool inside = col >= 0 && col < width_ && row >= 0 && row < depth_;
  StageGround best{OutsideHeight, 0, 0};
  if (inside) best = {st.heightMap.At(row, col), st.slopeMap.At(row, col), st.floorMap.At(row, col)};
  std::int32_t winner = -1;
  // A body whose top lies below every underside of the square reads none of them.
  const Square* square = SquareOf(col, row);
  const std::span<const std::int32_t> near = square != nullptr && 2.0 * square->lowestBase < top
                                                 ? std::span<const std::int32_t>(square->objects)
                                                 : std::span<const std::int32_t>();
  // The highest a surface of an object below the top (a ceiling's grid is not read) can be.
  const auto reach = [&](std::int32_t object, std::int32_t* bound) {
    const Own& o = own_[static_cast<std::size_t>(object)];
    if (!o.Covers(col, row)) return false;
    const std::int32_t base = st.airObjectBase[static_cast<std::size_t>(object)];
    if (!(2.0 * base < top)) return false;
    *bound = base + o.heightBound;
    return true;
  };
  const auto read = [&](std::int32_t object) {
    const std::int32_t surface = StageAir::Surface(st, static_cast<std::size_t>(object), col, row);
    if (surface > best.height || (surface == best.height && winner >= 0 && object < winner)) {
      best.height = surface;
      winner = object;
    }
  };
  std::int32_t first = -1, highest = 0;
  for (const std::int32_t object : near) {
    std::int32_t bound = 0;
    if (reach(object, &bound) && (first < 0 || bound > highest)) {
      first = object;
      highest = bound;
    }
  }
  if (first >= 0 && highest >= best.height) {
    read(first);
    // The others with the highest bound come after `first`, so they cannot win a tie
    // with it; below that bound, those that can beat or tie the best are read.
    if (best.height < highest)
      for (const std::int32_t object : near) {
        std::int32_t bound = 0;
        if (object == first || !reach(object, &bound)) continue;
        if (bound > best.height || (bound == best.height && winner >= 0 && object < winner)) read(object);
      }
  }
  if (winner >= 0) {
    const auto i = static_cast<std::size_t>(winner);
    const std::int32_t r = row - st.airObjectRow[i], c = col - st.airObjectCol[i];
    best.slope = i < st.airObjectSlopeMaps.size() ? st.airObjectSlopeMaps[i].At(r, c) : 0;
    best.floor = i < st.airObjectFloorMaps.size() ? st.airObjectFloorMaps[i].At(r, c) : 0;
  }
  const BeyondBest beyond = beyondBelow(*this, col, row, top);
  if (beyond.object >= 0 && (beyond.base > best.height || (beyond.base == best.height && beyond.object < winner)))
    best = {beyond.base, 0, 0};
  return best;
}

// The lowest underside at or above the body top, of the objects over their own cells and
// of those beyond; the main grid has no ceiling.
std::int32_t StageGroundIndex::CeilingAt(const Stage& st, std::int32_t col, std::int32_t row, double top) const {
  std::int32_t result = CeilingNone;
  ForEachCover(st, col, row, [&](std::int32_t object) {
    const std::int32_t base = st.airObjectBase[static_cast<std::size_t>(object)];
    if (2.0 * base >= top && base < result) result = base;
  });
  ForEachRun(col, row, [&](const Run& run) {
    const auto* at = std::partition_point(run.begin, run.end, [&](const Beyond& k) { return 2.0 * k.base < top; });
    if (at != run.end && at->base < result) result = at->base;
  });
  return result;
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

std::int32_t Stage::CeilingHeight(std::int32_t col, std::int32_t row, double z, std::int32_t bodyHeight) const {
  return Ground().CeilingAt(*this, col, row, z + 2.0 * bodyHeight + verticalSlack);
}
