// The ground and ceiling of a cell as the rule walks them: the main grid, then every air
// object in turn; the count of cells, in the grid and round it, where the stage's queries
// answer otherwise; and the rows passers-by may walk, as the rule finds them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <vector>

#include "stage/stage.h"

struct WalkAnswer {
  std::int32_t height, slope, floor, ceiling;
  bool operator==(const WalkAnswer&) const = default;
};

// Every air object tested in turn; the upper bounds of the cover test compare unsigned,
// and a cell beyond an object's grid reads 0 there.
inline WalkAnswer WalkGround(const Stage& st, std::int32_t col, std::int32_t row, double z, std::int32_t body) {
  const double top = z + 2.0 * body + st.verticalSlack;
  const bool inside = col >= 0 && col < st.mapWidth && row >= 0 && row < st.mapDepth;
  WalkAnswer a{OutsideHeight, 0, 0, CeilingNone};
  if (inside) a = {st.heightMap.At(row, col), st.slopeMap.At(row, col), st.floorMap.At(row, col), CeilingNone};
  for (std::size_t i = 0; i < st.airObjectCol.size(); ++i) {
    const Grid16& h = st.airObjectHeightMaps[i];
    if (h.empty()) continue;
    const std::int32_t c0 = st.airObjectCol[i], r0 = st.airObjectRow[i], base = st.airObjectBase[i];
    if (col < c0 || static_cast<std::uint32_t>(col) >= static_cast<std::uint32_t>(c0 + static_cast<int>(h.Width())) ||
        row < r0 || static_cast<std::uint32_t>(row) >= static_cast<std::uint32_t>(r0 + static_cast<int>(h.size())))
      continue;
    if (2.0 * base >= top) {
      a.ceiling = std::min(a.ceiling, base);
      continue;
    }
    const std::int32_t surface = h.At(row - r0, col - c0) + base;
    if (surface > a.height)
      a = {surface, st.airObjectSlopeMaps[i].At(row - r0, col - c0), st.airObjectFloorMaps[i].At(row - r0, col - c0),
           a.ceiling};
  }
  return a;
}

// Cells along one axis of `size` cells: the band of `band` cells on each side of both
// edges, every `step`-th cell between, and cells far beyond either end.
inline std::vector<std::int32_t> CellsAcross(std::int32_t size, std::int32_t band, std::int32_t step) {
  std::vector<std::int32_t> cells = {-(1 << 24), -40000, size + 40000, 1 << 24};
  for (std::int32_t k = -band; k < band; ++k) cells.insert(cells.end(), {k, size + k});
  for (std::int32_t k = band; k < size - band; k += step) cells.push_back(k);
  std::sort(cells.begin(), cells.end());
  cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
  return cells;
}

// The queries against the walk at cells `cols` x `rows`, for bodies of height 10 whose feet
// stand at each of `heights`: the count that differ (the first few are printed).
inline int WalkDifferences(const Stage& st, const std::vector<std::int32_t>& cols,
                           const std::vector<std::int32_t>& rows, std::initializer_list<double> heights) {
  int differ = 0;
  for (std::int32_t row : rows) {
    for (std::int32_t col : cols) {
      for (double z : heights) {
        const WalkAnswer want = WalkGround(st, col, row, z, 10);
        const StageGround got = st.GroundAt(col, row, z, 10);
        const WalkAnswer have{got.height, got.slope, got.floor, st.CeilingHeight(col, row, z, 10)};
        if (have != want && ++differ <= 5)
          std::fprintf(stderr, "cell (%d, %d) at z %g: got %d/%d/%d/%d, want %d/%d/%d/%d\n", col, row, z, have.height,
                       have.slope, have.floor, have.ceiling, want.height, want.slope, want.floor, want.ceiling);
      }
    }
  }
  return differ;
}

// The passer rows as the rule finds them: every cell at most 255 high, and each cell with
// a floor under an air object with a cell of its own of plain floor.
inline std::vector<int> PasserRowsByTheRule(const Stage& st) {
  std::vector<int> rows;
  for (int row = 0; row < st.mapDepth; ++row) {
    bool walkable = true;
    for (int col = 0; col < st.mapWidth && walkable; ++col) {
      if (st.heightMap.At(row, col) > 255) walkable = false;
      if (!walkable || st.floorMap.At(row, col) == 0) continue;
      bool plain = false;
      for (std::size_t i = 0; i < st.airObjectCol.size(); ++i) {
        const Grid16& g = st.airObjectFloorMaps[i];
        const int c = col - st.airObjectCol[i], r = row - st.airObjectRow[i];
        if (c >= 0 && r >= 0 && c < static_cast<int>(g.Width()) && r < static_cast<int>(g.size()) && g.At(r, c) == 0)
          plain = true;
      }
      walkable = plain;
    }
    if (walkable) rows.push_back(row);
  }
  return rows;
}
