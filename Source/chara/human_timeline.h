// The events a move's timeline is written in: threat zones and attack boxes made and
// cleared, sounds at the fighter and velocities toward its facing.
#pragma once

class Human;
class Status;

// Makes a threat zone of type `type` for the fighter and adds it to its guard list.
void TimelineGuard(Human& h, int type);
// Makes an attack box for the fighter; its reach and power follow from the fighter's move.
void TimelineHit(Human& h);
// Deletes every attack box of the fighter.
void TimelineClearHits(Human& h);
// Deletes every threat zone of the fighter.
void TimelineClearGuards(Human& h);
// Plays effect-sound slot `slot` at the fighter with its velocity.
void TimelineSound(const Human& h, int slot);
// `v` toward the fighter's facing: +v facing right, -v facing left.
double TimelineForward(const Status& s, double v);
// The critical roll of a start: with the critical skill, one start in five (every start
// while the boost without a stat is on, when `boostCounts`) hits half again as hard and
// shows its sparks.
void TimelineCriticalRoll(Status& s, bool boostCounts = true);

// Small tests and events every technique family shares.
namespace Timeline {
void HitIfNone(Human& h);              // an attack box, unless one stands
void GuardIfNone(Human& h, int type);  // a threat zone, unless one stands
void ClearAll(Human& h);               // threat zones first, then attack boxes
bool Airborne(const Status& s);        // above the ground
bool OnGround(const Status& s);        // exactly on it; floating in water does not count
bool Landed(const Status& s);          // on it, and not taking off this frame
}  // namespace Timeline
