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

// The direction a side of the perimeter walk, or a state of the edge walk, moves along.
constexpr int kPerimeterAlong[4] = {kFar, kNear, kLeft, kRight};
constexpr int kEdgeAlong[4] = {kNear, kFar, kLeft, kRight};

// Cells from c on that a move in direction `along` reaches first.
long long ahead(Cell c, Cell to, int along) {
  switch (along) {
    case kRight: return to.row == c.row && to.col > c.col ? to.col - c.col : -1;
    case kLeft: return to.row == c.row && to.col < c.col ? c.col - to.col : -1;
    case kNear: return to.col == c.col && to.row > c.row ? to.row - c.row : -1;
    default: return to.col == c.col && to.row < c.row ? c.row - to.row : -1;
  }
}

void move(Cell& c, int along, long long cells) {
  const int n = static_cast<int>(cells);
  if (along == kRight) c.col += n;
  if (along == kLeft) c.col -= n;
  if (along == kNear) c.row += n;
  if (along == kFar) c.row -= n;
}

// How many cells a walk along a run of cells that have a marked neighbour may pass at
// once: up to the last of them (`same` counted from here), within the `room` left on the
// side, without passing the lap's start, and not past the step cap.
long long passable(long long same, long long room, Cell c, Cell lapStart, int along, int steps, int cap) {
  long long n = std::min(same - 1, room);
  const long long start = ahead(c, lapStart, along);
  if (start > 0) n = std::min(n, start);
  return std::max(0LL, std::min<long long>(n, cap + 1LL - steps));
}

// The candidate an edge cell yields in a state, or none; `same` tells how many cells from
// this one on along the edge have the same marked neighbour beside them (see MarkedNeighbour).
bool edgeCandidate(COMAction& com, int f, Cell c, int state, double stepLimit, bool jumpFilter, Cell* candidate,
                   long long* same) {
  const Stage& st = *com.stage;
  const Status& s = *com.chara->status;
  static const int kDx[4] = {1, -1, 0, 0}, kDz[4] = {0, 0, 1, -1};
  const double ceiling = Ceiling(com, c.col, c.row, s.z);
  const Cell next{c.col + kDx[state], c.row + kDz[state]};
  if (MarkedNeighbour(com, f, next.col, next.row, jumpFilter, stepLimit, kEdgeAlong[state], same) >= 0) return false;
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

// The moves a walk has left along a side of f (or a state on its edge) before it turns.
long long perimeterRoom(const Stage& st, int f, Cell c, int side) {
  if (!sideLimitHolds(st, side, c)) return 0;
  const long long c0 = AirCol(st, f), r0 = AirRow(st, f), w = AirWidth(st, f), d = AirDepth(st, f);
  switch (side) {
    case kLeft: return std::max(0LL, r0 + d - 1 - c.row);
    case kNear: return std::max(0LL, c0 + w - 1 - c.col);
    case kRight: return std::max(0LL, c.row - r0);
    default: return std::max(0LL, c.col - c0);
  }
}

long long edgeRoom(const Stage& st, int f, Cell c, int state) {
  const long long c0 = AirCol(st, f), r0 = AirRow(st, f), w = AirWidth(st, f), d = AirDepth(st, f);
  switch (state) {
    case kFar: return std::max(0LL, c0 + w - 1 - c.col);
    case kRight: return std::max(0LL, r0 + d - 1 - c.row);
    case kNear: return std::max(0LL, c.col - c0);
    default: return std::max(0LL, c.row - r0);
  }
}

bool PerimeterWalk(COMAction& com, int& f, Cell& cell, int& side, const RouteTarget& t, double stepLimit) {
  const Stage& st = *com.stage;
  Cell lapStart = cell;
  int steps = 0;
  while (true) {
    long long same = 1;
    const bool neighbour =
        MarkedNeighbour(com, f, cell.col, cell.row, false, stepLimit, kPerimeterAlong[side], &same) >= 0;
    if (!neighbour && UsableExit(com, f, cell.col, cell.row, side, t, stepLimit)) return true;
    // The cells after this one with the same neighbour are no exits either: passed at once.
    const long long pass = neighbour ? passable(same, perimeterRoom(st, f, cell, side), cell, lapStart,
                                                kPerimeterAlong[side], steps, lapCap(st, f))
                                     : 0;
    if (pass > 0) {
      move(cell, kPerimeterAlong[side], pass);
      steps += static_cast<int>(pass) - 1;
    } else {
      perimeterStep(st, f, cell, side);
    }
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
    long long same = 1;
    if (edgeCandidate(com, f, cell, state, stepLimit, jumpFilter, &candidate, &same)) {
      if (!out.found) out.first = candidate, out.lapStart = lapStart, out.platform = f;
      out.last = candidate;
      out.found = true;
    }
    // The cells after this one beside the same neighbour yield nothing: passed at once, the
    // last of them asked for its ceiling as its test would.
    const long long pass =
        passable(same, edgeRoom(st, f, cell, state), cell, lapStart, kEdgeAlong[state], steps, lapCap(st, f));
    bool moved = false;
    if (pass > 1) {
      move(cell, kEdgeAlong[state], pass - 1);
      Ceiling(com, cell.col, cell.row, com.chara->status->z);
      move(cell, kEdgeAlong[state], 1);
      steps += static_cast<int>(pass) - 1;
      moved = true;
    } else {
      moved = edgeStep(st, f, cell, state);
    }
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
