// The body others stand on: every fighter, object and bystander has one for life.
#pragma once

#include <vector>

#include "sphere/sphere.h"

class BaseSphere final : public Sphere {
 public:
  explicit BaseSphere(Status* owner) : Sphere(owner) {}
  ~BaseSphere() = default;

  void Collide(Status* other) override;
  void Update() override;
  void Draw(HDC dest) override;
  void DrawTransparent(HDC dest) override;

  // Drops a record that is about to be freed, so a new character at its address is no rider.
  void Forget(Status* s);

  std::vector<Status*> riders;  // not owned, in landing order
};

// What a rider of the given kind weighs on whatever it stands on.
short BaseRiderWeight(short charaType);
