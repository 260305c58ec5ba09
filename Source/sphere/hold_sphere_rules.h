// The small rules that taking, holding and carrying share: links, turns, the holder's
// situation and the rotation frames a hold gives a body or an object.
#pragma once

#include "chara/status.h"

class HoldSphere;

// Above its ground (the floating floor included).
bool HoldAirborne(const Status& c);
// A rotation frame 0..frames-1 from the object's random draw of this frame.
void HoldRandomFrame(Status& c, int frames);
// Starts the count of an object's hops afresh.
void HoldResetHops(Status& c);
// A fighter that is out: defeat reactions 25 and 26 or the defeated flag.
bool HoldDefeatedFighter(const Status& c);

// Links taker and owner: the zone's taker, the taker's takeStatus, the owner's holdStatus.
void HoldLink(HoldSphere& zone, Status& taker, Status& owner);
// The duel point of a take.
void HoldDuelPoint(Status& taker);
// Cuts the hold; CutAll also forgets the holder and gives it back its gravity.
void HoldCut(HoldSphere& zone, Status& taker, Status& owner);
void HoldCutAll(HoldSphere& zone, Status& taker, Status& owner);

// Turns the held one to face its taker, or the same way in the phases that need it;
// kind is the hold kind the rule looks at.
void HoldTurn(HoldSphere& zone, Status& held, const Status& taker, short kind);

// The holder's situations that choose a carried thing's seat and frame.
bool HolderLanding(const Status& t);  // landing with no attack under way
bool HolderHit(const Status& t);
bool HolderHitFront(const Status& t);  // hit while facing the one that hit it
bool HolderStunnedOr23(const Status& t);
bool HolderTakingUp(const Status& t);
bool HolderInAir(const Status& t);

// Rotation frames: of a new phase, of a thing carried at rest, of a drop and of a throw.
void HoldPhaseFrame(Status& held, const Status& taker);
void HoldCarryFrame(Status& held, const Status& taker);
void HoldDropDraw(Status& held);
void HoldThrowDraw(Status& held, bool plankZero);
void HoldSpin(Status& held, bool zeroFrame);
// A firework thrown by a holder without the fire-fighter skill lights.
void HoldLightFirework(Status& held, const Status& taker);

// The drop and phase rows of SyncHold; false when the take value has none.
bool HoldPhaseRow(HoldSphere& zone, Status& held, Status& taker);
// The throw rows of SyncHold; false when the take value is no throw.
bool HoldThrowRow(HoldSphere& zone, Status& held, Status& taker);
// The table offset of this frame's hold kind for a holder facing left; false when the
// kind has no table, which ends the zone's step.
bool HoldSeatOffset(HoldSphere& zone, const Status& held, const Status& taker);
