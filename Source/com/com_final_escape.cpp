// Escapes of the final pad: out of a fall-out box toward its nearer half (or, in the air,
// away from a box just ahead), and off a hazard floor toward safe ground a jump can reach.
#include <algorithm>
#include <cmath>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/com_final_steps.h"
#include "engine/inputconvert.h"
#include "stage/stage.h"

namespace {

// Overrides the movement keys when a fighter is inside or jumping toward a fall-out box, or over a
// hazard floor. The box step runs first and the floor step second, so over a hazard floor the
// second replaces whatever xHold and yHold the first chose. Positions become map cells through
// ComColumnOf and ComRowOf, and stored heights are doubled to compare with z. Nothing is
// remembered between ticks; the result lies wholly in the pad.
bool standingHazard(int floor) { return floor == 22 || floor == 26 || floor == 28 || floor == 33 || floor == 34; }

// Both ends are inclusive, so a box with c1 equal to c2 is one column wide.
struct Box {
  int c1, c2, r1, r2;
  bool cols(int c) const { return c1 <= c && c <= c2; }
  bool rows(int r) const { return r1 <= r && r <= r2; }
};

void escapeBoxes(const Stage& stage, const Status& st, Inputconvert& pad) {
  // A speed of 60 gives 2.75, so the look-ahead along x is 2.75 on foot, 5.5 running, about 3.4 in
  // a jump and 6.9 in a running jump.
  const double walk = st.speed / 60.0 + 1.75;
  double ex = st.movestate == MoveRun ? 2 * walk : walk, ey = walk;
  if (st.movestate == MoveRunJump || st.movestate == MoveJump) {
    ex = walk * 5 * (st.movestate == MoveRunJump ? 0.5 : 0.25);
    ey = walk * 5 * 0.125;
  }
  const bool air = st.movestate == MoveJump || st.movestate == MoveRunJump;
  const int colL = ComColumnOf(stage, st.x - ex + st.footWidth), colR = ComColumnOf(stage, st.x + ex + st.footWidth);
  const int rowFar = ComRowOf(stage, st.y - ey), rowNear = ComRowOf(stage, st.y + ey);
  const int col = st.areaXMA, row = st.areaYA;

  // The lists are read in parallel, so the shortest one sets how many boxes are complete.
  std::size_t count = stage.deleteAreaCol1.size();
  for (const auto* list :
       {&stage.deleteAreaCol2, &stage.deleteAreaRow1, &stage.deleteAreaRow2, &stage.deleteAreaHeight1})
    count = std::min(count, list->size());
  for (std::size_t i = 0; i < count; ++i) {
    const Box b{stage.deleteAreaCol1[i], stage.deleteAreaCol2[i], stage.deleteAreaRow1[i], stage.deleteAreaRow2[i]};
    // A box starting at height 50 begins at z = 100 and does not concern a fighter at 90.
    if (stage.deleteAreaHeight1[i] * 2.0 > st.z) continue;
    if (b.cols(col) && b.rows(row)) {
      // For columns 4 to 9 the middle is 6 by integer division: column 6 goes right, column 5
      // left.
      pad.xHold = pad.xPush = col >= (b.c1 + b.c2) / 2 ? 1 : -1;
      pad.yHold = row >= (b.r1 + b.r2) / 2 ? 1 : -1;
    } else if (!air) {
      // On the ground only a box the fighter is already in matters; the look-ahead below is for
      // jumps.
      continue;
    } else if (b.cols(colL) && b.rows(row)) {
      // Straight neighbours are tried before corners, and a later box can overwrite the keys set
      // by an earlier one.
      pad.xHold = 1;
    } else if (b.cols(colR) && b.rows(row)) {
      pad.xHold = -1;
    } else if (b.cols(col) && b.rows(rowFar)) {
      pad.yHold = 1;
    } else if (b.cols(col) && b.rows(rowNear)) {
      pad.yHold = -1;
    } else if (b.cols(colL) && b.rows(rowFar)) {
      pad.xHold = pad.yHold = 1;
    } else if (b.cols(colR) && b.rows(rowFar)) {
      pad.xHold = -1;
      pad.yHold = 1;
    } else if (b.cols(colL) && b.rows(rowNear)) {
      pad.xHold = 1;
      pad.yHold = -1;
    } else if (b.cols(colR) && b.rows(rowNear)) {
      pad.xHold = pad.yHold = -1;
    }
  }
}

// Along one axis: how far the hazard runs each way from `at` (`limit` bounds the way up),
// then toward the side a jump can reach: the shorter run first, the way up on a tie.
template <typename FloorAt, typename HeightAt>
void pickWay(FloorAt floorAt, HeightAt heightAt, int at, int limit, double reachTop, double z, short& hold) {
  int k = 0;
  while (k < at && standingHazard(floorAt(at - k))) ++k;
  // The height is read one cell past the first clear one: with hazard on 5 to 9 and the fighter at
  // 6, low is 3 and high is 5, giving cells 3 and 11.
  const int low = k + 1;
  k = 0;
  while (at + k + 1 < limit && standingHazard(floorAt(at + k))) ++k;
  const int high = k + 1;
  const double hLow = heightAt(at - low), hHigh = heightAt(at + high);
  // A height counts as reachable if a jump gets up to it or the fighter is already above it. If
  // neither side qualifies, the axis is released.
  const auto reachable = [&](double h) { return reachTop >= h || z > h; };
  if (low >= high)
    hold = reachable(hHigh) ? 1 : reachable(hLow) ? -1 : 0;
  else
    hold = reachable(hLow) ? -1 : reachable(hHigh) ? 1 : 0;
}

void escapeHazardFloor(const COMAction& com, const Stage& stage, const Status& st, Inputconvert& pad) {
  const int col = st.areaXMA, row = st.areaYA;
  const auto floorAt = [&](int c, int r) { return stage.GroundFloor(c, r, st.z, st.boxHeight); };
  const auto heightAt = [&](int c, int r) { return 2.0 * stage.GroundHeight(c, r, st.z, st.boxHeight); };
  if (!standingHazard(floorAt(col, row))) return;
  // Measured from the ground below rather than from z, so the estimate does not grow while the
  // fighter is rising.
  const double reachTop = com.jumpRise[0] + heightAt(col, row);
  // Columns and rows are decided separately, so the escape can run diagonally.
  pickWay([&](int c) { return floorAt(c, row); }, [&](int c) { return heightAt(c, row); }, col, stage.mapWidth,
          reachTop, st.z, pad.xHold);
  pickWay([&](int r) { return floorAt(col, r); }, [&](int r) { return heightAt(col, r); }, row, stage.mapDepth,
          reachTop, st.z, pad.yHold);
  // Both buttons held together are the jump keys, as in holdJump of the final pad.
  pad.punchHold = pad.kickHold = 1;
}

}  // namespace

int ComColumnOf(const Stage& stage, double x) {
  // Truncation alone would put x = -5 and x = 5 in the same column; the extra 1 moves negative x
  // one column left.
  return static_cast<int>(std::trunc(x / 16)) + stage.outsideLeft - (x < 0 ? 1 : 0);
}

int ComRowOf(const Stage& stage, double y) {
  if (406 - y > 4.0 * stage.mapDepth) return -1;
  // Rows are 4 deep and counted back from y = 406: with a mapDepth of 50, y = 406 is row 49 and y
  // = 400 is row 48.
  return stage.mapDepth - static_cast<int>(std::trunc((406 - y) / 4)) - 1;
}

// Character, pad and stage must all exist; FinalAdjust tests the stage before calling.
void ComEscapeHazards(COMAction& com) {
  const Status& st = *com.chara->status;
  Inputconvert& pad = *com.chara->inputconvert;
  escapeBoxes(*com.stage, st, pad);
  escapeHazardFloor(com, *com.stage, st, pad);
}
