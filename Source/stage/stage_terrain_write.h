// Terrain rows written into one set of grids (the main grids, or one air object's) as
// if each were written whole in turn, in the order they came, but in the order memory
// lies: grid row by grid row, each grid row taking the rows that cover it. Between two
// grid rows where a rectangle starts or ends the same rows cover every grid row, so what
// they leave there is worked out once (over each cell the last row wins, for each kind of
// cell it writes) and every grid row of that band then takes it in one pass. A frame's
// work is thus about one pass over the cells the rows cover, one look at each row in each
// band it lies in, and nothing is held from frame to frame but the scratch space.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "stage/stage_grid.h"

// The kinds of cell, in the order of a terrain row's values.
constexpr int TerrainKindHeight = 0;
constexpr int TerrainKindSlope = 1;
constexpr int TerrainKindFloor = 2;
constexpr int TerrainKinds = 3;

// One terrain row: its rectangle (both ends inside, within every grid it writes), and the
// value of each kind it writes (bit k of `kinds`: it writes values[k]).
struct StageTerrainRow {
  std::int32_t col1, row1, col2, row2;
  std::array<std::int16_t, TerrainKinds> values;
  unsigned kinds;
};

// Grid rows first..last, where cells took new values; the heights the rows left there lie
// within low..high.
struct StageTerrainChange {
  std::int32_t first, last;
  std::int16_t low, high;
};

class StageTerrainWriter {
 public:
  // Writes `rows` into the grids of each kind, and gives the runs of grid rows where any
  // cell took a new value, in rising order.
  const std::vector<StageTerrainChange>& Write(std::span<const StageTerrainRow> rows,
                                               const std::array<Grid16*, TerrainKinds>& grids);

 private:
  // The rows over the band that write one kind of cell, in the order they came (each by
  // its number, its columns and its value, side by side), and what they leave over
  // columns lo..hi: a value over each column some row writes (all within low..high) and,
  // unless they all are, a mask of all ones over those.
  struct Lane {
    std::vector<std::int32_t> rows, first, last;
    std::vector<std::int16_t> values;
    std::int32_t lo = 0, hi = -1;
    std::int64_t painted = 0;
    std::int16_t low = 0, high = 0;
    std::vector<std::int16_t> image, mask;
    void Clear() { rows.clear(), first.clear(), last.clear(), values.clear(); }
    void Add(std::int32_t row, std::int32_t col1, std::int32_t col2, std::int16_t value) {
      rows.push_back(row), first.push_back(col1), last.push_back(col2), values.push_back(value);
    }
  };
  // Works out what lanes of the same rows leave, the first lane's columns read for all.
  void Compose(std::span<Lane* const> alike);
  static bool WriteLine(std::span<std::int16_t> line, const Lane& lane);

  // Drops row r from a lane; puts the rows that joined a lane (from `kept` on) in their
  // places by their numbers.
  static void Leave(Lane& lane, std::int32_t r);
  static void Order(Lane& lane, std::size_t kept);

  std::vector<std::int32_t> byStart_, byEnd_;
  std::array<Lane, TerrainKinds> lanes_;
  std::vector<std::int32_t> next_;
  std::vector<std::uint8_t> painted_;
  std::vector<StageTerrainChange> changes_;
};
