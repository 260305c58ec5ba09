// The passes of the effect-sprite list: each entry is a cell of the action sheet placed
// by its pass (ground point, projectile or water line), then the list is emptied.
#include <cstddef>

#include "chara/human_draw.h"
#include "chara/status.h"
#include "sphere/hit_sphere.h"

namespace {

struct Entry {
  int ox, oy, sx, sy, w, h;
};

// Behind and in front of the body: right-hand sprites mirror about drawX + axis pixels.
void placeOnGround(const Human& f, const Entry& e, int axis, int& x, int& y, int& sx) {
  const Status& s = *f.status;
  y = HumanDraw::Whole((s.y - s.z) - 2.0 * e.oy);
  if (s.facing > 0) {
    sx = HumanDraw::ActionWidth(f) - 2 * (e.sx + e.w);
    x = HumanDraw::Whole(f.drawX + 2.0 * axis - 2.0 * e.ox);
  } else {
    sx = 2 * e.sx;
    x = HumanDraw::Whole(f.drawX + 2.0 * (e.ox - e.w));
  }
}

// A projectile stands at the sphere's leading edge and faces the way the sphere was made.
void placeAtSphere(const Human& f, const HitSphere& sp, const Entry& e, int& x, int& y, int& sx) {
  const double edge = sp.createdFacing ? sp.backLeft : sp.frontLeft;
  x = HumanDraw::Whole(f.drawX + (edge - f.status->x));
  y = HumanDraw::Whole(sp.worldY - sp.worldZ - 2.0 * e.h);
  sx = sp.createdFacing ? HumanDraw::ActionWidth(f) - 2 * (e.sx + e.w) : 2 * e.sx;
}

void clearEffects(Human& f) {
  f.effectOffsetX.clear();
  f.effectOffsetY.clear();
  f.effectSourceX.clear();
  f.effectSourceY.clear();
  f.effectWidth.clear();
  f.effectHeight.clear();
}

}  // namespace

namespace HumanDraw {

void DrainEffects(Human& h, HDC dest, Pass pass, const HitSphere* sphere) {
  // The projectile pass counts its entries by the source column alone.
  std::size_t n = h.effectSourceX.size();
  if (h.effectSourceY.size() < n) n = h.effectSourceY.size();
  if (h.effectWidth.size() < n) n = h.effectWidth.size();
  if (h.effectHeight.size() < n) n = h.effectHeight.size();
  const bool placed = pass != Pass::Projectile;
  if (placed && h.effectOffsetX.size() < n) n = h.effectOffsetX.size();
  if (placed && h.effectOffsetY.size() < n) n = h.effectOffsetY.size();
  const Status& s = *h.status;
  for (std::size_t i = 0; i < n; ++i) {
    const Entry e{placed ? h.effectOffsetX[i] : 0,
                  placed ? h.effectOffsetY[i] : 0,
                  h.effectSourceX[i],
                  h.effectSourceY[i],
                  h.effectWidth[i],
                  h.effectHeight[i]};
    int x = 0, y = 0, sx = 2 * e.sx;
    switch (pass) {
      case Pass::Behind: placeOnGround(h, e, s.footWidth, x, y, sx); break;
      case Pass::Front: placeOnGround(h, e, s.boxWidth, x, y, sx); break;
      case Pass::Projectile:
        if (!sphere) continue;
        placeAtSphere(h, *sphere, e, x, y, sx);
        break;
      case Pass::WaterLine:
        // The water line never mirrors: entries that must look mirrored name mirror cells.
        x = Whole(h.drawX + 2.0 * e.ox);
        y = Whole(WaterRow(s) - 2.0 * e.oy);
        break;
    }
    MaskedPair(dest, x, y, 2 * e.w, 2 * e.h, h.actionDC, h.actionMaskDC, sx, 2 * e.sy);
  }
  clearEffects(h);
}

}  // namespace HumanDraw
