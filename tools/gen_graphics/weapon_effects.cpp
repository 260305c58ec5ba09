// The effects of the weapon sheet: the bursts of a bomb, the trails of the blade, the
// lightning and the vacuum shots, and the splash, ripples and shadow of an object.
#include <algorithm>
#include <cmath>

#include "common/palette.h"
#include "gen_graphics/weapon_sheet.h"

namespace gen {
namespace {

// A ball of fire: red rim, orange body, a white-hot core and sparks round it.
void burst(Indexed& img, const CellDesc& d) {
  const uint8_t red = Pal(214, 80, 60), orange = Pal(240, 120, 40), yellow = Pal(255, 204, 51);
  WeaponOval(img, d.x + 1, d.y + 1, d.w - 2, d.h - 2, orange, red);
  WeaponOval(img, d.x + d.w / 4, d.y + d.h / 4, d.w / 2, d.h / 2, yellow, yellow);
  img.disc(d.x + d.w / 2, d.y + d.h / 2, std::max(1, d.w / 10), kWhite);
  WeaponRays(img, d.x + d.w / 2, d.y + d.h / 2, d.h / 2 - 1, d.h / 2, 8, yellow);
}

// A curved streak of light: the path a blade or a vacuum wave cut.
void crescent(Indexed& img, const CellDesc& d, uint8_t color) {
  for (int x = 0; x < d.w; ++x) {
    const double t = (x + 0.5) / d.w;
    const int y = int((1 - std::sin(t * 3.14159265)) * (d.h - 2));
    img.set(d.x + x, d.y + y, color);
    img.set(d.x + x, d.y + std::min(d.h - 1, y + 1), kEye);  // the bright edge
  }
}

void water(Indexed& img) {
  const uint8_t blue = Pal(120, 170, 220), foam = Pal(236, 240, 255);
  const CellDesc& drop = WeaponCell("SplashDrop");
  for (int k = 0; k < 3; ++k) img.fill(drop.x + 1 + 3 * k, drop.y + (k % 2), 2, 4 - (k % 2), k == 1 ? foam : blue);
  const CellDesc& spray = WeaponCell("SplashSpray");
  img.fill(spray.x, spray.y + 1, 3, 1, blue);
  img.fill(spray.x + 1, spray.y, 1, 3, blue);
  img.set(spray.x + 1, spray.y + 1, foam);
  for (const char* r : {"RippleWide", "RippleWide2", "RippleSmall"}) {
    const CellDesc& c = WeaponCell(r);
    const int lift = r[6] == '2' ? 1 : 0;
    for (int x = 0; x < c.w; ++x) {
      const int y = c.h - 1 - std::abs(x - c.w / 2) * 2 / std::max(1, c.w / 2) - lift;
      img.set(c.x + x, c.y + std::max(0, y), x % 3 ? blue : foam);
    }
  }
  const CellDesc& shadow = WeaponCell("Shadow");
  WeaponOval(img, shadow.x, shadow.y, shadow.w, shadow.h, Pal(34, 34, 34), Pal(34, 34, 34));
}

}  // namespace

void PaintWeaponEffects(Indexed& img) {
  // The biggest first: the small burst is the upper left corner of the full one.
  for (const char* b : {"BurstFull", "BurstLarge", "BurstMid", "BurstSmall"}) burst(img, WeaponCell(b));
  const uint8_t light = Pal(204, 204, 255), blade = Pal(153, 204, 255);
  for (const char* t : {"Shot50TrailA", "Shot50TrailB", "Shot50TrailC", "Shot50TrailD"})
    crescent(img, WeaponCell(t), light);
  // The lightning: a zigzag bolt from the top corner to the bottom.
  const CellDesc& bolt = WeaponCell("Shot54Trail");
  const uint8_t yellow = Pal(255, 230, 80);
  const int xs[5] = {11, 4, 9, 2, 7}, ys[5] = {0, 4, 7, 11, 14};
  for (int k = 0; k + 1 < 5; ++k)
    img.line(bolt.x + xs[k], bolt.y + ys[k], bolt.x + xs[k + 1], bolt.y + ys[k + 1], yellow, 2);
  for (const char* v : {"Shot59TrailA", "Shot59TrailB"}) crescent(img, WeaponCell(v), blade);
  water(img);
}

}  // namespace gen
