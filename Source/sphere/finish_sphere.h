// The finishing zone in front of a stunned fighter.
#pragma once

#include "sphere/sphere.h"

class FinishSphere final : public Sphere {
 public:
  explicit FinishSphere(Status* owner);
  ~FinishSphere() = default;

  void Collide(Status* other) override;
  void Update() override;
  void Draw(HDC dest) override;
  void DrawTransparent(HDC dest) override;
};
