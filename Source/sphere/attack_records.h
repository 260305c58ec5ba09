// The attack geometry and carried-weapon records of an attack box or threat zone.
// Both are built from the owner's record when the box is made; the boxes own them.
#pragma once

class Status;

// The box of one attack, offsets in units of two pixels, sizes in pixels.
struct AttackStatus {
  // Fills the box from the first construction rule that fits the three keys; keys no
  // rule covers give an empty box that only hits nothing.
  AttackStatus(Status* owner, int attackType, int hitType, int charaType);

  // The per-frame change of the techniques whose box moves, read from the owner's count,
  // takeType and preserveCount; every other key leaves the box as it is.
  void Advance();

  double offsetX = 0;
  double offsetY = 0;
  double offsetZ = 0;
  int halfY = 0;
  int halfZ = 0;
  int frontHalfWidth = 0;  // may be negative: the front part is then absent
  int backHalfWidth = 0;
  bool takenOnly = false;   // a throw: hits only what the owner has taken, wherever it is
  Status* owner = nullptr;  // not owned
  int attackType = AttackNone;
  int hitType = 0;
  int charaType = 0;
  // The technique code sets 1 on the second box of かいてんあたっく, which then keeps
  // opposite the first.
  int variant = 0;
};

// What the object the owner carries (or is) adds to the attack.
struct WeaponStatus {
  // The carried row of carryType or the own row of charaType, whichever comes first.
  WeaponStatus(int charaType, int carryType);

  double swingPower = 1.0;
  double throwPower = 1.0;
  double offsetX = 0;
  double offsetY = 0;
  double offsetZ = 0;
  double reach = 0;  // lengthens the front part away from the owner
  double halfY = 0;
  double halfZ = 0;
};

// The two records added together, before a kind's own margins.
struct AttackBox {
  double offsetX = 0;
  double offsetY = 0;
  double offsetZ = 0;
  double frontHalfWidth = 0;
  double backHalfWidth = 0;
  double halfY = 0;
  double halfZ = 0;
};
AttackBox CombineBox(const AttackStatus& a, const WeaponStatus& w);
