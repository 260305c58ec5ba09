// The families' moves between stages while the map is open: the roaming of play, fleeing
// from the stage under the map cursor, over the first ten stages that exist.
#include <algorithm>
#include <cstddef>

#include "play/family_roam.h"
#include "screen/screen_stage.h"
#include "story/family.h"

namespace {

// The map has ten places; a stage the catalogue lacks is never a place to go.
constexpr int kMapPlaces = 10;

}  // namespace

void CScreenStage::RoamMapFamilies() {
  const int stages = static_cast<int>(areaCounts.size());
  const RoamRules rules{mapCursorStage, std::min(kMapPlaces, stages)};
  for (std::size_t i = 0; i < families.size(); ++i) {
    // A family in the area being played waits while the cursor stays on its stage.
    const Family& f = *families[i];
    if (f.stage == stageNo && stageNo == mapCursorStage && f.area == areaNo) continue;
    RoamFamilyBy(*this, i, rules);
  }
}
