// Turning computed reals into the game's integers: fractions drop toward zero, a value
// that is no number becomes 0 and one beyond the range stops at its end.
#pragma once

#include <cmath>
#include <limits>

template <typename Int>
Int RealTo(double v) {
  if (std::isnan(v)) return 0;
  constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
  constexpr double hi = static_cast<double>(std::numeric_limits<Int>::max());
  if (v <= lo) return std::numeric_limits<Int>::min();
  if (v >= hi) return std::numeric_limits<Int>::max();
  return static_cast<Int>(std::trunc(v));
}

inline int RealToInt(double v) { return RealTo<int>(v); }
inline short RealToShort(double v) { return RealTo<short>(v); }

// Integer sums kept in the 16-bit range of a gauge.
inline short ClampShort(long long v) {
  if (v < std::numeric_limits<short>::min()) return std::numeric_limits<short>::min();
  if (v > std::numeric_limits<short>::max()) return std::numeric_limits<short>::max();
  return static_cast<short>(v);
}
