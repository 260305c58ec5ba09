// The finishing zone: a fixed box around the stunned owner, whatever its facing.
#include "sphere/finish_sphere.h"

#include "chara/status.h"

namespace {
// The box reaches 30 pixels behind the owner's x and 64 ahead, 16 below its feet and 80 above.
void place(FinishSphere& f, const Status& o) {
  f.worldX = o.x - 2 * f.offsetX;
  f.worldY = o.y + 2 * f.offsetY;
  f.worldZ = o.z + 2 * f.offsetZ;
}
}  // namespace

FinishSphere::FinishSphere(Status* o) : Sphere(o) {
  offsetX = 15;
  offsetY = 0;
  offsetZ = -8;
  halfX = 47;
  halfY = 8;
  halfZ = 48;
  place(*this, *o);
}

// Anyone else overlapping the box may finish the owner this frame; the body is taken from its x.
void FinishSphere::Collide(Status* t) {
  if (!t || t == owner) return;
  BoxSpan body = BodySpan(*t);
  body.left = t->x;
  body.right = t->x + 2 * t->boxWidth;
  if (BoxesMeet(Span(), body)) t->finishable = true;
}

void FinishSphere::Update() {
  if (owner) place(*this, *owner);
}

void FinishSphere::Draw(HDC dest) {
  DrawOutline(dest, RGB(255, 255, 255), worldX, 2 * halfX, OutlineTop(), OutlineBottom());
}

void FinishSphere::DrawTransparent(HDC dest) { Draw(dest); }
