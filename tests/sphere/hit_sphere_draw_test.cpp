#include <gtest/gtest.h>

#include "chara/human_draw_fixture.h"
#include "sphere/hit_sphere.h"
#include "sphere/hit_sphere_fixture.h"

using drawtest::kBackground;
using drawtest::Px;

// A punch facing left from x 100 with the camera at 50: the front part is drawn at
// Rectangle(27, 141, 46, 184), the back at (47, 141, 66, 184), the depth at (37, 193, 56, 208).
TEST_F(HitSphereTest, OutlinesInTheOwnersScreenFrame) {
  drawtest::Surface back(100, 240, 32);
  owner.screenX = 50;
  Punch()->Draw(back.dc);
  const std::uint32_t red = Px(255, 0, 0), yellow = Px(255, 255, 0), blue = Px(0, 0, 255);
  struct Probe {
    int x, y;
    std::uint32_t colour;
  } probes[] = {
      {26, 160, kBackground}, {27, 160, red},        {28, 160, red},         {29, 160, kBackground},
      {45, 160, red},         {46, 160, kBackground}, {35, 141, red},         {35, 140, kBackground},
      {35, 183, red},         {35, 184, kBackground}, {47, 160, yellow},      {65, 160, yellow},
      {37, 200, blue},        {55, 200, blue},        {45, 193, blue},        {45, 207, blue},
      {45, 208, kBackground}, {45, 200, kBackground},
  };
  for (const Probe& p : probes) EXPECT_EQ(back.At(p.x, p.y), p.colour) << p.x << "," << p.y;
  EXPECT_EQ(box->pen, nullptr);
}

TEST_F(HitSphereTest, OutlinesAboveOrLeftOfTheScreenAreNotDrawn) {
  drawtest::Surface back(100, 240, 32);
  auto drawn = [&back] {
    int n = 0;
    for (int y = 0; y < back.Height(); ++y)
      for (int x = 0; x < back.Width(); ++x) n += back.At(x, y) != kBackground;
    return n;
  };
  owner.screenX = -30;  // every right edge below 0
  Punch()->Draw(back.dc);
  EXPECT_EQ(drawn(), 0);
  owner.screenX = 50;
  owner.z = 300;  // the height rows end above the screen; the depth rows do not
  Punch()->Draw(back.dc);
  EXPECT_EQ(back.At(27, 100), kBackground);
  EXPECT_EQ(back.At(37, 200), Px(0, 0, 255));
}
