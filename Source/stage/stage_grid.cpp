// The flat 16-bit grid: building from written rows, filling and reshaping.
#include "stage/stage_grid.h"

#include <algorithm>
#include <utility>

Grid16::Grid16(std::initializer_list<std::initializer_list<std::int16_t>> rows) : rows_(rows.size()) {
  for (const auto& row : rows) cols_ = std::max(cols_, row.size());
  // Zeros first, so a short row keeps them as its tail: {{1, 2, 3}, {4}} is held as 1 2 3 4 0 0.
  cells_.assign(rows_ * cols_, 0);
  std::size_t r = 0;
  for (const auto& row : rows)
    std::copy(row.begin(), row.end(), cells_.begin() + static_cast<std::ptrdiff_t>(r++ * cols_));
}

// Unlike Reshape, this drops the old values even when the shape stays the same.
void Grid16::Assign(std::size_t rows, std::size_t cols, std::int16_t fill) {
  rows_ = rows;
  cols_ = cols;
  cells_.assign(rows * cols, fill);
}

void Grid16::Reshape(std::size_t rows, std::size_t cols) {
  if (rows == rows_ && cols == cols_) return;
  // A new width shifts where rows start: cutting 3 columns to 2 moves cell (1, 0) from index 3 to
  // 2.
  std::vector<std::int16_t> cells(rows * cols, 0);
  const std::size_t keepRows = std::min(rows, rows_);
  const std::size_t keepCols = std::min(cols, cols_);
  for (std::size_t r = 0; r < keepRows; ++r)
    std::copy_n(cells_.begin() + static_cast<std::ptrdiff_t>(r * cols_), keepCols,
                cells.begin() + static_cast<std::ptrdiff_t>(r * cols));
  // Set only now, because the copy above finds its source rows by the old cols_.
  rows_ = rows;
  cols_ = cols;
  cells_ = std::move(cells);
}
