// The stages of a fighter's action, each in its own file, and the small tests they share.
#pragma once

#include <vector>

class Human;
class Inputconvert;
class Status;

// 1. The pad turned into technique commands.
void ActionCommands(Human& h);
// 2. Speeds, growth, boosts and the upkeep of boxes, takes and damage numbers.
void ActionUpkeep(Human& h);
void ActionGrowth(Human& h);
// Experience for the next level: 1.2 q^1.5 for q the tenth of the stat levels (plus 4),
// at least 1, since 0 would level a fighter up every frame.
int ActionNextLevelExp(const Status& s);
// 5. Guards, the choice of the next move and the queued start.
void ActionChoice(Human& h);
void ActionTakeLadder(Human& h);
bool ActionPickUpLadder(Human& h);  // true when the choice ends there
void ActionFreeLadder(Human& h);
// With the demon ability, one punch in five queues `first` and one `second` instead.
void ActionDemonBlow(Status& s, short first, short second);
void ActionQueuedStart(Human& h);
// 6. Facing and the jump press.
void ActionFacing(Human& h);
// 8 and 9. Landing, runs, walking; the end of the frame.
void ActionMovement(Human& h);
void ActionEndOfFrame(Human& h);
// Frames of the stop a press against a run starts, by floor and ability.
int ActionRunStopFrames(const Status& s);

// Deletes the fighter's threat zones and attack boxes; a list led by the flying blade
// of technique 67 still in flight is kept.
void ActionClearBoxesButBlade(Human& h);

// Entry `technique` of a command vector is at least 1; a short vector reads as 0.
bool ActionFlag(const std::vector<short>& list, int technique);
void ActionSetFlag(std::vector<short>& list, int technique);

// The queue of a start: `code` fires after `delay` frames (0 in this frame's queue step).
void ActionQueue(Status& s, int code, int delay = 2);
// A used press: both buttons and the queue cleared before a start.
void ActionConsume(Human& h);

// The double presses of this frame, by the tap window the last press opened.
bool ActionUpUp(const Status& s, const Inputconvert& pad);
bool ActionDownDown(const Status& s, const Inputconvert& pad);

// v is one of the listed values.
template <typename... T>
bool ActionOneOf(int v, T... values) {
  return ((v == values) || ...);
}

// The few field tests every stage makes.
bool ActionAirborne(const Status& s);
bool ActionHoldingPerson(const Status& s);
