// The two walks around a platform: the perimeter walk outside it at the target's level,
// and the edge walk on its edge cells at the fighter's level.
#include <algorithm>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_route_terrain.h"
#include "stage/stage.h"

namespace ComRoute {

// A lap never needs more steps than the cells around the platform; the cap only guards
// against a lap that cannot come back to its start.
int LapCap(const Stage& st, int f) { return 4 * (AirWidth(st, f) + AirDepth(st, f)) + 16; }

bool SideLimitHolds(const Stage& st, int side, Cell c) {
  switch (side) {
    case kLeft: return c.col >= 0;
    case kRight: return c.col < st.mapWidth;
    case kFar: return c.row >= 1;
    default: return c.row < st.mapDepth - 1;
  }
}

// One move along a side of f, or the turn onto the next side at its first cell.
void PerimeterStep(const Stage& st, int f, Cell& c, int& side) {
  const int c0 = AirCol(st, f), r0 = AirRow(st, f), w = AirWidth(st, f), d = AirDepth(st, f);
  const bool limitOk = SideLimitHolds(st, side, c);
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
bool EdgeStep(const Stage& st, int f, Cell& c, int& state) {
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

namespace {

// The direction a side of the perimeter walk, or a state of the edge walk, moves along.
constexpr int kPerimeterAlong[4] = {kFar, kNear, kRight, kLeft};
constexpr int kEdgeAlong[4] = {kNear, kFar, kLeft, kRight};

// The stretch of cells beside f along `along`, the way a walk goes: the columns of f along
// a row, its rows along a column.
PlatformCells::Stretch stretchOf(const Stage& st, int f, int along) {
  PlatformCells::Stretch s;
  s.alongRow = along == kRight || along == kLeft;
  s.forward = along == kRight || along == kNear;
  s.first = s.alongRow ? AirCol(st, f) : AirRow(st, f);
  s.last = s.first + (s.alongRow ? AirWidth(st, f) : AirDepth(st, f)) - 1;
  return s;
}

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

// How many cells from c on (c too) a walk tests before anything but its moves along the
// side could happen: up to the last cell of the side (`room` moves on), short of the lap's
// start, and within the step cap. Of those that fare alike it may pass all but the last
// at once (it moves to that one and tests it as any other).
long long testable(long long room, Cell c, Cell lapStart, int along, int steps, int cap) {
  long long n = room;
  const long long start = ahead(c, lapStart, along);
  if (start > 0) n = std::min(n, start - 1);
  return std::max(0LL, std::min<long long>(n, cap - static_cast<long long>(steps))) + 1;
}

constexpr int kDx[4] = {1, -1, 0, 0}, kDz[4] = {0, 0, 1, -1};

// Of `same` cells from c on along `along`, those whose cells and those beside them in
// direction `beside` read alike for every terrain query.
long long plainCells(const Stage& st, Cell c, int beside, int along, long long same) {
  if (same < 3) return same;
  const bool alongRow = along == kRight || along == kLeft, forward = along == kRight || along == kNear;
  const StageGroundIndex& ground = st.Ground();
  same = std::min<long long>(same, ground.SameCells(st, c.col, c.row, alongRow, forward));
  if (same < 3) return same;
  return std::min<long long>(same, ground.SameCells(st, c.col + kDx[beside], c.row + kDz[beside], alongRow, forward));
}

// The candidate an edge cell yields in a state, or none; `same` tells how many cells from
// this one on along the edge, of the `*same` the walk may test, fare alike (a marked
// neighbour beside each, or none and cells that read alike). The cell's ceiling is asked
// only when the step's rise is within the jump; `ceilingAsked` says whether it was
// (edgeCeiling then holds it).
bool edgeCandidate(COMAction& com, int f, Cell c, int state, double stepLimit, bool jumpFilter, Cell* candidate,
                   long long* same, bool* ceilingAsked) {
  const Stage& st = *com.stage;
  const Status& s = *com.chara->status;
  *ceilingAsked = false;
  const Cell next{c.col + kDx[state], c.row + kDz[state]};
  if (MarkedNeighbour(com, f, next.col, next.row, jumpFilter, stepLimit, stretchOf(st, f, kEdgeAlong[state]), same) >=
      0)
    return false;
  *same = plainCells(st, c, state, kEdgeAlong[state], *same);
  const double x = s.x + (c.col - s.areaXOA) * 16.0, y = s.y + (c.row - s.areaYA) * 4.0;
  double from = 0, to = 0;
  Surfaces(com, state, c.col, c.row, x, y, s.z, s.z, s.boxHeight, s.footWidth, &from, &to);
  if (!(to - from <= stepLimit)) return false;
  *ceilingAsked = true;
  if (!StepPasses(s, Ceiling(com, c.col, c.row, s.z), from, to, stepLimit)) return false;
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
  if (!SideLimitHolds(st, side, {col, row})) return false;
  const double x = t.x + (col - t.refCol) * 16.0, y = t.y + (row - t.row) * 4.0;
  double exit = 0, edge = 0;
  // The exit looks back across the side toward the platform: the opposite direction.
  Surfaces(com, side ^ 1, col, row, x, y, t.z, t.z, t.boxHeight, t.halfWidth, &exit, &edge);
  const bool fits = OnTop(st, f, t.z, t.boxHeight) || AirBase(st, f) * 2.0 >= 2.0 * s.boxHeight + exit;
  return fits && edge - exit <= stepLimit;
}

// The moves a walk has left from c in direction `along` before it reaches f's last column
// or row that way and turns.
long long roomAlong(const Stage& st, int f, Cell c, int along) {
  const long long c0 = AirCol(st, f), r0 = AirRow(st, f), w = AirWidth(st, f), d = AirDepth(st, f);
  switch (along) {
    case kRight: return std::max(0LL, c0 + w - 1 - c.col);
    case kLeft: return std::max(0LL, c.col - c0);
    case kNear: return std::max(0LL, r0 + d - 1 - c.row);
    default: return std::max(0LL, c.row - r0);
  }
}

long long perimeterRoom(const Stage& st, int f, Cell c, int side) {
  return SideLimitHolds(st, side, c) ? roomAlong(st, f, c, kPerimeterAlong[side]) : 0;
}

bool PerimeterWalk(COMAction& com, int& f, Cell& cell, int& side, const RouteTarget& t, double stepLimit) {
  const Stage& st = *com.stage;
  Cell lapStart = cell;
  int steps = 0;
  while (true) {
    const int along = kPerimeterAlong[side];
    long long same = testable(perimeterRoom(st, f, cell, side), cell, lapStart, along, steps, LapCap(st, f));
    const bool neighbour =
        MarkedNeighbour(com, f, cell.col, cell.row, false, stepLimit, stretchOf(st, f, along), &same) >= 0;
    if (!neighbour && UsableExit(com, f, cell.col, cell.row, side, t, stepLimit)) return true;
    // The cells after this one that fare alike are no exits either: passed at once.
    if (!neighbour) same = plainCells(st, cell, side ^ 1, along, same);
    const long long pass = same - 1;
    if (pass >= 2) {
      move(cell, along, pass);
      steps += static_cast<int>(pass);
      continue;
    }
    PerimeterStep(st, f, cell, side);
    if ((cell.col == lapStart.col && cell.row == lapStart.row) || ++steps > LapCap(st, f)) {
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
  // Every cell tested asks for its ceiling, which edgeCeiling keeps; it is asked here only
  // where it decides the step, and for the last cell tested when the walk ends.
  Cell last = cell;
  bool lastAsked = true;
  const auto done = [&] {
    if (!lastAsked) Ceiling(com, last.col, last.row, com.chara->status->z);
    return out;
  };
  while (true) {
    Cell candidate;
    long long same =
        testable(roomAlong(st, f, cell, kEdgeAlong[state]), cell, lapStart, kEdgeAlong[state], steps, LapCap(st, f));
    last = cell;
    if (edgeCandidate(com, f, cell, state, stepLimit, jumpFilter, &candidate, &same, &lastAsked)) {
      if (!out.found) out.first = candidate, out.lapStart = lapStart, out.platform = f;
      out.last = candidate;
      out.found = true;
    }
    // The cells after this one that fare alike yield what it did: passed at once to the
    // last of them, which is tested again (it gives the last candidate, when they yield one).
    const long long pass = same - 1;
    if (pass >= 2) {
      move(cell, kEdgeAlong[state], pass);
      steps += static_cast<int>(pass);
      turnsInRow = 0;
      continue;
    }
    const bool moved = EdgeStep(st, f, cell, state);
    turnsInRow = moved ? 0 : turnsInRow + 1;
    // A one-cell platform only ever turns: its lap ends once the cell was tested in all
    // four states. The cap ends any lap that does not come back to its start.
    const bool lapOver =
        (moved && cell.col == lapStart.col && cell.row == lapStart.row) || turnsInRow >= 4 || ++steps > LapCap(st, f);
    if (!lapOver) continue;
    com.platformQueue.erase(com.platformQueue.begin());
    if (com.platformQueue.empty() || out.found) return done();
    f = com.platformQueue.front();
    cell = lapStart = {AirCol(st, f), AirRow(st, f)};
    state = kLeft;
    steps = turnsInRow = 0;
  }
}

}  // namespace ComRoute
