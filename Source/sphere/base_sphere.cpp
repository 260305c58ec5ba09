// The body others stand on.
#include "sphere/base_sphere.h"

void BaseSphere::Collide(Status*) {}

void BaseSphere::Update() {}

void BaseSphere::Draw(HDC) {}

void BaseSphere::DrawTransparent(HDC dest) { Draw(dest); }
