// Terrain rows written into one set of grids (the main grids, or one air object's) as
// if each were written whole in turn, in the order they came, but in the order memory
// lies: grid row by grid row. Between two grid rows where a rectangle starts or ends the
// same rows cover every grid row, so what they leave there (over each cell the latest row
// wins, kind by kind) is one line, which every grid row of that band takes in one pass.
// From band to band the line changes only where a row joined or left: each kind keeps,
// for every stretch of columns between the places where its rows begin and end, which
// rows cover it (a bit each) and the latest of them, so a row joining or leaving costs a
// step per stretch it covers and a line is repainted only over the stretches whose latest
// row changed.
//
// The work of a frame's rows on one set of grids is, for each kind of cell,
//   a R S + b C + c (R log R + S ceil(R / 64) + W),
// R the rows that write that kind, S <= 2R - 1 the stretches of columns they make, W the
// columns from the first any of them covers to the last, and C the cells compared or
// written: on each grid row they cover, from the first column a row over it covers to the
// last (no more than the grid's cells). A stretch repainted is covered in its band or was
// in the band written before, and every band holds a grid row, so the repainting writes at
// most 2C columns of the lines; finding those stretches takes a step per stretch from the
// first that changed to the last, in at most 2R bands (within R S). No term grows with the
// rows times the bands. At a stage's limits (256 terrain rows, a million cells) R S is at
// most 130,816 steps and C a million cells a kind.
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
  // One kind's rows over the band. Stretch s is columns bounds[s]..bounds[s + 1] - 1; row
  // r covers it while bit r % 64 of cover[(r / 64) * stretches + s] is set, and the latest
  // row over it is latest[s] (-1: none). The line they leave lies in image (from column
  // bounds[0]), with a mask of all ones over the columns some row covers; stretches
  // first..last hold every one of those. changed[s] is 1 where the latest row changed in
  // this band, every such stretch within from..to - 1.
  struct Lane {
    std::vector<std::int32_t> bounds;
    std::vector<std::uint64_t> cover;
    std::vector<std::uint64_t> filled;  // the words of `cover` that hold a row, alike
    std::vector<std::int32_t> latest;
    std::vector<std::uint8_t> changed;
    std::vector<std::int16_t> values;  // of each row, this kind's
    std::vector<std::int16_t> image, mask;
    std::int32_t first = 0, last = -1;
    std::int32_t from = 0, to = 0;
    std::int32_t covered = 0;         // stretches some row covers
    std::int16_t low = 0, high = -1;  // the values painted so far lie within
    // Where row r lies: its stretches s1..s2 - 1; its bit in `cover` and its word's bit in
    // `filled`, with the places of stretch 0 in each.
    struct Place {
      std::int32_t s1, s2;
      std::size_t word;
      std::uint64_t* cover;
      std::uint64_t bit;
      std::uint64_t* filled;
      std::uint64_t wordBit;
    };
    Place PlaceOf(const StageTerrainRow& row, std::int32_t r);
    // A join or a leave marked stretches changed within s1..s2 - 1 only: from..to grows to
    // hold them.
    void Changed(std::int32_t s1, std::int32_t s2);
  };

  void Begin(Lane& lane, int kind);
  void Join(Lane& lane, std::int32_t r);
  void Leave(Lane& lane, std::int32_t r);
  static void Repaint(Lane& lane);
  static bool WriteLine(std::span<std::int16_t> line, const Lane& lane);

  std::span<const StageTerrainRow> rows_;
  std::vector<std::int32_t> byStart_, byEnd_;
  std::array<Lane, TerrainKinds> lanes_;
  std::vector<StageTerrainChange> changes_;
};
