// The perimeter walk and the edge walk, which pass at once the cells of a side that fare
// alike, against the walks written out here from their rule, a cell at a time, over the
// stage's fields and its terrain queries alone, round the group the link rule gives:
// crowds of platforms long and short, flat, uneven and sloped, over uneven ground, with
// targets on top of them and under them, give the same exits, candidates and queues, and
// leave the same edge results behind.
#include <algorithm>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "com/com_route_terrain.h"
#include "platform_rule.h"
#include "terrain_fixture.h"

namespace {

using namespace ComRoute;
using PlatformRule::Footprint;
using RouteWalksPlain = TerrainTest;

// What a walk leaves in the controller besides its answer: the queue, the queued marks
// and the results of the last edge query and ceiling.
struct WalkLeftovers {
  std::vector<short> queue;
  std::vector<bool> queued;
  double ceiling, left, right, floorLeft, floorRight, far, near;
  bool operator==(const WalkLeftovers&) const = default;
};

WalkLeftovers leftoversOf(const COMAction& com) {
  return {com.platformQueue, com.queuedPlatforms, com.edgeCeiling,    com.edgeSurfaceLeft, com.edgeSurfaceRight,
          com.edgeFloorLeft, com.edgeFloorRight,  com.edgeSurfaceFar, com.edgeSurfaceNear};
}

// A cell one step on in a route direction (0 right, 1 left, 2 near, 3 far).
Cell stepOf(Cell c, int dir) {
  switch (dir) {
    case kRight: return {c.col + 1, c.row};
    case kLeft: return {c.col - 1, c.row};
    case kNear: return {c.col, c.row + 1};
    default: return {c.col, c.row - 1};
  }
}

bool sameCell(Cell a, Cell b) { return a.col == b.col && a.row == b.row; }
bool holds(const Footprint& p, Cell c) { return p.Holds(c.col, c.row); }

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
      if (neighbour(f, cell, false, stepLimit) < 0 && withinLimit(side, cell) && usable(f, cell, side, t, stepLimit))
        return true;
      const Footprint p = PlatformRule::Of(st_, f);
      // Along the side while the next cell is still beside the platform; else onto the
      // next side's first cell, the corner passed untested.
      const Cell next = stepOf(cell, kPerimeterMove[side]);
      if (withinLimit(side, cell) && holds(p, stepOf(next, kTowardPlatform[side]))) {
        cell = next;
      } else {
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
      left.queue.erase(left.queue.begin());
      if (left.queue.empty() || out.found) return out;
      f = left.queue.front();
      const Footprint q = PlatformRule::Of(st_, f);
      cell = lapStart = {q.col, q.row};
      state = kLeft;
      tests = 0;
    }
  }

  WalkLeftovers left;
  // Exit cells tested with the target under the platform, and of those the ones the
  // fighter just fits under (a base exactly its body height over the exit) that the
  // step would leave usable.
  int targetUnder = 0, justFits = 0;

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
    }
    return (targetOnTop || fits) && climbs;
  }

  // An edge cell in a state: its ceiling, its marked neighbour in the state's direction,
  // the step there at the fighter's level and the state's limit on the candidate.
  bool edgeCandidate(int f, Cell c, int state, double stepLimit, bool jumpFilter, Cell* candidate) {
    const double ceiling = 2.0 * st_.CeilingHeight(c.col, c.row, s_.z, s_.boxHeight);
    left.ceiling = ceiling;
    const Cell next = stepOf(c, state);
    if (neighbour(f, next, jumpFilter, stepLimit) >= 0) return false;
    const double x = s_.x + (c.col - s_.areaXOA) * 16.0, y = s_.y + (c.row - s_.areaYA) * 4.0;
    const auto [from, to] = meet(c, state, x, y, s_.z, s_.boxHeight, s_.footWidth);
    if (!(2.0 * s_.boxHeight + to <= ceiling && to - from <= stepLimit)) return false;
    switch (state) {
      case kFar: *candidate = next; return next.row > 0;
      case kRight: *candidate = {c.col + 2, c.row}; return c.col + 2 < st_.mapWidth;
      case kNear: *candidate = next; return next.row < st_.mapDepth - 1;
      default: *candidate = {c.col - 2, c.row}; return c.col - 2 >= 0;
    }
  }

  const Stage& st_;
  const Status& s_;
  const std::vector<bool>& group_;
};

TEST_F(RouteWalksPlain, WalksThatPassAlikeCellsAtOnceAnswerAsTheCellByCellWalks) {
  ASSERT_TRUE(Use("flat"));
  Stage& st = *grid;
  std::uint32_t seed = 4321;
  const auto draw = [&](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
  };
  struct Crowd {
    int count, longSide, levels;
    bool unevenTops, unevenGround;
  } crowds[] = {
      {6, 60, 1, false, false},   // a few long platforms on one level, flat ground
      {40, 200, 2, false, true},  // long strips over uneven ground
      {40, 200, 3, true, false},  // uneven and sloped tops
      {120, 30, 3, true, true},   // a crowd of every kind
      {16, 6, 3, false, false},   // a few small platforms on three levels over level ground
      {40, 4, 3, false, false},   // more of them, smaller: exits on the grid, beside each other
  };
  constexpr double kStepLimits[] = {-2.0, 0.0, 40.0};
  int walks = 0, found = 0, perimeterWalks = 0, perimeterExits = 0, targetUnder = 0, justFits = 0;
  for (const Crowd& k : crowds) {
    {
      // The index is made afresh when the edit ends.
      Stage::TerrainEdit edit = st.EditTerrain();
      // Uneven ground: raised cells, half of them sloped any way.
      for (int r = 0; r < st.mapDepth; ++r) {
        for (int c = 0; c < st.mapWidth; ++c) {
          const bool raised = k.unevenGround && draw(4) == 0;
          edit.heights[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
              static_cast<std::int16_t>(raised ? draw(30) : 0);
          edit.slopes[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
              static_cast<std::int16_t>(raised && draw(2) == 0 ? draw(19) : 0);
        }
      }
      const auto n = static_cast<std::size_t>(k.count);
      st.airObjectCol.assign(n, 0);
      st.airObjectRow.assign(n, 0);
      st.airObjectBase.assign(n, 0);
      edit.airHeights.assign(n, Grid16());
      edit.airSlopes.assign(n, Grid16());
      edit.airFloors.assign(n, Grid16());
      for (std::size_t i = 0; i < n; ++i) {
        // Strips along a row or a column, longer than the grid, and small platforms.
        const int shape = draw(3);
        const int width = shape == 0 ? 1 + draw(k.longSide) : 1 + draw(4);
        const int depth = shape == 1 ? 1 + draw(k.longSide) : 1 + draw(3);
        st.airObjectCol[i] = static_cast<std::int16_t>(draw(st.mapWidth + 10) - 5 - (shape == 0 ? width / 2 : 0));
        st.airObjectRow[i] = static_cast<std::int16_t>(draw(st.mapDepth + 4) - 2 - (shape == 1 ? depth / 2 : 0));
        // Levels ten apart: the third lies a body height (20) over the first, so that a body
        // under it on level ground just fits.
        st.airObjectBase[i] = static_cast<std::int16_t>(draw(k.levels) * 10 + draw(3));
        Grid16 tops(static_cast<std::size_t>(depth), static_cast<std::size_t>(width),
                    static_cast<std::int16_t>(draw(8)));
        Grid16 slopes(static_cast<std::size_t>(depth), static_cast<std::size_t>(width));
        if (k.unevenTops && draw(2) == 0) {
          for (int r = 0; r < depth; ++r) {
            for (int c = 0; c < width; ++c) {
              tops[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = static_cast<std::int16_t>(draw(12));
              slopes[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = static_cast<std::int16_t>(draw(19));
            }
          }
        }
        edit.airHeights[i] = tops;
        edit.airSlopes[i] = slopes;
        edit.airFloors[i] = Grid16(static_cast<std::size_t>(depth), static_cast<std::size_t>(width));
      }
    }
    for (int f = 0; f < k.count; ++f) {
      const Footprint p = PlatformRule::Of(st, f);
      const int c0 = p.col, r0 = p.row, w = p.width, d = p.depth;
      if (w <= 0 || d <= 0) continue;
      for (const bool onTop : {true, false}) {
        const int col = std::clamp(c0 + draw(w), 0, st.mapWidth - 1),
                  row = std::clamp(r0 + draw(d), 0, st.mapDepth - 1);
        Place(col, row, onTop ? 2.0 * (p.base + 8) : 0.0);
        // On top of a platform above the lowest level, a fighter as high as its base: it
        // just fits under it over level ground.
        if (onTop && p.base >= 10) S().boxHeight = static_cast<short>(p.base);
        SearchGroup(*com, f);
        const std::vector<bool> group = PlatformRule::Group(st, f, S().boxHeight);
        ASSERT_EQ(com->visitedPlatforms, group) << "group of " << f;
        for (const bool jumpFilter : {true, false}) {
          // A step limit that no level cell passes (the walk goes round every platform of
          // the queue), one that a level cell just passes, or a jump's.
          const double stepLimit = kStepLimits[draw(3)];
          const int state = draw(4);
          const Cell start{state == kLeft    ? c0
                           : state == kRight ? c0 + w - 1
                                             : c0 + draw(w),
                           state == kFar    ? r0
                           : state == kNear ? r0 + d - 1
                                            : r0 + draw(d)};
          RuleWalks rule(st, S(), group, f, leftoversOf(*com));
          const EdgeWalkResult want = rule.Edge(f, start, state, stepLimit, jumpFilter);
          ResetQueue(*com, f);
          const EdgeWalkResult got = EdgeWalk(*com, f, start, state, stepLimit, jumpFilter);
          ++walks;
          found += want.found ? 1 : 0;
          ASSERT_EQ(std::tie(got.found, got.first.col, got.first.row, got.last.col, got.last.row, got.lapStart.col,
                             got.lapStart.row, got.platform),
                    std::tie(want.found, want.first.col, want.first.row, want.last.col, want.last.row,
                             want.lapStart.col, want.lapStart.row, want.platform))
              << "edge walk of " << f << " from " << start.col << "," << start.row << " state " << state;
          ASSERT_TRUE(leftoversOf(*com) == rule.left) << "edge walk of " << f;
        }
        // The perimeter walk toward a target on the ground or on a platform. On the ground
        // 8 or 20 high: the first is under every platform above the lowest level, the
        // second only under the highest level's but its lowest (a base of 20 is level with
        // its head: on top). Over the platform 60 high.
        const double targetHeight = !onTop ? 60.0 : f % 3 == 0 ? 20.0 : 8.0;
        const double exitLimit = kStepLimits[draw(3)];
        const int side = draw(4);
        const Cell cell{side == kLeft    ? c0 - 1
                        : side == kRight ? c0 + w
                                         : c0 + draw(w),
                        side == kFar    ? r0 - 1
                        : side == kNear ? r0 + d
                                        : r0 + draw(d)};
        const RouteTarget t{X(col), Y(row), onTop ? 0.0 : 2.0 * (p.base + 8), 8, targetHeight, col, row};
        int wantF = f, gotF = f, wantSide = side, gotSide = side;
        Cell wantCell = cell, gotCell = cell;
        RuleWalks rule(st, S(), group, f, leftoversOf(*com));
        const bool wantExit = rule.Perimeter(wantF, wantCell, wantSide, t, exitLimit);
        ResetQueue(*com, f);
        const bool gotExit = PerimeterWalk(*com, gotF, gotCell, gotSide, t, exitLimit);
        ASSERT_EQ(std::tie(gotExit, gotF, gotCell.col, gotCell.row, gotSide),
                  std::tie(wantExit, wantF, wantCell.col, wantCell.row, wantSide))
            << "perimeter walk of " << f << " from " << cell.col << "," << cell.row << " side " << side;
        ASSERT_TRUE(leftoversOf(*com) == rule.left) << "perimeter walk of " << f;
        perimeterExits += wantExit ? 1 : 0;
        ++perimeterWalks;
        targetUnder += rule.targetUnder;
        justFits += rule.justFits;
      }
    }
  }
  // The crowds gave walks that find candidates and walks that do not.
  EXPECT_GT(found, walks / 10);
  EXPECT_LT(found, walks - walks / 10);
  EXPECT_GT(perimeterExits, perimeterWalks / 10);
  EXPECT_LT(perimeterExits, perimeterWalks - perimeterWalks / 10);
  // Exits were tested for targets under a platform, some of which the fighter just fits.
  EXPECT_GT(targetUnder, 0);
  EXPECT_GT(justFits, 0);
}

}  // namespace
