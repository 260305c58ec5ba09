/*
 * Paints the basic shapes, hills and buildings of a backdrop straight into the image it is given.
 * Mix and Noise supply the shades and the repeatable irregularity, Ellipse carries the round
 * shapes, and Roof tops the buildings. Nothing is kept between calls and later paint covers
 * earlier paint, so callers work from back to front, and each building lays its walls before the
 * details and roofs that overlap them.
 */
#include "gen_stages/scene_parts.h"

#include <algorithm>
#include <cmath>

namespace gen {

Rgb Mix(Rgb a, Rgb b, double t) {
  // Channels are cut to bytes, not rounded, so t has to stay within 0 to 1.
  return {uint8_t(a.r + (b.r - a.r) * t), uint8_t(a.g + (b.g - a.g) * t), uint8_t(a.b + (b.b - a.b) * t)};
}

double Noise(int a, int b) {
  // Unsigned arithmetic wraps by definition, which keeps the hash the same everywhere. The order
  // of a and b matters, and 1.0 is never reached, so int(Noise(a, b) * n) gives 0 to n - 1.
  uint32_t h = uint32_t(a) * 374761393u + uint32_t(b) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return ((h ^ (h >> 16)) & 0xFFFF) / 65536.0;
}

void Sky(Truecolor& img, int bottom, Rgb top, Rgb low) {
  for (int y = 0; y < bottom && y < img.height; ++y) img.fill(0, y, img.width, 1, Mix(top, low, double(y) / bottom));
}

// Both edges are included, so the shape is 2 * rx + 1 pixels wide.
void Ellipse(Truecolor& img, int cx, int cy, int rx, int ry, Rgb c) {
  for (int y = -ry; y <= ry; ++y)
    for (int x = -rx; x <= rx; ++x)
      if (double(x * x) / (rx * rx) + double(y * y) / (ry * ry) <= 1.0) img.set(cx + x, cy + y, c);
}

void Disc(Truecolor& img, int cx, int cy, int r, Rgb c) { Ellipse(img, cx, cy, r, r, c); }

void Ridge(Truecolor& img, int baseY, int height, double wave, int seed, Rgb c) {
  for (int x = 0; x < img.width; ++x) {
    double v = 0.55 * std::sin(x / wave + seed) + 0.3 * std::sin(x / (wave * 0.37) + seed * 2.1) +
               0.15 * std::sin(x / (wave * 0.13) + seed * 0.7);
    // The three weights add up to 1, so v stays within -1 to 1 and the outline between a fifth of
    // height and all of it: about 14 to 70 for a height of 70.
    int h = int(height * (0.6 + 0.4 * v));
    img.fill(x, baseY - h, 1, h, c);
  }
}

void Fuji(Truecolor& img, int cx, int baseY, int halfW, int h, Rgb body, Rgb snow) {
  for (int y = 0; y < h; ++y) {
    double t = double(y) / h;  // 0 at the summit
    // The slope is part linear, part square, which gives the hollow flanks. With halfW 150 the
    // half width is 18 at the summit, 64 halfway down and nearly 150 at the foot.
    int half = int(halfW * (0.12 + 0.88 * t * t * 0.6 + 0.88 * t * 0.4));
    // The snow line wavers by row between 0.25 and 0.35 of the height, so snow and rock mix there.
    Rgb col = t < 0.3 + 0.05 * std::sin(y) ? snow : body;
    img.fill(cx - half, baseY - h + y, 2 * half, 1, col);
  }
}

void Cloud(Truecolor& img, int cx, int cy, int w, Rgb c) {
  Ellipse(img, cx, cy, w / 2, w / 10 + 2, c);
  // This puff sets the cloud's highest point: for w 90 it reaches 16 rows above cy.
  Ellipse(img, cx - w / 6, cy - w / 12, w / 5, w / 10, c);
  Ellipse(img, cx + w / 8, cy - w / 14, w / 6, w / 12, c);
}

void Roof(Truecolor& img, int cx, int y, int w, int top, int h, Rgb c) {
  for (int k = 0; k < h; ++k) {
    // For w 56, top 8 and h 16 the half width runs from 4 at the ridge to 28 at the eave. The max
    // keeps a roof of one row from dividing by zero.
    int half = top / 2 + (w - top) / 2 * k / std::max(1, h - 1);
    img.fill(cx - half, y - h + k, 2 * half, 1, k == h - 1 ? Mix(c, {0, 0, 0}, 0.4) : c);
  }
}

void House(Truecolor& img, int x, int baseY, int w, int h, Rgb wall, Rgb roof, Rgb curtain, bool lit) {
  img.fill(x, baseY - h, w, h, wall);
  Rgb wood = Mix(wall, {40, 24, 12}, 0.6);
  img.fill(x, baseY - h, 3, h, wood);
  img.fill(x + w - 3, baseY - h, 3, h, wood);
  img.fill(x, baseY - h / 2, w, 3, wood);
  // The lattice of the upper floor, then the shop front with its curtain.
  for (int k = x + 8; k + 6 < x + w - 6; k += 12)
    img.fill(k, baseY - h + 8, 8, h / 2 - 14, lit ? Rgb{250, 214, 130} : wood);
  // The curtain ends where the dark doorway begins: with h 80 it hangs from 35 to 15 rows above
  // the ground.
  img.fill(x + w / 4, baseY - h / 2 + 5, w / 2, h / 4, curtain);
  img.fill(x + w / 4, baseY - h / 4 + 5, w / 2, h / 4 - 5, Mix(wood, {0, 0, 0}, 0.4));
  Roof(img, x + w / 2, baseY - h / 2 + 2, w + 10, w, 6, roof);
  Roof(img, x + w / 2, baseY - h + 2, w + 12, w - 10, 12, roof);
}

void Pagoda(Truecolor& img, int cx, int baseY, int tiers, Rgb wall, Rgb roof) {
  int y = baseY, w = 70;
  for (int k = 0; k < tiers; ++k) {
    int bw = w - 22, bh = 24;
    img.fill(cx - bw / 2, y - bh, bw, bh, wall);
    for (int p = cx - bw / 2 + 4; p < cx + bw / 2 - 4; p += 8)
      img.fill(p, y - bh + 6, 3, bh - 8, Mix(wall, {0, 0, 0}, 0.35));
    // The roof's top row lies 32 above this floor, which is where y -= bh + 8 puts the next
    // storey, so no sky shows between them.
    Roof(img, cx, y - bh + 2, w + 16, bw - 8, 10, roof);
    y -= bh + 8;
    w -= 8;
  }
  // After the loop y is the top of the last roof; the spire reaches two rows into it.
  img.fill(cx - 2, y - 40, 4, 42, {170, 140, 60});  // the spire
  for (int r = 0; r < 5; ++r) img.fill(cx - 6, y - 36 + r * 7, 12, 2, {170, 140, 60});
}

void Torii(Truecolor& img, int cx, int baseY, int w, int h, Rgb c) {
  Rgb dark = Mix(c, {0, 0, 0}, 0.5);
  img.fill(cx - w / 2 + 4, baseY - h, 8, h, c);
  img.fill(cx + w / 2 - 12, baseY - h, 8, h, c);
  img.fill(cx - w / 2 - 8, baseY - h - 10, w + 16, 8, dark);
  img.fill(cx - w / 2 - 4, baseY - h - 2, w + 8, 6, c);
  img.fill(cx - w / 2, baseY - h + 16, w, 5, c);
  img.fill(cx - 4, baseY - h, 8, 16, dark);
}

void Hall(Truecolor& img, int cx, int baseY, int w, int h, Rgb wall, Rgb roof) {
  img.fill(cx - w / 2 - 6, baseY - 8, w + 12, 8, {150, 146, 140});  // stone base
  img.fill(cx - w / 2, baseY - 8 - h, w, h, wall);
  // The bound keeps the last post's 5 pixels inside the wall.
  for (int p = cx - w / 2; p <= cx + w / 2 - 5; p += w / 6) img.fill(p, baseY - 8 - h, 5, h, {150, 40, 30});
  Roof(img, cx, baseY - 8 - h + 4, w + 50, w / 3, h * 3 / 4 + 8, roof);
}

void Castle(Truecolor& img, int cx, int baseY, int w, Rgb wall, Rgb roof) {
  img.fill(cx - w / 2 - 14, baseY - 30, w + 28, 30, {110, 104, 96});  // stone walls
  for (int k = 0; k < 30; k += 6) img.fill(cx - w / 2 - 14, baseY - 30 + k, w + 28, 1, {90, 86, 80});
  int y = baseY - 30;
  for (int tier = 0; tier < 4; ++tier) {
    // Each storey is a fifth of w narrower: 150, 120, 90, 60.
    int tw = w - tier * w / 5;
    img.fill(cx - tw / 2, y - 22, tw, 22, wall);
    for (int p = cx - tw / 2 + 6; p < cx + tw / 2 - 6; p += 12) img.fill(p, y - 16, 4, 6, {40, 40, 46});
    Roof(img, cx, y - 18, tw + 18, tw - 12, 8, roof);
    y -= 28;
  }
  // y has already moved up past the last storey, so these stand right on the top roof's ridge.
  img.fill(cx - 8, y - 4, 4, 6, {210, 170, 60});  // the gilded ridge fish
  img.fill(cx + 4, y - 4, 4, 6, {210, 170, 60});
}

void Lantern(Truecolor& img, int cx, int cy, Rgb c, bool lit) {
  Ellipse(img, cx, cy, 5, 7, lit ? Mix(c, {255, 230, 150}, 0.4) : c);
  img.fill(cx - 4, cy - 8, 8, 2, {30, 24, 20});
  img.fill(cx - 4, cy + 7, 8, 2, {30, 24, 20});
}

}  // namespace gen
