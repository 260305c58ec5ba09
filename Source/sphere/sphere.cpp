// The shared part of every collision box.
#include "sphere/sphere.h"

#include "sphere/attack_records.h"

Sphere::~Sphere() {
  delete attackStatus;
  delete weaponStatus;
}
