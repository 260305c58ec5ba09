// The totals file written from the running game: the set event flags join the switches
// ever set, and the file is replaced with them and the best clears.
#include "platform/files.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/total_save.h"

bool CScreenStage::WriteTotalSave() {
  TotalSaveValues values;
  values.totalSwitches.assign(totalSwitches.begin(), totalSwitches.end());
  values.gameCleared = g_gameCleared;
  values.bestClearDifficulty = g_bestClearDifficulty;
  values.bestSoloClearDifficulty = g_bestSoloClearDifficulty;
  pathBuffer = TotalSavePath;
  bool written = WriteTotalSaveFile(pathBuffer, values, eventFlags);
  totalSwitches.assign(values.totalSwitches.begin(), values.totalSwitches.end());
  if (!written) plat::LogOnce("cannot write " + pathBuffer);
  return written;
}
