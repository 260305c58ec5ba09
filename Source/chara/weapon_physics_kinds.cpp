// The motion of a loose object's ordinary states by kind: resting, tumbling, hopping,
// knocked and batted, bouncing and sliding, and the roll of the stump and the bomb.
#include "chara/status.h"
#include "chara/weapon.h"
#include "chara/weapon_physics.h"
#include "chara/weapon_rules.h"
#include "stage/stage.h"

namespace {

constexpr double kGrounded = 0.0001;

// Launch height of a batted object, by kind 2-6 and 11-17.
double battedHeight(short kind) {
  constexpr double kBig[] = {10, 12, 10, 6, 8};
  constexpr double kSmall[] = {12, 10, 16, 16, 12, 10, 10};
  if (kind >= WeaponDoorPlank && kind <= WeaponCart) return kBig[kind - WeaponDoorPlank];
  if (kind >= WeaponPebble && kind <= WeaponFirework) return kSmall[kind - WeaponPebble];
  return 0;
}

// The first frame of a bounce or slide: a fixed push the way it was going, no friction.
bool bounceStart(Status& s, double push) {
  if (!s.objectBounced) return false;
  s.moveX = s.moveX > 0 ? push : s.moveX < 0 ? -push : 0;
  s.objectBounced = false;
  return true;
}

void bounce(Status& s, bool grounded) {
  const short kind = s.charaType;
  const bool slide = s.hitType == WeaponSlide;
  if (kind == WeaponStump && !slide) {
    if (bounceStart(s, 7) || !grounded) return;
    const double f = s.stumpFlag ? 0.02 : 0.1;
    WeaponDamping(s.moveX, f, s.footing, s.pushX, 0.1, s.groundSlope);
    WeaponDamping(s.moveY, f, s.footing, 0.5 * s.pushY, 0.1, s.groundSlope);
    return;
  }
  if (kind == WeaponBomb && !slide) {
    if (s.objectBounced) {
      s.objectBounced = false;
      return;
    }
    WeaponDamping(s.moveX, 0.005, s.footing, s.pushX, 0.4, s.groundSlope);
    WeaponDamping(s.moveY, 0.02, s.footing, 0.5 * s.pushY, 0.2, s.groundSlope);
    return;
  }
  const double f = kind == WeaponStump ? 0.1 : 0.5;
  if (!bounceStart(s, 5)) WeaponPlainFriction(s.moveX, f, s.footing, s.pushX);
  // A plank or bucket sliding off a float keeps its depth speed.
  if (!(slide && (kind == WeaponDoorPlank || kind == WeaponBucket))) s.moveY = 0;
}

void knockedAway(Status& s, bool grounded) {
  if (s.charaType != WeaponBomb) {
    WeaponGroundFriction(s.moveX, 0.5, s.footing, s.pushX, grounded);
    WeaponGroundFriction(s.moveY, 0.25, s.footing, s.pushY, grounded);
    return;
  }
  s.moveX -= s.pushX;
  if (grounded) s.moveX /= 1 + 0.1 * s.footing;
  s.moveY -= 0.5 * s.pushY;
  if (grounded) s.moveY /= 1 + 0.1 * s.footing;
}

// Downhill pushes by slope type: 1-5 rise toward +x, 6-10 toward -x, 11-18 in depth.
void slopeRoll(Status& s, bool grounded) {
  const bool stump = s.charaType == WeaponStump && s.stumpFlag;
  if (!(stump || s.charaType == WeaponBomb) || !grounded || s.onBase) return;
  constexpr double kStumpX[] = {-0.0125, -0.025, -0.05, -0.1, -0.2};
  constexpr double kDepth[] = {0.025, 0.05, 0.1, 0.2};
  const short g = s.groundSlope;
  const double scale = stump ? 1.0 : 0.5;  // the bomb rolls half as hard along x
  double ax = 0, ay = 0;
  if (g >= 1 && g <= 5) ax = scale * kStumpX[g - 1];
  if (g >= 6 && g <= 10) ax = -scale * kStumpX[g - 6];
  if (g >= 11 && g <= 14) ay = kDepth[g - 11];
  if (g >= 15 && g <= 18) ay = -kDepth[g - 15];
  s.moveX += ax / s.footing;
  s.moveY += ay / s.footing;
}

}  // namespace

void WeaponKindForces(Status& s) {
  const short kind = s.charaType;
  if (!((kind >= WeaponDoorPlank && kind <= WeaponCart) || (kind >= WeaponPebble && kind <= WeaponFirework))) return;
  s.gravity = 0.5;
  const bool launch = s.actionStart;
  const bool grounded = WeaponHeight(s) <= kGrounded;
  const double back = s.facing == 1 ? 2 : -2;  // tumbling goes backward
  switch (s.hitType) {
    case WeaponLying: s.moveX = s.moveY = 0; break;
    case WeaponTumble:
    case WeaponTumbleBack:
      s.moveX = s.hitType == WeaponTumble ? back : -back;
      s.moveY = 0;
      if (launch) s.moveZ = 1;
      break;
    case WeaponSetDown:
      if (kind != WeaponBucket) break;
      s.moveX = back;
      s.moveY = 0;
      if (launch) s.moveZ = 4;
      break;
    case WeaponHop:
      if (kind >= WeaponIronDart && launch) s.moveZ = 4;
      break;
    case WeaponHopInPlace:
      if (kind < WeaponBomb) break;
      s.moveX = 0;
      if (launch) s.moveZ = 4;
      break;
    case WeaponKnockedAway: knockedAway(s, grounded); break;
    case WeaponBatted:
      if (launch) s.moveZ = battedHeight(kind);
      WeaponGroundFriction(s.moveX, 0.1, s.footing, s.pushX, grounded);
      break;
    case WeaponShot88:
      if (launch) s.moveZ = battedHeight(kind);
      WeaponGroundFriction(s.moveY, 0.1, s.footing, s.pushY, grounded);
      break;
    case WeaponThrown: WeaponThrownForces(s, launch); break;
    case WeaponShot53:
    case WeaponShot58:
    case WeaponShot77: WeaponStraightShotForces(s, launch); break;
    case WeaponBounce:
    case WeaponSlide: bounce(s, grounded); break;
    case WeaponShot23: WeaponBoomerangForces(s, launch); break;
    case WeaponShot26:
      if (kind == WeaponChainWeight) WeaponChainForces(s, launch);
      break;
    default: break;
  }
  slopeRoll(s, grounded);
}
