#include <gtest/gtest.h>

#include <cstdint>

#include "chara/human_draw_fixture.h"
#include "chara/status.h"
#include "sphere/hold_sphere.h"

namespace {

using drawtest::Px;

// True when the colour shows in column x within a row of y.
bool Near(const drawtest::Surface& s, int x, int y, std::uint32_t colour) {
  for (int dy = -1; dy <= 1; ++dy) {
    if (s.At(x, y + dy) == colour) return true;
  }
  return false;
}

TEST(HoldSphereDraw, FiveOutlinesTheBandsThenTheDepth) {
  Status owner;
  owner.charaType = 1;
  owner.x = owner.screenX = 100;
  owner.y = 200;
  HoldSphere zone(&owner);  // x 100..136, depth 180..220, bands from 48 below to 16 above
  drawtest::Surface back(320, 320, 32);
  zone.Draw(back.dc);
  EXPECT_TRUE(Near(back, 118, 247, Px(255, 0, 255)));  // band 0 bottom
  EXPECT_TRUE(Near(back, 118, 227, Px(0, 255, 255)));  // band 1 bottom
  EXPECT_TRUE(Near(back, 118, 261, Px(0, 0, 255)));    // band 3 top
  EXPECT_TRUE(Near(back, 118, 181, Px(0, 255, 0)));    // depth top
  EXPECT_TRUE(Near(back, 118, 219, Px(0, 255, 0)));    // depth bottom, drawn over band 2
  EXPECT_EQ(back.At(118, 200), drawtest::kBackground);
}

TEST(HoldSphereDraw, NothingLeftOfTheScreen) {
  Status owner;
  owner.charaType = 1;
  owner.x = 100;
  owner.screenX = -40;  // right edge at -4
  owner.y = 200;
  HoldSphere zone(&owner);
  drawtest::Surface back(64, 320, 32);
  zone.Draw(back.dc);
  for (int y = 0; y < 320; ++y) {
    for (int x = 0; x < 64; ++x) ASSERT_EQ(back.At(x, y), drawtest::kBackground) << x << "," << y;
  }
}

}  // namespace
