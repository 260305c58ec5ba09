/*
 * Tests a zone that follows its owner and sets finishable on others whose boxes overlap it. Update
 * moves the zone to the owner's position, Collide tests one target against it, and Draw outlines
 * it. Limits are strict on all three axes, so the cases sit one pixel either side of them.
 */
#include "sphere/finish_sphere.h"

#include <gtest/gtest.h>

#include "chara/human_draw_fixture.h"
#include "chara/status.h"

namespace {
Status body(double x, double y, double z) {
  Status s;
  s.x = x;
  s.y = y;
  s.z = z;
  s.boxWidth = 16;
  s.boxDepth = 8;
  s.boxHeight = 32;
  return s;
}
}  // namespace

// The box runs from x - 30 to x + 64 whatever the stunned owner faces; touching is no overlap.
TEST(FinishSphere, MarksOthersInTheBoxWhateverTheFacing) {
  // A body spans 32 pixels from x and 64 up from z. At x 39 it ends at 71, past the zone's left
  // edge at 70; at 38 it just touches. The zone's height runs from -16 to 80, so a body at z -80
  // ends at -16 and misses.
  struct Case {
    double x, y, z;
    short boxX;
    bool marked;
  } cases[] = {
      {163, 50, 0, 0, true},   {164, 50, 0, 0, false},  {39, 50, 0, 0, true},
      {38, 50, 0, 0, false},   {164, 50, 0, 10, false},  // the body box begins left of x; the zone still tests from x
      {100, 65, 0, 0, true},   {100, 66, 0, 0, false},  {100, 50, 79, 0, true},
      {100, 50, 80, 0, false}, {100, 50, -79, 0, true}, {100, 50, -80, 0, false},
  };
  for (short facing : {0, 1}) {
    Status owner = body(100, 50, 0);
    owner.facing = facing;
    FinishSphere zone(&owner);
    for (const Case& c : cases) {
      Status t = body(c.x, c.y, c.z);
      t.boxX = c.boxX;
      zone.Collide(&t);
      EXPECT_EQ(t.finishable, c.marked) << facing << " " << c.x << " " << c.y << " " << c.z;
    }
    zone.Collide(&owner);
    EXPECT_FALSE(owner.finishable);
  }
}

TEST(FinishSphere, FollowsTheOwner) {
  Status owner = body(100, 50, 10);
  FinishSphere zone(&owner);
  owner.x = 200;
  owner.y = 60;
  owner.z = 0;
  zone.Update();
  EXPECT_DOUBLE_EQ(zone.worldX, 170);
  EXPECT_DOUBLE_EQ(zone.worldY, 60);
  EXPECT_DOUBLE_EQ(zone.worldZ, -16);
  // The moved zone spans 170..264; the old one ended at 164 and would miss 233.
  Status t = body(233, 60, 0);
  zone.Collide(&t);
  EXPECT_TRUE(t.finishable);
}

TEST(FinishSphere, DrawsAWhiteOutline) {
  drawtest::Surface screen(320, 240, 32);
  Status owner = body(100, 50, 0);
  owner.screenX = 100;
  FinishSphere zone(&owner);
  zone.Draw(screen.dc);  // Rectangle(71, -29, 164, 66)
  const std::uint32_t white = drawtest::Px(255, 255, 255);
  EXPECT_EQ(screen.At(100, 64), white);
  EXPECT_EQ(screen.At(71, 30), white);
  // Rectangle leaves out its right edge, so 163 is the last column drawn.
  EXPECT_EQ(screen.At(163, 30), white);
  EXPECT_EQ(screen.At(100, 30), drawtest::kBackground);
}
