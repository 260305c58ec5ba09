// A threat zone: where an attack can be seen coming and guarded.
#pragma once

#include "sphere/sphere.h"

class GuardSphere final : public Sphere {
 public:
  // The lead is how many frames the threat takes to fade: the techniques use 1 to 12, the
  // thrown objects 4 to 256.
  GuardSphere(Status* owner, int lead);
  ~GuardSphere() = default;

  void Collide(Status* other) override;
  void Update() override;
  void Draw(HDC dest) override;
  void DrawTransparent(HDC dest) override;

  // The guard and stone-guard tests of one character inside the zone, with the guard
  // reflex of the zone's first tested frame.
  void TryGuard(Status* target);
  void TryStoneGuard(Status* target);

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

// The raw strength of the owner's current attack, before its defence, movement, crisis and
// boost; 0 for an attack no rule names.
double GuardRawPower(const Status& o);
// The raw power with the owner's defence, run-up, crisis and boost; the zone's power is
// (lead + 12) times its root, times 0.05.
double GuardThreat(const Status& o);
// Low gauges with かじばすきる: guards and threats grow.
bool GuardInCrisis(const Status& s);
