// The two aimed flights of the per-kind step: the boomerang throw that hangs and comes
// back, and the chain weight that homes in on its aim.
#include <cmath>

#include "chara/status.h"
#include "chara/weapon_physics.h"
#include "chara/weapon_rules.h"
#include "stage/stage.h"

void WeaponBoomerangForces(Status& s, bool launch) {
  const int t = s.throwerStats[StatThrow];
  const int timer = s.objectTimer;
  if (timer >= 17) {
    // Out: level and a little upward after a steep first frame.
    s.moveY = 0;
    if (launch) {
      s.moveX = WeaponMirrored(s, t / 20 + 25);
      s.moveZ = s.charaType == WeaponChainWeight ? -44 : -24;
      s.gravity = 0;
    } else {
      s.moveX = WeaponMirrored(s, t / 15 + 8);
      s.moveZ = 2;
    }
    return;
  }
  if (timer >= 1) {
    s.moveX = s.moveY = s.moveZ = 0;
    s.gravity = 0;
    return;
  }
  // Back: toward the aim in the ground plane, or straight back without one.
  if (s.moveX == 0 && s.moveY == 0 && s.moveZ == 0) {
    const int v = t / 15 + 15;
    if (WeaponNoAim(s)) {
      s.moveX = WeaponMirrored(s, -v);
      s.moveY = 0;
    } else {
      const double d = std::fabs(s.x - s.targetX) + std::fabs(s.y - s.targetY);
      // An aim right on the object gives no direction: it waits this frame.
      if (d > 0) {
        s.moveX = (s.targetX - s.x) * v / d;
        s.moveY = (s.targetY - s.y) * v / d;
      }
    }
  }
  s.gravity = 0.3;
}

void WeaponChainForces(Status& s, bool launch) {
  const int t = s.throwerStats[StatThrow];
  if (launch) {
    s.moveX = WeaponMirrored(s, t / 20 - 15);
    s.moveY = 0;
    s.moveZ = -2;
    s.gravity = 0;
    return;
  }
  const int a = t / 15 + 10;
  if (WeaponNoAim(s)) {
    s.moveX = WeaponMirrored(s, a);
    s.moveY = s.moveZ = 0;
    return;
  }
  const double dy = s.targetY - s.y;
  s.moveX = WeaponMirrored(s, a / (std::fabs(dy) / 3 + 1));
  s.moveY = dy < 0 ? -(t / 25 + 6) : t / 25 + 6;
  if (std::fabs(dy - s.moveY) >= std::fabs(dy)) s.moveY = dy;
  // It keeps 32 above the aim's height.
  const double dz = s.targetZ - s.z + 32;
  s.moveZ = s.targetZ - s.z < -32 ? -(t / 75 + 2) : t / 75 + 2;
  if (std::fabs(dz - s.moveZ) >= std::fabs(dz)) s.moveZ = dz;
}
