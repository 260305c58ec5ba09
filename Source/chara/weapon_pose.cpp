// The sheet cell and rotation frame a loose object shows.
#include "chara/weapon.h"

void Weapon::ChoosePose() {}
