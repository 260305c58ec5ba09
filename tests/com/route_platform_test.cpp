// The platform search of the route planner on small hand-made groups of air objects: the
// side nearest the target and its ties, the order in which the exits beside the target's
// platform are tried, whether the fighter fits under it there, exits beside another member
// of the group, the walk round the group when no exit is usable, and the step back onto
// the platform's edge from which the last lap looks for a way off the fighter's level.
// Every expected lap start and pair of candidates is worked out by hand from the rule.
#include <cstdlib>
#include <utility>
#include <vector>

#include "com/com_route_terrain.h"
#include "platform_rule.h"
#include "terrain_fixture.h"

namespace {

using ComRoute::Cell;
using PlatformRule::Footprint;
using RoutePlatform = TerrainTest;

// Footprints {col, row, width, depth, base}; a fighter is 20 high, so a base of 30 (60 in
// world units) leaves it room underneath and a base of 45 is still linked to one of 30.
constexpr Footprint kSquare{8, 2, 5, 5, 30};             // columns 8-12, rows 2-6
constexpr Footprint kHigh{8, 2, 5, 5, 40};               // the same, too high to jump onto from the ground
constexpr Footprint kWide{6, 2, 9, 5, 30};               // columns 6-14, rows 2-6
constexpr Footprint kLow{3, 2, 3, 5, 30};                // columns 3-5, one empty column left of kUpper
constexpr Footprint kUpper{7, 2, 5, 5, 45};              // columns 7-11, 15 levels over kLow
constexpr Footprint kApart{8, 2, 3, 5, 30};              // columns 8-10, two empty columns right of kLow
constexpr Footprint kShort{6, 2, 4, 4, 30};              // columns 6-9, rows 2-5
constexpr Footprint kRightOfShort{11, 4, 3, 2, 30};      // one empty column right of kShort's last two rows
constexpr Footprint kRightOfShortHigh{11, 2, 3, 4, 60};  // beside all of kShort, not linked to it
constexpr Footprint kLeftOfNarrow{1, 1, 3, 4, 30};       // columns 1-3, rows 1-4
constexpr Footprint kNarrow{5, 2, 4, 4, 30};             // columns 5-8, rows 2-5, one empty column right of it

struct Raised {
  int col, row, height;  // height units
};
struct Body {
  int col, row;
  double z;
};
struct Target {
  int col, row;
  double z, boxHeight, halfWidth = 4;
};
// No waypoint, or one of the two candidates of the lap that began at lapStart.
struct Want {
  bool found;
  Cell lapStart, first, last;
  double height;
};
constexpr Want kNone{false, {}, {}, {}, 0};

struct Case {
  const char* what;
  std::vector<Footprint> platforms;
  std::vector<Raised> raised;
  Body fighter;
  Target target;
  Want want;
};

// A fighter on top of kSquare (z 60) and a target 10 high under it (z 0): the fighter fits
// under the platform beside it where the ground is at most 10 (20 world units) high.
// Ground raised to 11 makes an exit unusable; raised to 10 leaves it just usable.
const Body kOnSquare{10, 4, 60};
const Case kCases[] = {
    // The start side of each kind, with every exit usable.
    {"left side", {kSquare}, {}, kOnSquare, {9, 4, 0, 10}, {true, {8, 4}, {6, 4}, {6, 5}, 0}},
    {"right side", {kSquare}, {}, kOnSquare, {12, 4, 0, 10}, {true, {12, 4}, {14, 4}, {14, 3}, 0}},
    {"far side", {kSquare}, {}, kOnSquare, {9, 2, 0, 10}, {true, {9, 2}, {9, 1}, {8, 1}, 0}},
    {"near side", {kSquare}, {}, kOnSquare, {11, 6, 0, 10}, {true, {11, 6}, {11, 7}, {12, 7}, 0}},
    // Ties: rows against columns go to the columns, left against right to the right, far
    // against near to the near side. The distance to the right or near side counts from
    // the platform's last column or row plus one.
    {"row and column tie", {kSquare}, {}, kOnSquare, {9, 3, 0, 10}, {true, {8, 3}, {6, 3}, {6, 4}, 0}},
    {"row, column and side ties", {kSquare}, {}, kOnSquare, {10, 4, 0, 10}, {true, {12, 4}, {14, 4}, {14, 3}, 0}},
    {"far and near tie", {kWide}, {}, {8, 3, 60}, {10, 4, 0, 10}, {true, {10, 6}, {10, 7}, {11, 7}, 0}},
    {"last column, first row", {kSquare}, {}, kOnSquare, {12, 2, 0, 10}, {true, {12, 2}, {12, 1}, {11, 1}, 0}},
    {"last row, second column", {kSquare}, {}, kOnSquare, {9, 6, 0, 10}, {true, {8, 6}, {6, 6}, {9, 7}, 0}},
    // From the left: left, right, far, near; none usable starts the walk round at the left
    // side's first cell (col - 1, row).
    {"left, then right", {kSquare}, {{7, 4, 11}}, kOnSquare, {9, 4, 0, 10}, {true, {12, 4}, {14, 4}, {14, 3}, 0}},
    {"left, right, then far",
     {kSquare},
     {{7, 4, 11}, {13, 4, 11}},
     kOnSquare,
     {9, 4, 0, 10},
     {true, {9, 2}, {9, 1}, {8, 1}, 0}},
    {"left, right, far, then near",
     {kSquare},
     {{7, 4, 11}, {13, 4, 11}, {9, 1, 11}},
     kOnSquare,
     {9, 4, 0, 10},
     {true, {9, 6}, {9, 7}, {10, 7}, 0}},
    {"from the left, none",
     {kSquare},
     {{7, 4, 11}, {13, 4, 11}, {9, 1, 11}, {9, 7, 11}},
     kOnSquare,
     {9, 4, 0, 10},
     {true, {8, 2}, {6, 2}, {6, 3}, 0}},
    // From the right: right, left, near, far; none starts at (col + width, row + depth - 1).
    {"right, then left", {kSquare}, {{13, 4, 11}}, kOnSquare, {12, 4, 0, 10}, {true, {8, 4}, {6, 4}, {6, 5}, 0}},
    {"right, left, then near",
     {kSquare},
     {{13, 4, 11}, {7, 4, 11}},
     kOnSquare,
     {12, 4, 0, 10},
     {true, {12, 6}, {12, 7}, {14, 5}, 0}},
    {"right, left, near, then far",
     {kSquare},
     {{13, 4, 11}, {7, 4, 11}, {12, 7, 11}},
     kOnSquare,
     {12, 4, 0, 10},
     {true, {12, 2}, {12, 1}, {11, 1}, 0}},
    {"from the right, none",
     {kSquare},
     {{13, 4, 11}, {7, 4, 11}, {12, 7, 11}, {12, 1, 11}},
     kOnSquare,
     {12, 4, 0, 10},
     {true, {12, 6}, {14, 6}, {14, 5}, 0}},
    // From the far side: far, near, left, right; none starts at (col + width - 1, row - 1).
    {"far, then near", {kSquare}, {{9, 1, 11}}, kOnSquare, {9, 2, 0, 10}, {true, {9, 6}, {9, 7}, {10, 7}, 0}},
    {"far, near, then left",
     {kSquare},
     {{9, 1, 11}, {9, 7, 11}},
     kOnSquare,
     {9, 2, 0, 10},
     {true, {8, 2}, {6, 2}, {6, 3}, 0}},
    {"far, near, left, then right",
     {kSquare},
     {{9, 1, 11}, {9, 7, 11}, {7, 2, 11}},
     kOnSquare,
     {9, 2, 0, 10},
     {true, {12, 2}, {14, 2}, {11, 1}, 0}},
    {"from the far side, none",
     {kSquare},
     {{9, 1, 11}, {9, 7, 11}, {7, 2, 11}, {13, 2, 11}},
     kOnSquare,
     {9, 2, 0, 10},
     {true, {12, 2}, {12, 1}, {11, 1}, 0}},
    // From the near side: near, far, right, left; none starts at (col, row + depth).
    {"near, then far", {kSquare}, {{11, 7, 11}}, kOnSquare, {11, 6, 0, 10}, {true, {11, 2}, {11, 1}, {10, 1}, 0}},
    {"near, far, then right",
     {kSquare},
     {{11, 7, 11}, {11, 1, 11}},
     kOnSquare,
     {11, 6, 0, 10},
     {true, {12, 6}, {14, 6}, {14, 5}, 0}},
    {"near, far, right, then left",
     {kSquare},
     {{11, 7, 11}, {11, 1, 11}, {13, 6, 11}},
     kOnSquare,
     {11, 6, 0, 10},
     {true, {8, 6}, {6, 6}, {9, 7}, 0}},
    {"from the near side, none",
     {kSquare},
     {{11, 7, 11}, {11, 1, 11}, {13, 6, 11}, {7, 6, 11}},
     kOnSquare,
     {11, 6, 0, 10},
     {true, {8, 6}, {8, 7}, {9, 7}, 0}},
    // The fighter just fits under the platform at an exit whose ground is 10 high.
    {"just fits", {kSquare}, {{7, 4, 10}}, kOnSquare, {9, 4, 0, 10}, {true, {8, 4}, {6, 4}, {6, 5}, 0}},
    // A target whose box reaches past the first column: the row sides are tried at the
    // column clamped into the platform. It stands on raised ground, and the waypoint takes
    // its height, the lower level.
    {"target across the left edge",
     {kSquare},
     {{7, 4, 11}, {13, 4, 11}},
     kOnSquare,
     {7, 4, 22, 10, 8},
     {true, {8, 2}, {8, 1}, {6, 3}, 22}},
    // Under a platform too high to jump onto from the ground, the target on top: an exit
    // needs ground within a jump of the top (80 - 14 is the step limit, 66).
    {"way up at the one exit within a jump",
     {kHigh},
     {{13, 4, 7}},
     {10, 4, 0},
     {9, 4, 80, 10},
     {true, {12, 4}, {14, 4}, {14, 3}, 0}},
    {"way up, no exit within a jump", {kHigh}, {{13, 4, 6}}, {10, 4, 0}, {9, 4, 80, 10}, kNone},
    // Two levels of one group: down from the lower platform to under the upper one, whose
    // side by the lower platform yields no candidates; up from under the lower one, the
    // walk round the upper one finds no way onto it and goes on round the lower one, whose
    // top is within a jump of the ground.
    {"down from the lower level", {kLow, kUpper}, {}, {4, 4, 60}, {10, 4, 0, 10}, {true, {11, 4}, {13, 4}, {13, 3}, 0}},
    {"up by the lower level", {kLow, kUpper}, {}, {4, 4, 0}, {10, 4, 90, 10}, {true, {3, 2}, {1, 2}, {1, 3}, 0}},
    // An exit beside another member of the group (columns widened by one on either side,
    // rows as they are; here its first or last row) sends the walk round from it to the
    // next cell beside no member; beside a platform outside the group the exit is taken.
    {"exit left of a member",
     {kShort, kRightOfShort},
     {},
     {7, 3, 60},
     {9, 4, 0, 10},
     {true, {9, 3}, {11, 3}, {11, 2}, 0}},
    {"exit right of a member",
     {kLeftOfNarrow, kNarrow},
     {},
     {6, 3, 60},
     {5, 4, 0, 10},
     {true, {5, 5}, {3, 5}, {6, 6}, 0}},
    {"exit beside a platform outside the group",
     {kShort, kRightOfShortHigh},
     {},
     {7, 3, 60},
     {9, 4, 0, 10},
     {true, {9, 4}, {11, 4}, {11, 3}, 0}},
    // No search.
    {"fighter on the ground", {kSquare}, {}, {2, 8, 0}, {9, 4, 0, 10}, kNone},
    {"target on the ground", {kSquare}, {}, kOnSquare, {2, 8, 0, 10}, kNone},
    {"both on top", {kSquare}, {}, kOnSquare, {9, 4, 60, 10}, kNone},
    {"target's head level with the base", {kSquare}, {}, kOnSquare, {9, 4, 40, 10}, kNone},
    {"target under a platform of another group", {kLow, kApart}, {}, {4, 4, 60}, {9, 4, 0, 10}, kNone},
};

int distance(Cell a, Cell b) { return std::abs(a.col - b.col) * 16 + std::abs(a.row - b.row) * 4; }

TEST_F(RoutePlatform, WaypointsFromTheExitsAndWalksOfTheRule) {
  const auto check = [&](const Case& k) {
    ASSERT_TRUE(Use("flat"));
    SetPlatforms(k.platforms);
    for (const Raised& r : k.raised) SetHeight(r.col, r.row, r.height);
    Place(k.fighter.col, k.fighter.row, k.fighter.z);
    const Target& t = k.target;
    // The candidate taken is drawn: the last one when the draw falls below the first one's
    // distance from the lap start. Both are seen over the tries.
    bool firstTaken = false, lastTaken = false;
    for (int attempt = 0; attempt < 40; ++attempt) {
      com->hasWaypoint = false;
      const bool found = com->FindPlatformRoute(X(t.col), Y(t.row), t.z, t.halfWidth, t.boxHeight, 66);
      ASSERT_EQ(found, k.want.found);
      ASSERT_EQ(com->hasWaypoint, found);
      if (!found) return;
      const bool last = com->draw < distance(k.want.lapStart, k.want.first);
      const Cell want = last ? k.want.last : k.want.first;
      (last ? lastTaken : firstTaken) = true;
      ASSERT_EQ(std::make_pair(com->waypointCol, com->waypointRow), std::make_pair(want.col, want.row))
          << (last ? "the last candidate" : "the first candidate") << ", draw " << com->draw;
      ASSERT_EQ(com->waypointHeight, k.want.height);
    }
    EXPECT_TRUE(firstTaken && lastTaken);
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.what);
    check(k);
  }
}

}  // namespace
