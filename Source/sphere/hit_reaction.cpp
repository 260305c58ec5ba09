// The reaction a landed hit gives its target.
#include "sphere/hit_sphere.h"

void HitSphere::ApplyReaction(Status*) {}
