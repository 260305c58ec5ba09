// A pick-up zone: where a downed or stunned body or a loose object can be taken.
#pragma once

#include "sphere/sphere.h"

constexpr int HoldBandCount = 4;

class HoldSphere final : public Sphere {
 public:
  explicit HoldSphere(Status* owner);
  // Lets go: clears the taker's takeType, carryType and takeStatus and the owner's
  // inExitZone.
  ~HoldSphere();

  void Collide(Status* other) override;
  void Update() override;
  void Draw(HDC dest) override;
  void DrawTransparent(HDC dest) override;

  Status* taker = nullptr;  // not owned: who holds the owner
  double bandOffsetZ[HoldBandCount] = {};
  double zoneX = 0;
  double zoneY = 0;
  double bandBottom[HoldBandCount] = {};
  double bandHalfHeight[HoldBandCount] = {};
  double holdOffsetX = 0;
  double holdOffsetY = 0;
  double holdOffsetZ = 0;
  bool reseat = true;
  bool takerOnOwner = false;
};
