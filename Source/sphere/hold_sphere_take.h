// The takes that TryTake hands on: catches of flying objects and bodies, the counter catch.
#pragma once

class HoldSphere;
class Status;

// The candidate's height lies strictly inside band k of the zone.
bool HoldInBand(const HoldSphere& zone, const Status& taker, int band);
// A fighter that may catch the flying object: not its thrower, in no fall or roll.
bool HoldCanCatch(const Status& object, const Status& taker);
// Catches a flying object, dropping whatever the taker held (heldZone: that thing's zone).
void HoldCatch(HoldSphere& zone, Status& object, Status& taker, HoldSphere* heldZone);
// Catches a body thrown by a team-mate (release 93), hurting it.
void HoldBodyCatch(HoldSphere& zone, Status& body, Status& taker);
// Seizes a stunned attacker from the front with the pad pushed toward it.
void HoldCounterCatch(HoldSphere& zone, Status& owner, Status& taker);
