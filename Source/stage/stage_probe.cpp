// The footprint probe of the terrain movement: which column carries a body displaced by
// (dx, dy), and at what height it stands there.
#include <algorithm>
#include <cstdint>

#include "chara/status.h"
#include "stage/stage.h"
#include "stage/stage_cells.h"

namespace {

constexpr double kOutsideZ = 2000;

bool hasStepEdge(const std::vector<std::int16_t>& edges, std::int32_t c) {
  return std::find(edges.begin(), edges.end(), static_cast<std::int16_t>(c)) != edges.end();
}

}  // namespace

void Stage::TestMoveStep(double dx, double dy, std::int32_t* highColumn, std::int32_t* standColumn,
                         std::int32_t* standSlope, double* groundZ, double* standZ, double* floorValue,
                         std::uint8_t* level, Status* s) {
  using namespace StageCells;
  const double h = s->footWidth;
  const double xs = s->x + dx;
  const double ys = s->y + dy;
  const std::int32_t c0 = Column(xs, outsideLeft);
  const std::int32_t cM = Column(xs + h, outsideLeft);
  const std::int32_t c1 = Column(xs + 2 * h - 0.0001, outsideLeft);
  const std::int32_t r = Row(ys, mapDepth);

  // 2. A footprint beyond the grid stands on a wall of 2000.
  const bool outside = c1 >= mapWidth || c0 < 0 || r < 0 || r >= mapDepth;
  if (outside) {
    const std::int32_t c = c1 >= mapWidth ? c1 : c0 < 0 ? c0 : cM;
    *groundZ = *standZ = kOutsideZ;
    *highColumn = *standColumn = c;
    *standSlope = 0;
    *floorValue = 0;
    return;
  }

  // 3-4. The highest edge under the footprint, and the column boundaries that step.
  std::uint8_t isLevel = 1;
  double high = 2.0 * GroundHeightFor(c0, r, s);
  std::int32_t highCol = c0;
  for (std::int32_t c = c0; c < c1; ++c) {
    double e1 = 0, e2 = 0, f1 = 0, f2 = 0;
    EdgeSurfacesRight(c, r, ys, s->z, s->boxHeight, s->z, &e1, &e2, &f1, &f2);
    if (e1 != e2) {
      isLevel = 0;
      stepColumns.push_back(static_cast<std::int16_t>(c));
    }
    if (e1 > high) {
      highCol = c;
      high = e1;
    }
    if (e2 > high) {
      highCol = c + 1;
      high = e2;
    }
  }

  // 5. A high end on a run of slopes rising toward it slides down the run to the middle.
  if (highCol == c0) {
    for (std::int32_t j = c0; j < cM; ++j) {
      if (!RisesLeft(GroundSlopeFor(j, r, s)) || !RisesLeft(GroundSlopeFor(j + 1, r, s))) break;
      if (!hasStepEdge(stepColumns, j)) ++highCol;
    }
  } else if (highCol == c1) {
    for (std::int32_t j = c1; j > cM; --j) {
      if (!RisesRight(GroundSlopeFor(j, r, s)) || !RisesRight(GroundSlopeFor(j - 1, r, s))) break;
      if (!hasStepEdge(stepColumns, j - 1)) --highCol;
    }
  }

  // 6. The middle column carries the body unless a step lies between it and the high one.
  *level = isLevel;
  std::int32_t stand = cM;
  if (!isLevel) {
    for (std::int16_t e : stepColumns) {
      if ((cM <= e && e < highCol) || (highCol <= e && e < cM)) stand = highCol;
    }
  }
  stepColumns.clear();

  // 7-8. The standing height on the stand column's slope.
  const StageGround standGround = GroundAtFor(stand, r, s);
  const double g = 2.0 * standGround.height;
  const std::int32_t slope = standGround.slope;
  const double rise = Rise(slope);
  const double d = (406 - ys) - 4.0 * (mapDepth - r - 1);
  double z = g;
  if (RisesFar(slope) || RisesNear(slope)) z = Surface(slope, g, 0, d);
  if (stand == cM) {
    if (RisesRight(slope) || RisesLeft(slope)) z = Surface(slope, g, xs + h - 16.0 * (cM - outsideLeft), 0);
  } else if (stand == c0) {
    if (RisesRight(slope)) z = g + rise;
  } else if (stand == c1) {
    if (RisesLeft(slope)) z = g + rise;
  } else if (stand < cM) {
    for (std::int32_t k = c0; k < stand; ++k) {
      if (RisesLeft(GroundSlopeFor(k, r, s)) && RisesLeft(GroundSlopeFor(k + 1, r, s))) {
        z = g;
        continue;
      }
      if (RisesRight(slope) || RisesLeft(slope)) z = g + rise;
      break;
    }
  } else {
    for (std::int32_t k = c1; k > stand; --k) {
      if (RisesRight(GroundSlopeFor(k, r, s)) && RisesRight(GroundSlopeFor(k - 1, r, s))) {
        z = g;
        continue;
      }
      if (RisesRight(slope) || RisesLeft(slope)) z = g + rise;
      break;
    }
  }
  *highColumn = highCol;
  *standColumn = stand;
  *standSlope = slope;
  *groundZ = g;
  *standZ = z;
  *floorValue = FloorValue(standGround.floor);
}
