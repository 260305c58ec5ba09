// Drawing a loose object.
#include "chara/weapon.h"

void Weapon::Draw(HDC) {}
