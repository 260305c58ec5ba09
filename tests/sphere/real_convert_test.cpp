/*
 * Pins how doubles become integers: the fraction is cut, NaN becomes 0 and values past either end
 * stop there, so 40000.5 is 40000 as an int but 32767 as a short.
 */
#include "chara/real_convert.h"

#include <gtest/gtest.h>

#include <limits>

TEST(RealConvert, DropsFractionsTowardZeroAndStopsAtTheEnds) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double in;
    int asInt;
    short asShort;
  } cases[] = {
      {2.9, 2, 2},
      {-2.9, -2, -2},
      {std::numeric_limits<double>::quiet_NaN(), 0, 0},
      {inf, 2147483647, 32767},
      {-inf, -2147483647 - 1, -32768},
      {40000.5, 40000, 32767},
      {-1e12, -2147483647 - 1, -32768},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RealToInt(c.in), c.asInt) << c.in;
    EXPECT_EQ(RealToShort(c.in), c.asShort) << c.in;
  }
  // Stops at the low end instead of wrapping round to 25536.
  EXPECT_EQ(ClampShort(-40000), -32768);
  EXPECT_EQ(ClampShort(123), 123);
}
