// The terrain as the run-time ground queries read it: the main grid's height, slope and
// floor side by side in one flat array, and for every cell of the grid the air objects
// that cover it with their own three values at that cell. Made from the stage's grids
// whenever they change (Stage::TerrainChanged), on the first query after.
//
// The covers are held to a few for each cell of the grid (MaxCovers). An air object lying
// wholly at negative columns and rows covers every cell of the grid, so a stage file with
// many of them would otherwise ask for one cover per object per cell: there the index
// keeps the grid's cells alone and the queries walk the air objects one by one instead
// (Walks), with the same answers.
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

  // The most covers kept for a grid of `cells` cells: kCoversPerCell for each cell, and
  // never fewer than kMinCovers, so a small grid with many air objects still has its index.
  static constexpr std::uint64_t kCoversPerCell = 4;
  static constexpr std::uint64_t kMinCovers = std::uint64_t{1} << 16;
  static std::uint64_t MaxCovers(std::uint64_t cells) {
    const std::uint64_t most = cells * kCoversPerCell + kMinCovers;
    return most < UINT32_MAX ? most : UINT32_MAX;  // a cover's place is 32 bits
  }

  // Whether the air objects cover more than MaxCovers: the cells then list no covers, and
  // the queries test every air object.
  bool Walks() const { return walks_; }
  std::size_t CoverCount() const { return covers_.size(); }

  // Cells outside the grid have no entry (null).
  const Cell* CellAt(std::int32_t col, std::int32_t row) const {
    if (row < 0 || row >= depth_ || col < 0 || col >= width_) return nullptr;
    return &cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(col)];
  }
  // The covers of a cell of the grid, lowest object number first.
  const Cover* CoversOf(const Cell& c) const { return covers_.data() + c.first; }

 private:
  std::int32_t width_ = 0, depth_ = 0;
  bool walks_ = false;
  std::vector<Cell> cells_;
  std::vector<Cover> covers_;
};
