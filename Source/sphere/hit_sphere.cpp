// An attack box: its records, its placement from the owner and its step after each frame.
#include "sphere/hit_sphere.h"

#include <algorithm>

#include "chara/status.h"
#include "chara/weapon_states.h"
#include "sphere/attack_records.h"

namespace {

bool swingsBare(const Status& o) {
  return o.hitType == WeaponShot28 || o.hitType == WeaponShot70 || o.hitType == WeaponState72 ||
         o.attackType == AttackTechniqueBase + 55 || o.attackType == AttackTechniqueBase + 58;
}

// The mirror width of a facing-right owner: a fighter's feet, an object's box.
double mirrorOf(const Status& o) { return o.charaType == 0 || o.charaType == 1 ? o.footWidth : o.boxWidth - o.boxX; }

}  // namespace

HitSphere::HitSphere(Status* o) : Sphere(o) {
  createdAttackType = o->attackType;
  createdFacing = o->facing;
  flightTime = createdAttackType == FlyingBladeAttack ? FlyingBladeTime : 0;
  attackStatus = new AttackStatus(o, o->attackType, o->hitType, o->charaType);
  weaponStatus = new WeaponStatus(o->charaType, o->carryType);
  // A body swung by its legs, a spin and a few technique blows strike with the body alone.
  if (swingsBare(*o)) {
    WeaponStatus& w = *weaponStatus;
    w.offsetX = w.offsetY = w.offsetZ = w.reach = w.halfY = w.halfZ = 0;
  }
  TakeBox(true);
  PlaceParts(o->footWidth);
  PlaceSpecial();
  PlaceDepthAndHeight();
  if (createdAttackType == FlyingBladeAttack) worldZ = 2 * offsetZ + o->topographyZ + 8;
}

HitSphere::~HitSphere() {
  if (!owner) return;
  owner->thrownNumb = false;
  owner->thrownWrath = false;
}

void HitSphere::Forget(Status* target) {
  hitList.erase(std::remove(hitList.begin(), hitList.end(), target), hitList.end());
}

void HitSphere::TakeBox(bool withWeapon) {
  AttackBox b = CombineBox(*attackStatus, withWeapon ? *weaponStatus : WeaponStatus(0, 0));
  offsetX = b.offsetX;
  offsetY = b.offsetY;
  offsetZ = b.offsetZ;
  frontHalfWidth = b.frontHalfWidth;
  backHalfWidth = b.backHalfWidth;
  halfY = b.halfY;
  halfZ = b.halfZ;
}

void HitSphere::PlaceParts(double m) {
  double x = owner->x;
  if (owner->facing == 0) {
    frontLeft = x - 2 * offsetX;
    backLeft = x + 2 * (frontHalfWidth - offsetX);
  } else {
    frontLeft = x + 2 * (m + offsetX - frontHalfWidth);
    backLeft = x + 2 * (m + offsetX - frontHalfWidth - backHalfWidth);
  }
}

void HitSphere::PlaceSpecial() {
  const Status& o = *owner;
  double x = o.x;
  double stage = 16.0 * o.stageWidth - 16 - x;
  if (o.attackType == AttackTechniqueBase + 23) {
    // びっぐばんぐ: the two parts cover the whole stage and meet beside the owner.
    frontLeft = o.facing == 0 ? 0 : x + 16;
    backLeft = o.facing == 0 ? x + 16 : 0;
    frontHalfWidth = o.facing == 0 ? (x + 16) * 0.5 : stage * 0.5;
    backHalfWidth = o.facing == 0 ? stage * 0.5 : (x + 16) * 0.5;
    offsetZ = -256.0;
    halfY = o.stageDepth * 4.0;
    halfZ = 512.0;
  } else if (o.attackType == AttackTechniqueBase + 39 || o.attackType == -(AttackTechniqueBase + 39)) {
    // おーらぱんち: reaches from the owner to the end of the stage it faces.
    frontLeft = o.facing == 0 ? -16.0 * o.outsideLeft : x + 16;
    backLeft = o.facing == 0 ? x + 16 : x;
    frontHalfWidth = o.facing == 0 ? (16.0 * o.outsideLeft + x + 16) * 0.5 : stage * 0.5;
    backHalfWidth = 8.0;
    offsetZ = 4.0;
    halfY = 12.0;
    halfZ = 30.0;
  }
}

void HitSphere::Update() {
  if (!owner) return;
  Status& o = *owner;
  if (o.attackType == AttackGiantSwing || o.attackType == AttackGiantSwingThrow ||
      o.attackType == AttackTechniqueBase + 4 || o.attackType == -(AttackTechniqueBase + 4)) {
    // The short kicks bob their box along with the leg; the record is not advanced.
    int c = o.count;
    if (c == 4 || c == 8 || c == 16 || c == 20 || c == 28 || c == 32 || c == 40 || c == 44) {
      offsetX -= 1.0;
    } else if (c == 12 || c == 24 || c == 36) {
      offsetX += 1.0;
    }
    PlaceParts(16);
    PlaceDepthAndHeight();
  } else if (createdAttackType == FlyingBladeAttack) {
    // The flying blade leaves its owner and flies on at the owner's current speed.
    attackStatus->Advance();
    TakeBox(true);
    double step = 0.05 * (3 * o.weapon + o.spiritMax);
    if (createdFacing == 0) step = -step;
    frontLeft += step;
    backLeft += step;
  } else if (createdAttackType == 188 && o.count > 0) {
    attackStatus->Advance();
    TakeBox(false);
    PlaceParts(mirrorOf(o));
    PlaceDepthAndHeight();
  } else {
    attackStatus->Advance();
    TakeBox(true);
    PlaceParts(mirrorOf(o));
    PlaceSpecial();
    PlaceDepthAndHeight();
  }
  if (flightTime > 0) --flightTime;
}
