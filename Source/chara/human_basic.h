// The basic moves' shared pieces: their own timeline events and the frames of each
// family of basic moves. Each frame function answers whether the move was one of its family.
#pragma once

class Human;
class Status;

namespace BasicMove {

// The basic moves' own timeline events, beside the shared ones of chara/human_timeline.h.
void KeepGuard(Human& h, int type);  // only when the fighter has no threat zone
void KeepHit(Human& h);              // only when the fighter has no attack box
void Turn(Status& s);                // facing = 1 - facing

// The swing sound of a carried thing: pebble, chain weight, or anything else.
int WeaponSwingSound(const Status& s);

bool StrikeFrame(Human& h);
bool ThrowFrame(Human& h);
bool HoldFrame(Human& h);
bool StanceFrame(Human& h);

}  // namespace BasicMove
