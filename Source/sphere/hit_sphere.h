// An attack box: the reach of a blow, a thrown body or object, a stage hazard.
#pragma once

#include <vector>

#include "sphere/sphere.h"

class HitSphere final : public Sphere {
 public:
  explicit HitSphere(Status* owner);
  // Clears the owner's thrownNumb and thrownWrath.
  ~HitSphere();

  void Collide(Status* other) override;
  void Update() override;
  void Draw(HDC dest) override;
  void DrawTransparent(HDC dest) override;

  // One landed hit: the damage and gauges, then the reaction the target enters.
  void ComputeDamage(Status* target);
  void ApplyReaction(Status* target);
  // The whirlwind push of a spinning box.
  void SweepAside(Status* target);

  double frontLeft = 0;  // world x of the front part's left end
  double backLeft = 0;   // world x of the back part's left end
  double frontHalfWidth = 0;
  double backHalfWidth = 0;
  int createdAttackType = 0;  // the owner's attackType when the box was made
  int createdFacing = 0;      // the owner's facing when the box was made
  int flightTime = 0;         // 64 for the flying blade of technique 167, else 0
  double attackPower = 0;
  std::vector<Status*> hitList;  // not owned: every character this box has struck
};
