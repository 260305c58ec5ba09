// The basic moves' shared pieces: the timeline events on a fighter's own boxes and the
// frames of each family of basic moves. Each frame function answers whether the move was
// one of its family.
#pragma once

class Human;
class Status;

namespace BasicMove {

// Timeline events: a threat zone of type T, an attack box, and clearing either list.
void Guard(Human& h, int type);
void Hit(Human& h);
void KeepGuard(Human& h, int type);  // only when the fighter has no threat zone
void KeepHit(Human& h);              // only when the fighter has no attack box
void ClearHits(Human& h);
void ClearGuards(Human& h);
void Turn(Status& s);
void Sound(const Status& s, int slot);

// The swing sound of a carried thing: pebble, chain weight, or anything else.
int WeaponSwingSound(const Status& s);

bool StrikeFrame(Human& h);
bool ThrowFrame(Human& h);
bool HoldFrame(Human& h);
bool StanceFrame(Human& h);

}  // namespace BasicMove
