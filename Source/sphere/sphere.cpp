// The shared part of every collision box: the box rule, the strict overlap and the outline.
#include "sphere/sphere.h"

#include "chara/real_convert.h"
#include "chara/status.h"
#include "sphere/attack_records.h"

Sphere::~Sphere() {
  // Deleting null does nothing, so a box without one of these records needs no test.
  delete attackStatus;
  delete weaponStatus;
}

bool BoxesMeet(const BoxSpan& a, const BoxSpan& b) {
  return SpansMeet(a.left, a.right, b.left, b.right) && SpansMeet(a.nearY, a.farY, b.nearY, b.farY) &&
         SpansMeet(a.bottom, a.top, b.bottom, b.top);
}

BoxSpan BodySpan(const Status& s) {
  BoxSpan b;
  // boxX is the distance from the left edge to s.x, in units of two pixels: x 100, boxX 10 and
  // boxWidth 24 give 80 to 128.
  b.left = s.x - 2.0 * s.boxX;
  b.right = s.x + 2.0 * (s.boxWidth - s.boxX);
  b.nearY = s.y - s.boxDepth;
  b.farY = s.y + s.boxDepth;
  b.bottom = s.z;
  b.top = s.z + 2.0 * s.boxHeight;
  return b;
}

BoxSpan Sphere::Span() const {
  BoxSpan b;
  b.left = worldX;
  b.right = worldX + 2 * halfX;
  b.nearY = worldY - halfY;
  b.farY = worldY + halfY;
  b.bottom = worldZ;
  b.top = worldZ + 2 * halfZ;
  return b;
}

void Sphere::PlaceDepthAndHeight() {
  // Without an owner the box keeps its last place; worldX is not set here in either case.
  if (!owner) return;
  worldY = owner->y + 2 * offsetY;
  worldZ = owner->z + 2 * offsetZ;
}

void Sphere::DrawOutline(HDC dest, COLORREF c, double xStart, double width, double top, double bottom) {
  if (!owner || !dest) return;
  // World x 500 with the owner at 480, drawn at screenX 320, lands on 340.
  double left = owner->screenX + xStart - owner->x;
  double right = left + width;
  if (right < 0 || bottom < 0) return;
  pen = CreatePen(PS_SOLID, 2, c);
  HGDIOBJ oldBrush = SelectObject(dest, GetStockObject(NULL_BRUSH));
  HGDIOBJ oldPen = SelectObject(dest, reinterpret_cast<HGDIOBJ>(pen));
  Rectangle(dest, RealToInt(left + 1), RealToInt(top + 1), RealToInt(right), RealToInt(bottom));
  // The old pen goes back first, since GDI must not delete a pen still selected into a context.
  SelectObject(dest, oldPen);
  SelectObject(dest, oldBrush);
  DeleteObject(reinterpret_cast<HGDIOBJ>(pen));
  pen = nullptr;
}
