// The damage of one landed hit.
#include "sphere/hit_sphere.h"

void HitSphere::ComputeDamage(Status*) {}
