// The threat test of one character against a zone, and the guard and stone-guard tests
// with the reflex of the zone's first tested frame.
#include <cmath>

#include "chara/status.h"
#include "platform/random.h"
#include "screen/game_state.h"
#include "sphere/guard_sphere.h"

namespace {
constexpr int kStoneGuard = 51;
constexpr short kStraddle = 12;  // a straddled body still sees the straddler's attacks
constexpr unsigned char kUsable = 2;

// A part of the zone overlaps the body box of t along x.
bool partMeets(double left, double halfWidth, const Status& t) {
  double l = t.x - 2 * t.boxX, r = t.x + 2 * (t.boxWidth - t.boxX);
  return left + 2 * halfWidth > l && r > left;
}

// (defense + 1) to the given power, scaled; more with low gauges and かじばすきる.
double strength(const Status& t, double exponent, double factor) {
  double g = std::pow(t.defense + 1.0, 0.05 * (g_defenceBalance - 2) + exponent) * factor;
  return GuardInCrisis(t) ? g * 1.2 : g;
}

// The zone's first tested frame, after one Update, gives a reflex roll: the surer the guard,
// the better the chance. A zone that never had power gives none.
void reflex(GuardSphere& z, Status& t, double g) {
  if (z.power != z.firstStepPower || z.powerStep == 0) return;
  double start = z.firstStepPower + z.powerStep;
  if (g >= start) {
    if (plat::RandBelow(3) >= 1) t.autoGuard = true;
  } else if (g >= z.firstStepPower) {
    if (plat::RandBelow(2) == 0) t.autoGuard = true;
  } else if (g >= z.firstStepPower * 7 / 8) {
    if (plat::RandBelow(4) == 0) t.guardSignal = t.autoGuard = true;
  }
}
}  // namespace

void GuardSphere::Collide(Status* t) {
  if (!t || !owner) return;
  const Status& o = *owner;
  if (t == owner || (t == o.takeStatus && o.takeType != kStraddle) || t == o.holdStatus) return;
  bool depth = worldY + halfY > t->y - t->boxDepth && worldY - halfY < t->y + t->boxDepth;
  bool height = worldZ + 2 * halfZ > t->z && worldZ < t->z + 2 * t->boxHeight;
  if (!depth || !height) return;
  bool front = partMeets(frontLeft, frontHalfWidth, *t), back = partMeets(backLeft, backHalfWidth, *t);
  if (front || back) {
    if (t->techniques.size() > kStoneGuard && t->techniques[kStoneGuard] == kUsable) TryStoneGuard(t);
    t->underThreat = 2;
  }
  // The part that faces t decides: the front one when the two face each other.
  if (o.facing != t->facing ? front : back) {
    TryGuard(t);
    t->underThreat = 1;
  }
}

void GuardSphere::TryGuard(Status* t) {
  const Status& o = *owner;
  double g = strength(*t, 0.65, 0.3125);
  guardStrength = g;
  if (g >= power) {
    t->guardSignal = true;
    if (o.attackType != AttackTechniqueBase + 39 && o.attackType != -(AttackTechniqueBase + 39)) {
      if (o.movestate == MoveRun) t->guardSignal2 = true;
      if (o.movestate == MoveRun || o.movestate == MoveRunJump) t->rushThreat = true;
    }
  }
  reflex(*this, *t, g);
}

void GuardSphere::TryStoneGuard(Status* t) {
  double g = strength(*t, 0.60, 0.4);
  guardStrength = g;
  if (g >= power) t->strikeSignal = true;
  reflex(*this, *t, g);
}
