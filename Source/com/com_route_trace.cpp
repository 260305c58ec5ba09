// The obstacle tracer: follows a barred cell sideways, once each way, until the blocked
// direction opens; otherwise a way off the fighter's platform or onto the target's.
#include <algorithm>

#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "com/com_route_terrain.h"
#include "stage/stage.h"

using namespace ComRoute;

namespace {

enum TraceState { kHeading, kSide, kBack };

const int kDx[4] = {1, -1, 0, 0};
const int kDz[4] = {0, 0, 1, -1};

bool atLimit(const Stage& st, int dir, Cell c) {
  switch (dir) {
    case kRight: return c.col + 1 >= st.mapWidth;
    case kLeft: return c.col - 1 < 0;
    case kNear: return c.row + 1 >= st.mapDepth - 1;
    default: return c.row - 1 < 1;
  }
}

struct TraceStart {
  Cell cell;
  double x, y, z, targetZ, stepLimit;
};

// One pass along side `side`; gives whether it found an opening and where its waypoint is.
bool tracePass(COMAction& com, const TraceStart& t, int heading, int side, Cell* waypoint) {
  const Stage& st = *com.stage;
  const Status& s = *com.chara->status;
  const int back = heading ^ 1;
  Cell c = t.cell;
  TraceState state = kSide;
  bool backed = false;
  // Each pass moves one way sideways and only back along the heading, so it ends at the
  // grid's limits; the cap guards a start far outside the grid.
  for (int guard = 2 * (st.mapWidth + st.mapDepth) + 8; guard > 0; --guard) {
    const int dir = state == kHeading ? heading : state == kSide ? side : back;
    const double ceiling = Ceiling(com, c.col, c.row, t.z);
    if (atLimit(st, dir, c)) break;
    const double zNext = 2.0 * s.boxHeight + t.targetZ <= ceiling ? t.targetZ : t.z;
    double from = 0, to = 0;
    Surfaces(com, dir, c.col, c.row, t.x + (c.col - t.cell.col) * 16.0, t.y + (c.row - t.cell.row) * 4.0, t.z, zNext,
             s.boxHeight, s.footWidth, &from, &to);
    const bool passes = StepPasses(s, ceiling, from, to, t.stepLimit);
    if (state == kHeading) {
      if (passes) {
        *waypoint = backed ? c : Cell{c.col + kDx[heading], c.row + kDz[heading]};
        return true;
      }
      state = kSide;
    } else if (state == kSide) {
      if (!passes) {
        state = kBack;
        continue;
      }
      c.col += kDx[side], c.row += kDz[side];
      state = kHeading;
    } else {
      if (!passes) break;
      c.col += kDx[back], c.row += kDz[back];
      backed = true;
      state = kSide;
    }
  }
  com.routeBlocked = true;
  return false;
}

}  // namespace

void COMAction::TraceRoute(char direction, int startCol, int startRow, double startX, double startY, double startZ,
                           double targetX, double targetY, double targetZ, double targetHalfWidth,
                           double targetBoxHeight, double stepLimit, double) {
  if (chara == nullptr || chara->status == nullptr || stage == nullptr) return;
  const Stage& st = *stage;
  const Status& s = *chara->status;
  // 1-2. Two passes, near or right side first; both open: each wins on a coin.
  hasWaypoint = false;
  routeBlocked = false;
  const int heading = direction & 3;
  const TraceStart t{{startCol, startRow}, startX, startY, startZ, targetZ, stepLimit};
  for (int pass = 0; pass < 2; ++pass) {
    const int side = (heading <= kLeft ? kNear : kRight) + pass;
    Cell opening;
    if (!tracePass(*this, t, heading, side, &opening)) continue;
    hasWaypoint = true;
    Draw(2);
    if (pass == 1 && !routeBlocked && draw == 1) continue;
    waypointCol = opening.col, waypointRow = opening.row, waypointHeight = startZ;
  }
  if (hasWaypoint) return;
  // 3. The platforms decide.
  const int own = PlatformOf(st, s.areaXLA, s.areaXRA, s.areaYA);
  const int targetRow = Row(st, targetY);
  const int aim = PlatformOf(st, Column(st, targetX), Column(st, targetX + 2 * targetHalfWidth), targetRow);
  if (own >= 0) {
    // 4.1 Coming back to a remembered candidate: head for the other one.
    if (intermediateWaypoint && routeFirstCol >= 0 && startCol == routeFirstCol && startRow == routeFirstRow) {
      waypointCol = routeLastCol, waypointRow = routeLastRow;
      return;
    }
    if (intermediateWaypoint && routeLastCol >= 0 && startCol == routeLastCol && startRow == routeLastRow) {
      waypointCol = routeFirstCol, waypointRow = routeFirstRow;
      return;
    }
    // 4.2-4.4 The edge walk from the edge cell nearest the fighter.
    SearchGroup(*this, own);
    const int c0 = AirCol(st, own), r0 = AirRow(st, own);
    const int v = std::clamp(s.areaXOA, c0, c0 + AirWidth(st, own) - 1), w = s.areaYA;
    const int side = NearestSide(st, own, v, w);
    Cell start{v, w};
    if (side == kFar) start.row = r0;
    if (side == kNear) start.row = r0 + AirDepth(st, own) - 1;
    if (side == kLeft) start.col = c0;
    if (side == kRight) start.col = c0 + AirWidth(st, own) - 1;
    routeFirstCol = routeFirstRow = routeLastCol = routeLastRow = -1;
    ResetQueue(*this, own);
    const EdgeWalkResult walk = EdgeWalk(*this, own, start, side, stepLimit, true);
    if (!walk.found) return;
    routeFirstCol = walk.first.col, routeFirstRow = walk.first.row;
    routeLastCol = walk.last.col, routeLastRow = walk.last.row;
    // 4.5 Down to the main grid from on top, or up to the last lap's platform from below.
    hasWaypoint = true;
    const Cell chosen = ChooseCandidate(*this, walk.lapStart, walk.first, walk.last);
    waypointCol = chosen.col, waypointRow = chosen.row;
    if (OnTop(st, own, s.z, s.boxHeight)) {
      const bool inside =
          chosen.row >= 0 && chosen.col >= 0 && static_cast<std::size_t>(chosen.row) < st.heightMap.size() &&
          static_cast<std::size_t>(chosen.col) < st.heightMap[static_cast<std::size_t>(chosen.row)].size();
      // Outside the grid counts as a wall.
      waypointHeight =
          2.0 * (inside ? st.heightMap[static_cast<std::size_t>(chosen.row)][static_cast<std::size_t>(chosen.col)]
                        : OutsideHeight);
    } else {
      waypointHeight = 2.0 * AirBase(st, walk.platform);
    }
    return;
  }
  if (aim < 0) return;
  // 5. Toward the target's platform: a drawn side, then the perimeter walk at its level.
  SearchGroup(*this, aim);
  const int c =
      std::clamp(Column(st, targetX + targetHalfWidth), AirCol(st, aim), AirCol(st, aim) + AirWidth(st, aim) - 1);
  static const int kDrawnSide[4] = {kLeft, kRight, kFar, kNear};
  int side = kDrawnSide[Draw(4) & 3];
  Cell cell{c, targetRow};
  if (side == kLeft) cell.col = AirCol(st, aim) - 1;
  if (side == kRight) cell.col = AirCol(st, aim) + AirWidth(st, aim);
  if (side == kFar) cell.row = AirRow(st, aim) - 1;
  if (side == kNear) cell.row = AirRow(st, aim) + AirDepth(st, aim);
  if (cell.col < 0 || cell.col >= st.mapWidth || cell.row < 1 || cell.row > st.mapDepth - 2) return;
  int f = aim;
  ResetQueue(*this, aim);
  const RouteTarget target{targetX, targetY, targetZ, targetHalfWidth, targetBoxHeight, c, targetRow};
  if (!PerimeterWalk(*this, f, cell, side, target, stepLimit)) return;
  hasWaypoint = true;
  waypointCol = cell.col, waypointRow = cell.row;
  waypointHeight = 2.0 * AirBase(st, f) - (OnTop(st, aim, targetZ, targetBoxHeight) ? 2 * targetBoxHeight + 2 : 0);
}
