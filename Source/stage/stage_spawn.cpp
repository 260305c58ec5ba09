// Putting characters at the stage's spawn points: entry, return, boss, weapon and
// versus start points and the follower areas.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "chara/status.h"
#include "platform/random.h"
#include "stage/stage.h"

namespace {

// Cell (row, slot) of a point table, or false when either lies outside it.
bool pointOf(const Grid16& cols, const Grid16& rows, const Grid16& heights, int row, int slot, int* c, int* r, int* v) {
  // Callers pass a slot worked out from the side, so a side with no slot arrives here as a
  // negative number and is refused. The outputs are then left unwritten.
  if (row < 0 || slot < 0 || slot >= PointSlotCount) return false;
  const auto i = static_cast<std::size_t>(row);
  const auto k = static_cast<std::size_t>(slot);
  if (i >= cols.size() || i >= rows.size() || i >= heights.size()) return false;
  if (k >= cols[i].size() || k >= rows[i].size() || k >= heights[i].size()) return false;
  *c = cols[i][k];
  *r = rows[i][k];
  *v = heights[i][k];
  return true;
}

// The three lists are read in parallel, so the index must lie within the shortest: sizes 4, 4 and
// 3 allow 0 to 2.
bool indexIn(int index, std::size_t a, std::size_t b, std::size_t c) {
  return index >= 0 && static_cast<std::size_t>(index) < std::min({a, b, c});
}

}  // namespace

// Turns a grid cell into a position, 16 units a column, 4 a row and 2 a level. With outsideLeft
// 10, column 12 gives x 32, while column 8 gives -32 plus the nudge, which applies only left of
// outsideLeft. The last row, mapDepth - 1, gives y 406. The cell is not checked against the grid.
void Stage::PlaceAtCell(Status* s, int col, int row, int level, double nudge, bool allCells) const {
  s->x = (col - outsideLeft) * 16.0 + (col < outsideLeft ? nudge : 0);
  s->y = 410 - (mapDepth - row) * 4.0;
  s->z = 2.0 * level;
  s->topographyZ = s->z;
  s->areaXOA = col;
  s->areaYA = row;
  // Without allCells the left, middle, right and previous cells keep what they held before the
  // move.
  if (!allCells) return;
  s->areaXLA = s->areaXMA = s->areaXRA = col;
  s->prevAreaXLA = s->prevAreaXMA = s->prevAreaXRA = s->prevAreaXOA = col;
  s->prevAreaYA = row;
}

void Stage::PlaceAtStandPoint(Status* s, int row) {
  int c = 0, r = 0, v = 0;
  // Side 1 reads slot 0 and side 2 slot 1; side 0 or below finds no point and the body stays where
  // it was.
  if (!pointOf(standPointCol, standPointRow, standPointHeight, row, s->side - 1, &c, &r, &v)) return;
  PlaceAtCell(s, c, r, v, 0.001, false);
  s->screenX = 304.0;
}

void Stage::PlaceAtShopPoint(Status* s, int row) {
  int c = 0, r = 0, v = 0;
  if (!pointOf(shopPointCol, shopPointRow, shopPointHeight, row, s->side - 1, &c, &r, &v)) return;
  PlaceAtCell(s, c, r, v, -0.0001, true);
}

void Stage::PlaceAtBossPoint(Status* s, int row) {
  int c = 0, r = 0, v = 0;
  // The side is negated here: -1 reads slot 0 and -2 slot 1, so a positive side is never placed.
  if (!pointOf(bossPointCol, bossPointRow, bossPointHeight, row, -s->side - 1, &c, &r, &v)) return;
  PlaceAtCell(s, c, r, v, -0.0001, true);
}

void Stage::PlaceAtWeaponPoint(Status* s, int index) {
  if (!indexIn(index, weaponPointCol.size(), weaponPointRow.size(), weaponPointHeight.size())) return;
  const auto i = static_cast<std::size_t>(index);
  PlaceAtCell(s, weaponPointCol[i], weaponPointRow[i], weaponPointHeight[i], 0.001, false);
  s->stageWidth = mapWidth;
  s->stageDepth = mapDepth;
}

// A random cell of the area: columns from the first to the last but three (at least the
// first column for a narrow area), rows from the first to the last.
void Stage::PlaceInFollowerArea(Status* s, int index) {
  if (!indexIn(index, followerAreaCol1.size(), followerAreaCol2.size(), followerAreaHeight.size())) return;
  // The check takes three sizes and only two lists remain, so the last is given twice.
  if (!indexIn(index, followerAreaRow1.size(), followerAreaRow2.size(), followerAreaRow2.size())) return;
  const auto i = static_cast<std::size_t>(index);
  // Columns 10 to 20 give a span of 8, hence 10 to 17; columns 10 to 12 give 0, raised to 1, hence
  // 10 alone.
  const std::int64_t colSpan = std::max(followerAreaCol2[i] - followerAreaCol1[i] - 2, 1);
  const std::int64_t rowSpan = followerAreaRow2[i] - followerAreaRow1[i] + 1;
  // Separate statements fix the order of the draws, column first, then row.
  const std::int64_t r1 = plat::Rand();
  const std::int64_t r2 = plat::Rand();
  // A draw below 32768 keeps the quotient below the span: with span 8, 32767 gives 7.
  const auto col = static_cast<int>(followerAreaCol1[i] + r1 * colSpan / 32768);
  const auto row = static_cast<int>(followerAreaRow1[i] + r2 * rowSpan / 32768);
  PlaceAtCell(s, col, row, followerAreaHeight[i], 0.001, true);
}

void Stage::PlaceAtDuelStandPoint(Status* s) {
  const int index = s->panelIndex;
  if (!indexIn(index, duelStandPointCol.size(), duelStandPointRow.size(), duelStandPointHeight.size())) return;
  const auto i = static_cast<std::size_t>(index);
  PlaceAtCell(s, duelStandPointCol[i], duelStandPointRow[i], duelStandPointHeight[i], 0, false);
}
