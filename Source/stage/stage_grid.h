// A grid of 16-bit values held flat: its rows one after another in one array, with the
// row and column counts beside it. Every row has the same length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

class Grid16 {
 public:
  Grid16() = default;
  Grid16(std::size_t rows, std::size_t cols, std::int16_t fill = 0)
      : rows_(rows), cols_(cols), cells_(rows * cols, fill) {}
  // Rows written out in place; a short row is padded with 0 to the longest.
  Grid16(std::initializer_list<std::initializer_list<std::int16_t>> rows);

  // Rows, as a vector of rows counts them.
  std::size_t size() const { return rows_; }
  bool empty() const { return rows_ == 0; }
  std::size_t Width() const { return cols_; }

  // Row r (r must be a row of the grid).
  std::span<std::int16_t> operator[](std::size_t r) {
    if (cols_ == 0) return {};
    return {cells_.data() + r * cols_, cols_};
  }
  std::span<const std::int16_t> operator[](std::size_t r) const {
    if (cols_ == 0) return {};
    return {cells_.data() + r * cols_, cols_};
  }
  // The value at (row, col); 0 outside the grid.
  std::int16_t At(std::int32_t row, std::int32_t col) const {
    if (row < 0 || col < 0 || static_cast<std::size_t>(row) >= rows_ || static_cast<std::size_t>(col) >= cols_)
      return 0;
    return cells_[static_cast<std::size_t>(row) * cols_ + static_cast<std::size_t>(col)];
  }
  // Every cell, row after row.
  std::span<std::int16_t> Cells() { return cells_; }
  std::span<const std::int16_t> Cells() const { return cells_; }

  // `rows` x `cols` cells, all `fill`.
  void Assign(std::size_t rows, std::size_t cols, std::int16_t fill = 0);
  // Pads or cuts the grid to `rows` x `cols`: a cell inside both shapes keeps its value,
  // a new one reads 0.
  void Reshape(std::size_t rows, std::size_t cols);

  bool operator==(const Grid16&) const = default;

 private:
  std::size_t rows_ = 0;
  std::size_t cols_ = 0;
  std::vector<std::int16_t> cells_;
};
