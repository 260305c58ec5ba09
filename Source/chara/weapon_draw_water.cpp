// The water round a loose object: the splash as it falls in and the ripples while it
// floats, both placed at the surface and never mirrored.
#include "chara/status.h"
#include "chara/weapon_draw.h"

namespace WeaponDraw {
namespace {

struct Drop {
  int dx;
  int dy;
  bool mirrored;  // the mirror image of the droplet
};

// Four droplets for each band of the splash count, big ones first, then small ones.
constexpr Drop kSplash[4][4] = {
    {{0, 18, false}, {-2, 12, false}, {8, 18, true}, {10, 12, true}},
    {{0, 20, false}, {-3, 11, false}, {9, 20, true}, {11, 11, true}},
    {{-1, 19, false}, {-4, 7, false}, {14, 19, true}, {17, 7, true}},
    {{-2, 17, false}, {-6, 5, false}, {15, 17, true}, {19, 5, true}},
};

}  // namespace

void DrainSplash(Weapon& w, HDC dest) {
  const Status& s = *w.status;
  const double surface = SurfaceRow(s);
  for (std::size_t i = 0; i < w.fragmentLists[0].size(); ++i) {
    const Fragment f = FragmentAt(w, i);
    Pair(w, dest, Pixel(s.screenX + 2.0 * f.dx), Pixel(surface - 2.0 * f.dy), 2 * f.w, 2 * f.h, 2 * f.x, 2 * f.y);
  }
  ClearFragments(w);
}

void Splash(Weapon& w, HDC dest) {
  const Status& s = *w.status;
  const int n = s.splashCount;
  if (n <= 0) return;
  const int band = n >= 19 ? 0 : n >= 11 ? 1 : n >= 3 ? 2 : 3;
  const bool big = band < 2;
  const int cw = big ? 8 : 3, ch = big ? 4 : 3, y = big ? 16 : 20;
  const int W = w.sheetInfo.bmWidth;
  const double surface = SurfaceRow(s);
  for (int i = 0; i < 4; ++i) {
    const Drop& d = kSplash[band][i];
    const int x = d.mirrored ? W - 75 - cw : 75;
    // The first big droplet of the second band is tested one pixel further left.
    const double left = band == 1 && i == 0 ? s.screenX - 2 + 16 : s.screenX + 2.0 * d.dx + 2.0 * cw;
    if (left >= 0 && surface - 2.0 * d.dy + 2.0 * ch >= 0) AddFragment(w, d.dx, d.dy, x, y, cw, ch);
  }
  DrainSplash(w, dest);
}

void Ripples(Weapon& w, HDC dest) {
  const Status& s = *w.status;
  const int n = s.rippleCount;
  if (n <= 0 || s.resistType == ResistDeepWater) return;
  const int W2 = 2 * w.sheetInfo.bmWidth;
  const double surface = SurfaceRow(s);
  const double right = s.screenX + 2.0 * w.spriteWidth;
  struct Ring {
    double x, y;
    int cw, ch, sx, sy;
  };
  Ring drops[2];
  if (n >= 17) {
    drops[0] = {right, surface - 10, 16, 12, 182, 32};
    drops[1] = {s.screenX - 16, surface - 10, 16, 12, W2 - 198, 32};
  } else if (n >= 9) {
    drops[0] = {right + 6, surface - 10, 16, 12, 198, 32};
    drops[1] = {s.screenX - 22, surface - 10, 16, 12, W2 - 214, 32};
  } else {
    drops[0] = {right + 12, surface - 8, 8, 10, 182, 44};
    drops[1] = {s.screenX - 20, surface - 8, 8, 10, W2 - 190, 44};
  }
  for (const Ring& r : drops) {
    const int x = Pixel(r.x), y = Pixel(r.y);
    if (static_cast<double>(x) + r.cw >= 0 && static_cast<double>(y) + r.ch >= 0) {
      Pair(w, dest, x, y, r.cw, r.ch, r.sx, r.sy);
    }
  }
}

}  // namespace WeaponDraw
