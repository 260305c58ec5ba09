#include "gen_stages/terrain.h"

#include <algorithm>
#include <utility>

namespace gen {

namespace {

// Rise of a slope type over its cell, world units.
int Rise(int s) {
  static const int kX[5] = {2, 4, 8, 16, 32};
  static const int kY[4] = {2, 4, 8, 16};
  if (s >= 1 && s <= 5) return kX[s - 1];
  if (s >= 6 && s <= 10) return kX[s - 6];
  if (s >= 11 && s <= 14) return kY[s - 11];
  if (s >= 15 && s <= 18) return kY[s - 15];
  return 0;
}

// A hill that climbs from the near side over the four far-rising slopes to a flat top and
// falls again over the four near-rising ones: nine rows from r0, w columns from c0.
void LayDepthHill(Terrain& t, int c0, int r0, int w) {
  const int heights[9] = {0, 1, 3, 7, 15, 7, 3, 1, 0};
  const int slopes[9] = {15, 16, 17, 18, 0, 14, 13, 12, 11};
  for (int k = 0; k < 9; ++k) {
    t.height.box(c0, r0 + k, c0 + w - 1, r0 + k, heights[k]);
    t.slope.box(c0, r0 + k, c0 + w - 1, r0 + k, slopes[k]);
  }
}

// Two blocks of two pillars whose sides are walls of every hazard kind (25 and 26 behind, 27
// and 28 in front, to the right), and a strip of the floor that throws a fighter toward the
// viewer in front of the first block. A pillar top throws along its rows either way, 4 to 21
// columns, and the strip toward the closed rows: each throw comes down clear of every
// throwing cell, the pillars of the other block lying on other rows and the strip's columns
// three away from the front block's.
void LayHazards(Terrain& t, int c0, int r0) {
  const int walls[4] = {25, 26, 27, 28};
  for (int k = 0; k < 4; ++k) {
    const int c = k < 2 ? c0 + k : c0 + 2 + k, r = k < 2 ? r0 + 2 : r0 + 6;
    t.height.box(c, r, c, r + 2, 6);
    t.floor.box(c, r, c, r + 2, walls[k]);
  }
  t.floor.box(c0, r0 + 5, c0 + 1, r0 + 5, 33);
}

void LayPatch(Terrain& t, Patch p, int c0, int r0, int w) {
  switch (p) {
    case Patch::None: break;
    case Patch::Ice: t.floor.box(c0, r0 + 1, c0 + w - 1, r0 + 8, 21); break;
    case Patch::Snow: t.floor.box(c0, r0 + 1, c0 + w - 1, r0 + 8, 23); break;
    case Patch::Sand: t.floor.box(c0, r0 + 1, c0 + w - 1, r0 + 8, 24); break;
    case Patch::Conveyors:
      for (int k = 0; k < 4; ++k) t.floor.box(c0, r0 + 2 + 2 * k, c0 + w - 1, r0 + 3 + 2 * k, 29 + k);
      break;
    case Patch::Hazards: LayHazards(t, c0, r0); break;
    case Patch::DepthHill: LayDepthHill(t, c0, r0, w); break;
  }
}

// The low roof: base 50 levels, within a jump, and above the head of a fighter standing on
// the tallest loose object under it (a bucket or an upright stump, 32 high).
AirSlab Awning(int c0, int r0) {
  AirSlab s(c0, r0, 50, 6, 5);
  s.height = Grid(6, 5, 1);
  s.floor.box(0, 0, 2, 4, 35);
  s.floor.box(3, 0, 5, 4, 36);
  return s;
}

// What the computer fighters must find their way around: a pond of deep water with dry
// banks, a wall no jump clears, a strip of floor 34 along the near edge, and three platforms,
// the first two linked (one column apart, close in height) and the third a body height higher.
void LayComputerCourse(Terrain& t, int last) {
  t.floor.box(5, 3, 8, 6, 22);
  t.height.box(56, 5, 57, 12, 120);
  t.floor.box(56, last - 1, 58, last, 34);
  t.air.emplace_back(42, 5, 10, 4, 3);
  t.air.emplace_back(47, 5, 14, 3, 3);
  t.air.emplace_back(51, 5, 50, 3, 3);
}

// A body standing at level 0 reaches 64 world units up (32 height units of body): an air object
// whose underside lies below that is ground to it. The weakest fighter's standing jump rises
// 8 world units in its first frame, 0.5 less each frame after: 68 in all.
constexpr int kBodyTop = 64;
constexpr int kClimb = 68;

// The lowest and highest standing height (world z) of the ground a body at level 0 feels on
// cell (c, r).
std::pair<int, int> StandingRange(const Terrain& t, int c, int r) {
  int h = t.height.get(c, r), s = t.slope.get(c, r);
  for (const AirSlab& a : t.air) {
    const int ac = c - a.col, ar = r - a.row;
    if (2 * a.base >= kBodyTop || ac < 0 || ar < 0 || ac >= a.height.w || ar >= a.height.d) continue;
    if (a.height.get(ac, ar) + a.base > h) {
      h = a.height.get(ac, ar) + a.base;
      s = a.slope.get(ac, ar);
    }
  }
  return {2 * h, 2 * h + Rise(s)};
}

}  // namespace

std::vector<bool> ReachableGround(const Terrain& t, const std::vector<CellBox>& from) {
  const int W = t.height.w, D = t.height.d;
  std::vector<bool> reach(size_t(W) * D, false);
  std::vector<std::pair<int, int>> todo;
  for (const CellBox& b : from)
    for (int r = std::max(0, b.r0); r <= std::min(D - 1, b.r1); ++r)
      for (int c = std::max(0, b.c0); c <= std::min(W - 1, b.c1); ++c)
        if (t.height.get(c, r) < kClosedHeight && !reach[size_t(r) * W + c]) {
          reach[size_t(r) * W + c] = true;
          todo.emplace_back(c, r);
        }
  while (!todo.empty()) {
    const auto [c, r] = todo.back();
    todo.pop_back();
    const auto here = StandingRange(t, c, r);
    const int dc[4] = {1, -1, 0, 0}, dr[4] = {0, 0, 1, -1};
    for (int k = 0; k < 4; ++k) {
      const int nc = c + dc[k], nr = r + dr[k];
      if (nc < 0 || nr < 0 || nc >= W || nr >= D || reach[size_t(nr) * W + nc]) continue;
      const auto there = StandingRange(t, nc, nr);
      if (there.second - here.first > kClimb || here.second - there.first > kClimb) continue;
      reach[size_t(nr) * W + nc] = true;
      todo.emplace_back(nc, nr);
    }
  }
  return reach;
}

std::vector<CellBox> ReachableBoxes(const Terrain& t, const std::vector<bool>& reach, const CellBox& box) {
  const int W = t.height.w;
  // Columns side by side that are reachable on the same rows make one run; each run of
  // reachable rows in such a column run is one box.
  auto rowsOf = [&](int c) {
    std::vector<bool> rows;
    for (int r = box.r0; r <= box.r1; ++r) rows.push_back(reach[size_t(r) * W + c]);
    return rows;
  };
  std::vector<CellBox> out;
  for (int c = box.c0; c <= box.c1;) {
    const std::vector<bool> rows = rowsOf(c);
    int c1 = c;
    while (c1 + 1 <= box.c1 && rowsOf(c1 + 1) == rows) ++c1;
    for (int r = 0; r < int(rows.size());) {
      if (!rows[size_t(r)]) {
        ++r;
        continue;
      }
      int r1 = r;
      while (r1 + 1 < int(rows.size()) && rows[size_t(r1 + 1)]) ++r1;
      if (c1 - c >= 3 && r1 - r >= 3) out.push_back({c, box.r0 + r, c1, box.r0 + r1});
      r = r1 + 1;
    }
    c = c1 + 1;
  }
  return out;
}

void Grid::box(int c0, int r0, int c1, int r1, int val) {
  for (int r = std::max(0, r0); r <= std::min(d - 1, r1); ++r)
    for (int c = std::max(0, c0); c <= std::min(w - 1, c1); ++c) at(c, r) = val;
}

int YardShift(const AreaDesc& a) { return ((std::max(a.stage, 0) * 7 + a.area * 3) % 3) * 4; }

Terrain BuildTerrain(const AreaDesc& a) {
  Terrain t(a.width, a.depth);
  const int last = LastOpenRow(a);
  // A raised yard reached by a ramp that rises 16 units (8 levels) toward +x.
  const int dx = YardShift(a);
  t.height.box(10 + dx, 1, 14 + dx, 5, 8);
  t.slope.box(9 + dx, 1, 9 + dx, 5, 4);
  if (a.sampler) {
    // Every current side by side (5-8 push right, 9-12 left, 13-16 near, 17-20 far) with deep
    // water inside, a dry row in front of them at the near edge; the pieces of ground behind
    // them and beside them.
    for (int c = 18; c <= 33; ++c) t.floor.box(c, last - 3, c, last - 1, 5 + (c - 18));
    t.floor.box(24, last - 2, 27, last - 1, 22);
    LayPatch(t, Patch::Ice, 22, 4, 4);
    LayPatch(t, Patch::Snow, 26, 4, 4);
    LayPatch(t, Patch::Sand, 30, 4, 4);
    LayPatch(t, Patch::DepthHill, 36, last - 8, 6);
    LayPatch(t, Patch::Conveyors, 43, last - 9, 6);
    LayPatch(t, Patch::Hazards, 50, last - 8, 6);
  } else {
    if (a.water) {
      t.floor.box(18, last - 6, 24, last, a.currentFloor);
      // The deep middle of the pool: in a story area it stays back from the near edge, with
      // shallow water in front of it to wade out by.
      t.floor.box(20, last - 4, 22, a.stage >= 0 ? last - 2 : last, 22);
    }
    LayPatch(t, a.patch, 26, last - 9, 6);
  }
  if (a.pit) {
    t.pitC0 = 15 + dx;
    t.pitC1 = 19 + dx;
    t.height.box(t.pitC0, 1, t.pitC1, 5, -64);
    // Its bottom is a floor nobody is meant to walk: the computer fighters step around it and
    // the passers-by keep to the rows the deck covers.
    t.floor.box(t.pitC0, 1, t.pitC1, 5, 34);
  }
  // The nearest rows lie in front of the play band: closed like the ground outside the grid.
  t.height.box(0, last + 1, a.width - 1, a.depth - 1, kClosedHeight);
  // The deck continues the yard at its level (base 6, two levels thick) over the pit or the street.
  if (a.bridge) t.air.emplace_back(15 + dx, 2, 6, 5, 3);
  // On the trial ground the roof keeps clear of the computer course's platforms: a body
  // under its hurting half meets no other air object in the columns ahead of it.
  if (a.awning) t.air.push_back(a.sampler ? Awning(30, 3) : Awning(30, 1));
  if (a.sampler) LayComputerCourse(t, last);
  return t;
}

double Surface(const Terrain& t, int c, int r, double u, double d) {
  int h = t.height.get(c, r), s = t.slope.get(c, r), R = Rise(s);
  if (s >= 1 && s <= 5) return 2 * h + u * R / 16.0;
  if (s >= 6 && s <= 10) return 2 * h + R - u * R / 16.0;
  if (s >= 11 && s <= 14) return 2 * h + d * R / 4.0;
  if (s >= 15 && s <= 18) return 2 * h + R - d * R / 4.0;
  return 2 * h;
}

}  // namespace gen
