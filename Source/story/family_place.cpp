// The random free place of a family.
#include "story/family_place.h"

#include <utility>

#include "platform/random.h"
#include "story/family.h"

namespace {

// A place is refused if it is the excluded pair (stageNo, areaNo) or if another family stands
// there. The family being placed is recognised by its address, so its own present place does not
// block it.
bool taken(const Family& self, const std::vector<Family*>& families, int stage, int area, int stageNo, int areaNo) {
  if (stage == stageNo && area == areaNo) return true;
  for (const Family* f : families)
    if (f && f != &self && f->stage == stage && f->area == area) return true;
  return false;
}

int areasOf(const std::vector<int>& areaCounts, int stage) {
  return stage >= 0 && static_cast<std::size_t>(stage) < areaCounts.size() ? areaCounts[static_cast<std::size_t>(stage)]
                                                                           : 0;
}

}  // namespace

bool FamilyRoomLeft(std::size_t familyCount, const std::vector<int>& areaCounts) {
  // The signed 64-bit sum lets areas - 2 go below zero. With 10 areas, a count of 8 passes and 9
  // does not.
  long long areas = 0;
  for (int n : areaCounts) areas += n;
  return static_cast<long long>(familyCount) <= areas - 2;
}

bool PlaceFamilyAtRandom(Family& family, const std::vector<Family*>& families, const std::vector<int>& areaCounts,
                         int stageNo, int areaNo) {
  std::vector<std::pair<int, int>> free;
  for (std::size_t st = 0; st < areaCounts.size(); ++st)
    for (int a = 0; a < areaCounts[st]; ++a)
      if (!taken(family, families, static_cast<int>(st), a, stageNo, areaNo))
        free.emplace_back(static_cast<int>(st), a);
  // A non-empty list also proves that there is at least one stage to draw from below.
  if (free.empty()) return false;

  const int stages = static_cast<int>(areaCounts.size());
  // Drawing the stage first weights stages evenly, not areas: with counts {1, 9}, the lone area of
  // stage 0 comes up in half of the draws.
  for (int draw = 0; draw < FamilyPlaceDraws; ++draw) {
    const int stage = plat::RandBelow(stages);
    const int areas = areasOf(areaCounts, stage);
    const int area = plat::RandBelow(areas);
    // The area count is tested first, as the drawn area means nothing in a stage without areas.
    if (areas <= 0 || taken(family, families, stage, area, stageNo, areaNo)) continue;
    family.stage = stage;
    family.area = area;
    return true;
  }
  const std::pair<int, int>& place = free[static_cast<std::size_t>(plat::RandBelow(static_cast<int>(free.size())))];
  family.stage = place.first;
  family.area = place.second;
  return true;
}
