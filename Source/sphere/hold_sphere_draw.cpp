// The debug outlines of a pick-up zone: its four height bands, then its depth.
#include "sphere/hold_sphere.h"

namespace {
const COLORREF kBandColours[HoldBandCount] = {RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 0), RGB(0, 0, 255)};
}  // namespace

void HoldSphere::Draw(HDC dest) {
  for (int k = 0; k < HoldBandCount; ++k) {
    double bottom = zoneY - bandBottom[k];
    DrawOutline(dest, kBandColours[k], zoneX, 2 * halfX, bottom - 2 * bandHalfHeight[k], bottom);
  }
  DrawOutline(dest, RGB(0, 255, 0), zoneX, 2 * halfX, zoneY - 2 * halfY, zoneY + 2 * halfY);
}
