// The totals kept between games, read once at start-up from "Datas/TotalSave.txt": every
// event flag ever set, and whether and how hard the story was cleared. A first start
// writes the file; a file that fails its check, or cannot be read, is refused with a
// message and left on disk, and the next write keeps it aside before replacing it; so is
// a file larger than any the game writes.
#include "platform/files.h"
#include "platform/user32.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screen/tables_load.h"
#include "screens/total_save.h"

namespace Tables {

void LoadTotals(CScreenStage& s) {
  s.computedCheckLine.clear();
  s.checkLine.clear();
  s.totalSwitches.clear();
  g_gameCleared = false;
  g_bestClearDifficulty = 0;
  g_bestSoloClearDifficulty = 0;
  s.pathBuffer = TotalSavePath;

  plat::FileFault fault = plat::FileFault::kNone;
  std::optional<std::string> bytes = plat::ReadFileBytes(s.pathBuffer, TotalSaveMaxBytes, &fault);
  if (!bytes && fault == plat::FileFault::kMissing) {
    // A first start: the totals begin with the switch 0 and are written at once.
    s.totalSwitches = {0};
    s.WriteTotalSave();
    return;
  }

  TotalSaveRead read;
  read.status = TotalSaveStatus::kRefused;  // a file that is there but cannot be read
  if (!bytes) {
    plat::LogOnce(s.pathBuffer + " " + plat::FileFaultText(fault, TotalSaveMaxBytes) +
                  "; the next save keeps it aside as " + TotalSaveAsideName(s.pathBuffer));
  } else {
    read = ReadTotalSave(*bytes);
    s.checkLine = read.checkLine;
  }
  if (read.status != TotalSaveStatus::kLoaded) {
    MessageBoxA(nullptr, "セーブデータを読み込めません", "警告", MB_OK);
    return;
  }
  s.totalSwitches.assign(read.values.totalSwitches.begin(), read.values.totalSwitches.end());
  g_gameCleared = read.values.gameCleared;
  g_bestClearDifficulty = read.values.bestClearDifficulty;
  g_bestSoloClearDifficulty = read.values.bestSoloClearDifficulty;
}

}  // namespace Tables
