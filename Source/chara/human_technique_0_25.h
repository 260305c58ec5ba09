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
using Timeline::GuardIfNone;
using Timeline::HitIfNone;
void HitIfAirborne(Human& h);
using Timeline::ClearAll;
void Flip(Status& s);

using Timeline::Airborne;
using Timeline::Landed;
using Timeline::OnGround;
bool BothPress(const Inputconvert* pad);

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

// The row of this count, or null. Removals come first, then the turn, the new boxes,
// the take value, the flags and the sound.
const Row* FindRow(std::span<const Row> rows, int count);
void RunRow(Human& h, const Row& row);
// Runs the row of the fighter's count, if there is one; answers whether one ran.
bool RunTimeline(Human& h, std::span<const Row> rows);

// Families of timelines; each answers false for an attackType not its own.
bool StrikeFrame(Human& h);
bool HoldFrame(Human& h);
bool JumpFrame(Human& h);
bool ArtFrame(Human& h);
}  // namespace Technique0to25
