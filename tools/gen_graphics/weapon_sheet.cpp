/*
 * Builds the indexed picture for weapon.bmp. WeaponSheet makes an image of the size in the sheet's
 * description, filled with kKey, and hands it to one painter after another; the flights and
 * effects come last. The painters here look up a cell by name and add small offsets to its corner,
 * so they draw in sheet coordinates. They don't clip to the cell, so an offset that is too large
 * would paint over a neighbour. The long shapes share the brushes for blade, spear and chain, and
 * one Wood object carries the colours through.
 */
#include "gen_graphics/weapon_sheet.h"

#include <algorithm>
#include <cmath>

#include "common/palette.h"

namespace gen {
namespace {

// Each colour is held as the one-byte result of Pal, which is what the image's drawing calls take,
// so nothing here handles RGB after construction.
struct Wood {
  uint8_t light = Pal(166, 118, 70), dark = Pal(92, 58, 34), iron = Pal(96, 96, 96), steel = Pal(184, 184, 184);
  uint8_t edge = Pal(230, 230, 240), bamboo = Pal(110, 150, 80), knot = Pal(62, 110, 60), stone = Pal(128, 128, 128);
  uint8_t gold = Pal(240, 200, 60), red = Pal(176, 40, 36), hilt = Pal(52, 40, 60);
};

// A blade from the hilt end (hx, hy) to the tip (tx, ty): wrapped grip, guard, steel.
void blade(Indexed& img, const Wood& c, int hx, int hy, int tx, int ty, int grip) {
  // The hilt end and the tip must differ, because the direction (ux, uy) is divided by their
  // distance.
  const double len = std::hypot(tx - hx, ty - hy);
  const double ux = (tx - hx) / len, uy = (ty - hy) / len;
  // The guard sits grip pixels along the blade. For WeaponLongSword, (4, 15) to (4, 0) with grip
  // 4, the direction is (0, -1) and the guard's centre is (4, 11).
  const int gx = hx + int(std::lround(ux * grip)), gy = hy + int(std::lround(uy * grip));
  img.line(gx, gy, tx, ty, c.steel);
  // (-uy, ux) is the direction turned by a right angle. The edge starts one pixel beside the steel
  // and runs to the same tip, so the blade narrows: (5, 11) to (4, 0) in the upright sword.
  img.line(gx + int(std::lround(-uy)), gy + int(std::lround(ux)), tx, ty, c.edge);
  img.line(hx, hy, gx, gy, c.hilt);
  // Drawn last, so that the guard covers the joint of grip and blade. It reaches two pixels to
  // both sides, (2, 11) to (6, 11) in the upright sword.
  img.line(gx - int(std::lround(-uy * 2)), gy - int(std::lround(ux * 2)), gx + int(std::lround(-uy * 2)),
           gy + int(std::lround(ux * 2)), c.gold);
}

// A bamboo shaft with knots and a cut point at (tx, ty).
void spear(Indexed& img, const Wood& c, int bx, int by, int tx, int ty) {
  img.line(bx, by, tx, ty, c.bamboo, 2);
  const int steps = std::max(std::abs(tx - bx), std::abs(ty - by));
  // Multiplying before dividing keeps the knots on the shaft in whole numbers. The 21 steps of
  // WeaponBambooSpear give k = 4, 9 and 14, so knots at rows 17, 12 and 7. The bound keeps them
  // off the point, and a shaft without length skips the loop and its division.
  for (int k = 4; k < steps - 2; k += 5) img.set(bx + (tx - bx) * k / steps, by + (ty - by) * k / steps, c.knot);
  img.set(tx, ty, c.edge);
}

// A chain of links from (x0, y0) to the weight at (x1, y1).
void chain(Indexed& img, const Wood& c, int x0, int y0, int x1, int y1, int r) {
  const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  // Steps of two leave a gap between the links. The loop still runs once when both ends coincide,
  // hence the max(1, steps) in the divisions.
  for (int k = 0; k <= steps; k += 2)
    img.set(x0 + (x1 - x0) * k / std::max(1, steps), y0 + (y1 - y0) * k / std::max(1, steps), c.iron);
  // Radius 0 means a chain without a weight, as in ChainLoose.
  if (r > 0) {
    img.disc(x1, y1, r, c.iron);
    img.set(x1 - 1, y1 - 1, c.steel);
  }
}

void objects(Indexed& img, const Wood& c) {
  // A copy and not a reference, so that it can be assigned the next cell further down.
  CellDesc d = WeaponCell("WeaponDoorPlank");
  img.fill(d.x, d.y, d.w, d.h, c.light);
  img.frame(d.x, d.y, d.w, d.h, kLine);
  for (int x : {8, 16}) img.line(d.x + x, d.y + 1, d.x + x, d.y + 6, c.dark);
  d = WeaponCell("WeaponBucket");
  img.fill(d.x + 3, d.y + 5, 10, 10, c.light);
  img.frame(d.x + 3, d.y + 5, 10, 10, kLine);
  img.line(d.x + 3, d.y + 9, d.x + 12, d.y + 9, c.iron);
  img.line(d.x + 4, d.y + 5, d.x + 8, d.y + 1, kLine);
  img.line(d.x + 8, d.y + 1, d.x + 11, d.y + 5, kLine);
  d = WeaponCell("WeaponStumpUpright");
  img.fill(d.x + 3, d.y + 2, 10, 14, c.dark);
  img.frame(d.x + 3, d.y + 2, 10, 14, kLine);
  // Painted after the frame, so the pale cut face replaces the outline along the top between the
  // corners.
  img.fill(d.x + 4, d.y + 2, 8, 2, c.light);
  d = WeaponCell("WeaponStumpLying");
  img.fill(d.x + 1, d.y + 1, 14, 6, c.dark);
  img.frame(d.x + 1, d.y + 1, 14, 6, kLine);
  img.fill(d.x + 13, d.y + 2, 1, 4, c.light);
  d = WeaponCell("WeaponRock");
  img.disc(d.x + 8, d.y + 9, 6, c.stone);
  img.set(d.x + 6, d.y + 6, c.steel);
  for (const char* cart : {"WeaponCart", "WeaponCartTurned"}) {
    d = WeaponCell(cart);
    img.fill(d.x + 1, d.y + 2, 22, 6, c.light);
    img.frame(d.x + 1, d.y + 2, 22, 6, kLine);
    const bool turned = cart[11] == 'T';
    for (int wx : {6, 17}) {
      img.disc(d.x + wx, d.y + 10, 3, c.dark);
      img.set(d.x + wx + (turned ? 1 : 0), d.y + 10 - (turned ? 1 : 2), c.light);  // the spoke turns
    }
  }
  d = WeaponCell("WeaponPebble");
  img.disc(d.x + 4, d.y + 5, 2, c.stone);
  d = WeaponCell("WeaponIronDart");
  img.line(d.x + 1, d.y + 4, d.x + 7, d.y + 4, c.steel);
  img.line(d.x + 5, d.y + 2, d.x + 7, d.y + 4, c.steel);
  img.line(d.x + 5, d.y + 6, d.x + 7, d.y + 4, c.steel);
  d = WeaponCell("WeaponBomb");
  img.disc(d.x + 4, d.y + 4, 3, Pal(34, 34, 34));
  img.set(d.x + 3, d.y + 3, c.stone);
  d = WeaponCell("WeaponFirework");
  img.fill(d.x + 2, d.y + 1, 4, 7, c.red);
  img.frame(d.x + 2, d.y + 1, 4, 7, kLine);
  img.set(d.x + 4, d.y, c.dark);
}

void blades(Indexed& img, const Wood& c) {
  // Upright with the tip up; turned a little with the tip up-left; flat; stuck in the
  // ground; and the two halves of a broken one.
  CellDesc d = WeaponCell("WeaponLongSword");
  blade(img, c, d.x + 4, d.y + 15, d.x + 4, d.y, 4);
  d = WeaponCell("LongSwordB");
  blade(img, c, d.x + 14, d.y + 9, d.x, d.y, 4);
  d = WeaponCell("LongSwordC");
  blade(img, c, d.x + 15, d.y + 2, d.x, d.y + 2, 4);
  d = WeaponCell("LongSwordStuck");
  blade(img, c, d.x + 4, d.y, d.x + 4, d.y + 15, 4);
  d = WeaponCell("LongSwordHilt");
  // The tip is only six pixels from the hilt end; with a grip of 4 a stump of two rows is left
  // beyond the guard.
  blade(img, c, d.x + 3, d.y + 7, d.x + 3, d.y + 1, 4);
  d = WeaponCell("LongSwordBlade");
  // Drawn without blade(), since this half has neither grip nor guard. The edge begins one row
  // lower than the steel, which leaves a one-pixel point.
  img.line(d.x + 2, d.y, d.x + 2, d.y + 7, c.steel);
  img.line(d.x + 3, d.y + 1, d.x + 3, d.y + 7, c.edge);
  d = WeaponCell("WeaponBambooSpear");
  spear(img, c, d.x + 6, d.y + 21, d.x + 6, d.y);
  d = WeaponCell("BambooSpearB");
  spear(img, c, d.x + 20, d.y + 12, d.x + 1, d.y + 1);
  d = WeaponCell("BambooSpearC");
  spear(img, c, d.x + 22, d.y + 2, d.x, d.y + 2);
}

void chains(Indexed& img, const Wood& c) {
  // The weight's centre needs r pixels of room on each side within the cell: ChainUp has its
  // centre at row 3 with radius 3 and so reaches row 0.
  const struct {
    const char* cell;
    int x0, y0, x1, y1, r;  // chain end and weight, inside the cell
  } frames[] = {{"WeaponChainWeight", 1, 1, 11, 11, 3},
                {"ChainHang", 3, 0, 3, 14, 2},
                {"ChainSwing", 0, 1, 14, 8, 3},
                {"ChainLevel", 0, 4, 12, 4, 3},
                {"ChainRise", 0, 9, 10, 3, 3},
                {"ChainFall", 0, 1, 12, 6, 3},
                {"ChainUp", 4, 15, 4, 3, 3},  // also the chain-weight icon of the home base's selection
                {"ChainStretched", 0, 3, 13, 3, 2},
                {"ChainLoose", 0, 1, 16, 1, 0}};
  for (const auto& f : frames) {
    const CellDesc& d = WeaponCell(f.cell);
    chain(img, c, d.x + f.x0, d.y + f.y0, d.x + f.x1, d.y + f.y1, f.r);
  }
}

void fuses(Indexed& img, const Wood& c) {
  // The four cells get the same picture: gold all over with one pale pixel at half the width and
  // height.
  for (const char* s : {"FuseSparkA", "FuseSparkC", "FuseSparkB", "FuseSpark"}) {
    const CellDesc& d = WeaponCell(s);
    img.fill(d.x, d.y, d.w, d.h, c.gold);
    img.set(d.x + d.w / 2, d.y + d.h / 2, Pal(255, 255, 204));
  }
}

}  // namespace

const CellDesc& WeaponCell(const char* name) { return Cell("weapon.bmp", name); }

void WeaponOval(Indexed& img, int x, int y, int w, int h, uint8_t fill, uint8_t rim) {
  const double rx = w / 2.0, ry = h / 2.0;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      // Pixel centres are scaled so that the oval's border lies at d = 1; the added 0.5 keeps both
      // halves symmetric. In a 4 by 4 oval, pixel (0, 0) has d = 1.125 and is left out, (1, 0) has
      // 0.625 and becomes rim, and (1, 1) has 0.125 and is filled.
      const double u = (i + 0.5 - rx) / rx, v = (j + 0.5 - ry) / ry, d = u * u + v * v;
      if (d <= 1) img.set(x + i, y + j, d > 0.6 ? rim : fill);
    }
}

void WeaponRays(Indexed& img, int cx, int cy, int r0, int r1, int n, uint8_t color) {
  for (int k = 0; k < n; ++k) {
    // Rays start at the right and go round clockwise, as y grows downwards: with n = 4, k = 1
    // points straight down. Equal radii shrink a ray to a point, and n = 0 draws nothing.
    const double a = 2 * 3.14159265358979 * k / n;
    img.line(cx + int(std::lround(r0 * std::cos(a))), cy + int(std::lround(r0 * std::sin(a))),
             cx + int(std::lround(r1 * std::cos(a))), cy + int(std::lround(r1 * std::sin(a))), color);
  }
}

Indexed WeaponSheet() {
  const SheetDesc& s = Sheet("weapon.bmp");
  Indexed img(s.width, s.height, kKey);
  // A const object may go without an initialiser here because each field of Wood has a default; a
  // new colour needs one too.
  const Wood c;
  objects(img, c);
  blades(img, c);
  chains(img, c);
  fuses(img, c);
  PaintWeaponFlights(img);
  PaintWeaponEffects(img);
  return img;
}

}  // namespace gen
