// An attack box: the reach of a blow, a thrown body or object, a stage hazard.
#pragma once

#include <vector>

#include "sphere/sphere.h"

class HitSphere final : public Sphere {
 public:
  // Builds the attack and weapon records from the owner and places the box.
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
  // Drops a character from the hit list: its record is going away, and a new character
  // made at the same address must not be immune to this box.
  void Forget(Status* target);
  // Collide with its answer: true when the call hit or swept the target.
  bool Strike(Status* target);
  // Whether the front or back part covers the target's body along x (strictly).
  bool FrontMeets(const Status& t) const;
  bool BackMeets(const Status& t) const;
  // Either part along x, and depth and height as well.
  bool Touches(const Status& t) const;

  double frontLeft = 0;  // world x of the front part's left end
  double backLeft = 0;   // world x of the back part's left end
  double frontHalfWidth = 0;
  double backHalfWidth = 0;
  int createdAttackType = 0;  // the owner's attackType when the box was made
  int createdFacing = 0;      // the owner's facing when the box was made
  int flightTime = 0;         // 64 for the flying blade of technique 167, else 0
  double attackPower = 0;
  std::vector<Status*> hitList;  // not owned: every character this box has struck

 private:
  // Offsets, half widths and half sizes from the attack record, with or without the weapon's.
  void TakeBox(bool withWeapon);
  // The front and back parts along x from the owner's position and facing; m is the
  // mirror width of a facing-right owner.
  void PlaceParts(double m);
  // The whole-stage boxes of びっぐばんぐ and おーらぱんち, by the owner's attackType.
  void PlaceSpecial();
  static bool PartMeets(double left, double half, const Status& t);
  bool InHitList(const Status& t) const;
  // Turns the target toward the part that touched it; unchanged when neither does.
  void SetAttackerSide(Status& t, int facing) const;
  // One landed hit, from the hit list to the owner's follow-up.
  bool HitTarget(Status& t);
  void WeaponFollowUp(Status& t);
  void ThrownBodyFollowUp(Status& t);
};
