// The events a move's timeline is written in: threat zones and attack boxes made and
// cleared, sounds at the fighter and velocities toward its facing.
#pragma once

#include <span>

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
void HitIfAirborne(Human& h);          // an attack box in the air, unless one stands
void Flip(Status& s);                  // the turn about

// A timeline row: the events of one count. Count 0 stands for every count at or below 0.
enum RowEvent : unsigned {
  EventEnd = 1u << 0,  // attackType 0
  EventClearHits = 1u << 1,
  EventClearGuards = 1u << 2,
  EventFlip = 1u << 3,
  EventGuard = 1u << 4,
  EventGuardIfNone = 1u << 5,
  EventHit = 1u << 6,
  EventHitIfNone = 1u << 7,
  EventHitIfAirborne = 1u << 8,
  EventChainOpen = 1u << 9,  // the choice may cut in from here on
  EventPunchFollowUp = 1u << 10,
  EventKickFollowUp = 1u << 11,
  EventWeaponFollowUp = 1u << 12,
  EventTakeIfHolding = 1u << 13,  // the row's take only while something is held
};
constexpr unsigned EventClearAll = EventClearHits | EventClearGuards;

struct Row {
  int count = 0;
  unsigned events = 0;
  int guard = 0;    // the threat zone's kind
  int take = -1;    // the new takeType; -1 keeps it
  int runTime = 0;  // braking frames; 0 leaves them
  int sound = -1;   // effect-sound slot; -1 for none
};

// The row of this count, or null. A row runs its removals first, then the turn, the new
// zones and boxes, the take value, the braking, the flags, the end and the sound.
const Row* FindRow(std::span<const Row> rows, int count);
void RunRow(Human& h, const Row& row);
// Runs the row of the fighter's count, if there is one; answers whether one ran.
bool RunTimeline(Human& h, std::span<const Row> rows);

// The last frames of a strike with what is carried: another move may cut in at 3, the
// weapon's follow-up at 1, and the end leaves the thing in the idle grip, its boxes
// cleared unless they fly on by themselves.
void CloseWeaponStrike(Human& h, bool clearBoxes);
}  // namespace Timeline
