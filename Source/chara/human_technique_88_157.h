// Shared words of the timelines of techniques 88 to 157 that are not weapon shots.
#pragma once

#include "chara/status.h"

class Human;

namespace Technique88to157 {
constexpr short kTakeHolding = 2;  // the idle grip a weapon technique returns to

inline bool Airborne(const Status& s) { return s.z - s.topographyZ > 0; }
inline bool OnGround(const Status& s) { return s.z - s.topographyZ == 0; }
inline bool Landed(const Status& s) { return OnGround(s) && !s.actionStart; }
inline void Turn(Status& s) { s.facing = static_cast<short>(1 - s.facing); }

// Makes an attack box only when the fighter has none.
void HitIfNone(Human& h);

// The throws and holds of the range; false when the attackType is not one of them.
bool ThrowFrame(Human& h);
}  // namespace Technique88to157
