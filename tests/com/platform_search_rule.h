// The platform search of the route planner written out from its rule, step by step, over
// the stage's fields, its terrain queries and the walks written out in platform_walks_rule.h:
// both platforms and levels, the group, the side of the target's platform nearest the
// target, the exits tried in their order, the walk round the group, the step back onto
// the platform's edge, the edge walk and the draw between its two candidates. It counts
// which of its steps decided each plan and which cases of the walks each search met, so
// that a test can tell that every one was reached.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <utility>
#include <vector>

#include "chara/status.h"
#include "platform/random.h"
#include "platform_rule.h"
#include "platform_walks_rule.h"
#include "stage/stage.h"

namespace PlatformRule {

// The steps of the search that decide a plan, or that a plan passes through on its way.
enum SearchStep {
  StepNoFighterPlatform,     // the fighter stands on no platform
  StepNoTargetPlatform,      // the target stands on none
  StepOneLevel,              // both on one level of one platform
  StepOtherGroup,            // the target's platform lies outside the fighter's group
  StepGroupOneLevel,         // two platforms of the group, both on top or both under
  StepFighterAcrossEdge,     // the fighter's columns reach past its platform's
  StepFighterOnOtherMember,  // the fighter's platform is not the target's
  StepTargetAcrossEdge,      // the target's columns reach past its platform's
  StepCentreClamped,         // the target's centre column lies outside its platform's
  StepNearestLeft,
  StepNearestRight,
  StepNearestFar,
  StepNearestNear,
  StepTieRowsColumns,  // as near a row side as a column side: a column side
  StepTieLeftRight,    // as near the left as the right: the right
  StepTieFarNear,      // as near the far as the near side: the near side
  StepExitFirst,       // the first exit tried is usable
  StepExitSecond,
  StepExitThird,
  StepExitFourth,
  StepExitBeyondLimit,  // an exit tried lies past its side's limit
  StepExitNoFit,        // the fighter does not fit under the platform at an exit tried
  StepExitNoClimb,      // the platform's edge is out of reach from an exit tried
  StepNoExit,           // no exit usable: the walk starts on the start side
  StepExitOnGroup,      // the exit lies beside another member: the walk starts there
  StepWalkFails,        // the walk round the group finds no exit
  StepWalkOnF,          // it finds one beside the target's platform
  StepWalkOnOther,      // it finds one beside another member
  StepWalkNeighbour,    // the walk round passes a cell beside another member
  StepWalkTurnAtLimit,  // it turns where its side's limit fails, the platform still beside
  StepWalkNextMember,   // it goes on round the next member of the queue
  StepWalkNoFit,        // the fighter does not fit under the platform at a cell of the walk
  StepWalkNoClimb,      // the platform's edge is out of reach from a cell of the walk
  StepEdgeFromLeft,     // the edge walk starts on the left column...
  StepEdgeFromRight,
  StepEdgeFromFar,
  StepEdgeFromNear,
  StepEdgeOneCellLap,  // the edge walk makes the lap of a one-cell platform
  StepEdgeNextMember,  // it goes on round the next member of the queue
  StepEdgeNeighbour,   // a step off the edge meets another member
  StepEdgeNoCeiling,   // a step refused for the ceiling
  StepEdgeNoRise,      // a step refused for the rise
  StepCandidateFar,    // a candidate found off the far row...
  StepCandidateRight,  // ...off the right column
  StepCandidateNear,   // ...off the near row
  StepCandidateLeft,   // ...off the left column
  StepLimitFar,        // a candidate refused at the far row's limit...
  StepLimitRight,      // ...the right column's
  StepLimitNear,       // ...the near row's
  StepLimitLeft,       // ...the left column's
  StepEdgeNone,        // the edge walk finds no candidate
  StepEdgeFirstLap,    // it finds them on its first lap
  StepEdgeLaterLap,    // on the lap of another member
  StepOneCandidate,    // the first candidate is the last
  StepFirstTaken,      // the draw takes the first of two
  StepLastTaken,       // the draw takes the last of two
  StepHeightFighter,   // the waypoint at the fighter's height
  StepHeightTarget,    // at the target's, the lower
  SearchSteps
};

inline const char* const kSearchStepNames[] = {"no fighter platform",
                                               "no target platform",
                                               "one level of one platform",
                                               "other group",
                                               "group on one level",
                                               "fighter across edge",
                                               "fighter on other member",
                                               "target across edge",
                                               "centre clamped",
                                               "nearest left",
                                               "nearest right",
                                               "nearest far",
                                               "nearest near",
                                               "tie rows/columns",
                                               "tie left/right",
                                               "tie far/near",
                                               "exit first",
                                               "exit second",
                                               "exit third",
                                               "exit fourth",
                                               "exit beyond limit",
                                               "exit no fit",
                                               "exit no climb",
                                               "no exit",
                                               "exit on group",
                                               "walk fails",
                                               "walk on f",
                                               "walk on other member",
                                               "walk passes a neighbour",
                                               "walk turns at a limit",
                                               "walk next member",
                                               "walk no fit",
                                               "walk no climb",
                                               "edge from left",
                                               "edge from right",
                                               "edge from far",
                                               "edge from near",
                                               "edge one-cell lap",
                                               "edge next member",
                                               "edge neighbour",
                                               "edge no ceiling",
                                               "edge no rise",
                                               "candidate far",
                                               "candidate right",
                                               "candidate near",
                                               "candidate left",
                                               "limit far",
                                               "limit right",
                                               "limit near",
                                               "limit left",
                                               "edge none",
                                               "edge first lap",
                                               "edge later lap",
                                               "one candidate",
                                               "first taken",
                                               "last taken",
                                               "height fighter",
                                               "height target"};
static_assert(std::size(kSearchStepNames) == SearchSteps);

// What a search leaves: whether it stored a waypoint (its answer), and the controller's
// waypoint fields and draw after it.
struct SearchResult {
  bool stored = false;
  bool hasWaypoint = false;
  int col = 0, row = 0;
  double height = 0;
  int draw = 0;
  // Once the edge walk ran: the ceiling it left, that of the last cell it tested.
  bool edgeWalked = false;
  double ceiling = 0;
  bool operator==(const SearchResult&) const = default;
};

// The cell of a point: its column with a horizontal offset, its row (-1 behind the far edge).
inline int ColumnOf(const Stage& st, double x, double offset) {
  const double at = x + offset;
  return static_cast<int>(std::trunc(at / 16)) + st.outsideLeft - (at < 0 ? 1 : 0);
}
inline int RowOf(const Stage& st, double y) {
  if (406 - y > 4.0 * st.mapDepth) return -1;
  return st.mapDepth - static_cast<int>(std::trunc((406 - y) / 4)) - 1;
}

// The last platform whose footprint the columns left..right of the row meet, or -1.
inline int PlatformUnder(const Stage& st, int left, int right, int row) {
  int found = -1;
  for (int i = 0; i < static_cast<int>(st.airObjectCol.size()); ++i) {
    const Footprint p = Of(st, i);
    if (p.width > 0 && p.depth > 0 && right >= p.col && left < p.col + p.width && row >= p.row && row < p.row + p.depth)
      found = i;
  }
  return found;
}

class SearchRule {
 public:
  SearchRule(const Stage& st, const Status& fighter) : st_(st), s_(fighter) {}

  // The search for a target point from the controller's fields `before`; a search that
  // finds nothing leaves them as they are.
  SearchResult Plan(double tx, double ty, double tz, double halfWidth, double boxHeight, double stepLimit,
                    const SearchResult& before) {
    // 1. The target's columns and row.
    const int centre = ColumnOf(st_, tx, halfWidth), left = ColumnOf(st_, tx, 0),
              right = ColumnOf(st_, tx, 2 * halfWidth), row = RowOf(st_, ty);
    // 2. Both platforms and levels.
    const int own = PlatformUnder(st_, s_.areaXLA, s_.areaXRA, s_.areaYA);
    int f = PlatformUnder(st_, left, right, row);
    if (own < 0) return stop(StepNoFighterPlatform, before);
    if (f < 0) return stop(StepNoTargetPlatform, before);
    const bool ownTop = 2.0 * Of(st_, own).base <= s_.z + 2.0 * s_.boxHeight;
    const bool targetTop = 2.0 * Of(st_, f).base <= tz + 2.0 * boxHeight;
    if (own == f && ownTop == targetTop) return stop(StepOneLevel, before);
    // 3. The group of the fighter's platform holds the target's, on the other level.
    const std::vector<bool> group = Group(st_, own, s_.boxHeight);
    if (!group[static_cast<std::size_t>(f)]) return stop(StepOtherGroup, before);
    if (ownTop == targetTop) return stop(StepGroupOneLevel, before);
    const Footprint o = Of(st_, own);
    if (s_.areaXLA < o.col || s_.areaXRA >= o.col + o.width) count(StepFighterAcrossEdge);
    if (own != f) count(StepFighterOnOtherMember);
    // 4. The reference column and the side of f nearest the target.
    Footprint p = Of(st_, f);
    if (left < p.col || right >= p.col + p.width) count(StepTargetAcrossEdge);
    if (centre < p.col || centre >= p.col + p.width) count(StepCentreClamped);
    const int c = std::clamp(centre, p.col, p.col + p.width - 1);
    int side = nearestSide(p, c, row);
    const RouteTarget t{tx, ty, tz, halfWidth, boxHeight, c, row};
    // 5. The exits in the start side's order; none usable starts the walk on the start side.
    RuleWalks exits(st_, s_, group, f, {});
    const std::array<int, 4> order = kExitOrder[side];
    Cell exit;
    bool found = false;
    for (int k = 0; k < 4 && !found; ++k) {
      const Cell cell = exitCell(p, order[static_cast<std::size_t>(k)], c, row);
      if (!exits.UsableExit(f, cell, order[static_cast<std::size_t>(k)], t, stepLimit)) continue;
      exit = cell, side = order[static_cast<std::size_t>(k)], found = true;
      count(static_cast<SearchStep>(StepExitFirst + k));
    }
    if (exits.beyondLimit > 0) count(StepExitBeyondLimit);
    if (exits.noFit > 0) count(StepExitNoFit);
    if (exits.noClimb > 0) count(StepExitNoClimb);
    if (!found) count(StepNoExit), exit = sideStart(p, side);
    // 6-7. An exit beside another member, or none, sends the walk round the group from here.
    const bool onGroup = found && MarkedNeighbour(st_, group, f, exit.col, exit.row, false, 0) >= 0;
    if (onGroup) count(StepExitOnGroup);
    if (!found || onGroup) {
      RuleWalks walk(st_, s_, group, f, {});
      const int walkedFrom = f;
      const bool walked = walk.Perimeter(f, exit, side, t, stepLimit);
      countPerimeter(walk);
      if (!walked) return stop(StepWalkFails, before);
      count(f == walkedFrom ? StepWalkOnF : StepWalkOnOther);
      p = Of(st_, f);
    }
    // 8. One cell inward onto f's edge, in the state of the side.
    Cell start = exit;
    if (side == kLeft) start.col = p.col;
    if (side == kRight) start.col = p.col + p.width - 1;
    if (side == kFar) start.row = p.row;
    if (side == kNear) start.row = p.row + p.depth - 1;
    count(side == kLeft    ? StepEdgeFromLeft
          : side == kRight ? StepEdgeFromRight
          : side == kFar   ? StepEdgeFromFar
                           : StepEdgeFromNear);
    // 9. The edge walk at the fighter's level.
    RuleWalks edge(st_, s_, group, f, {});
    const EdgeWalkResult walk = edge.Edge(f, start, side, stepLimit, false);
    countEdge(edge);
    SearchResult out = before;
    out.edgeWalked = true, out.ceiling = edge.left.ceiling;
    if (!walk.found) return stop(StepEdgeNone, out);
    count(walk.platform == f ? StepEdgeFirstLap : StepEdgeLaterLap);
    // 10. One of the two candidates, each with a chance of the other's distance from the
    // lap start; the waypoint at the lower of the two heights.
    const auto distance = [&](Cell a) {
      return std::abs(walk.lapStart.col - a.col) * 16 + std::abs(walk.lapStart.row - a.row) * 4;
    };
    const int d1 = distance(walk.first), d2 = distance(walk.last);
    out.stored = out.hasWaypoint = true;
    out.draw = plat::RandBelow(d1 + d2);
    const Cell chosen = out.draw < d1 ? walk.last : walk.first;
    if (walk.first.col == walk.last.col && walk.first.row == walk.last.row)
      count(StepOneCandidate);
    else
      count(out.draw < d1 ? StepLastTaken : StepFirstTaken);
    out.col = chosen.col, out.row = chosen.row;
    out.height = tz >= s_.z ? s_.z : tz;
    count(tz >= s_.z ? StepHeightFighter : StepHeightTarget);
    return out;
  }

  std::array<long long, SearchSteps> reached{};

 private:
  // Exits tried, by the start side: the side itself, the opposite side, then the two others.
  static constexpr std::array<std::array<int, 4>, 4> kExitOrder = [] {
    std::array<std::array<int, 4>, 4> order{};
    order[kLeft] = {kLeft, kRight, kFar, kNear};
    order[kRight] = {kRight, kLeft, kNear, kFar};
    order[kFar] = {kFar, kNear, kLeft, kRight};
    order[kNear] = {kNear, kFar, kRight, kLeft};
    return order;
  }();

  void count(SearchStep step) { ++reached[step]; }
  void countIf(int happened, SearchStep step) {
    if (happened > 0) count(step);
  }
  // The walks' own cases, each counted once for a search in which it happened.
  void countPerimeter(const RuleWalks& w) {
    countIf(w.perimeterNeighbours, StepWalkNeighbour);
    countIf(w.perimeterTurnsAtLimit, StepWalkTurnAtLimit);
    countIf(w.perimeterNextLaps, StepWalkNextMember);
    countIf(w.noFit, StepWalkNoFit);
    countIf(w.noClimb, StepWalkNoClimb);
  }
  void countEdge(const RuleWalks& w) {
    countIf(w.edgeOneCellLaps, StepEdgeOneCellLap);
    countIf(w.edgeNextLaps, StepEdgeNextMember);
    countIf(w.edgeNeighbours, StepEdgeNeighbour);
    countIf(w.edgeNoCeiling, StepEdgeNoCeiling);
    countIf(w.edgeNoRise, StepEdgeNoRise);
    const std::array<std::pair<int, std::pair<SearchStep, SearchStep>>, 4> states{
        {{kFar, {StepCandidateFar, StepLimitFar}},
         {kRight, {StepCandidateRight, StepLimitRight}},
         {kNear, {StepCandidateNear, StepLimitNear}},
         {kLeft, {StepCandidateLeft, StepLimitLeft}}}};
    for (const auto& [state, steps] : states) {
      countIf(w.edgeCandidates[static_cast<std::size_t>(state)], steps.first);
      countIf(w.edgeBeyondLimit[static_cast<std::size_t>(state)], steps.second);
    }
  }
  SearchResult stop(SearchStep step, SearchResult before) {
    count(step);
    before.stored = false;
    return before;
  }

  // The side of p nearest (c, r): rows against columns by the nearer of each pair of edges
  // (the right and near edges counted one past the platform); ties go to the columns, and
  // within a pair to the right or the near side.
  int nearestSide(const Footprint& p, int c, int r) {
    const int dxs = std::min(c - p.col, p.col + p.width - c), dzs = std::min(r - p.row, p.row + p.depth - r);
    if (dzs == dxs) count(StepTieRowsColumns);
    if (dzs < dxs) {
      const int toFar = r - p.row, toNear = p.row + p.depth - 1 - r;
      if (toFar == toNear) count(StepTieFarNear);
      const int side = toFar < toNear ? kFar : kNear;
      count(side == kFar ? StepNearestFar : StepNearestNear);
      return side;
    }
    const int toLeft = c - p.col, toRight = p.col + p.width - 1 - c;
    if (toLeft == toRight) count(StepTieLeftRight);
    const int side = toLeft < toRight ? kLeft : kRight;
    count(side == kLeft ? StepNearestLeft : StepNearestRight);
    return side;
  }

  // The exit beside p on a side: column sides on row r, row sides on column c.
  static Cell exitCell(const Footprint& p, int side, int c, int r) {
    switch (side) {
      case kLeft: return {p.col - 1, r};
      case kRight: return {p.col + p.width, r};
      case kFar: return {c, p.row - 1};
      default: return {c, p.row + p.depth};
    }
  }

  // The first cell of a side as the walk round goes.
  static Cell sideStart(const Footprint& p, int side) {
    switch (side) {
      case kLeft: return {p.col - 1, p.row};
      case kRight: return {p.col + p.width, p.row + p.depth - 1};
      case kFar: return {p.col + p.width - 1, p.row - 1};
      default: return {p.col, p.row + p.depth};
    }
  }

  const Stage& st_;
  const Status& s_;
};

}  // namespace PlatformRule
