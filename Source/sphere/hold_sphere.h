// A pick-up zone: where a downed or stunned body or a loose object can be taken.
#pragma once

#include <vector>

#include "sphere/sphere.h"

class BaseSphere;
class HitSphere;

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

  // The take test of one zone against one candidate taker; heldZone is the zone of what
  // the candidate holds now (null when nothing).
  static void TryTake(HoldSphere* zone, Status* candidate, HoldSphere* heldZone,
                      const std::vector<HitSphere*>& ownerHitSpheres, BaseSphere* ownerBase);
  // Keeps holder and held in step and carries out drops and throws.
  static void SyncHold(HoldSphere* zone);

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
  // The seat's x offset for a holder facing left, kept from the last kind that gave one;
  // the hold mirrors and centres it afresh every frame.
  double seatOffsetX = 0;

 private:
  // Puts the zone's front edge ahead of the owner; axis: the owner's mirror distance.
  void PlaceZone(double axis);
  // Rebuilds the take zone from the owner's kind, facing, position and motion.
  void FollowOwner();
  // The held body bobs with its holder's body sprite.
  void Bob(const Status& taker);
};
