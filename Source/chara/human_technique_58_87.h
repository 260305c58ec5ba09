// The frames of techniques 58 to 87, one function per family, and the small events their
// timelines share. Only the technique files of this group include it.
#pragma once

#include "chara/human_timeline.h"

class Human;
class Status;

namespace Technique58to87 {
// A box or zone made only when the fighter has none of that kind.
using Timeline::GuardIfNone;
using Timeline::HitIfNone;
// Both kinds of box cleared, threat zones first.
using Timeline::ClearAll;
// About face.
void Turn(Status& s);
// The aim point emptied (its ground height is left); the play tick or a hit fills it again.
void ClearAim(Status& s);
bool AimEmpty(const Status& s);

using Timeline::Airborne;
using Timeline::Landed;
using Timeline::OnGround;
// Leaves the ground without the jump sound: a run goes on as a running jump.
void TakeOff(Status& s);
// Turns toward the pad's held or pressed side, if it points behind.
void FacePad(Human& h);

// Families of timelines; each answers false for an attackType not its own.
bool CarryFrame(Human& h);
bool BladeFrame(Human& h);
bool StrikeFrame(Human& h);
bool AirFrame(Human& h);
bool LeapFrame(Human& h);
}  // namespace Technique58to87
