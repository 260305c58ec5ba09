// The damage number: its value, its 32-frame life and its digits rising over the owner.
#include "sphere/damage_chara.h"

#include <algorithm>

#include "chara/real_convert.h"
#include "chara/status.h"
#include "screen/render_globals.h"

namespace {
constexpr int kCell = 16;
constexpr int kUnitsRight = 18;  // the units cell's left edge, right of the owner's screen x
constexpr int kRise = 80;        // the number starts this far above the drawn position

// Calls draw(x, y, digit) for every cell on screen, units first, right to left.
template <typename Blit>
void eachDigit(const Status& o, int value, int count, Blit draw) {
  int v = value;
  double y = o.y - o.z - count - kRise;
  for (int i = 0;; ++i) {
    double x = o.screenX + kUnitsRight - kCell * i;
    if (x + kCell >= 0 && y + kCell >= 0) draw(RealToInt(x), RealToInt(y), v % 10);
    v /= 10;
    if (v == 0) break;
  }
}
}  // namespace

DamageChara::DamageChara(Status* o, HDC image, HDC mask, const BITMAP& record)
    : Sphere(o), imageDC(image), maskDC(mask), sheetRecord(record) {
  // A negative damage would pick cells left of the sheet: it shows 0.
  value = std::max(0, RealToInt(o->damage));
}

void DamageChara::Collide(Status*) {}

void DamageChara::Update() {
  ++count;
  if (count > DamageCharaLife) expired = true;
}

void DamageChara::Draw(HDC dest) {
  if (expired || !owner) return;
  eachDigit(*owner, value, count, [&](int x, int y, int d) {
    BitBlt(dest, x, y, kCell, kCell, maskDC, kCell * d, 0, SRCPAINT);
    BitBlt(dest, x, y, kCell, kCell, imageDC, kCell * d, 0, SRCAND);
  });
}

void DamageChara::DrawTransparent(HDC dest) {
  if (expired || !owner) return;
  eachDigit(*owner, value, count, [&](int x, int y, int d) {
    TransparentBlt(dest, x, y, kCell, kCell, imageDC, kCell * d, 0, kCell, kCell, SpriteKeyColor);
  });
}
