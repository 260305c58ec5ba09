// The story goes on while the party is inside a building: the facility screen's own pass
// over the scenario processes, with play's actions for the kinds it applies and the shop
// event, which only happens here. Every other kind waits for play.
#include <cstddef>
#include <cstdint>

#include "play/scenario.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"

namespace {

// A condition names its flag into being, set or not.
void GrowFlagsFor(CScreenStage& s, const std::vector<std::int16_t>& flags) {
  for (std::int16_t f : flags)
    if (f >= 0 && static_cast<std::size_t>(f) >= s.eventFlags.size())
      s.eventFlags.resize(static_cast<std::size_t>(f) + 1);
}

}  // namespace

bool CScreenStage::ApplyShopEvent(int process) {
  // The row's own map point is revealed, once the players stand in the row's facility.
  const int r = Scenario::Param(*this, process);
  if (r < 0) return false;
  const auto row = static_cast<std::size_t>(r);
  if (row >= shopEventFacility.size() || row >= shopEventParam.size() || row >= shopEventMapPoint.size()) return false;
  if (shopEventFacility[row] != facilityId || shopEventParam[row] != facilityParam) return false;
  const int m = shopEventMapPoint[row];
  if (m < 0 || static_cast<std::size_t>(m) >= extraMapState.size() || extraMapState[static_cast<std::size_t>(m)] != 0)
    return false;
  extraMapState[static_cast<std::size_t>(m)] = 1;
  return true;
}

void CScreenStage::RunFacilityProcesses() {
  for (std::size_t i = 0; i < processConditions.size(); ++i) {
    const int p = static_cast<int>(i);
    if (!ProcessEligible(i, processConditions.size(), processGates, g_gameCleared, g_bestClearDifficulty)) continue;
    if (Scenario::Done(*this, p)) continue;
    GrowFlagsFor(*this, processConditions[i]);
    if (!Scenario::Runnable(*this, p)) continue;
    const int kind = Scenario::Kind(*this, p);
    if (!Scenario::ParamNamesRow(*this, kind, Scenario::Param(*this, p))) continue;
    bool flagsAndDone = false;
    switch (kind) {
      case ProcessKindFamilies:
        if (CreateFamily(p)) Scenario::SetDone(*this, p, true);
        break;
      case ProcessKindPartyJoin:
        JoinParty(p);
        flagsAndDone = true;
        break;
      case ProcessKindPartyLeave: flagsAndDone = Scenario::PartyLeave(*this, p); break;
      case ProcessKindEndFamily:
        Scenario::EndFamilies(*this, p);
        flagsAndDone = true;
        break;
      case ProcessKindReopenSwap:
      case ProcessKindReopenRepeat:
      case ProcessKindCancel:
      case ProcessKindCancelRepeat: Scenario::SteerProcess(*this, p, kind); break;
      case ProcessKindPartyComeBack:
        Scenario::PartyComeBack(*this, p);
        flagsAndDone = true;
        break;
      case ProcessKindShopEvent: flagsAndDone = ApplyShopEvent(p); break;
      case ProcessKindItemGift: flagsAndDone = Scenario::ItemGift(*this, p); break;
      default: break;  // play applies the rest
    }
    if (!flagsAndDone) continue;
    SetProcessFlags(p);
    Scenario::SetDone(*this, p, true);
  }
}
