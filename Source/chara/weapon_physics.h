// The physics step of a loose object, in parts: the friction shapes, the throws and the
// per-kind state rules. Each works on the object's own record.
#pragma once

class Status;

// Friction on one axis with velocity v, factor f and the floor current c of that axis.
// Plain: always; ground: only when grounded, and v = 0 stays; damping: the stump's and
// the bomb's, stopping below `stop` on flat ground (stop 0: never).
void WeaponPlainFriction(double& v, double f, double footing, double c);
void WeaponGroundFriction(double& v, double f, double footing, double c, bool grounded);
void WeaponDamping(double& v, double f, double footing, double c, double stop, short groundSlope);

// The ordinary throw, the two straight shots (53/58 and 77) and the boomerang (23) and
// chain (26) flights.
void WeaponThrownForces(Status& s, bool launch);
void WeaponStraightShotForces(Status& s, bool launch);
void WeaponBoomerangForces(Status& s, bool launch);
void WeaponChainForces(Status& s, bool launch);

// The rule of the current state for the object's kind, then the roll down slopes.
void WeaponKindForces(Status& s);
