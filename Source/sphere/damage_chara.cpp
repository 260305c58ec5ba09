// The damage number: its value and its 32-frame life.
#include "sphere/damage_chara.h"

#include <cmath>

#include "chara/status.h"

DamageChara::DamageChara(Status* o, HDC image, HDC mask, const BITMAP& record)
    : Sphere(o), imageDC(image), maskDC(mask), sheetRecord(record) {
  // A damage that is no number or lies beyond int shows 0 instead of converting wildly.
  double d = std::trunc(o->damage);
  value = std::isfinite(d) && std::fabs(d) < 1e9 ? static_cast<int>(d) : 0;
}

void DamageChara::Collide(Status*) {}

void DamageChara::Update() {
  ++count;
  if (count > DamageCharaLife) expired = true;
}

void DamageChara::Draw(HDC) {}

void DamageChara::DrawTransparent(HDC) {}
