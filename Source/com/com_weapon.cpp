// The weapon a computer fighter wishes for when it comes into play, and the stop that
// keeps it out of fall-out boxes and deep water.
#include <algorithm>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/com_tactic.h"
#include "screen/tables_codes.h"
#include "stage/stage.h"
#include "stage/stage_cells.h"

namespace {

constexpr int kDeepWater = 22;

}  // namespace

void COMAction::ChooseWeapon() {
  if (chara == nullptr || chara->status == nullptr) return;
  Status& s = *chara->status;
  // 1-2. The style's rate decides whether it wishes at all.
  if (Draw(8) > StyleValue(ComStyleWeaponRate)) return;
  std::vector<int>& list = actionLists[3];
  list.clear();
  // 3. The mask from its highest bit down: bit b wants kind 12 + b.
  int m = StyleValue(ComStyleWeaponMask);
  for (int bit = 5; bit >= 1; --bit) {
    if (m / (1 << bit) == 0) continue;
    list.push_back(12 + bit);
    m %= 1 << bit;
  }
  if (m != 0) list.push_back(12);
  // 4. What its techniques and skills swing.
  ComPlan::AddWeaponWishes(*this, s, list);
  // 5. One of them; nothing wished keeps the old wish.
  if (list.empty()) return;
  s.wantedWeapon = static_cast<short>(list[static_cast<std::size_t>(Draw(static_cast<int>(list.size())))]);
  s.weaponRequest = false;
}

void COMAction::AvoidHazards() {
  hazardAhead = false;
  if (chara == nullptr || chara->status == nullptr || stage == nullptr) return;
  Status& s = *chara->status;
  const Stage& st = *stage;
  // 2. A run-jump goes where it goes; so does a hit fighter off its ground.
  if (s.movestate == MoveRunJump) return;
  if (s.hitType != 0 && s.z - s.topographyZ - s.floatZ != 0) return;
  // 3. The cell it is about to enter.
  const int col = StageCells::Column(s.x + s.moveX + s.footWidth, st.outsideLeft);
  const int row = StageCells::Row(s.y + s.moveY, st.mapDepth);
  const double z = s.z + s.moveZ;
  auto stopX = [&] {
    s.moveX = 0;
    intentTimer /= 2;
    hazardAhead = true;
  };
  // 4. Fall-out boxes, from their lowest level up.
  const std::size_t boxes = std::min({st.deleteAreaCol1.size(), st.deleteAreaCol2.size(), st.deleteAreaRow1.size(),
                                      st.deleteAreaRow2.size(), st.deleteAreaHeight1.size()});
  for (std::size_t i = 0; i < boxes; ++i) {
    const int c1 = st.deleteAreaCol1[i], c2 = st.deleteAreaCol2[i], r1 = st.deleteAreaRow1[i],
              r2 = st.deleteAreaRow2[i];
    if (col < c1 || col > c2 || row < r1 || row > r2 || 2.0 * st.deleteAreaHeight1[i] > z) continue;
    const bool rowInside = s.areaYA >= r1 && s.areaYA <= r2;
    if (s.areaXMA < c1 || s.areaXMA > c2 ||
        (rowInside && ((s.areaXLA < c1 && s.moveX > 0) || (s.areaXRA > c2 && s.moveX < 0))))
      stopX();
    if (!rowInside) {
      s.moveY = 0;
      intentTimer /= 2;
    }
  }
  // 5. Deep water: only the step from a dry cell into it is cancelled.
  if (st.GroundFloor(col, row, z, s.boxHeight) != kDeepWater) return;
  const bool waterX = st.GroundFloor(s.areaXMA, row, z, s.boxHeight) == kDeepWater;
  const bool waterY = st.GroundFloor(col, s.areaYA, z, s.boxHeight) == kDeepWater;
  if (!waterX) stopX();
  if (!waterY) {
    s.moveY = 0;
    intentTimer /= 2;
  }
  if (waterX && waterY && st.GroundFloor(s.areaXMA, s.areaYA, z, s.boxHeight) != kDeepWater) {
    s.moveY = 0;
    stopX();
  }
}
