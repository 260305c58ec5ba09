// The ten entries of the pause panel: two lines of five labels, each opening one mode.
#pragma once

class CScreenStage;
struct MenuInput;

constexpr int PauseColumns = 5;

// The label of the entry at (column, line), "" outside the panel.
const char* PauseEntryLabel(int column, int line);
// The screen mode the entry opens, ScreenModePause outside the panel.
int PauseEntryMode(int column, int line);
// An entry of CScreenStage::effects that is switched on; false for one the list lacks.
bool PauseEffectOn(const CScreenStage& s, int effect);
// The revive entry is offered only while family revival is on.
bool PauseReviveOffered(const CScreenStage& s);

// A family battle's music stops and goes back to its start.
void PauseStopBattleMusic(CScreenStage& s);
// The hostess's quit question with its two answers, into the talk lines.
void PauseArenaQuestion(CScreenStage& s);
// One frame of the arena's pause menu: the quit entry, then the question.
void PauseArena(CScreenStage& s, const MenuInput& in, int confirmer);
