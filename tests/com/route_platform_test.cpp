// The platform search of the route planner on small hand-made groups of air objects: the
// side nearest the target and its ties, the order in which the exits beside the target's
// platform are tried, whether the fighter fits under it there, exits beside another member
// of the group, the walk round the group when no exit is usable, and the step back onto
// the platform's edge from which the last lap looks for a way off the fighter's level.
// Every expected lap start and pair of candidates is worked out by hand from the rule.
// Then random layouts, with fighters of any width anywhere in their cells, standing or in
// the air: the search answers as the rule written out step by step does.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <tuple>
#include <utility>
#include <vector>

#include "com/com_route_terrain.h"
#include "platform/random.h"
#include "platform_rule.h"
#include "platform_search_rule.h"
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
constexpr Footprint kSpan{1, 1, 22, 8, 30};              // columns 1-22, rows 1-8: every candidate past a limit
constexpr Footprint kSpanLeft{1, 1, 10, 8, 30};          // columns 1-10, rows 1-8
constexpr Footprint kSpanRight{12, 1, 4, 8, 30};         // columns 12-15, one empty column right of kSpanLeft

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
    // Platforms from the second row to the last usable one: the far and near exits lie past
    // their limits, and so does every candidate of a platform from the second column to the
    // last but one; a lap that finds none beside another member goes on round that one.
    {"no candidate on any lap", {kSpan}, {}, {3, 4, 60}, {5, 4, 0, 10}, kNone},
    {"candidates on the next member's lap",
     {kSpanLeft, kSpanRight},
     {},
     {3, 4, 60},
     {5, 4, 0, 10},
     {true, {12, 1}, {17, 1}, {17, 8}, 0}},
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

// Draws for the random layouts, apart from the game's generator (which the search draws from).
struct LayoutDraw {
  std::uint32_t seed;
  int operator()(int n) {
    seed = seed * 1103515245u + 12345u;
    return n <= 0 ? 0 : static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
  }
};

// A random layout on st: a grid of 14 to 40 columns and 8 to 20 rows, its ground level,
// raised here and there, often or everywhere, half the raised cells sloped; one to four
// platforms, now and then of one cell, most of them beside, over or under one placed before
// (within two columns or three, on overlapping rows, their bases within a body height or a
// level apart), their tops flat or uneven and sloped. Gives the ground's heights, row by row.
std::vector<std::vector<int>> searchLayout(Stage& st, LayoutDraw& draw, int boxHeight) {
  const int w = 14 + draw(27), d = 8 + draw(13);
  st.mapWidth = static_cast<std::int16_t>(w), st.mapDepth = static_cast<std::int16_t>(d);
  std::vector<std::vector<int>> ground(static_cast<std::size_t>(d), std::vector<int>(static_cast<std::size_t>(w)));
  Stage::TerrainEdit edit = st.EditTerrain();
  edit.heights.Assign(static_cast<std::size_t>(d), static_cast<std::size_t>(w));
  edit.slopes = edit.floors = edit.heights;
  const int raisedOneIn = std::array{0, 6, 2, 1}[static_cast<std::size_t>(draw(4))];
  for (int r = 0; r < d; ++r) {
    for (int c = 0; c < w; ++c) {
      if (raisedOneIn == 0 || draw(raisedOneIn) != 0) continue;
      const auto rr = static_cast<std::size_t>(r), cc = static_cast<std::size_t>(c);
      ground[rr][cc] = draw(36);
      edit.heights[rr][cc] = static_cast<std::int16_t>(ground[rr][cc]);
      if (draw(2) == 0) edit.slopes[rr][cc] = static_cast<std::int16_t>(draw(19));
    }
  }
  const int n = 1 + draw(4);
  st.airObjectCol.clear(), st.airObjectRow.clear(), st.airObjectBase.clear();
  edit.airHeights.clear(), edit.airSlopes.clear(), edit.airFloors.clear();
  std::vector<Footprint> placed;
  for (int i = 0; i < n; ++i) {
    Footprint p{0, 0, 1 + draw(draw(3) == 0 ? 10 : 5), 1 + draw(draw(3) == 0 ? 8 : 4), 0};
    if (draw(10) == 0) p.width = p.depth = 1;
    if (i > 0 && draw(4) != 0) {
      const Footprint& q = placed[static_cast<std::size_t>(draw(i))];
      p.row = q.row - p.depth + 1 + draw(q.depth + p.depth - 1);
      const int gap = draw(4), way = draw(3);
      p.col = way == 0   ? q.col - p.width - gap
              : way == 1 ? q.col + q.width + gap
                         : q.col - p.width + 1 + draw(q.width + p.width - 1);
      const int apart =
          draw(2) == 0 ? draw(2 * boxHeight + 1) - boxHeight : (boxHeight + draw(16)) * (draw(2) ? 1 : -1);
      p.base = std::max(0, q.base + apart);
    } else {
      p.col = draw(w + 4) - 3;
      p.row = draw(d + 2) - 1 - p.depth / 2;
      p.base = 8 + draw(50);
    }
    placed.push_back(p);
    st.airObjectCol.push_back(static_cast<std::int16_t>(p.col));
    st.airObjectRow.push_back(static_cast<std::int16_t>(p.row));
    st.airObjectBase.push_back(static_cast<std::int16_t>(p.base));
    Grid16 tops(static_cast<std::size_t>(p.depth), static_cast<std::size_t>(p.width),
                static_cast<std::int16_t>(draw(6)));
    Grid16 slopes(static_cast<std::size_t>(p.depth), static_cast<std::size_t>(p.width));
    if (draw(3) == 0) {
      for (std::int16_t& v : tops.Cells()) v = static_cast<std::int16_t>(draw(12));
      for (std::int16_t& v : slopes.Cells()) v = static_cast<std::int16_t>(draw(2) == 0 ? draw(19) : 0);
    }
    edit.airHeights.push_back(tops), edit.airSlopes.push_back(slopes);
    edit.airFloors.emplace_back(static_cast<std::size_t>(p.depth), static_cast<std::size_t>(p.width));
  }
  return ground;
}

TEST_F(RoutePlatform, RandomLayoutsPlanAsTheRuleStepByStep) {
  ASSERT_TRUE(Use("flat"));
  Stage& st = *grid;
  LayoutDraw draw{20261217};
  constexpr std::uint32_t kSeeds[] = {1, 4242, 31337};
  constexpr int kLayouts = 2500, kPlansEach = 10;
  PlatformRule::SearchRule rule(st, S());
  long long plans = 0, stored = 0;
  for (int layout = 0; layout < kLayouts; ++layout) {
    const int boxHeight = draw(3) == 0 ? 10 + draw(21) : 20;
    const std::vector<std::vector<int>> ground = searchLayout(st, draw, boxHeight);
    const int n = static_cast<int>(st.airObjectCol.size());
    // The height a body stands at in a cell: on a platform's top there, or on the ground
    // (either at its height or at none), or anywhere.
    const auto standing = [&](int platform, int col, int row) -> double {
      const PlatformRule::Footprint p = PlatformRule::Of(st, platform);
      const int c = std::clamp(col, p.col, p.col + p.width - 1) - p.col,
                r = std::clamp(row, p.row, p.row + p.depth - 1) - p.row;
      const int gc = std::clamp(col, 0, st.mapWidth - 1), gr = std::clamp(row, 0, st.mapDepth - 1);
      switch (draw(5)) {
        case 0:
        case 1:
          return 2.0 * (p.base + st.airObjectHeightMaps[static_cast<std::size_t>(platform)][static_cast<std::size_t>(r)]
                                                       [static_cast<std::size_t>(c)]);
        case 2: return 2.0 * ground[static_cast<std::size_t>(gr)][static_cast<std::size_t>(gc)];
        case 3: return 0.0;
        default: return draw(150);
      }
    };
    for (int plan = 0; plan < kPlansEach; ++plan) {
      // The fighter standing on any member or anywhere on the grid: its middle anywhere in
      // its column and its y anywhere in its row; its footprint and its body box each of
      // a cell's width, a standing body's or any other up to three cells, its columns
      // across an edge where they reach past it. Now and then the ground under a wide
      // footprint steps and carries it on another of its columns, and now and then it is in
      // the air over what lies under it.
      const int own = draw(n);
      const PlatformRule::Footprint o = PlatformRule::Of(st, own);
      const bool anywhere = draw(12) == 0;
      const int col = std::clamp(anywhere ? draw(st.mapWidth) : o.col + draw(o.width), 0, st.mapWidth - 1);
      const int row = std::clamp(anywhere ? draw(st.mapDepth) : o.row + draw(o.depth), 0, st.mapDepth - 1);
      const auto width = [&](int other) {
        const int kind = draw(4);
        return static_cast<short>(kind == 0 ? 8 : kind == 1 ? 16 : 1 + draw(other));
      };
      const short foot = width(24), box = width(48);
      const double middle = X(col) + draw(64) / 4.0, y = Y(row) + 2 - draw(16) / 4.0;
      const double under = standing(own, col, row);
      const double z = draw(4) == 0 ? under + 1 + draw(100) + draw(4) / 4.0 : under;
      TerrainGrid::PlaceBody(S(), st, middle - foot, y, z, under, foot, box);
      S().boxHeight = static_cast<short>(boxHeight);
      if (draw(3) == 0) S().areaXOA = S().areaXLA + draw(S().areaXRA - S().areaXLA + 1);
      // The target on any platform, most often one of the fighter's group, its columns
      // across any edge, of any half width up to three cells, on either level; or anywhere.
      std::vector<int> members;
      const std::vector<bool> group = PlatformRule::Group(st, own, boxHeight);
      for (int j = 0; j < n; ++j)
        if (group[static_cast<std::size_t>(j)]) members.push_back(j);
      const int at = draw(3) == 0 ? draw(n) : members[static_cast<std::size_t>(draw(static_cast<int>(members.size())))];
      const PlatformRule::Footprint p = PlatformRule::Of(st, at);
      const bool loose = draw(12) == 0;
      const int tCol = loose ? draw(st.mapWidth) : p.col - 2 + draw(p.width + 3);
      const int tRow = loose ? draw(st.mapDepth) : std::clamp(p.row + draw(p.depth), 0, st.mapDepth - 1);
      const double tx = X(tCol) + draw(16), ty = Y(tRow), tz = standing(at, tCol, tRow);
      const double halfWidth = draw(4) == 0 ? 0.0 : draw(48) + draw(4) / 4.0;
      const double tBox = draw(5) == 0 ? 0.0 : 5 + draw(26);
      // A step limit of none, any up to 120, or a small one that a slope's rise can decide.
      const double stepLimit = draw(4) == 0 ? 0.0 : draw(2) == 0 ? draw(121) : draw(41);
      // Whatever the controller held before: a search that stores nothing leaves it.
      const PlatformRule::SearchResult before{false, draw(2) == 0, 900 + draw(9), 900 + draw(9), 1.5 + draw(9), 7777};
      for (const std::uint32_t seed : kSeeds) {
        com->hasWaypoint = before.hasWaypoint;
        com->waypointCol = before.col, com->waypointRow = before.row, com->waypointHeight = before.height;
        com->draw = before.draw;
        plat::SeedRand(seed);
        PlatformRule::SearchResult got;
        got.stored = com->FindPlatformRoute(tx, ty, tz, halfWidth, tBox, stepLimit);
        got.hasWaypoint = com->hasWaypoint;
        const double ceiling = com->edgeCeiling;
        got.col = com->waypointCol, got.row = com->waypointRow, got.height = com->waypointHeight, got.draw = com->draw;
        plat::SeedRand(seed);
        const PlatformRule::SearchResult want = rule.Plan(tx, ty, tz, halfWidth, tBox, stepLimit, before);
        if (want.edgeWalked) got.edgeWalked = true, got.ceiling = ceiling;
        ++plans;
        stored += want.stored ? 1 : 0;
        ASSERT_TRUE(got == want) << "layout " << layout << " plan " << plan << " seed " << seed << ": got "
                                 << got.stored << " " << got.hasWaypoint << " (" << got.col << "," << got.row << ") "
                                 << got.height << " draw " << got.draw << " ceiling " << got.ceiling << ", the rule "
                                 << want.stored << " " << want.hasWaypoint << " (" << want.col << "," << want.row
                                 << ") " << want.height << " draw " << want.draw << " ceiling " << want.ceiling;
      }
    }
  }
  // Every step of the rule decided some plans, so that the layouts cannot quietly stop
  // reaching one.
  std::cout << plans << " plans, " << stored << " waypoints stored\n";
  for (int step = 0; step < PlatformRule::SearchSteps; ++step) {
    std::cout << "  " << PlatformRule::kSearchStepNames[step] << ": " << rule.reached[static_cast<std::size_t>(step)]
              << "\n";
    EXPECT_GT(rule.reached[static_cast<std::size_t>(step)], 0) << PlatformRule::kSearchStepNames[step];
  }
}

}  // namespace
