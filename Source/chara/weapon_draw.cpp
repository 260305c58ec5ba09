// Drawing a loose object: its anchor, the cut at the water line, the shadow, the two
// sprites (white while it flashes, a grey silhouette under water), then the effects.
#include "chara/weapon_draw.h"

#include <algorithm>

#include "chara/human_draw.h"
#include "chara/real_convert.h"
#include "chara/status.h"
#include "chara/weapon_pose.h"

namespace {

using WeaponDraw::Pair;
using WeaponDraw::Pixel;
using WeaponPose::Cell;

constexpr int kFlashFrames = 5;  // from this flash count on the sprite stays white

// How many sheet pixels of a sprite lie under the surface `depth` pixels above its base.
int cutOf(double depth, int height, int offsetY) {
  if (depth <= 0) return 0;
  const double t = depth + 2.0 * offsetY;
  if (t > 2.0 * height) return height;
  return std::max(0, RealToInt(t) / 2);
}

// The ground shadow; over water it shows in every second call.
void shadow(Weapon& w, HDC dest) {
  Status& s = *w.status;
  if (!s.shadowOn) return;
  const double x = s.boxWidth + s.screenX - 8;
  const double y = WeaponDraw::SurfaceRow(s) - 4;
  const bool placeable = s.holdType == TakeNone && x + 16 >= 0 && y + 8 >= 0;
  bool shown = false;
  if (s.waterDepth <= 0) {
    shown = placeable && s.z - s.topographyZ > 0;
  } else if (!s.shadowBlink) {
    s.shadowBlink = true;
    return;
  } else {
    shown = placeable && s.z - s.topographyZ - s.waterDepth > 0;
    s.shadowBlink = false;
  }
  if (shown) Pair(w, dest, Pixel(x), Pixel(y + 0.000001), 16, 8, 118, 32);
}

// The silhouette: the mask's two colours turned white and grey for one more pass.
void silhouette(Weapon& w, HDC dest, int x, int y, int cx, int cy, int sx, int sy, bool colour) {
  BitBlt(dest, x, y, cx, cy, w.maskDC, sx, sy, SRCPAINT);
  GetDIBColorTable(w.maskDC, 0, 2, w.colorTable);
  w.colorTable[0] = RGBQUAD{255, 255, 255, 0};
  w.colorTable[1] = RGBQUAD{102, 102, 102, 0};
  SetDIBColorTable(w.maskDC, 0, 2, w.colorTable);
  if (colour) BitBlt(dest, x, y, cx, cy, w.maskDC, sx, sy, SRCAND);
  w.colorTable[0] = RGBQUAD{0, 0, 0, 0};
  w.colorTable[1] = RGBQUAD{255, 255, 255, 0};
  SetDIBColorTable(w.maskDC, 0, 2, w.colorTable);
}

// A sprite placed by the body box and mirrored by facing; `cut` sheet pixels of it
// lie under water.
void sprite(Weapon& w, HDC dest, const Cell& c, int cut, bool flash) {
  const Status& s = *w.status;
  if (c.w <= 0 || c.h <= 0) return;
  const double xf =
      s.facing == 0 ? s.screenX + 2.0 * (s.boxWidth - s.boxX - c.w - c.ox) : s.screenX + 2.0 * (c.ox - s.boxX);
  const double yf = WeaponDraw::GroundRow(s) + 2.0 * (c.oy - c.h);
  const int sx = s.facing == 0 ? 2 * c.x : 2 * w.sheetInfo.bmWidth - 2 * c.w - 2 * c.x;
  if (xf + 2.0 * c.w < 0 || yf + 2.0 * c.h - 2.0 * cut < 0) return;
  const bool colour = !flash || s.objectCount < kFlashFrames;
  if (c.h - cut > 0) {
    Pair(w, dest, Pixel(xf), Pixel(yf), 2 * c.w, 2 * (c.h - cut), sx, 2 * c.y, colour);
  } else if (s.shadowBlink) {
    silhouette(w, dest, Pixel(xf), Pixel(yf + 2.0 * (c.h - cut)), 2 * c.w, 2 * cut, sx, 2 * (c.y + c.h - cut), colour);
  }
}

// The lit fuse's spark: 4 frames on, 4 off; it climbs down the fuse as it burns.
void fuseSpark(Weapon& w, HDC dest) {
  const Status& s = *w.status;
  const int left = s.regenTimer;
  const int phase = left % 8;
  if (!s.fuseLit() || left <= 0 || s.objectFrame > 6) return;
  if (phase != 0 && phase < 5) return;
  const int band = left >= 169 ? 0 : left >= 113 ? 1 : left >= 57 ? 2 : 3;
  const int W = w.sheetInfo.bmWidth;
  const int H = w.sheetInfo.bmHeight;
  struct Row {
    int x, y;
    int ox[4], oy[4];
  };
  const Row rows[7] = {
      {72, 14, {1, 2, 1, 2}, {-9, -7, -5, -4}},
      {W - 77, 14, {-3, -4, -3, -4}, {-5, -3, -1, 0}},
      {W / 2 + 72, 3 * H / 2 - 16, {1, 2, 1, 2}, {11, 9, 7, 6}},
      {W / 2 + 72, 3 * H / 2 - 16, {6, 7, 6, 7}, {7, 5, 3, 2}},
      {72, 14, {5, 6, 5, 6}, {-6, -4, -2, -1}},
      {72, 14, {5, 6, 5, 6}, {-7, -5, -3, -2}},
      {W - 77, 14, {-1, -2, -1, -2}, {-8, -6, -4, -3}},
  };
  const Row& r = rows[s.objectFrame];
  sprite(w, dest, Cell{r.x, r.y, 5, 2, r.ox[band], r.oy[band]}, 0, false);
}

}  // namespace

void Weapon::Draw(HDC dest) {
  Status& s = *status;
  // 1. The hold code's offsets and the rounded anchor of the effects.
  spriteOffsetY = s.poseBodyOffsetY;
  sparkOffsetY = s.poseFaceOffsetY;
  drawX = HumanDraw::RoundedX(s.screenX);

  // 2. How much of each sprite is under water.
  const double depth = s.topographyZ + s.waterDepth - s.z;
  bodyClip = cutOf(depth, spriteHeight, spriteOffsetY);
  faceClip = cutOf(depth, sparkHeight, sparkOffsetY);

  // 3-4. Shadow, the object, its second piece or spark.
  shadow(*this, dest);
  sprite(*this, dest, WeaponPose::Sprite(*this), bodyClip, true);
  sprite(*this, dest, WeaponPose::Spark(*this), faceClip, true);

  // 5-10. Fuse, burst, trails, splash, ripples and the cut line.
  fuseSpark(*this, dest);
  WeaponDraw::Burst(*this, dest);
  WeaponDraw::Trails(*this, dest);
  WeaponDraw::Splash(*this, dest);
  WeaponDraw::Ripples(*this, dest);
  WeaponDraw::CutLine(*this, dest);
}
