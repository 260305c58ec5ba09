// A threat zone: its shape from the attack and the carried weapon, the threat power that
// fades over the lead, and the outlines.
#include "sphere/guard_sphere.h"

#include <cmath>

#include "chara/status.h"
#include "chara/weapon_states.h"
#include "sphere/attack_records.h"

namespace {
constexpr int kWholeStage = 123;
constexpr int kToTheEdge = 139;
constexpr int kAimedBlade = 201;

bool spreadAttack(int t) {
  return t == 7 || t == 8 || t == 104 || t == -104 || t == 109 || t == 118 || t == 119 || t == 141;
}

// Half widths of the front and back parts; the spread attacks guard alike on both sides.
void partWidths(const AttackStatus& a, const WeaponStatus& w, int attackType, double& front, double& back) {
  if (spreadAttack(attackType)) {
    front = back = a.frontHalfWidth + a.backHalfWidth + w.reach + 1;
    return;
  }
  front = a.frontHalfWidth + w.reach + 1;
  back = a.backHalfWidth + 1;
}

// Lays the two parts from the owner's x; the part on the side the owner moves to reaches
// three frames further.
void placeParts(GuardSphere& g, const Status& o, double front, double back) {
  double x = o.x, ox = g.offsetX, m = o.footWidth, run = 3 * std::fabs(o.moveX);
  if (o.facing == 0) {
    g.frontLeft = x - 2 * ox;
    g.backLeft = x + 2 * (front - ox);
    if (o.moveX >= 0) {
      back += run;
    } else {
      g.frontLeft += 6 * o.moveX;
      front += run;
    }
  } else {
    g.frontLeft = x + 2 * (m + ox - front);
    g.backLeft = x + 2 * (m + ox - front - back);
    if (o.moveX > 0) {
      front += run;
    } else {
      g.backLeft += 6 * o.moveX;
      back += run;
    }
  }
  g.frontHalfWidth = front;
  g.backHalfWidth = back;
}

// The attacks that sweep the whole stage, or everything up to its edge, on the owner's row.
void wholeStage(GuardSphere& g, const Status& o) {
  double x = o.x, far = 16.0 * o.stageWidth - 16 - x, near = x + 16;
  if (o.attackType == kWholeStage) {
    g.frontLeft = o.facing == 0 ? 0 : near;
    g.backLeft = o.facing == 0 ? near : 0;
    g.frontHalfWidth = (o.facing == 0 ? near : far) * 0.5;
    g.backHalfWidth = (o.facing == 0 ? far : near) * 0.5;
    g.offsetZ = -256;
    g.halfY = 4.0 * o.stageDepth;
    g.halfZ = 512;
  } else if (o.attackType == kToTheEdge || o.attackType == -kToTheEdge) {
    g.frontLeft = o.facing == 0 ? -16.0 * o.outsideLeft : near;
    g.backLeft = o.facing == 0 ? near : x - 2;
    g.frontHalfWidth = (o.facing == 0 ? 16.0 * o.outsideLeft + near : far) * 0.5;
    g.backHalfWidth = 8 + 1;
    g.offsetX += 1;
    g.offsetY += 3 * std::fabs(o.moveY);
    g.offsetZ = 4 - 1;
    g.halfY = 12 + 1;
    g.halfZ = 30 + 2 + 3 * std::fabs(o.moveZ);
  }
}

void clearGeometry(WeaponStatus& w) { w.offsetX = w.offsetY = w.offsetZ = w.reach = w.halfY = w.halfZ = 0; }

}  // namespace

GuardSphere::GuardSphere(Status* o, int lead) : Sphere(o) {
  createdAttackType = o->attackType;
  createdFacing = o->facing;
  bool blade = createdAttackType == FlyingBladeAttack;
  flightTime = blade ? FlyingBladeTime : 0;
  attackStatus = new AttackStatus(o, o->attackType, o->hitType, o->charaType);
  weaponStatus = new WeaponStatus(o->charaType, o->carryType);
  const AttackStatus& a = *attackStatus;
  WeaponStatus& w = *weaponStatus;
  if (o->hitType == WeaponShot28 || o->attackType == AttackTechniqueBase + 55 ||
      o->attackType == AttackTechniqueBase + 58)
    clearGeometry(w);
  if (o->attackType == AttackThrow) {
    clearGeometry(w);
    w.swingPower = w.throwPower = 1.0;
  }
  offsetX = a.offsetX + w.offsetX + w.reach + 1;
  offsetY = a.offsetY + w.offsetY + 3 * std::fabs(o->moveY);
  offsetZ = a.offsetZ + w.offsetZ - 1;
  double front = 0, back = 0;
  partWidths(a, w, o->attackType, front, back);
  if (!spreadAttack(o->attackType) && blade) {
    // The flying blade reaches further the stronger its thrower's spirit and weapon.
    double e = 0.05 * (o->spiritMax + 3 * o->weapon) * 32;
    offsetX += e;
    front += e;
  }
  halfY = a.halfY + w.halfY + 1;
  halfZ = a.halfZ + w.halfZ + 2 + 3 * std::fabs(o->moveZ);
  placeParts(*this, *o, front, back);
  wholeStage(*this, *o);
  worldY = 2 * offsetY + o->y;
  worldZ = 2 * offsetZ + (blade ? o->topographyZ + 8 : o->z);
  if (!blade && o->moveZ <= 0) worldZ += 6 * o->moveZ;
  // A value below zero would have no root: such a threat has no power at all.
  double r = GuardThreat(*o);
  power = (lead + 12) * std::sqrt(r > 0 ? r : 0) * 0.05;
  powerStep = power / (lead + 1);
  firstStepPower = power - powerStep;
}

void GuardSphere::Update() {
  const Status& o = *owner;
  const AttackStatus& a = *attackStatus;
  const WeaponStatus& w = *weaponStatus;
  if (createdAttackType == FlyingBladeAttack || createdAttackType == kAimedBlade) {
    // Once in flight the blade keeps where it was thrown; only its size follows the records.
    offsetY = a.offsetY + w.offsetY;
    offsetZ = a.offsetZ + w.offsetZ - 1;
    halfY = a.halfY + w.halfY + 1;
    halfZ = a.halfZ + w.halfZ + 2;
  } else {
    offsetX = a.offsetX + w.offsetX + w.reach + 1;
    offsetY = a.offsetY + w.offsetY;
    offsetZ = a.offsetZ + w.offsetZ - 1;
    double front = 0, back = 0;
    partWidths(a, w, o.attackType, front, back);
    halfY = a.halfY + w.halfY + 1 + 3 * std::fabs(o.moveY);
    halfZ = a.halfZ + w.halfZ + 2 + 3 * std::fabs(o.moveZ);
    placeParts(*this, o, front, back);
    wholeStage(*this, o);
    worldY = 3 * o.moveY + 2 * offsetY + o.y;
    worldZ = 2 * offsetZ + o.z;
    if (o.moveZ < 0) worldZ += 6 * o.moveZ;
  }
  power -= powerStep;
  if (flightTime > 0) --flightTime;
}

void GuardSphere::Draw(HDC dest) {
  DrawOutline(dest, RGB(0, 255, 255), frontLeft, 2 * frontHalfWidth, OutlineTop(), OutlineBottom());
  DrawOutline(dest, RGB(0, 0, 0), backLeft, 2 * backHalfWidth, OutlineTop(), OutlineBottom());
  DrawOutline(dest, RGB(127, 0, 127), (frontLeft + backLeft) * 0.5, frontHalfWidth + backHalfWidth, worldY - halfY,
              worldY + halfY);
}

void GuardSphere::DrawTransparent(HDC dest) { Draw(dest); }
