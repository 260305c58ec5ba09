// The terrain scripts of every shape.
#include "support/stage_hostile_terrain.h"

#include <algorithm>
#include <iterator>
#include <random>
#include <utility>

namespace HostileTerrain {

namespace {

using StageBloat::TerrainAir;
using StageBloat::TerrainRow;
using StageBloat::TerrainScript;

// Timers: 0 shows 0 every frame, 1 shows 0 and 1 in turn.
constexpr int kEveryFrame = 0, kTwoFrames = 1;

TerrainScript gridOf(int columns, int depth, std::vector<int> periods = {1, 2}) {
  TerrainScript s;
  s.columns = columns;
  s.depth = depth;
  s.periods = std::move(periods);
  return s;
}

// `n` rows of one grid row (alongRows) or one column, spread evenly over the grid and
// `width` cells wide, each frame's half the other's with heights 1 and 2 by turns: every
// frame rewrites them all.
TerrainScript lines(int columns, int depth, int n, bool alongRows, int width) {
  TerrainScript s = gridOf(columns, depth);
  const int across = alongRows ? depth : columns, along = alongRows ? columns : depth;
  const int each = std::max(n / 2, 1);
  for (int count = 0; count < 2; ++count)
    for (int k = 0; k < each; ++k) {
      const int at = std::min(static_cast<int>(static_cast<long long>(k) * across / each), across - width);
      TerrainRow r{kTwoFrames, count, 0, 0, 0, 0, count + 1};
      if (alongRows)
        r.row1 = at, r.row2 = at + width - 1, r.col2 = along - 1;
      else
        r.col1 = at, r.col2 = at + width - 1, r.row2 = along - 1;
      s.rows.push_back(r);
    }
  return s;
}

// `n` one-cell rows, each on a grid row of its own (from the top, and again from the top
// past the last), of every kind and every frame the same values, so past the first frame
// they change nothing and the frame is the writer's work alone: by turns at the first and
// the last column (`apart`), or at columns side by side from the first.
TerrainScript cells(int columns, int depth, int n, bool apart) {
  TerrainScript s = gridOf(columns, depth);
  for (int k = 0; k < n; ++k) {
    const int row = k % depth, col = apart ? (k % 2 == 0 ? 0 : columns - 1) : k % columns;
    s.rows.push_back({kEveryFrame, 0, col, row, col, row, 1 + k % 7, k % 19, k % 8});
  }
  return s;
}

// `n` rows whose rectangles start a little further down (or along) each, half the grid
// long, so every band of grid rows holds about half of them; the first reaches the last
// column, the others stop one short, so each later row leaves a cell for the earlier ones.
// With `turns` even rows act at count 0 and odd ones at count 1, else all every frame; with
// `kinds` two rows in three write slopes too and two in three floors, not the same ones.
TerrainScript bands(int columns, int depth, int n, bool alongRows, bool turns, bool kinds) {
  TerrainScript s = gridOf(columns, depth);
  const int across = alongRows ? depth : columns, along = alongRows ? columns : depth;
  for (int k = 0; k < n; ++k) {
    const int from = static_cast<int>(static_cast<long long>(k) * across / (2 * n));
    const int to = std::min(from + across / 2, across - 1);
    const int end = k == 0 ? along - 1 : along - 2;
    TerrainRow r{turns ? kTwoFrames : kEveryFrame, turns ? k % 2 : 0, 0, 0, 0, 0, 1 + k % 7};
    if (alongRows)
      r.row1 = from, r.row2 = to, r.col2 = std::max(end, 0);
    else
      r.col1 = from, r.col2 = to, r.row2 = std::max(end, 0);
    if (kinds) r.slope = k % 3 != 0 ? k % 19 : -1, r.floor = k % 3 != 1 ? k % 8 : -1;
    s.rows.push_back(r);
  }
  return s;
}

// Strips across the grid (one per band of grid rows) under strips down it (one per band
// of columns), half of each at each count: the later strips cut each earlier one into as
// many pieces as they are.
TerrainScript crossing(int columns, int depth, int n) {
  TerrainScript s = gridOf(columns, depth);
  const int half = std::max(n / 2, 1);
  for (int k = 0; k < half; ++k) {
    const int row = static_cast<int>(static_cast<long long>(k) * depth / half);
    s.rows.push_back({kTwoFrames, k % 2, 0, row, columns - 1, row, 1 + k % 5});
  }
  for (int k = 0; k < n - half; ++k) {
    const int col = static_cast<int>(static_cast<long long>(k) * columns / (n - half));
    s.rows.push_back({kTwoFrames, k % 2, col, 0, col, depth - 1, 6 + k % 3});
  }
  return s;
}

// Rectangles drawn at random: at most `largest` cells a side, each writing heights alone,
// or slopes, floors or both too, on timers of periods 1, 2, 3 and 5.
TerrainScript drawn(int columns, int depth, int n, int largest, std::uint32_t seed) {
  TerrainScript s = gridOf(columns, depth, {1, 2, 3, 5});
  std::mt19937 rng(seed);
  const auto draw = [&](int below) { return below > 0 ? static_cast<int>(rng() % static_cast<unsigned>(below)) : 0; };
  for (int k = 0; k < n; ++k) {
    const int w = 1 + draw(std::min(largest, columns)), d = 1 + draw(std::min(largest, depth));
    const int col = draw(columns - w + 1), row = draw(depth - d + 1);
    const int timer = draw(4);
    TerrainRow r{timer, draw(s.periods[static_cast<std::size_t>(timer)]), col, row, col + w - 1, row + d - 1, draw(10)};
    const int kinds = draw(4);
    if (kinds & 1) r.slope = draw(19);
    if (kinds & 2) r.floor = draw(8);
    s.rows.push_back(r);
  }
  return s;
}

// Rows that each begin a band of grid rows of their own and show in every band they lie
// in, so that no band is written by its latest row alone: `n` rows at offsets o spread
// over the first half of a side x side grid, on the main grid or on one air object over
// it (`air`) nearly as large (a 64th of the side less, leaving a stage's own air objects
// their cells); row k writes heights alone when k % 64 is 0, heights and slopes when it
// is 32, all three kinds otherwise.
//  - nested squares: row k covers columns and grid rows o..side-1-o;
//  - a staircase: row k covers columns and grid rows o..o+side/2-1, each row one step on;
//  - a comb of teeth a column wide, column 2o, over grid rows o..side-1-o;
//  - stripes over squares: the first eighth of the rows nested squares, the others each
//    one grid row of its own (spread down the grid) over columns o..side-1-o, so that
//    each stripe gives its cells back to a square many rows before it.
// With `turns` the rows come in pairs over the same cells, one acting at count 0 and the
// other at count 1 with other values, so every frame rewrites what the last one wrote.
enum class Nesting { kSquares, kStaircase, kComb, kStripes };

TerrainScript eachABand(int side, int n, Nesting shape, bool air, bool turns) {
  TerrainScript s = gridOf(side, side);
  if (air) {
    side -= side / 64;
    s.air.push_back({0, 0, 40, side, side});
  }
  const int half = std::max(side / 2, 1);
  for (int k = 0; k < n; ++k) {
    const int step = turns ? k / 2 : k, steps = turns ? std::max(n / 2, 1) : n;
    const int o = static_cast<int>(static_cast<long long>(step) * half / steps);
    TerrainRow r{turns ? kTwoFrames : kEveryFrame,     turns ? k % 2 : 0, o, o, side - 1 - o, side - 1 - o,
                 1 + (k + (turns ? k % 2 : 0) * 3) % 7};
    if (shape == Nesting::kStaircase) r.col2 = r.row2 = std::min(o + half - 1, side - 1);
    if (shape == Nesting::kComb) r.col1 = r.col2 = std::min(2 * o, side - 1);
    if (shape == Nesting::kStripes) {
      // Squares first (their offsets spread over half the side), then the stripes.
      const int squares = std::max(steps / 8, 1);
      if (step < squares) {
        r.col1 = r.row1 = static_cast<int>(static_cast<long long>(step) * half / squares);
        r.col2 = r.row2 = side - 1 - r.col1;
      } else {
        const int stripe = step - squares, stripes = std::max(steps - squares, 1);
        r.row1 = r.row2 = static_cast<int>(static_cast<long long>(stripe) * side / stripes);
        r.col1 = static_cast<int>(static_cast<long long>(stripe) * half / stripes);
        r.col2 = side - 1 - r.col1;
      }
    }
    if (k % 64 != 0) r.slope = (k + 5 * (k % 2)) % 19;
    if (k % 64 != 0 && k % 64 != 32) r.floor = (k + 3 * (k % 2)) % 8;
    if (air) r.target = 0;
    s.rows.push_back(r);
  }
  return s;
}

// Air objects over the grid nearly as many cells as a stage's budget of air cells allows
// at this size (16 squares of 15/64 of the side, leaving room for a stage's own), each
// overlapping its neighbours by a quarter, their undersides two levels apart (so which
// one a body stands on depends on their cells), with column rows, bands and single cells
// on them and a few rows of the main grid between, in turns of two frames.
TerrainScript onAir(int side, int n) {
  TerrainScript s = gridOf(side, side);
  const int objects = 16, a = std::max(side * 15 / 64, 2), step = a - a / 4;
  for (int i = 0; i < objects; ++i) s.air.push_back({(i % 4) * step, (i / 4) * step, 40 + 2 * i, a, a});
  for (int k = 0; k < n; ++k) {
    const int object = k % objects, count = (k / objects) % 2, at = (k * 7) % a;
    TerrainRow r{kTwoFrames, count, at, 0, at, a - 1, 1 + count, -1, -1, object};
    if (k % 3 == 1) r = {kTwoFrames, count, 0, at / 2, a - 2, at / 2 + a / 2, 3 + k % 4, k % 19, -1, object};
    if (k % 11 == 5) r = {kTwoFrames, count, at, at, at, at, 9, -1, 2, object};
    if (k % 13 == 7) r = {kTwoFrames, count, at, 0, at, side - 1, 1 + count};  // the main grid
    s.rows.push_back(r);
  }
  return s;
}

// Rows past the grid by one cell at each edge and corner, and past the air object's, among
// rows within them, every frame: those past change nothing.
TerrainScript pastTheGrid(int columns, int depth, int n) {
  TerrainScript s = gridOf(columns, depth);
  s.air.push_back({2, 2, 30, std::max(columns / 4, 2), std::max(depth / 4, 2)});
  const int aw = s.air[0].width, ad = s.air[0].depth;
  const struct {
    int col1, row1, col2, row2;
  } past[] = {{-1, 0, 3, 3},
              {0, -1, 3, 3},
              {columns - 3, 0, columns, 3},
              {0, depth - 3, 3, depth},
              {-1, -1, columns, depth},
              {-30000, 5, 30000, 5},
              {columns, 0, 0, 3}};  // the last one empty
  for (int k = 0; k < n; ++k) {
    const int v = 1 + k % 8;
    if (k % 2 == 0) {
      const auto& p = past[static_cast<std::size_t>(k / 2) % std::size(past)];
      s.rows.push_back({kEveryFrame, 0, p.col1, p.row1, p.col2, p.row2, v, k % 19});
    } else if (k % 4 == 1) {
      s.rows.push_back({kEveryFrame, 0, k % columns, 0, k % columns, depth - 1, v});
    } else {
      const int col = k % aw;
      // Within the air object's grid, or one past its last column or row.
      const int col2 = k % 16 == 3 ? aw : col, row2 = k % 16 == 11 ? ad : ad - 1;
      s.rows.push_back({kEveryFrame, 0, col, 0, col2, row2, v, -1, k % 5, 0});
    }
  }
  return s;
}

}  // namespace

std::vector<Script> Scripts(const Scale& scale) {
  const int side = scale.side, n = scale.rows;
  // A wide grid of as many cells: four times as wide, a quarter as deep.
  const int wide = side * 4, shallow = std::max(side / 4, 1);
  std::vector<Script> all;
  const auto add = [&](std::string name, std::string kind, TerrainScript s) {
    all.push_back({std::move(name), std::move(kind), std::move(s)});
  };
  const std::string grid = std::to_string(side) + " x " + std::to_string(side);
  const std::string wideGrid = std::to_string(wide) + " x " + std::to_string(shallow);
  const std::string rows = std::to_string(n);

  // Whole grids, halves and one cell.
  TerrainScript whole = gridOf(side, side);
  whole.rows = {{kTwoFrames, 0, 0, 0, side - 1, side - 1, 1}, {kTwoFrames, 1, 0, 0, side - 1, side - 1, 2}};
  add(grid + ", a two-frame whole-grid animation", "whole", whole);
  TerrainScript halves = gridOf(side, side);
  halves.rows = {{kEveryFrame, 0, 0, 0, side / 2 - 1, side - 1, 5},
                 {kEveryFrame, 0, side / 2, 0, side - 1, side - 1, 7}};
  add(grid + ", two half-grid rows every frame", "whole", halves);
  TerrainScript door = gridOf(side, side, {1, 60});
  door.rows = {{0, 0, 0, 0, side - 1, side - 1, 4}, {1, 0, side / 2, side / 2, side / 2, side / 2, 9}};
  add(grid + ", a whole-grid row and a one-cell row", "whole", door);
  TerrainScript stacked = gridOf(side, side);
  for (int k = 0; k < n; ++k)
    stacked.rows.push_back({kTwoFrames, k % 2, 0, 0, side - 1, side - 1, k % 9, k % 19, k % 4});
  add(grid + ", " + rows + " whole-grid rows of every kind stacked", "whole", stacked);

  // Rows of one grid row or one column, and two columns wide on the wide grid; one-cell rows
  // far apart and side by side.
  add(grid + ", " + rows + " one-row rows, heights by frame", "lines", lines(side, side, n, true, 1));
  add(grid + ", " + rows + " one-column rows, heights by frame", "lines", lines(side, side, n, false, 1));
  add(wideGrid + ", " + rows + " two-column rows, heights by frame", "lines", lines(wide, shallow, n, false, 2));
  TerrainScript once = lines(wide, shallow, n, false, 1);
  once.periods = {32767, 32767};
  for (TerrainRow& r : once.rows) r.time = 1;
  add(wideGrid + ", " + rows + " one-column rows acting once", "lines", once);
  add(wideGrid + ", " + rows + " one-cell rows a grid row each, at the first and last columns by turns", "lines",
      cells(wide, shallow, n, true));
  add(wideGrid + ", " + rows + " one-cell rows a grid row each, side by side", "lines", cells(wide, shallow, n, false));

  // Bands that overlap, across and down the grid, and strips that cross.
  add(grid + ", " + rows + " overlapping bands every frame", "bands", bands(side, side, n, true, false, false));
  add(grid + ", " + rows + " overlapping bands of every kind every frame", "bands",
      bands(side, side, n, true, false, true));
  add(grid + ", " + rows + " overlapping bands by turns", "bands", bands(side, side, n, true, true, false));
  add(grid + ", " + rows + " overlapping column bands of every kind", "bands", bands(side, side, n, false, true, true));
  add(wideGrid + ", " + rows + " overlapping bands of every kind", "bands", bands(wide, shallow, n, true, false, true));
  add(grid + ", " + rows + " crossing strips by turns", "bands", crossing(side, side, n));

  // Rectangles at random, large and small, of mixed kinds on several timers.
  add(grid + ", " + rows + " rectangles of mixed kinds", "drawn", drawn(side, side, n, side, scale.seed));
  add(grid + ", " + rows + " small rectangles of mixed kinds", "drawn", drawn(side, side, n, 8, scale.seed + 1));
  add(wideGrid + ", " + rows + " rectangles of mixed kinds", "drawn", drawn(wide, shallow, n, wide, scale.seed + 2));

  // Rows that each begin a band, of mixed kinds, on the main grid and on one air object.
  const struct {
    const char* name;
    Nesting shape;
  } nestings[] = {{"nested squares", Nesting::kSquares},
                  {"a staircase", Nesting::kStaircase},
                  {"a comb", Nesting::kComb},
                  {"stripes over squares", Nesting::kStripes}};
  for (const auto& nesting : nestings)
    for (const bool air : {false, true}) {
      const std::string airSide = std::to_string(side - side / 64);
      const std::string where = air ? " on an air object of " + airSide + " x " + airSide : "";
      add(grid + ", " + rows + " rows in " + nesting.name + " of mixed kinds" + where, "each a band",
          eachABand(side, n, nesting.shape, air, false));
      add(grid + ", " + rows + " rows in " + nesting.name + " of mixed kinds by turns" + where, "each a band",
          eachABand(side, n, nesting.shape, air, true));
    }

  // Air objects, and rows past the grids.
  add(grid + ", " + rows + " rows on 16 air objects of " + std::to_string(std::max(side * 15 / 64, 2)) + " x " +
          std::to_string(std::max(side * 15 / 64, 2)),
      "air", onAir(side, n));
  add(grid + ", " + rows + " rows past their grids among others", "past", pastTheGrid(side, side, n));
  return all;
}

}  // namespace HostileTerrain
