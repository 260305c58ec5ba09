// The first scenario pass of a new story and the families' places at every story start.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/random.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "story/family.h"
#include "story/family_place.h"

namespace {

// An extra process (one of the last `gates` rows) takes part only after a clear at a best
// difficulty not below its gate.
bool passedOver(const CScreenStage& s, std::size_t p) {
  const std::size_t n = s.processConditions.size();
  const std::size_t gates = std::min(s.processGates.size(), n);
  if (p < n - gates) return false;
  return !g_gameCleared || s.processGates[p - (n - gates)] > g_bestClearDifficulty;
}

// With every free area taken the family shares one, anywhere but the current area.
void placeAnywhereElse(const CScreenStage& s, Family& f) {
  std::vector<std::pair<int, int>> areas;
  for (std::size_t st = 0; st < s.areaCounts.size(); ++st)
    for (int a = 0; a < s.areaCounts[st]; ++a)
      if (static_cast<int>(st) != s.stageNo || a != s.areaNo) areas.emplace_back(static_cast<int>(st), a);
  plat::LogOnce("families: no free stage area left; a family shares one");
  if (areas.empty()) return;
  const auto& place = areas[static_cast<std::size_t>(plat::RandBelow(static_cast<int>(areas.size())))];
  f.stage = place.first;
  f.area = place.second;
}

}  // namespace

void CScreenStage::RunStartProcesses() {
  // 1. One done mark per process, none set.
  const std::size_t n = processConditions.size();
  processDone.assign(n, false);
  // 2. The processes waiting for flag 0 alone run now: a family is made, any other kind
  // is only marked done.
  for (std::size_t p = 0; p < n; ++p) {
    if (passedOver(*this, p)) continue;
    const std::vector<std::int16_t>& conditions = processConditions[p];
    if (conditions.size() != 1 || conditions[0] != 0) continue;
    if (p < processKinds.size() && processKinds[p] == ProcessKindFamilies) CreateFamily(static_cast<int>(p));
    processDone[p] = true;
  }
  // 3.-4. Flag 0 is set; the first frame is over.
  if (eventFlags.empty()) eventFlags.push_back(false);
  eventFlags[0] = true;
  firstFrame = 0;
}

void CScreenStage::PlaceFamilies() {
  for (Family* f : families)
    if (f && !PlaceFamilyAtRandom(*f, families, areaCounts, stageNo, areaNo)) placeAnywhereElse(*this, *f);
}
