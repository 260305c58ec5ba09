// Ground, slope, floor and ceiling of one cell for one body: the main grid and the air
// objects that lie below the top of the body, read through the index of the terrain
// (stage_ground.cpp).
#include <cstdint>

#include "chara/status.h"
#include "stage/stage.h"

void Stage::IndexGround() const {
  if (groundStale_) {
    ground_.Build(*this);
    groundStale_ = false;
  } else {
    ground_.Refresh(*this);
  }
  groundReady_ = true;
}

StageGround Stage::GroundAtIndexed(std::int32_t col, std::int32_t row, double top) const {
  const StageGroundIndex& index = Ground();
  index.MarkSquareOf(col, row);
  return index.GroundAt(*this, col, row, top);
}

StageGround Stage::GroundAtFor(std::int32_t col, std::int32_t row, const Status* s) const {
  return GroundAt(col, row, s->z, s->boxHeight);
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
