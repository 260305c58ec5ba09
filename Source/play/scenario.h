// The scenario processes of the story: the walk over them that runs once per tick of
// play, and the actions of the kinds that change the party, the switches and the map.
#pragma once

class CScreenStage;

// The process timer of a timer process: 15 minutes of play.
constexpr int ProcessTimerFrames = 54000;

namespace Scenario {

// The done bit of a process; a number beyond the bits reads as not done.
bool Done(const CScreenStage& s, int process);
// Writes a done bit, growing the bits as needed; a negative number is passed over.
void SetDone(CScreenStage& s, int process, bool done);
// Whether a process may run now: not done, past the gate of the processes after a clear,
// and every condition flag set (a flag beyond the list reads as clear). The stage start
// looks up its event and home talks with it too.
bool Runnable(const CScreenStage& s, int process);
// The process's kind and parameter; a process without a kind entry has none (-1).
int Kind(const CScreenStage& s, int process);
int Param(const CScreenStage& s, int process);

// Whether a process's parameter names what its kind reads (a row, a process); when not,
// the process is passed over like one without action.
bool ParamNamesRow(const CScreenStage& s, int kind, int param);

// The actions below are steps of the walk, called once ParamNamesRow has passed the
// process's parameter.
// The kinds that steer other processes (8 to 11), each with its own bookkeeping.
void SteerProcess(CScreenStage& s, int process, int kind);

// The kinds of the party: a companion leaves (waits while it stands on the stage on the
// players' side: false) or comes back, an item is given (waits while nobody can take it:
// false), a technique is taught.
bool PartyLeave(CScreenStage& s, int process);
void PartyComeBack(CScreenStage& s, int process);
bool ItemGift(CScreenStage& s, int process);
void TeachTechnique(CScreenStage& s, int process);

// The kinds of the story state: the timer, finished families, switches, the story clear
// and the map change entries (the random change waits while its entry is missing or in
// state 0: false).
void StartTimer(CScreenStage& s, int process);
void EndFamilies(CScreenStage& s, int process);
void SetSwitch(CScreenStage& s, int process, int kind);
void ClearStory(CScreenStage& s);
void AddMapChange(CScreenStage& s, int process);
bool RandomMapChange(CScreenStage& s, int process);

}  // namespace Scenario
