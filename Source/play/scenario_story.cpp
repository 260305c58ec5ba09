// The scenario kinds that steer other processes and change the story state: re-opening
// and cancelling, the process timer, finished families, the switches, the story clear
// and the map change entries.
#include <cstddef>

#include "play/scenario.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "story/family.h"

namespace {

std::size_t index(int n) { return static_cast<std::size_t>(n); }

void writeFlags(CScreenStage& s, const std::vector<std::vector<std::int16_t>>& lists, int process, bool value) {
  if (process < 0 || index(process) >= lists.size()) return;
  for (std::int16_t flag : lists[index(process)]) s.SetEventFlag(flag, value);
}

}  // namespace

namespace Scenario {

void SteerProcess(CScreenStage& s, int process, int kind) {
  const int target = Param(s, process);
  switch (kind) {
    case ProcessKindReopenSwap:
      // Re-opens the target and swaps its own flags: the set list cleared, the second set.
      SetDone(s, target, false);
      writeFlags(s, s.processSetFlags, process, false);
      writeFlags(s, s.processSecondFlags, process, true);
      SetDone(s, process, true);
      break;
    case ProcessKindReopenRepeat:
    case ProcessKindCancelRepeat:
      // Stays pending, so it runs again once its conditions are all set again.
      SetDone(s, target, kind == ProcessKindCancelRepeat);
      writeFlags(s, s.processConditions, process, false);
      s.SetProcessFlags(process);
      break;
    case ProcessKindCancel:
      SetDone(s, target, true);
      s.SetProcessFlags(process);
      SetDone(s, process, true);
      break;
    default: break;
  }
}

void StartTimer(CScreenStage& s, int process) {
  // A timer started while others wait restarts it for all of them.
  s.timedProcesses.push_back(process);
  s.processTimer = ProcessTimerFrames;
}

void EndFamilies(CScreenStage& s, int process) {
  const int id = Param(s, process);
  for (Family* family : s.families)
    if (family && family->id == id) family->finished = true;
}

void SetSwitch(CScreenStage& s, int process, int kind) {
  const int selector = Param(s, process);
  if (kind == ProcessKindGamblingSwitch && selector == 0) s.gamblingSwitch = 1;
  if (kind == ProcessKindAddTipster && selector == 0) s.tipsterExtra = 1;
  if (kind == ProcessKindHomeSwitch) s.homeSwitch = 1;
}

void ClearStory(CScreenStage& s) {
  // The families' fighters still on the stage stay where they are.
  s.storyCleared = 1;
  for (Family* family : s.families) delete family;
  s.families.clear();
}

void AddMapChange(CScreenStage& s, int process) {
  const std::size_t row = index(Param(s, process));
  s.extraMapX.push_back(s.mapChangeX[row]);
  s.extraMapY.push_back(s.mapChangeY[row]);
  s.extraMapState.push_back(s.mapChangeState[row]);
}

bool RandomMapChange(CScreenStage& s, int process) {
  // An entry not added yet, or still waiting for its facility visit (state 0), makes it wait.
  const int entry = Param(s, process);
  if (entry < 0 || index(entry) >= s.extraMapState.size()) return false;
  if (s.extraMapState[index(entry)] == 0) return false;
  s.extraMapState[index(entry)] = 2;
  return true;
}

}  // namespace Scenario

void CScreenStage::RunTimedProcesses() {
  if (processTimer != 0 || g_duelActive) return;
  for (int process : timedProcesses) SetProcessFlags(process);
  timedProcesses.clear();
}
