// Pad taps and route upkeep shared by the movement, the threat reflexes and the
// following of the computer fighters. Each writes the controlled fighter's pad as a
// player's fingers would.
#pragma once

class Chara;
class COMAction;
class Inputconvert;
class Status;

namespace ComMove {

bool Running(const Status& st);     // MoveRun
bool RunJumping(const Status& st);  // MoveRunJump
bool Airborne(const Status& st);    // MoveJump or MoveRunJump
bool InAnyRun(const Status& st);    // running or run-jumping
bool OffScreen(const Status& st);   // screen x past -32 or 640, with 0.01 of margin
bool CarriesNothing(const Status& st);

// While running: a tap against the facing (stops the run).
void StopTap(const Status& st, Inputconvert& pad);
// While running: a tap against the way the fighter is moving, whatever its facing.
void BrakeTap(const Status& st, Inputconvert& pad);
// A tap toward `side` (+1 or -1) unless the fighter already runs that way.
void RunTap(const Status& st, Inputconvert& pad, int side);
// A tap toward `side` when walking or standing, or when running the other way.
void DetourTap(const Status& st, Inputconvert& pad, int side);
void ReleaseButtons(Inputconvert& pad);
void StopX(Inputconvert& pad);
void StopDepth(Inputconvert& pad);
// A tap that turns the fighter toward a goal at x distance dx (none at 0).
void TurnTap(const Status& st, Inputconvert& pad, double dx);
// The backward steps the x probes asked for: stop along x, stop a run, step back.
void BackOffSteps(const COMAction& com, const Status& st, Inputconvert& pad);
// The backward step alone: -1 for a positive backOff, +1 for a negative one.
void BackOffHold(const COMAction& com, Inputconvert& pad);

// The stored waypoint is dropped once reached, or when the replan timer ran out.
void KeepRoute(COMAction& com, const Status& st);
// Plans toward a goal when the timer allows it and nobody planned this frame; an
// intermediate waypoint is then followed by a plan to its own cell.
void PlanToward(COMAction& com, double x, double y, double z, double halfWidth, double boxHeight, int level);
// A probe toward `side` (+1 / -1) along x or in depth at jump level `level`: toward the
// waypoint while one is held, else toward `who` (null: straight ahead).
void ProbeToward(COMAction& com, Chara* who, bool alongX, int side, int level);
// World x of the left edge of the waypoint column.
double WaypointX(const COMAction& com);
// A new depth detour: 120..239 frames, in a random direction.
void StartDepthDetour(COMAction& com);
// 5..14 frames of an x detour, in a random direction.
void StartXDetour(COMAction& com);
// The depth detour shrinks while the way ahead is open and turns when depth is shut.
void UpdateDepthDetour(COMAction& com);
// Counts the replan timer down, redrawing it first when it ran out.
void CountReplan(COMAction& com);

// What the approach routine walks to: the target, or a loose object two frames ahead
// with the fighter's own place taken two frames of drift ahead.
struct Goal {
  Chara* who = nullptr;  // handed to the probes; not owned
  double x = 0, y = 0, z = 0;
  double halfWidth = 0, boxHeight = 0, boxWidth = 0;
  double selfX = 0, selfY = 0;  // the fighter's own place as the goal is measured from it
  bool fetch = false;
  bool follow = false;  // keeping up with a player: no close stop, the follower's own taps
};
Goal TargetGoal(const Status& self, Chara* target);
Goal ObjectGoal(const Status& self, Chara* object);
// Walks or runs toward the goal over the route, the probes and the detours.
void Approach(COMAction& com, const Goal& goal, bool running);

}  // namespace ComMove
