// The flights of the shot states: the aim helpers every rule shares and one rule per state.
// Speeds are given for facing 0; "forward" negates x for facing 1. An aim of (0, 0, 0) is no aim.
#pragma once

#include "chara/status.h"
#include "chara/weapon_rules.h"

namespace WeaponFlight {

// The thrower's stats at the release, by stat index.
int Stat(const Status& s, int index);
enum StatIndex { P = 0, K = 1, W = 2, T = 3, S = 4, J = 5, E = 6, U = 7, M = 8, L = 9 };

inline bool HasAim(const Status& s) { return !WeaponNoAim(s); }
// The aim lies behind the object's facing.
bool AimBehind(const Status& s);
// Height above the ground (or the floating object under it).
inline double Above(const Status& s) { return WeaponHeight(s); }
// Reads the launch flag of this frame and clears it.
bool TakeLaunch(Status& s);
inline double Mirrored(const Status& s, double v) { return WeaponMirrored(s, v); }
void Forward(Status& s, double v);

// The approaches toward the aim. A zero distance gives zero velocity for the frame.
void Ground(Status& s, double v);               // G: x and y, |moveX| + |moveY| = v
void GroundSigned(Status& s, double v);         // F: as G, x always forward
void Space(Status& s, double v, double lift);   // A: x, y and z toward the aim raised by lift
void Height(Status& s, double v, double lift);  // H: x forward, z toward the raised aim
// G toward an aim, else forward; F toward an aim ahead, else forward.
void GroundOrForward(Status& s, double v);
void AheadOrForward(Status& s, double v);
// The plunge of states 42 and 55: at effectTimer 1 down at the aim raised by 48, or down
// and forward without one; never sideways, never through the ceiling.
void Plunge(Status& s, double v);
// A move that would reach height 960 turns into a slow fall.
void Ceiling(Status& s);
// Friction on one axis while grounded, against the floor's current c.
void GroundFriction(const Status& s, double& v, double f, double c);

// One rule per shot state; each sets this frame's velocities and the next frame's gravity.
void Shot24(Status& s);
void Shot27(Status& s);
void Shot28(Status& s);
void Shot29(Status& s);
void Shot39(Status& s);
void Shot40(Status& s);
void Shot41(Status& s);
void Shot42(Status& s);
void Shot46(Status& s);
void Shot47(Status& s);
void Shot48(Status& s);
void Shot49(Status& s);
void Shot50(Status& s);
void Shot51(Status& s);
void Shot52(Status& s);
void Shot54(Status& s);
void Shot55(Status& s);
void Shot56(Status& s);
void Shot59(Status& s);
void Shot60(Status& s);
void Shot66(Status& s);
void Shot70(Status& s);
void Shot73(Status& s);
void Shot78(Status& s);
void Shot79(Status& s);
void Shot80(Status& s);
void Shot81(Status& s);
void Shot82(Status& s);
void Shot84(Status& s);
void Cut(Status& s);
void Shattered(Status& s);

}  // namespace WeaponFlight
