// The flights of thrown shot states.
#include "chara/weapon.h"

bool Weapon::ShotFlight() { return false; }
