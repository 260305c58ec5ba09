// A loose object's physics step: gravity, the floor's grip, the state's motion and the
// drift of currents and conveyors. It only sets velocities; the stage movement and Move
// apply them.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "chara/status.h"
#include "chara/weapon.h"
#include "chara/weapon_physics.h"
#include "chara/weapon_rules.h"

namespace {

constexpr double kGrounded = 0.0001;

// The states whose flight is a shot's own rule.
constexpr short kShotFlightStates[] = {24, 27, 28, 29, 39, 40, 41, 42, 46, 47, 48, 49, 50, 51, 52, 54,
                                       55, 56, 59, 60, 66, 70, 73, 78, 79, 80, 81, 82, 84, 85, 86, 87};

bool shotFlightState(short state) {
  return std::find(std::begin(kShotFlightStates), std::end(kShotFlightStates), state) != std::end(kShotFlightStates);
}

double footingOf(const Status& s) {
  if (s.floatZ != 0 || (s.moveX == 0 && s.moveY == 0)) return 1.0;
  if (s.resistType >= 1 && s.resistType <= 20) return 1.2;
  if (s.resistType == ResistIce) return 2.0;
  if (s.resistType == ResistSnow) return 0.5;
  if (s.resistType == ResistSand) return 0.7;
  return 1.0;
}

// Water currents build up to their strength; conveyors run at 1 a frame.
void floorCurrent(Status& s) {
  const short r = s.resistType;
  const short k = s.currentStrength;
  const double step = k >= 1 && k <= 4 ? 0.01 * k : 0;
  if (r >= 5 && r <= 8 && s.pushX < k) s.pushX += step;
  if (r >= 9 && r <= 12 && s.pushX > -k) s.pushX -= step;
  if (r >= 13 && r <= 16 && s.pushY < k) s.pushY += step;
  if (r >= 17 && r <= 20 && s.pushY > -k) s.pushY -= step;
  if (r == ResistConveyorRight) s.pushX = 1, s.pushY = 0;
  if (r == ResistConveyorLeft) s.pushX = -1, s.pushY = 0;
  if (r == ResistConveyorFront) s.pushX = 0, s.pushY = 1;
  if (r == ResistConveyorBack) s.pushX = 0, s.pushY = -1;
  if ((r >= 1 && r <= 20) || (r >= ResistConveyorRight && r <= ResistConveyorBack)) {
    s.moveX += s.pushX;
    s.moveY += 0.5 * s.pushY;
  } else {
    s.pushX = s.pushY = 0;
  }
}

void closingStep(Status& s) {
  s.actionStart = false;
  const double h = WeaponHeight(s);
  if (h <= kGrounded || s.onBase) WeaponPlainFriction(s.reboundX, 0.5, s.footing, s.pushX);
  if (h == 0 && s.moveZ < 0) s.moveZ = 0;
  if (std::fabs(h) >= 0.001 || s.onBase) {
    s.pushX = s.pushY = 0;
    return;
  }
  floorCurrent(s);
}

}  // namespace

void Weapon::ApplyForces() {
  Status& s = *status;
  // 1-3. Held objects go with their holder; one on a base stops.
  s.previousZ = s.z;
  if (s.holdType != TakeNone) {
    s.moveX = s.moveY = s.moveZ = 0;
    return;
  }
  if (s.onBase) s.moveX = s.moveY = s.moveZ = 0;
  // 4. Gravity, never past the ground.
  const double h = WeaponHeight(s);
  if (h > 0) {
    s.moveZ -= s.gravity;
    if (h + s.moveZ < 0) s.moveZ = -h;
  }
  // 5. The floor's grip.
  if (!s.onBase) s.footing = footingOf(s);
  // 6-8. The motion of the state.
  if (s.objectMark) {
    s.moveX = s.moveY = s.moveZ = 0;
  } else if (shotFlightState(s.hitType)) {
    ShotFlight();
  } else {
    WeaponKindForces(s);
  }
  // 9.
  closingStep(s);
}

void WeaponPlainFriction(double& v, double f, double footing, double c) {
  if (v > 0) {
    v -= f * footing + c;
    if (v <= 0) v = 0;
  } else {
    v += f * footing - c;
    if (v >= 0) v = 0;
  }
}

void WeaponGroundFriction(double& v, double f, double footing, double c, bool grounded) {
  if (!grounded) return;
  if (v > 0) {
    v -= f * footing + c;
    if (v < 0) v = 0;
  } else if (v < 0) {
    v += f * footing - c;
    if (v > 0) v = 0;
  }
}

void WeaponDamping(double& v, double f, double footing, double c, double stop, short groundSlope) {
  v = (v - c) / (1 + f * footing);
  if (std::fabs(v) < stop && groundSlope == 0) v = 0;
}
