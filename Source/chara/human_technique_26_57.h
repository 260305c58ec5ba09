// Techniques 26 to 57: the timeline events their families share and the families that
// run one frame each. A family answers false when the current move is not one of its own.
#pragma once

#include <span>

#include "chara/human_timeline.h"

class Human;
class Status;

namespace Technique26to57 {
using namespace Timeline;

using Timeline::Airborne;
using Timeline::ClearAll;
using Timeline::HitIfNone;
using Timeline::OnGround;
// On the ground and not launched this frame.
using Timeline::Landed;
// Lands this frame from a jump: the next step of the height meets the ground.
bool LandsFromJump(const Status& s);
void End(Status& s);

bool JumpFrame(Human& h);
bool DiveFrame(Human& h);
bool StrikeFrame(Human& h);
bool ChargeFrame(Human& h);
bool HoldFrame(Human& h);
}  // namespace Technique26to57
