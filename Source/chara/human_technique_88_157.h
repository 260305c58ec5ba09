// Shared words of the timelines of techniques 88 to 157 that are not weapon shots.
#pragma once

#include "chara/human_timeline.h"
#include "chara/status.h"

class Human;

namespace Technique88to157 {

using Timeline::Airborne;
using Timeline::HitIfNone;
using Timeline::Landed;
using Timeline::OnGround;
inline void Turn(Status& s) { s.facing = static_cast<short>(1 - s.facing); }

// The throws and holds of the range; false when the attackType is not one of them.
bool ThrowFrame(Human& h);
}  // namespace Technique88to157
