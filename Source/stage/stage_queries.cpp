// Ground, slope, floor and ceiling of one cell for one body: the main grid and the air
// objects that lie below the top of the body.
#include <cstddef>
#include <cstdint>

#include "chara/status.h"
#include "stage/stage.h"
#include "stage/stage_air.h"

namespace {

struct Ground {
  std::int32_t height;
  std::int32_t slope;
  std::int32_t floor;
};

// The one ground walk: the main grid first, then each air object whose underside lies
// below the body top; only a strictly higher surface wins.
Ground groundOf(const Stage& st, std::int32_t col, std::int32_t row, double z, std::int32_t bodyHeight) {
  const double top = z + 2.0 * bodyHeight + st.verticalSlack;
  Ground best{OutsideHeight, 0, 0};
  if (row >= 0 && row < st.mapDepth && col >= 0 && col < st.mapWidth) {
    using StageAir::At;
    best = {At(st.heightMap, row, col), At(st.slopeMap, row, col), At(st.floorMap, row, col)};
  }
  const std::size_t n = StageAir::Count(st);
  for (std::size_t i = 0; i < n; ++i) {
    if (!StageAir::Covers(st, i, col, row)) continue;
    const std::int32_t base = st.airObjectBase[i];
    if (!(2.0 * base < top)) continue;
    const std::int32_t r = row - st.airObjectRow[i];
    const std::int32_t c = col - st.airObjectCol[i];
    const std::int32_t surface = StageAir::At(st.airObjectHeightMaps[i], r, c) + base;
    if (surface > best.height) {
      best = {surface, i < st.airObjectSlopeMaps.size() ? StageAir::At(st.airObjectSlopeMaps[i], r, c) : 0,
              i < st.airObjectFloorMaps.size() ? StageAir::At(st.airObjectFloorMaps[i], r, c) : 0};
    }
  }
  return best;
}

}  // namespace

int FloorValue(int floorType) {
  if (floorType == 22) return 16;
  if (floorType < 1 || floorType > 20) return 0;
  return ((floorType - 1) % 4 + 1) * 16;
}

std::int32_t Stage::GroundHeight(std::int32_t col, std::int32_t row, double z, std::int32_t bodyHeight) const {
  return groundOf(*this, col, row, z, bodyHeight).height;
}

std::int32_t Stage::GroundSlope(std::int32_t col, std::int32_t row, double z, std::int32_t bodyHeight) const {
  return groundOf(*this, col, row, z, bodyHeight).slope;
}

std::int32_t Stage::GroundFloor(std::int32_t col, std::int32_t row, double z, std::int32_t bodyHeight) const {
  return groundOf(*this, col, row, z, bodyHeight).floor;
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
  const std::size_t n = StageAir::Count(*this);
  for (std::size_t i = 0; i < n; ++i) {
    if (!StageAir::Covers(*this, i, col, row)) continue;
    if (2.0 * airObjectBase[i] >= top && airObjectBase[i] < result) result = airObjectBase[i];
  }
  return result;
}
