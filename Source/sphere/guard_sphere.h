// A threat zone: where an attack can be seen coming and guarded.
#pragma once

#include "sphere/sphere.h"

class GuardSphere final : public Sphere {
 public:
  GuardSphere(Status* owner, int lead);
  ~GuardSphere() = default;

  void Collide(Status* other) override;
  void Update() override;
  void Draw(HDC dest) override;
  void DrawTransparent(HDC dest) override;

  double frontLeft = 0;
  double backLeft = 0;
  double frontHalfWidth = 0;
  double backHalfWidth = 0;
  double power = 0;
  double firstStepPower = 0;
  double powerStep = 0;
  double guardStrength = 0;
  int createdAttackType = 0;
  int createdFacing = 0;
  int flightTime = 0;  // 64 for a zone made during technique 167, else 0
};
