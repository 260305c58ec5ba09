// Drawing a fighter: the order of one call and the small helpers every step shares.
#include "chara/human_draw.h"

#include <cmath>

#include "chara/status.h"
#include "screen/graphics_mask.h"
#include "sphere/hit_sphere.h"

namespace HumanDraw {

double RoundedX(double screenX) {
  const double t = std::trunc(screenX);
  if (screenX >= 0) return screenX - t >= 0.5 ? t + 1 : t;
  return screenX - t < -0.5 ? t - 1 : t;
}

int Whole(double v) {
  // Far beyond any screen; kept small enough that adding a sprite size cannot overflow.
  constexpr double kFar = 100000000.0;
  if (std::isnan(v) || v <= -kFar) return -static_cast<int>(kFar);
  if (v >= kFar) return static_cast<int>(kFar);
  return static_cast<int>(v);
}

void MaskedPair(HDC dest, int x, int y, int w, int h, HDC image, HDC mask, int sx, int sy) {
  if (w <= 0 || h <= 0) return;
  DrawMaskedSprite(dest, x, y, w, h, image, mask, sx, sy);
}

void AddEffect(Human& h, int ox, int oy, int sx, int sy, int w, int h2) {
  h.effectOffsetX.push_back(ox);
  h.effectOffsetY.push_back(oy);
  h.effectSourceX.push_back(sx);
  h.effectSourceY.push_back(sy);
  h.effectWidth.push_back(w);
  h.effectHeight.push_back(h2);
}

double WaterRow(const Status& s) { return s.y - s.topographyZ - s.waterDepth; }

int ActionWidth(const Human& h) { return static_cast<int>(h.actionInfo.bmWidth); }

}  // namespace HumanDraw

void Human::Draw(HDC dest) {
  using HumanDraw::Pass;
  // 1. Our colours go into the shared sheets first; a kind of fighter may recolour its own way.
  Recolor();
  // 2. A carrier may have moved the offsets since the pose was set.
  faceOffsetY = status->poseFaceOffsetY;
  bodyOffsetY = status->poseBodyOffsetY;
  drawX = HumanDraw::RoundedX(status->screenX);

  // 3. Behind the body, then each travelling projectile.
  HumanEffects::FillBehind(*this);
  HumanDraw::DrainEffects(*this, dest, Pass::Behind);
  for (HitSphere* sphere : hitSpheres) {
    if (!sphere) continue;
    HumanEffects::FillProjectile(*this, *sphere);
    HumanDraw::DrainEffects(*this, dest, Pass::Projectile, sphere);
  }

  // 4. The shadow, the body itself cut at the water line, and the coin copy.
  HumanDraw::Shadow(*this, dest);
  HumanDraw::CutAtWater(*this);
  HumanDraw::Parts(*this, dest);
  HumanDraw::FlyingCopy(*this, dest);

  // 5. In front of the body, the splash drops and last the ripple.
  HumanEffects::FillFront(*this);
  HumanDraw::DrainEffects(*this, dest, Pass::Front);
  HumanEffects::FillSplash(*this);
  HumanDraw::DrainEffects(*this, dest, Pass::WaterLine);
  HumanEffects::DrawRipple(*this, dest);
}
