// The values versus mode has on a fresh start, shared by the program's start, the return to
// the title and the result screen's ways back to the kind page.
#pragma once

class CScreenStage;

// How much of a series goes with a reset: the kind page's "はじめから" keeps it, the end of a
// series clears its counters, the start-up and the title clear its clocks too.
enum class DuelSeriesReset { Kept, Counters, CountersAndClocks };

struct VersusDefaults {
  bool weaponLimit = true;  // g_weaponLimit back to 6; the start-up keeps its 8
  bool versusState = true;  // fighter count, countdown, balances, imports and slot choices; the ending keeps them
  DuelSeriesReset series = DuelSeriesReset::Counters;
};

// The settings of a fresh start (players, panels, camera, story settings, versus flags) and,
// as `what` says, the versus state and the series.
void SetVersusDefaults(CScreenStage& s, VersusDefaults what);

// The six lists of imported characters emptied, so that the next import reads the saves again.
void ClearDuelImports(CScreenStage& s);

// A series' match count, round family, scores and round number, and with `clocks` the match
// and total clocks.
void ClearDuelSeries(CScreenStage& s, bool clocks);
