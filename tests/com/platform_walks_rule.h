// The perimeter walk and the edge walk round a group of platforms, written out from their
// rule a cell at a time over the stage's fields and its terrain queries alone: the tests of
// the planner's walks and of its platform search check them against these.
#pragma once

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "chara/status.h"
#include "com/com_action.h"
#include "com/com_route_terrain.h"
#include "platform_rule.h"
#include "stage/stage.h"

namespace PlatformRule {

using ComRoute::Cell;
using ComRoute::EdgeWalkResult;
using ComRoute::kFar;
using ComRoute::kLeft;
using ComRoute::kNear;
using ComRoute::kRight;
using ComRoute::RouteTarget;

// What a walk leaves in the controller besides its answer: the queue, the queued marks
// and the results of the last edge query and ceiling.
struct WalkLeftovers {
  std::vector<short> queue;
  std::vector<bool> queued;
  double ceiling, left, right, floorLeft, floorRight, far, near;
  bool operator==(const WalkLeftovers&) const = default;
};

inline WalkLeftovers leftoversOf(const COMAction& com) {
  return {com.platformQueue, com.queuedPlatforms, com.edgeCeiling,    com.edgeSurfaceLeft, com.edgeSurfaceRight,
          com.edgeFloorLeft, com.edgeFloorRight,  com.edgeSurfaceFar, com.edgeSurfaceNear};
}

// A cell one step on in a route direction (0 right, 1 left, 2 near, 3 far).
inline Cell stepOf(Cell c, int dir) {
  switch (dir) {
    case kRight: return {c.col + 1, c.row};
    case kLeft: return {c.col - 1, c.row};
    case kNear: return {c.col, c.row + 1};
    default: return {c.col, c.row - 1};
  }
}

inline bool sameCell(Cell a, Cell b) { return a.col == b.col && a.row == b.row; }
inline bool holds(const Footprint& p, Cell c) { return p.Holds(c.col, c.row); }

// The two walks by their rule, one cell at a time. The walker keeps its own queue,
// queued marks and edge results, starting from the platform walked first and from the
// edge results the controller held; the group is the one the search marked.
class RuleWalks {
 public:
  RuleWalks(const Stage& st, const Status& fighter, const std::vector<bool>& group, int f, const WalkLeftovers& before)
      : left(before), st_(st), s_(fighter), group_(group) {
    left.queue.assign(1, static_cast<short>(f));
    left.queued.assign(group.size(), false);
    left.queued[static_cast<std::size_t>(f)] = true;
  }

  // Around the queued platforms outside them, at the target's level, for a usable exit.
  bool Perimeter(int& f, Cell& cell, int& side, const RouteTarget& t, double stepLimit) {
    Cell lapStart = cell;
    int steps = 0;
    while (true) {
      // A cell with a marked neighbour is no exit, nor one beyond its side's limit: neither
      // is asked about further.
      const bool marked = neighbour(f, cell, false, stepLimit) >= 0;
      if (marked) ++perimeterNeighbours;
      if (!marked && UsableExit(f, cell, side, t, stepLimit)) return true;
      const Footprint p = PlatformRule::Of(st_, f);
      // Along the side while the next cell is still beside the platform; else onto the
      // next side's first cell, the corner passed untested.
      const Cell next = stepOf(cell, kPerimeterMove[side]);
      const bool beside = holds(p, stepOf(next, kTowardPlatform[side]));
      if (withinLimit(side, cell) && beside) {
        cell = next;
      } else {
        if (beside) ++perimeterTurnsAtLimit;
        switch (side) {
          case kNear: cell = {p.col + p.width, p.row + p.depth - 1}, side = kRight; break;
          case kRight: cell = {p.col + p.width - 1, p.row - 1}, side = kFar; break;
          case kFar: cell = {p.col - 1, p.row}, side = kLeft; break;
          default: cell = {p.col, p.row + p.depth}, side = kNear; break;
        }
      }
      // A lap whose start lies on a side beyond its limit never comes back to it: it ends
      // after as many steps as four times round the platform and sixteen more.
      if (sameCell(cell, lapStart) || ++steps > 4 * (p.width + p.depth) + 16) {
        left.queue.erase(left.queue.begin());
        if (left.queue.empty()) return false;
        ++perimeterNextLaps;
        f = left.queue.front();
        const Footprint q = PlatformRule::Of(st_, f);
        cell = lapStart = {q.col - 1, q.row};
        side = kLeft;
        steps = 0;
      }
    }
  }

  // Along the edge cells of the queued platforms at the fighter's level, for the first and
  // the last candidate of a lap.
  EdgeWalkResult Edge(int f, Cell start, int state, double stepLimit, bool jumpFilter) {
    EdgeWalkResult out;
    Cell cell = start, lapStart = start;
    int tests = 0;
    while (true) {
      Cell candidate;
      if (edgeCandidate(f, cell, state, stepLimit, jumpFilter, &candidate)) {
        if (!out.found) out.first = candidate, out.lapStart = lapStart, out.platform = f;
        out.last = candidate;
        out.found = true;
      }
      ++tests;
      // On along the edge, or into the next state without moving where the next cell
      // would leave the platform.
      const Footprint p = PlatformRule::Of(st_, f);
      const Cell next = stepOf(cell, kEdgeMove[state]);
      const bool moved = holds(p, next);
      if (moved) {
        cell = next;
      } else {
        state = kEdgeMove[state];  // the side it went toward: far row, then right column...
      }
      // A one-cell platform's lap ends once its cell was tested in all four states.
      const bool oneCell = p.width == 1 && p.depth == 1;
      if (!(moved && sameCell(cell, lapStart)) && !(oneCell && tests == 4)) continue;
      if (oneCell) ++edgeOneCellLaps;
      left.queue.erase(left.queue.begin());
      if (left.queue.empty() || out.found) return out;
      ++edgeNextLaps;
      f = left.queue.front();
      const Footprint q = PlatformRule::Of(st_, f);
      cell = lapStart = {q.col, q.row};
      state = kLeft;
      tests = 0;
    }
  }

  WalkLeftovers left;
  // The usable-exit test alone, without the marked neighbour: the side's limit, the fit
  // under the platform and the step up onto its edge.
  bool UsableExit(int f, Cell cell, int side, const RouteTarget& t, double stepLimit) {
    if (!withinLimit(side, cell)) {
      ++beyondLimit;
      return false;
    }
    return usable(f, cell, side, t, stepLimit);
  }

  // Exit cells tested with the target under the platform, and of those the ones the
  // fighter just fits under (a base exactly its body height over the exit) that the
  // step would leave usable; exit cells refused at their side's limit, because the
  // fighter does not fit under the platform there, or because its edge is out of reach.
  int targetUnder = 0, justFits = 0, beyondLimit = 0, noFit = 0, noClimb = 0;
  // The walks' own cases as they happen. The perimeter walk: cells passed for a marked
  // neighbour, turns where the side's limit failed with the platform still beside the next
  // cell, laps round the next member of the queue. The edge walk: laps of a one-cell
  // platform, laps round the next member, steps refused for a marked neighbour, for the
  // ceiling or for the rise, and by state the candidates found and those refused at the
  // state's limit.
  int perimeterNeighbours = 0, perimeterTurnsAtLimit = 0, perimeterNextLaps = 0;
  int edgeOneCellLaps = 0, edgeNextLaps = 0, edgeNeighbours = 0, edgeNoCeiling = 0, edgeNoRise = 0;
  std::array<int, 4> edgeCandidates{}, edgeBeyondLimit{};

 private:
  // The direction a side of the perimeter walk and a state of the edge walk move along,
  // and where the platform lies from a perimeter side.
  static constexpr int kPerimeterMove[4] = {kFar, kNear, kRight, kLeft};
  static constexpr int kTowardPlatform[4] = {kLeft, kRight, kFar, kNear};
  static constexpr int kEdgeMove[4] = {kNear, kFar, kLeft, kRight};

  // The marked neighbour of the cell, queued once.
  int neighbour(int f, Cell c, bool jumpFilter, double stepLimit) {
    const int found =
        PlatformRule::MarkedNeighbour(st_, group_, f, c.col, c.row, jumpFilter, s_.topographyZ + stepLimit);
    if (found >= 0 && !left.queued[static_cast<std::size_t>(found)]) {
      left.queued[static_cast<std::size_t>(found)] = true;
      left.queue.push_back(static_cast<short>(found));
    }
    return found;
  }

  bool withinLimit(int side, Cell c) const {
    switch (side) {
      case kLeft: return c.col >= 0;
      case kRight: return c.col < st_.mapWidth;
      case kFar: return c.row >= 1;
      default: return c.row < st_.mapDepth - 1;
    }
  }

  // The standing heights where cell c meets its neighbour in direction dir, for a body of
  // `body` at z on both (x with `offset` for the steps in depth): {c's, the neighbour's}.
  // The query's results stay in the edge results.
  std::pair<double, double> meet(Cell c, int dir, double x, double y, double z, double body, double offset) {
    WalkLeftovers& e = left;
    switch (dir) {
      case kRight:
        st_.EdgeSurfacesRight(c.col, c.row, y, z, body, z, &e.left, &e.right, &e.floorLeft, &e.floorRight);
        return {e.left, e.right};
      case kLeft:
        st_.EdgeSurfacesLeft(c.col, c.row, y, z, body, z, &e.left, &e.right, &e.floorLeft, &e.floorRight);
        return {e.right, e.left};
      case kNear: st_.EdgeSurfacesNear(c.col, c.row, x, z, offset, body, z, &e.far, &e.near); return {e.far, e.near};
      default: st_.EdgeSurfacesFar(c.col, c.row, x, z, offset, body, z, &e.far, &e.near); return {e.near, e.far};
    }
  }

  // An exit cell at the target's level: the fighter fits under f there unless the target
  // is on top of f, and the platform's edge is within a jump of it.
  bool usable(int f, Cell c, int side, const RouteTarget& t, double stepLimit) {
    const Footprint p = PlatformRule::Of(st_, f);
    const double x = t.x + (c.col - t.refCol) * 16.0, y = t.y + (c.row - t.row) * 4.0;
    const auto [exit, edge] = meet(c, kTowardPlatform[side], x, y, t.z, t.boxHeight, t.halfWidth);
    const bool targetOnTop = 2.0 * p.base <= t.z + 2.0 * t.boxHeight;
    const bool fits = 2.0 * p.base >= 2.0 * s_.boxHeight + exit, climbs = edge - exit <= stepLimit;
    if (!targetOnTop) {
      ++targetUnder;
      if (climbs && 2.0 * p.base == 2.0 * s_.boxHeight + exit) ++justFits;
      if (!fits) ++noFit;
    }
    if (!climbs) ++noClimb;
    return (targetOnTop || fits) && climbs;
  }

  // An edge cell in a state: its ceiling, its marked neighbour in the state's direction,
  // the step there at the fighter's level and the state's limit on the candidate.
  bool edgeCandidate(int f, Cell c, int state, double stepLimit, bool jumpFilter, Cell* candidate) {
    const double ceiling = 2.0 * st_.CeilingHeight(c.col, c.row, s_.z, s_.boxHeight);
    left.ceiling = ceiling;
    const Cell next = stepOf(c, state);
    if (neighbour(f, next, jumpFilter, stepLimit) >= 0) {
      ++edgeNeighbours;
      return false;
    }
    // The fighter's x and y moved by whole cells to this one, x with its half width.
    const double x = s_.x + (c.col - s_.areaXOA) * 16.0, y = s_.y + (c.row - s_.areaYA) * 4.0;
    const auto [from, to] = meet(c, state, x, y, s_.z, s_.boxHeight, s_.footWidth);
    const bool fits = 2.0 * s_.boxHeight + to <= ceiling, rise = to - from <= stepLimit;
    if (!fits) ++edgeNoCeiling;
    if (!rise) ++edgeNoRise;
    if (!fits || !rise) return false;
    bool within = false;
    switch (state) {
      case kFar: *candidate = next, within = next.row > 0; break;
      case kRight: *candidate = {c.col + 2, c.row}, within = c.col + 2 < st_.mapWidth; break;
      case kNear: *candidate = next, within = next.row < st_.mapDepth - 1; break;
      default: *candidate = {c.col - 2, c.row}, within = c.col - 2 >= 0; break;
    }
    ++(within ? edgeCandidates : edgeBeyondLimit)[static_cast<std::size_t>(state)];
    return within;
  }

  const Stage& st_;
  const Status& s_;
  const std::vector<bool>& group_;
};

}  // namespace PlatformRule
