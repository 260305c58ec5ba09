// The scenario processes that drive the story: once per tick every pending process whose
// gate and condition flags allow it runs its kind's action, in process order, and what
// one process changes is seen by the rest of the same walk.
#include "play/scenario.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/files.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "story/item_list.h"

namespace {

// What a process does after its kind's action.
enum Completion {
  CompletionWait,       // nothing: no flags, not done; tried again next tick
  CompletionFlagsDone,  // its flags set, then done
  CompletionDoneOnly,   // done, its flags set later by someone else
  CompletionHandled,    // the action did its own bookkeeping
};

std::size_t processCount(const CScreenStage& s) { return s.processConditions.size(); }

bool flagSet(const CScreenStage& s, int flag) {
  return flag >= 0 && static_cast<std::size_t>(flag) < s.eventFlags.size() &&
         s.eventFlags[static_cast<std::size_t>(flag)];
}

// The action of process i's kind; what follows it is the kind's completion.
Completion runKind(CScreenStage& s, int i, int kind) {
  using namespace Scenario;
  switch (kind) {
    case ProcessKindFamilies: return s.CreateFamily(i) ? CompletionDoneOnly : CompletionWait;
    case ProcessKindPartyJoin: s.JoinParty(i); return CompletionFlagsDone;
    case ProcessKindDirectJoin: return s.JoinInPlaceOf(i) ? CompletionFlagsDone : CompletionWait;
    case ProcessKindTimer: StartTimer(s, i); return CompletionDoneOnly;
    case ProcessKindPartyLeave: return PartyLeave(s, i) ? CompletionFlagsDone : CompletionWait;
    case ProcessKindEndFamily: EndFamilies(s, i); return CompletionFlagsDone;
    case ProcessKindReopenSwap:
    case ProcessKindReopenRepeat:
    case ProcessKindCancel:
    case ProcessKindCancelRepeat: SteerProcess(s, i, kind); return CompletionHandled;
    case ProcessKindPartyComeBack: PartyComeBack(s, i); return CompletionFlagsDone;
    case ProcessKindGamblingSwitch:
    case ProcessKindHomeSwitch:
    case ProcessKindAddTipster: SetSwitch(s, i, kind); return CompletionFlagsDone;
    case ProcessKindAddMapChange: AddMapChange(s, i); return CompletionFlagsDone;
    case ProcessKindRandomMapChange: return RandomMapChange(s, i) ? CompletionFlagsDone : CompletionWait;
    case ProcessKindItemGift: return ItemGift(s, i) ? CompletionFlagsDone : CompletionWait;
    case ProcessKindTeachTechnique: TeachTechnique(s, i); return CompletionFlagsDone;
    case ProcessKindStoryClear: ClearStory(s); return CompletionFlagsDone;
    default: return CompletionWait;  // event talk, home talk, shop event: other screens apply them
  }
}

}  // namespace

namespace Scenario {

bool Done(const CScreenStage& s, int process) {
  return process >= 0 && static_cast<std::size_t>(process) < s.processDone.size() &&
         s.processDone[static_cast<std::size_t>(process)];
}

void SetDone(CScreenStage& s, int process, bool done) {
  if (process < 0) return;
  std::size_t i = static_cast<std::size_t>(process);
  if (s.processDone.size() <= i) s.processDone.resize(i + 1, false);
  s.processDone[i] = done;
}

bool Runnable(const CScreenStage& s, int process) {
  if (process < 0 || static_cast<std::size_t>(process) >= processCount(s)) return false;
  const std::size_t i = static_cast<std::size_t>(process);
  if (!ProcessEligible(i, processCount(s), s.processGates, g_gameCleared, g_bestClearDifficulty)) return false;
  if (Done(s, process)) return false;
  // An empty condition list is always met.
  for (std::int16_t flag : s.processConditions[i])
    if (!flagSet(s, flag)) return false;
  return true;
}

int Kind(const CScreenStage& s, int process) {
  if (process < 0 || static_cast<std::size_t>(process) >= s.processKinds.size()) return ProcessKindNone;
  return s.processKinds[static_cast<std::size_t>(process)];
}

int Param(const CScreenStage& s, int process) {
  if (process < 0 || static_cast<std::size_t>(process) >= s.processParams.size()) return -1;
  return s.processParams[static_cast<std::size_t>(process)];
}

bool ParamNamesRow(const CScreenStage& s, int kind, int param) {
  auto in = [param](std::size_t count) { return param >= 0 && static_cast<std::size_t>(param) < count; };
  switch (kind) {
    case ProcessKindFamilies: return in(s.familyTypeColumn0.size());
    case ProcessKindPartyJoin: return in(s.partyJoinData.size());
    case ProcessKindDirectJoin: return in(s.directJoinCharas.size());
    case ProcessKindPartyLeave: return in(s.partyLeaveCharas.size());
    case ProcessKindReopenSwap:
    case ProcessKindReopenRepeat:
    case ProcessKindCancel:
    case ProcessKindCancelRepeat: return in(processCount(s));
    case ProcessKindPartyComeBack: return in(s.partyComeBackCharas.size());
    case ProcessKindAddMapChange:
      return in(s.mapChangeX.size()) && in(s.mapChangeY.size()) && in(s.mapChangeState.size());
    case ProcessKindItemGift:
      return in(s.itemEventItems.size()) && ItemList::IsValidId(s.itemEventItems[static_cast<std::size_t>(param)]);
    case ProcessKindTeachTechnique: return in(s.specialEventTechniques.size());
    default: return true;
  }
}

}  // namespace Scenario

void CScreenStage::RunScenarioProcesses() {
  // 1. No story runs during a duel or an arena match.
  if (g_duelActive) return;
  // 2. Every process in number order; the count is read again at every step.
  for (std::size_t i = 0; i < processCount(*this); ++i) {
    const int process = static_cast<int>(i);
    if (!Scenario::Runnable(*this, process)) continue;
    const int kind = Scenario::Kind(*this, process);
    // A parameter that names nothing leaves the process without action, like an unknown kind.
    if (!Scenario::ParamNamesRow(*this, kind, Scenario::Param(*this, process))) {
      plat::LogOnce("scenario process " + std::to_string(i) + ": kind " + std::to_string(kind) + " with parameter " +
                    std::to_string(Scenario::Param(*this, process)) + " names nothing");
      continue;
    }
    // 3. The action, then its completion.
    switch (runKind(*this, process, kind)) {
      case CompletionFlagsDone:
        SetProcessFlags(process);
        Scenario::SetDone(*this, process, true);
        break;
      case CompletionDoneOnly: Scenario::SetDone(*this, process, true); break;
      case CompletionWait:
      case CompletionHandled: break;
    }
  }
}

void CScreenStage::SetEventFlag(int flag, bool value) {
  // Flag numbers are 16-bit in every list that names them.
  if (flag < 0 || flag > INT16_MAX) return;
  std::size_t f = static_cast<std::size_t>(flag);
  if (eventFlags.size() <= f) eventFlags.resize(f + 1, false);
  eventFlags[f] = value;
}

void CScreenStage::SetProcessFlags(int process) {
  if (process < 0 || static_cast<std::size_t>(process) >= processSetFlags.size()) return;
  for (std::int16_t flag : processSetFlags[static_cast<std::size_t>(process)]) SetEventFlag(flag, true);
}
