// The cell arithmetic shared by the run-time terrain code: world x to column, depth y to
// row, and the rise and edge heights of the slope types.
#pragma once

#include <cmath>
#include <cstdint>

namespace StageCells {

// Far beyond any grid: where a coordinate that is not a finite number lands.
constexpr std::int32_t kFarOutside = 1 << 24;

// Truncation toward zero; a value that is not finite or lies beyond the grid range
// counts as far outside (NaN on the negative side) and is never converted.
inline std::int32_t Trunc(double v) {
  if (!(v > -kFarOutside)) return -kFarOutside;
  if (!(v < kFarOutside)) return kFarOutside;
  return static_cast<std::int32_t>(v);
}

// Column of a world x: trunc(v / 16) + outsideLeft, one less left of x = 0.
inline std::int32_t Column(double v, std::int32_t outsideLeft) { return Trunc(v / 16) + outsideLeft - (v < 0 ? 1 : 0); }

// Row of a depth y, without the guard for depths behind the far edge.
inline std::int32_t RowUnguarded(double y, std::int32_t mapDepth) { return mapDepth - 1 - Trunc((406 - y) / 4); }

// Row of a depth y; -1 behind the far edge of the stage.
inline std::int32_t Row(double y, std::int32_t mapDepth) {
  if (406 - y > 4.0 * mapDepth) return -1;
  return RowUnguarded(y, mapDepth);
}

// Rise over the cell of a slope type (0 for flat and unknown types).
inline int Rise(int slope) {
  static constexpr int kRise[19] = {0, 2, 4, 8, 16, 32, 2, 4, 8, 16, 32, 2, 4, 8, 16, 2, 4, 8, 16};
  return slope >= 0 && slope <= 18 ? kRise[slope] : 0;
}

inline bool RisesRight(int slope) { return slope >= 1 && slope <= 5; }
inline bool RisesLeft(int slope) { return slope >= 6 && slope <= 10; }
inline bool RisesFar(int slope) { return slope >= 11 && slope <= 14; }
inline bool RisesNear(int slope) { return slope >= 15 && slope <= 18; }

// Standing height (world z) of a cell at ground height g (world z), with x offset u from
// its left boundary and depth offset d from its near boundary. Unknown types stand flat.
inline double Surface(int slope, double g, double u, double d) {
  const double r = Rise(slope);
  if (RisesRight(slope)) return g + u * r / 16;
  if (RisesLeft(slope)) return g + r - u * r / 16;
  if (RisesFar(slope)) return g + d * r / 4;
  if (RisesNear(slope)) return g + r - d * r / 4;
  return g;
}

}  // namespace StageCells
