// The terrain as the run-time ground queries read it: the main grid's height, slope and
// floor side by side in one flat array, and for every cell of the grid the air objects
// that cover it with their own three values at that cell. Made from the stage's grids
// whenever they change (Stage::TerrainChanged), on the first query after.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct StageGround {
  std::int32_t height;
  std::int32_t slope;
  std::int32_t floor;
};

class Stage;

class StageGroundIndex {
 public:
  // A cell of the main grid, with where its covers lie.
  struct Cell {
    std::int16_t height, slope, floor;
    std::uint32_t covers;  // how many air objects cover it
    std::uint32_t first;   // its first cover
  };
  // An air object over a cell: its number and its grids' values there (height without
  // the base, which is read at the query).
  struct Cover {
    std::int32_t object;
    std::int16_t height, slope, floor;
  };

  void Build(const Stage& st);

  // Cells outside the grid have no entry (null).
  const Cell* CellAt(std::int32_t col, std::int32_t row) const {
    if (row < 0 || row >= depth_ || col < 0 || col >= width_) return nullptr;
    return &cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(col)];
  }
  // The covers of a cell of the grid, lowest object number first.
  const Cover* CoversOf(const Cell& c) const { return covers_.data() + c.first; }

 private:
  std::int32_t width_ = 0, depth_ = 0;
  std::vector<Cell> cells_;
  std::vector<Cover> covers_;
};
