// The landing check: the falling half of a jump from its top, judged by the floor it
// comes down on and the fall-out boxes there.
#include <algorithm>

#include "com/com_probe_util.h"
#include "stage/stage.h"
#include "stage/stage_cells.h"

namespace {

// A fall longer than this never ends on any stage (gravity zero or broken); it is judged
// where it stands then.
constexpr int kMaxFallFrames = 4096;

bool unsafeLandingFloor(int f) { return f == 22 || f == 26 || f == 33; }

}  // namespace

void COMAction::CheckJumpLanding(char direction, double rise, double reach) {
  unsafeLanding = false;
  if (chara == nullptr || chara->status == nullptr || chara->inputconvert == nullptr || stage == nullptr) return;
  const Status& s = *chara->status;
  const Stage& st = *stage;
  // 2. The top of the jump; its depth follows the pad as it is now.
  const double walk = ComProbe::WalkSpeed(s);
  const int sign = direction == 1 ? 1 : -1;
  double x = s.x + sign * reach, vx = sign * 2 * walk;
  const short yHold = chara->inputconvert->yHold;
  double y = s.y, vy = 0;
  if (yHold != 0) {
    const int ys = yHold > 0 ? 1 : -1;
    y += ys * reach / 4;
    vy = ys * walk / 2;
  }
  double z = s.z + rise, vz = 0;
  // 3. The first cell is not clamped: outside the grid stands the stage's outside height.
  int col = StageCells::Column(x + s.footWidth, st.outsideLeft);
  int row = StageCells::Row(y, st.mapDepth);
  double ground = 2.0 * st.GroundHeight(col, row, z, s.boxHeight);
  // 4. Down frame by frame; a wall higher than the jump clears ends the fall before it.
  const int lastCol = std::max(st.mapWidth - 1, 0), lastRow = std::max(st.mapDepth - 2, 1);
  for (int frame = 0; z > ground && frame < kMaxFallFrames; ++frame) {
    vz -= s.gravity;
    x += vx, y += vy, z += vz;
    col = std::clamp(StageCells::Column(x + s.footWidth, st.outsideLeft), 0, lastCol);
    row = std::clamp(StageCells::Row(y, st.mapDepth), 1, lastRow);
    ground = 2.0 * st.GroundHeight(col, row, z, s.boxHeight);
    if (ground > s.topographyZ + rise) {
      x -= vx, y -= vy, z -= vz;
      col = StageCells::Column(x + s.footWidth, st.outsideLeft);
      row = StageCells::Row(y, st.mapDepth);
      break;
    }
  }
  // 5-6. The floor it lands on, and fall-out boxes reaching up to it.
  if (unsafeLandingFloor(st.GroundFloor(col, row, z, s.boxHeight))) unsafeLanding = true;
  const std::size_t boxes = std::min({st.deleteAreaCol1.size(), st.deleteAreaCol2.size(), st.deleteAreaRow1.size(),
                                      st.deleteAreaRow2.size(), st.deleteAreaHeight2.size()});
  for (std::size_t i = 0; i < boxes; ++i)
    if (st.deleteAreaCol1[i] <= col && col <= st.deleteAreaCol2[i] && st.deleteAreaRow1[i] <= row &&
        row <= st.deleteAreaRow2[i] && 2.0 * st.deleteAreaHeight2[i] >= z)
      unsafeLanding = true;
}
