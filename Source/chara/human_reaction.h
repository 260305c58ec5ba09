// What the reaction blocks of a fighter share: the ground tests, the boxes a reacting body
// keeps or loses, the take a hit leaves, the get-up and the defeat, 16-bit gauges.
#pragma once

class Human;
class Status;

// Each group answers true when the hitType is one of its own and it ran that frame.
bool ReactionStandFrame(Human& h);
bool ReactionDownFrame(Human& h);
bool ReactionFlightFrame(Human& h);

// z exactly on the floor (with the floating floor under it when `withFloat`); landed adds
// that the body did not just take off.
bool ReactionOnGround(const Status& s, bool withFloat = false);
bool ReactionLanded(const Status& s, bool withFloat = false);

void ReactionEnsureHoldSphere(Human& h);
void ReactionEnsureFinishSphere(Human& h);
void ReactionDeleteHoldSphere(Human& h);
// A flying body's threat zone (kind 12) and its own attack box, each made when missing.
void ReactionBodySpheres(Human& h);

// Holds and is held by nothing and forgets its thrower's record but the toughness.
void ReactionLetGo(Status& s);

// A hit leaves a holder only plain carrying or a leg grab.
void ReactionReduceTake(Status& s);

// Gets up from lying: by the held direction a roll or a landing; next to the holder when
// `placeByHolder`, and a weak fighter lands dazed when `dazeRule`.
void ReactionGetUp(Human& h, bool placeByHolder, bool dazeRule);
// Life and spirit gone: a named enemy lies waiting for withdrawal, anyone else is defeated.
void ReactionDefeat(Human& h);
bool ReactionSpent(const Status& s);

// The 16-bit gauges and counters saturate instead of wrapping.
short ReactionShort(long long v);
