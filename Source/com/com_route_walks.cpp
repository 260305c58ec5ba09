// The two walks around a platform: the perimeter walk outside it at the target's level,
// and the edge walk on its edge cells at the fighter's level.
#include <algorithm>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_route_terrain.h"
#include "stage/stage.h"

namespace ComRoute {

namespace {

// A lap never needs more steps than the cells around the platform; the cap only guards
// against a lap that cannot come back to its start.
int lapCap(const Stage& st, int f) { return 4 * (AirWidth(st, f) + AirDepth(st, f)) + 16; }

bool sideLimitHolds(const Stage& st, int side, Cell c) {
  switch (side) {
    case kLeft: return c.col >= 0;
    case kRight: return c.col < st.mapWidth;
    case kFar: return c.row >= 1;
    default: return c.row < st.mapDepth - 1;
  }
}

// One move along a side of f, or the turn onto the next side at its first cell.
void perimeterStep(const Stage& st, int f, Cell& c, int& side) {
  const int c0 = AirCol(st, f), r0 = AirRow(st, f), w = AirWidth(st, f), d = AirDepth(st, f);
  const bool limitOk = sideLimitHolds(st, side, c);
  switch (side) {
    case kLeft:
      if (limitOk && c.row + 1 < r0 + d)
        ++c.row;
      else
        c = {c0, r0 + d}, side = kNear;
      break;
    case kNear:
      if (limitOk && c.col + 1 < c0 + w)
        ++c.col;
      else
        c = {c0 + w, r0 + d - 1}, side = kRight;
      break;
    case kRight:
      if (limitOk && c.row - 1 >= r0)
        --c.row;
      else
        c = {c0 + w - 1, r0 - 1}, side = kFar;
      break;
    default:
      if (limitOk && c.col - 1 >= c0)
        --c.col;
      else
        c = {c0 - 1, r0}, side = kLeft;
      break;
  }
}

// Moves one cell along the edge in the state's direction, or turns into the next state
// without moving when the next cell would leave the edge. Gives whether it moved.
bool edgeStep(const Stage& st, int f, Cell& c, int& state) {
  const int c0 = AirCol(st, f), r0 = AirRow(st, f), w = AirWidth(st, f), d = AirDepth(st, f);
  switch (state) {
    case kFar:
      if (c.col + 1 < c0 + w) return ++c.col, true;
      state = kRight;
      return false;
    case kRight:
      if (c.row + 1 < r0 + d) return ++c.row, true;
      state = kNear;
      return false;
    case kNear:
      if (c.col - 1 >= c0) return --c.col, true;
      state = kLeft;
      return false;
    default:
      if (c.row - 1 >= r0) return --c.row, true;
      state = kFar;
      return false;
  }
}

// The candidate an edge cell yields in a state, or none.
bool edgeCandidate(COMAction& com, int f, Cell c, int state, double stepLimit, bool jumpFilter, Cell* candidate) {
  const Stage& st = *com.stage;
  const Status& s = *com.chara->status;
  static const int kDx[4] = {1, -1, 0, 0}, kDz[4] = {0, 0, 1, -1};
  const double ceiling = Ceiling(com, c.col, c.row, s.z);
  const Cell next{c.col + kDx[state], c.row + kDz[state]};
  if (MarkedNeighbour(com, f, next.col, next.row, jumpFilter, stepLimit) >= 0) return false;
  const double x = s.x + (c.col - s.areaXOA) * 16.0, y = s.y + (c.row - s.areaYA) * 4.0;
  double from = 0, to = 0;
  Surfaces(com, state, c.col, c.row, x, y, s.z, s.z, s.boxHeight, s.footWidth, &from, &to);
  if (!StepPasses(s, ceiling, from, to, stepLimit)) return false;
  switch (state) {
    case kFar: *candidate = next; return next.row > 0;
    case kRight: *candidate = {c.col + 2, c.row}; return c.col + 2 < st.mapWidth;
    case kNear: *candidate = next; return next.row < st.mapDepth - 1;
    default: *candidate = {c.col - 2, c.row}; return c.col - 2 >= 0;
  }
}

}  // namespace

bool UsableExit(COMAction& com, int f, int col, int row, int side, const RouteTarget& t, double stepLimit) {
  const Stage& st = *com.stage;
  const Status& s = *com.chara->status;
  if (!sideLimitHolds(st, side, {col, row})) return false;
  const double x = t.x + (col - t.refCol) * 16.0, y = t.y + (row - t.row) * 4.0;
  double exit = 0, edge = 0;
  // The exit looks back across the side toward the platform: the opposite direction.
  Surfaces(com, side ^ 1, col, row, x, y, t.z, t.z, t.boxHeight, t.halfWidth, &exit, &edge);
  const bool fits = OnTop(st, f, t.z, t.boxHeight) || AirBase(st, f) * 2.0 >= 2.0 * s.boxHeight + exit;
  return fits && edge - exit <= stepLimit;
}

bool PerimeterWalk(COMAction& com, int& f, Cell& cell, int& side, const RouteTarget& t, double stepLimit) {
  const Stage& st = *com.stage;
  Cell lapStart = cell;
  int steps = 0;
  while (true) {
    const bool neighbour = MarkedNeighbour(com, f, cell.col, cell.row, false, stepLimit) >= 0;
    if (!neighbour && UsableExit(com, f, cell.col, cell.row, side, t, stepLimit)) return true;
    perimeterStep(st, f, cell, side);
    if ((cell.col == lapStart.col && cell.row == lapStart.row) || ++steps > lapCap(st, f)) {
      com.platformQueue.erase(com.platformQueue.begin());
      if (com.platformQueue.empty()) return false;
      f = com.platformQueue.front();
      cell = lapStart = {AirCol(st, f) - 1, AirRow(st, f)};
      side = kLeft;
      steps = 0;
    }
  }
}

EdgeWalkResult EdgeWalk(COMAction& com, int f, Cell start, int state, double stepLimit, bool jumpFilter) {
  const Stage& st = *com.stage;
  EdgeWalkResult out;
  Cell cell = start, lapStart = start;
  int steps = 0, turnsInRow = 0;
  while (true) {
    Cell candidate;
    if (edgeCandidate(com, f, cell, state, stepLimit, jumpFilter, &candidate)) {
      if (!out.found) out.first = candidate, out.lapStart = lapStart, out.platform = f;
      out.last = candidate;
      out.found = true;
    }
    const bool moved = edgeStep(st, f, cell, state);
    turnsInRow = moved ? 0 : turnsInRow + 1;
    // A one-cell platform only ever turns: its lap ends once the cell was tested in all
    // four states. The cap ends any lap that does not come back to its start.
    const bool lapOver =
        (moved && cell.col == lapStart.col && cell.row == lapStart.row) || turnsInRow >= 4 || ++steps > lapCap(st, f);
    if (!lapOver) continue;
    com.platformQueue.erase(com.platformQueue.begin());
    if (com.platformQueue.empty() || out.found) return out;
    f = com.platformQueue.front();
    cell = lapStart = {AirCol(st, f), AirRow(st, f)};
    state = kLeft;
    steps = turnsInRow = 0;
  }
}

}  // namespace ComRoute
