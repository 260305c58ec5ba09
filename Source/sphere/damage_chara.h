// The damage number that floats up above a fighter for 33 frames.
#pragma once

#include "sphere/sphere.h"

constexpr int DamageCharaLife = 32;  // expired once the count passes this

class DamageChara final : public Sphere {
 public:
  DamageChara(Status* owner, HDC imageDC, HDC maskDC, const BITMAP& sheetRecord);
  ~DamageChara() = default;

  void Collide(Status* other) override;
  void Update() override;
  void Draw(HDC dest) override;
  void DrawTransparent(HDC dest) override;

  int value = 0;  // the owner's damage at creation, truncated
  HDC imageDC = nullptr;
  HDC maskDC = nullptr;
  BITMAP sheetRecord = {};
  int count = 0;  // frames lived
  bool expired = false;
};
