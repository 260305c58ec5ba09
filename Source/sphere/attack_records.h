// The attack geometry and carried-weapon records of an attack box or threat zone.
// The combat code fills them in; the boxes own them.
#pragma once

struct AttackStatus {
  // techniques-58-87: the second of the two boxes of かいてんあたっく, kept opposite the first.
  bool secondBox = false;
};

struct WeaponStatus {};
