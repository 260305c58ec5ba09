// The weapon sheet against the poses and effects that cut it: every picture a loose
// object can show, traced back to the upright picture, is painted inside the sheet.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <tuple>

#include "chara/status.h"
#include "chara/weapon_pose.h"
#include "data/data_files.h"
#include "stage/stage.h"

namespace {

constexpr int kSide = 160;  // the square picture; the prepared copy is twice that

struct Rect {
  int x, y, w, h;
  bool operator<(const Rect& o) const { return std::tie(x, y, w, h) < std::tie(o.x, o.y, o.w, o.h); }
};

std::string Name(const Rect& r) {
  std::ostringstream s;
  s << "(" << r.x << "," << r.y << " " << r.w << "x" << r.h << ")";
  return s.str();
}

// A cell of the prepared sheet traced back through its mirror and turn to the picture.
Rect Upright(Rect c) {
  const int W = 2 * kSide, H = 2 * kSide;
  const int band = c.y / (H / 2);
  if (c.x >= W / 2) c.x = W - c.x - c.w;
  switch (band) {
    case 0: return c;
    case 1: return {H - c.y - c.h, c.x, c.h, c.w};
    case 2: return {W / 2 - c.x - c.w, 3 * H / 2 - c.y - c.h, c.w, c.h};
    default: return {c.y - 3 * H / 2, W / 2 - c.x - c.w, c.h, c.w};
  }
}

// Every cell the pose choice gives for the kinds, rotation frames, fuses and flights.
std::set<Rect> PoseCells() {
  std::set<Rect> cells;
  BITMAP info{};
  info.bmWidth = 2 * kSide;
  info.bmHeight = 2 * kSide;
  Weapon w(nullptr, nullptr, nullptr, &info, 0, WeaponBucket, 0, 0, 0, 0, 0);
  Status& s = *w.status;
  auto pose = [&] {
    w.ChoosePose();
    for (const WeaponPose::Cell& c : {WeaponPose::Sprite(w), WeaponPose::Spark(w)})
      if (c.w > 0 && c.h > 0) cells.insert(Upright({c.x, c.y, c.w, c.h}));
  };
  const short kinds[] = {WeaponDoorPlank, WeaponBucket,      WeaponStump,     WeaponRock,
                         WeaponCart,      WeaponPebble,      WeaponLongSword, WeaponBambooSpear,
                         WeaponIronDart,  WeaponChainWeight, WeaponBomb,      WeaponFirework};
  const short flights[] = {WeaponShot27, WeaponShot28, WeaponShot29, WeaponShot39, WeaponShot42, WeaponShot46,
                           WeaponShot55, WeaponShot73, WeaponShot79, WeaponShot80, WeaponShot81, WeaponShot82};
  for (short kind : kinds) {
    s.charaType = kind;
    s.hitType = WeaponLying;
    for (int r = 0; r < 24; ++r)
      for (bool spin : {false, true})
        for (int fuse : {0, 224, 150, 100}) {
          s.objectFrame = static_cast<unsigned char>(r);
          s.stumpFlag = spin;
          s.skillKnuckle = fuse > 0;
          s.regenTimer = fuse;
          pose();
        }
    s.skillKnuckle = false;
    for (short state : flights)
      for (int r = 0; r < 3; ++r)
        for (int count : {0, 3, 6, 10, 14, 20, 30, 122})
          for (int timer : {0, 10, 15, 25, 33, 190, 194, 198, 205, 212})
            for (double z : {0.0, 5.0}) {
              s.hitType = state;
              s.objectFrame = static_cast<unsigned char>(r);
              s.count = count;
              s.reactionCount = timer;
              s.z = z;
              pose();
            }
  }
  return cells;
}

// The cells the drawing cuts by itself: the fuse spark, the bursts, the trails, the
// splash droplets, the shadow and the ripples.
const Rect kDrawCells[] = {{72, 14, 5, 2},   {68, 79, 16, 14},  {0, 85, 28, 26},   {28, 79, 40, 38},  {68, 78, 41, 40},
                           {82, 26, 7, 7},   {109, 14, 15, 15}, {109, 29, 19, 11}, {75, 118, 32, 8},  {75, 118, 16, 8},
                           {91, 118, 16, 8}, {24, 129, 14, 15}, {0, 144, 28, 8},   {28, 144, 29, 12}, {75, 16, 8, 4},
                           {75, 20, 3, 3},   {59, 16, 8, 4},    {91, 16, 8, 6},    {99, 16, 8, 6},    {91, 22, 4, 5}};

TEST(WeaponCells, EveryPictureIsPaintedInsideTheSquareSheet) {
  const datatest::IndexedSheet sheet = datatest::LoadIndexedSheet("Graphics/weapon.bmp");
  ASSERT_EQ(sheet.width, kSide);
  ASSERT_EQ(sheet.height, kSide);
  const std::set<Rect> cells = PoseCells();
  EXPECT_GT(cells.size(), 60u);  // the loops above reached every picture
  for (const Rect& c : cells)
    EXPECT_TRUE(sheet.Inside(c.x, c.y, c.w, c.h) && sheet.Painted(c.x, c.y, c.w, c.h) > 0) << "pose " << Name(c);
  for (const Rect& c : kDrawCells)
    EXPECT_TRUE(sheet.Inside(c.x, c.y, c.w, c.h) && sheet.Painted(c.x, c.y, c.w, c.h) > 0) << "draw " << Name(c);
}

}  // namespace
