// The frames of techniques 0 to 25, one function per family, and the small events their
// timelines are made of. Only the technique files of this group include it.
#pragma once

#include <span>

#include "chara/human_timeline.h"

class Human;
class Inputconvert;
class Status;

namespace Technique0to25 {
// Timeline events beyond the shared ones: a zone or box only when the fighter has none,
// a box only in the air, both lists cleared (zones first), the turn about.
using Timeline::ClearAll;
using Timeline::Flip;
using Timeline::GuardIfNone;
using Timeline::HitIfAirborne;
using Timeline::HitIfNone;

using Timeline::Airborne;
using Timeline::Landed;
using Timeline::OnGround;
bool BothPress(const Inputconvert* pad);
using namespace Timeline;

// Families of timelines; each answers false for an attackType not its own.
bool StrikeFrame(Human& h);
bool HoldFrame(Human& h);
bool JumpFrame(Human& h);
bool ArtFrame(Human& h);
}  // namespace Technique0to25
