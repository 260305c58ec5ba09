// Money, chips, odds and weights never wrap: sums stop at the int limits and reals outside
// the int range stop at them too (not a number counts as 0).
#pragma once

#include <climits>
#include <cmath>
#include <cstdint>

inline int SaturatingInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

inline int SaturatingAdd(int a, std::int64_t b) {
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  if (sum > INT_MAX) return INT_MAX;
  if (sum < INT_MIN) return INT_MIN;
  return static_cast<int>(sum);
}
