// The flights of the shot states: the dispatch by state and the aim helpers.
#include "chara/weapon_flight.h"

#include <cmath>

#include "chara/weapon.h"

namespace WeaponFlight {

// Turns a shot object's state into this frame's velocity. ApplyForces takes gravity off moveZ
// first, then ShotFlight hands the record to the one rule for its hitType, so a gravity set by the
// rule counts from the next frame. The rules build on the aim helpers here, which write the
// velocities in the shared Status; an axis that a helper doesn't write keeps its old speed.
int Stat(const Status& s, int index) { return s.throwerStats[index]; }

// An aim level with the object (dx = 0) is not behind for either facing.
bool AimBehind(const Status& s) {
  const double dx = s.targetX - s.x;
  return s.facing == 1 ? dx > 0 : s.facing == 0 && dx < 0;
}

// A second call in the same frame gives false, so a rule that needs the flag twice must keep the
// result.
bool TakeLaunch(Status& s) {
  const bool launch = s.actionStart;
  s.actionStart = false;
  return launch;
}

void Forward(Status& s, double v) {
  s.moveX = Mirrored(s, v);
  s.moveY = 0;
}

void Ground(Status& s, double v) {
  // Distance is the sum of both axes, not the straight line: dx 30, dy -10 and v 8 give d 40,
  // moveX 6, moveY -2.
  const double d = std::fabs(s.x - s.targetX) + std::fabs(s.y - s.targetY);
  if (!(d > 0)) {
    s.moveX = s.moveY = 0;
    return;
  }
  s.moveX = (s.targetX - s.x) * v / d;
  s.moveY = (s.targetY - s.y) * v / d;
}

void GroundSigned(Status& s, double v) {
  const double d = std::fabs(s.x - s.targetX) + std::fabs(s.y - s.targetY);
  if (!(d > 0)) {
    s.moveX = s.moveY = 0;
    return;
  }
  // The facing gives the sign, so an aim behind would be flown away from; AheadOrForward filters
  // that case out first.
  s.moveX = Mirrored(s, std::fabs(s.targetX - s.x) * v / d);
  s.moveY = (s.targetY - s.y) * v / d;
}

void Space(Status& s, double v, double lift) {
  const double dz = s.targetZ + lift - s.z;
  const double d = std::fabs(s.x - s.targetX) + std::fabs(s.y - s.targetY) + std::fabs(dz);
  if (!(d > 0)) {
    s.moveX = s.moveY = s.moveZ = 0;
    return;
  }
  s.moveX = (s.targetX - s.x) * v / d;
  s.moveY = (s.targetY - s.y) * v / d;
  s.moveZ = dz * v / d;
}

void Height(Status& s, double v, double lift) {
  const double dz = s.targetZ + lift - s.z;
  const double d = std::fabs(s.x - s.targetX) + std::fabs(dz);
  if (!(d > 0)) {
    s.moveX = s.moveZ = 0;
    return;
  }
  // moveY is left alone here; Plunge clears it itself.
  s.moveX = Mirrored(s, std::fabs(s.targetX - s.x) * v / d);
  s.moveZ = dz * v / d;
}

void GroundOrForward(Status& s, double v) {
  if (HasAim(s))
    Ground(s, v);
  else
    Forward(s, v);
}

void AheadOrForward(Status& s, double v) {
  if (!HasAim(s) || AimBehind(s))
    Forward(s, v);
  else
    GroundSigned(s, v);
}

void Plunge(Status& s, double v) {
  s.gravity = 0.05;
  if (s.reactionCount == 1) {
    if (HasAim(s)) {
      Height(s, v, 48);
    } else {
      // The speed is split two to one: v = 18 gives 12 forward and 6 down.
      s.moveX = Mirrored(s, 2 * v / 3);
      s.moveZ = -v / 3;
    }
  }
  s.moveY = 0;
  Ceiling(s);
}

void Ceiling(Status& s) {
  // This tests the height after the coming move, so it must run once moveZ is final.
  if (s.z + s.moveZ >= 960) s.moveZ = -1;
}

void GroundFriction(const Status& s, double& v, double f, double c) {
  if (Above(s) > 0.0001) return;
  if (v > 0) {
    // The clamp stops friction from reversing the motion: 0.3 less 0.5 ends at 0, not -0.2.
    v -= f * s.footing + c;
    if (v < 0) v = 0;
  } else if (v < 0) {
    v += f * s.footing - c;
    if (v > 0) v = 0;
  }
}

}  // namespace WeaponFlight

bool Weapon::ShotFlight() {
  using namespace WeaponFlight;
  Status& s = *status;
  switch (s.hitType) {
    case WeaponShot24: Shot24(s); return true;
    case WeaponShot27: Shot27(s); return true;
    case WeaponShot28: Shot28(s); return true;
    case WeaponShot29: Shot29(s); return true;
    case WeaponShot39: Shot39(s); return true;
    case WeaponShot40: Shot40(s); return true;
    case WeaponShot41: Shot41(s); return true;
    case WeaponShot42: Shot42(s); return true;
    case WeaponShot46: Shot46(s); return true;
    case WeaponShot47: Shot47(s); return true;
    case WeaponShot48: Shot48(s); return true;
    case WeaponShot49: Shot49(s); return true;
    case WeaponShot50: Shot50(s); return true;
    case WeaponShot51: Shot51(s); return true;
    case WeaponShot52: Shot52(s); return true;
    case WeaponShot54: Shot54(s); return true;
    case WeaponShot55: Shot55(s); return true;
    case WeaponShot56: Shot56(s); return true;
    case WeaponShot59: Shot59(s); return true;
    case WeaponShot60: Shot60(s); return true;
    case WeaponShot66: Shot66(s); return true;
    case WeaponShot70: Shot70(s); return true;
    case WeaponShot73: Shot73(s); return true;
    case WeaponShot78: Shot78(s); return true;
    case WeaponShot79: Shot79(s); return true;
    case WeaponShot80: Shot80(s); return true;
    case WeaponShot81: Shot81(s); return true;
    case WeaponShot82: Shot82(s); return true;
    case WeaponShot84: Shot84(s); return true;
    case WeaponCut:
    case WeaponCutAlt: Cut(s); return true;
    case WeaponShattered: Shattered(s); return true;
    // No velocity is touched for a state without a rule.
    default: return false;
  }
}
