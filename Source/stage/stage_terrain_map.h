// The terrain grids as everyone but the stage sees them: read only. Only Stage writes
// them (its loader, its move script, and the doors tests and tools go through), and each
// of those tells the terrain index what changed, so no change can slip past it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "stage/stage_grid.h"

class Stage;

// One terrain grid (heights, slopes or floors), read as a Grid16.
class TerrainMap {
 public:
  TerrainMap() = default;
  TerrainMap(const TerrainMap&) = default;

  std::size_t size() const { return grid_.size(); }
  bool empty() const { return grid_.empty(); }
  std::size_t Width() const { return grid_.Width(); }
  std::span<const std::int16_t> operator[](std::size_t r) const { return grid_[r]; }
  std::int16_t At(std::int32_t row, std::int32_t col) const { return grid_.At(row, col); }
  std::span<const std::int16_t> Cells() const { return grid_.Cells(); }
  operator const Grid16&() const { return grid_; }
  bool operator==(const Grid16& other) const { return grid_ == other; }

 private:
  friend class Stage;
  TerrainMap& operator=(const TerrainMap&) = default;
  Grid16 grid_;
};

// The grids of one kind of the air objects, one per object, read as Grid16s.
class TerrainMaps {
 public:
  TerrainMaps() = default;
  TerrainMaps(const TerrainMaps&) = default;

  std::size_t size() const { return grids_.size(); }
  bool empty() const { return grids_.empty(); }
  const Grid16& operator[](std::size_t i) const { return grids_[i]; }
  const Grid16& front() const { return grids_.front(); }
  const Grid16& back() const { return grids_.back(); }
  std::vector<Grid16>::const_iterator begin() const { return grids_.begin(); }
  std::vector<Grid16>::const_iterator end() const { return grids_.end(); }
  operator const std::vector<Grid16>&() const { return grids_; }

 private:
  friend class Stage;
  TerrainMaps& operator=(const TerrainMaps&) = default;
  std::vector<Grid16> grids_;
};
