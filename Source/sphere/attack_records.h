// The attack geometry and carried-weapon records of an attack box or threat zone.
// The combat code fills them in; the boxes own them.
#pragma once

struct AttackStatus {};

struct WeaponStatus {};
