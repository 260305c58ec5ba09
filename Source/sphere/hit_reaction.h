// The pieces of a landed hit's reaction: the terms every case shares, the cases in the
// order they are tried, and the hit sound lists.
#pragma once

class HitSphere;
class Status;

namespace HitReaction {

// One landed hit: the box, the struck character and the box's owner.
struct Hit {
  const HitSphere& box;
  Status& t;
  Status& o;
};

// The sound lists of the hits on fighters.
enum class List { Launched, Stumbling, Down, Carried, Rising, Moving, Flying, Stunned, Light };

bool IsFighter(const Status& s);
bool IsObject(const Status& s);
// hitType 0, HitLight, HitStun, 4, 33 or 62: most knocks set actionStart only from these.
bool LightState(const Status& t);
// hitType 15 or 16: a body flying from certain throws keeps its reaction.
bool KeptState(const Status& t);
// The owner runs, or was thrown from a run.
bool OwnerRuns(const Status& o);
// 1 when the draw is 16384 or more, else 0.
int Coin();

// The struck one's hitBy: the owner, the holder of an object, nothing for scenery.
void Credit(Status& t, Status& o);
// The struck one lets go of what it holds (the hold code notices the other end).
void PlainDrop(Status& t);
// `c` lets go, and the one it held is let go too.
void FullDrop(Status& c);
// Forgets the queued command.
void ChainReset(Status& t);
// The owner's rage ability (its own, or its thrower's) angers the struck one.
void EnrageCheck(Status& t, const Status& o);
void SoundAtTarget(const Status& t, int slot);
// The hit counts toward the computer fighters' moods.
void CountMood(Status& t, const Status& o);

// Entry i of the learn-by-use counters, 0 when the list is short.
short Point(const Status& s, int i);
void SetPoint(Status& s, int i, short v);

// The owner's carried thing picks the sound first; -1 when it does not.
int CarrySound(const Status& o, bool downList);
int ListSound(List list, const Status& o);
// The clash of a knocked object: the first row of the clash list that applies.
int ClashSound(const Status& t, const Status& o);

// The cases, tried in order; each returns true when it applied.
bool StageCases(const Hit& h);    // swept along, traps, hazards, launchers, already launched
bool GuardCases(const Hit& h);    // guards and counters
bool ObjectCase(const Hit& h);    // an object is hit
bool FighterCases(const Hit& h);  // grabs, hits on the fallen and carried, the ordinary hit

}  // namespace HitReaction
