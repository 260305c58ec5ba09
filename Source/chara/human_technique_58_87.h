// The frames of techniques 58 to 87, one function per family, and the small events their
// timelines share. Only the technique files of this group include it.
#pragma once

class Human;
class Status;

namespace Technique58to87 {
// A box or zone made only when the fighter has none of that kind.
void HitIfNone(Human& h);
void GuardIfNone(Human& h, int type);
// Both kinds of box cleared, threat zones first.
void ClearBoxes(Human& h);
// About face.
void Turn(Status& s);
// The aim point emptied (its ground height is left); the play tick or a hit fills it again.
void ClearAim(Status& s);
bool AimEmpty(const Status& s);

bool Airborne(const Status& s);  // above the ground under it
bool OnGround(const Status& s);  // exactly on it; a float in water does not count
bool Landed(const Status& s);    // on it, and not taking off this frame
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
