// The debug view of an attack box: front part red, back part yellow, depth blue.
#include "sphere/hit_sphere.h"

void HitSphere::Draw(HDC dest) {
  DrawOutline(dest, RGB(255, 0, 0), frontLeft, 2 * frontHalfWidth, OutlineTop(), OutlineBottom());
  DrawOutline(dest, RGB(255, 255, 0), backLeft, 2 * backHalfWidth, OutlineTop(), OutlineBottom());
  DrawOutline(dest, RGB(0, 0, 255), (frontLeft + backLeft) * 0.5, frontHalfWidth + backHalfWidth, worldY - halfY,
              worldY + halfY);
}

void HitSphere::DrawTransparent(HDC dest) { Draw(dest); }
