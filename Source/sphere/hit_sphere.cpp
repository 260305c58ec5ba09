// An attack box: its bookkeeping with the owner's record.
#include "sphere/hit_sphere.h"

#include "chara/status.h"

HitSphere::HitSphere(Status* o) : Sphere(o) {
  createdAttackType = o->attackType;
  createdFacing = o->facing;
  flightTime = createdAttackType == FlyingBladeAttack ? FlyingBladeTime : 0;
}

HitSphere::~HitSphere() {
  if (!owner) return;
  owner->thrownNumb = false;
  owner->thrownWrath = false;
}

void HitSphere::Collide(Status*) {}

void HitSphere::Update() {}

void HitSphere::Draw(HDC) {}

void HitSphere::DrawTransparent(HDC dest) { Draw(dest); }

void HitSphere::SweepAside(Status*) {}
