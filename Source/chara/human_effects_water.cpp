// The water line: splash drops after a fall into water, and the ripple that trails a
// wading fighter.
#include "chara/human_draw.h"
#include "chara/status.h"

namespace {

// A drop in 2-pixel units; a mirrored drop names the mirror cell of column 106.
struct Drop {
  int ox, oy;
  bool mirrored;
  int sy, w, h;
};

constexpr Drop kLarge[2][4] = {
    {{0, 17, false, 176, 8, 4}, {-2, 11, false, 176, 8, 4}, {8, 17, true, 176, 8, 4}, {10, 11, true, 176, 8, 4}},
    {{-1, 19, false, 176, 8, 4}, {-3, 10, false, 176, 8, 4}, {9, 19, true, 176, 8, 4}, {11, 10, true, 176, 8, 4}},
};
constexpr Drop kSmall[2][4] = {
    {{-1, 18, false, 180, 3, 3}, {-4, 6, false, 180, 3, 3}, {14, 18, true, 180, 3, 3}, {17, 6, true, 180, 3, 3}},
    {{-2, 16, false, 180, 3, 3}, {-6, 4, false, 180, 3, 3}, {15, 16, true, 180, 3, 3}, {19, 4, true, 180, 3, 3}},
};

// A ripple picture in pixels, relative to the body part and the water row.
struct Ripple {
  int dx, dy, w, h, sx, sy;
};

}  // namespace

namespace HumanEffects {

void FillSplash(Human& h) {
  const int n = h.status->splashCount;
  const Drop* row = nullptr;
  if (n >= 19)
    row = kLarge[0];
  else if (n >= 11)
    row = kLarge[1];
  else if (n >= 3)
    row = kSmall[0];
  else if (n >= 1)
    row = kSmall[1];
  if (!row) return;
  const int half = HumanDraw::ActionWidth(h) / 2;
  const double sY = HumanDraw::WaterRow(*h.status);
  for (int i = 0; i < 4; ++i) {
    const Drop& d = row[i];
    // Only drops whose right edge and bottom edge are on screen.
    if (h.drawX + 2.0 * (d.ox + d.w) < 0 || sY - 2.0 * d.oy + 2.0 * d.h < 0) continue;
    const int sx = d.mirrored ? half - 106 - d.w : 106;
    HumanDraw::AddEffect(h, d.ox, d.oy, sx, d.sy, d.w, d.h);
  }
}

void DrawRipple(Human& h, HDC dest) {
  const Status& s = *h.status;
  const int n = s.rippleCount;
  if (n < 1) return;
  const int wa = HumanDraw::ActionWidth(h);
  const bool big = n >= 9;
  // The ripple trails: on the left when moving right, or standing and facing right.
  const bool left = s.moveX > 0 || (s.moveX == 0 && s.facing > 0);
  Ripple r{};
  if (left) {
    r = big ? Ripple{-14, -10, 16, 12, wa - (n >= 17 ? 228 : 244), 366} : Ripple{-6, -8, 8, 10, wa - 220, 378};
  } else {
    const int dx = 2 * h.bodyWidth - 2;
    r = big ? Ripple{dx, -10, 16, 12, n >= 17 ? 212 : 228, 366} : Ripple{dx, -8, 8, 10, 212, 378};
  }
  const double sY = HumanDraw::WaterRow(s);
  const int x = h.bodyScreenX + r.dx;
  if (x + r.w < 0 || sY + r.dy + r.h < 0) return;
  HumanDraw::MaskedPair(dest, x, HumanDraw::Whole(sY + r.dy), r.w, r.h, h.actionDC, h.actionMaskDC, r.sx, r.sy);
}

}  // namespace HumanEffects
