// The finishing zone: a fixed box around the stunned owner, whatever its facing.
#include "sphere/finish_sphere.h"

#include "chara/status.h"

FinishSphere::FinishSphere(Status* o) : Sphere(o) {
  offsetX = 15;
  offsetY = 0;
  offsetZ = -8;
  halfX = 47;
  halfY = 8;
  halfZ = 48;
  worldX = o->x - 2 * offsetX;
  worldY = o->y + 2 * offsetY;
  worldZ = o->z + 2 * offsetZ;
}

void FinishSphere::Collide(Status*) {}

void FinishSphere::Update() {}

void FinishSphere::Draw(HDC) {}

void FinishSphere::DrawTransparent(HDC dest) { Draw(dest); }
