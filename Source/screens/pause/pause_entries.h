// The ten entries of the pause panel: two lines of five labels, each opening one mode.
#pragma once

class CScreenStage;

constexpr int PauseColumns = 5;

// The label of the entry at (column, line), "" outside the panel.
const char* PauseEntryLabel(int column, int line);
// The screen mode the entry opens, ScreenModePause outside the panel.
int PauseEntryMode(int column, int line);
// An entry of CScreenStage::effects that is switched on; false for one the list lacks.
bool PauseEffectOn(const CScreenStage& s, int effect);
// The revive entry is offered only while family revival is on.
bool PauseReviveOffered(const CScreenStage& s);
