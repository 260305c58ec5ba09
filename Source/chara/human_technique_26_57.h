// Techniques 26 to 57: the timeline events their families share and the families that
// run one frame each. A family answers false when the current move is not one of its own.
#pragma once

#include <span>

#include "chara/human_timeline.h"

class Human;
class Status;

namespace Technique26to57 {
enum Event : unsigned {
  EventGuard = 1u << 0,
  EventHit = 1u << 1,
  EventClearHits = 1u << 2,
  EventClearGuards = 1u << 3,
  EventFlip = 1u << 4,
  EventChainOpen = 1u << 5,
  EventPunchFollowUp = 1u << 6,
  EventKickFollowUp = 1u << 7,
  EventWeaponFollowUp = 1u << 8,
  EventEnd = 1u << 9,
  EventTakeIfHolding = 1u << 10,  // the row's take only while something is held
  EventClearAll = EventClearHits | EventClearGuards,
};

// One row of a timeline; count 0 stands for every count of 0 or less.
struct Row {
  short count;
  unsigned events = 0;
  short take = -1;
  short guard = 0;
  short sound = -1;
  short runTime = 0;
};

using Timeline::HitIfNone;
void HitIfAirborne(Human& h);
using Timeline::ClearAll;
void Flip(Status& s);
using Timeline::Airborne;
using Timeline::OnGround;
// On the ground and not launched this frame.
using Timeline::Landed;
// Lands this frame from a jump: the next step of the height meets the ground.
bool LandsFromJump(const Status& s);
void End(Status& s);

// Runs the row of the current count; false when the count has no row.
bool RunTimeline(Human& h, std::span<const Row> rows);

bool JumpFrame(Human& h);
bool DiveFrame(Human& h);
bool StrikeFrame(Human& h);
bool ChargeFrame(Human& h);
bool HoldFrame(Human& h);
}  // namespace Technique26to57
