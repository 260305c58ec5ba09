// A threat zone: its bookkeeping with the owner's record.
#include "sphere/guard_sphere.h"

#include "chara/status.h"

GuardSphere::GuardSphere(Status* o, int) : Sphere(o) {
  createdAttackType = o->attackType;
  createdFacing = o->facing;
  flightTime = createdAttackType == FlyingBladeAttack ? FlyingBladeTime : 0;
}

void GuardSphere::Collide(Status*) {}

void GuardSphere::Update() {}

void GuardSphere::Draw(HDC) {}

void GuardSphere::DrawTransparent(HDC dest) { Draw(dest); }
