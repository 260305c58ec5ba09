// Standing heights of two neighbouring cells where they meet, with the slope of each
// taken into account; the steps along x also give each cell's water depth.
#include <cstdint>

#include "stage/stage.h"
#include "stage/stage_cells.h"

namespace {

// One cell's standing height at offsets (u, d); a slope type outside 0-18 stands at 2h.
double cellEdge(const StageGround& ground, double u, double d) {
  return StageCells::Surface(ground.slope, 2.0 * ground.height, u, d);
}

double depthOffset(const Stage& st, std::int32_t row, double y) { return (406 - y) - (st.mapDepth - row - 1) * 4.0; }

// The steps along x: the left cell at its right edge, the right cell at its left edge.
void alongX(const Stage& st, std::int32_t left, std::int32_t right, std::int32_t row, double y, double zLeft,
            double zRight, double bodyHeight, double* first, double* second, double* floor1, double* floor2) {
  const std::int32_t body = StageCells::Trunc(bodyHeight);
  const double d = depthOffset(st, row, y);
  const StageGround l = st.GroundAt(left, row, zLeft, body), r = st.GroundAt(right, row, zRight, body);
  *first = cellEdge(l, 16, d);
  *second = cellEdge(r, 0, d);
  *floor1 = FloorValue(l.floor);
  *floor2 = FloorValue(r.floor);
}

// The steps in depth: the far cell at its near edge, the near cell at its far edge.
void inDepth(const Stage& st, std::int32_t col, std::int32_t far, std::int32_t near, double x, double offset,
             double zFar, double zNear, double bodyHeight, double* first, double* second) {
  const std::int32_t body = StageCells::Trunc(bodyHeight);
  const double u = x + offset - (col - st.outsideLeft) * 16.0;
  *first = cellEdge(st.GroundAt(col, far, zFar, body), u, 0);
  *second = cellEdge(st.GroundAt(col, near, zNear, body), u, 4);
}

}  // namespace

void Stage::EdgeSurfacesRight(std::int32_t col, std::int32_t row, double y, double z1, double bodyHeight, double z2,
                              double* first, double* second, double* floor1, double* floor2) const {
  alongX(*this, col, col + 1, row, y, z1, z2, bodyHeight, first, second, floor1, floor2);
}

void Stage::EdgeSurfacesLeft(std::int32_t col, std::int32_t row, double y, double z1, double bodyHeight, double z2,
                             double* first, double* second, double* floor1, double* floor2) const {
  alongX(*this, col - 1, col, row, y, z2, z1, bodyHeight, first, second, floor1, floor2);
}

void Stage::EdgeSurfacesRightBy(std::int32_t col, std::int32_t row, double y, double z1, double bodyHeight, double z2,
                                double* first, double* second, double* floor1, double* floor2, std::int32_t n) const {
  alongX(*this, col, col + n, row, y, z1, z2, bodyHeight, first, second, floor1, floor2);
}

void Stage::EdgeSurfacesLeftBy(std::int32_t col, std::int32_t row, double y, double z1, double bodyHeight, double z2,
                               double* first, double* second, double* floor1, double* floor2, std::int32_t n) const {
  alongX(*this, col - n, col, row, y, z2, z1, bodyHeight, first, second, floor1, floor2);
}

void Stage::EdgeSurfacesNear(std::int32_t col, std::int32_t row, double x, double z1, double offset, double bodyHeight,
                             double z2, double* first, double* second) const {
  inDepth(*this, col, row, row + 1, x, offset, z1, z2, bodyHeight, first, second);
}

void Stage::EdgeSurfacesFar(std::int32_t col, std::int32_t row, double x, double z1, double offset, double bodyHeight,
                            double z2, double* first, double* second) const {
  inDepth(*this, col, row - 1, row, x, offset, z2, z1, bodyHeight, first, second);
}

void Stage::EdgeSurfacesNearBy(std::int32_t col, std::int32_t row, double x, double z1, double offset,
                               double bodyHeight, double z2, double* first, double* second, std::int32_t n) const {
  inDepth(*this, col, row, row + n, x, offset, z1, z2, bodyHeight, first, second);
}

void Stage::EdgeSurfacesFarBy(std::int32_t col, std::int32_t row, double x, double z1, double offset, double bodyHeight,
                              double z2, double* first, double* second, std::int32_t n) const {
  inDepth(*this, col, row - n, row, x, offset, z2, z1, bodyHeight, first, second);
}
