// The air objects a computer fighter plans its routes over, listed by the cells they lie
// over, so that a route planner asks only about the platforms near a cell.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

class Stage;

class PlatformCells {
 public:
  // Platforms wider or deeper than this many cells are kept apart and always asked about.
  static constexpr int kLarge = 64;

  // Lists the first n air objects of `st` (those marked in `only`, if given), each over the
  // columns [col - widen, col + max(width, 1) - 1 + widen] and the rows [row, row +
  // max(depth, 1) - 1]: an empty object still stands at its cell.
  void Build(const Stage& st, int n, const std::vector<bool>* only, int widen);
  // Whether the lists were made for these objects of `st` and are still current.
  bool For(const Stage& st, int n) const { return stage_ == &st && count_ == n; }
  void Clear() { stage_ = nullptr; }

  // Calls f(j) for every small platform listed over any cell of columns [fromCol, toCol]
  // and rows [fromRow, toRow], and for some near them; some more than once.
  template <typename F>
  void ForEachNear(long long fromCol, long long toCol, long long fromRow, long long toRow, F f) const {
    if (across_ == 0 || fromCol > toCol || fromRow > toRow) return;
    if (toCol < minCol_ || fromCol >= minCol_ + across_ * size_ || toRow < minRow_ ||
        fromRow >= minRow_ + down_ * size_)
      return;
    const long long c0 = bucket(fromCol, minCol_, across_), c1 = bucket(toCol, minCol_, across_);
    const long long r0 = bucket(fromRow, minRow_, down_), r1 = bucket(toRow, minRow_, down_);
    for (long long r = r0; r <= r1; ++r)
      for (long long c = c0; c <= c1; ++c) {
        const auto k = static_cast<std::size_t>(r * across_ + c);
        for (int e = start_[k]; e < start_[k + 1]; ++e) f(entries_[static_cast<std::size_t>(e)]);
      }
  }

  std::vector<int> large;  // the large platforms listed

 private:
  long long bucket(long long cell, long long min, long long count) const {
    return std::clamp((cell - min) / size_, 0LL, count - 1);
  }

  const Stage* stage_ = nullptr;
  int count_ = 0;
  long long minCol_ = 0, minRow_ = 0;
  long long size_ = 1;  // cells a bucket side
  long long across_ = 0, down_ = 0;
  std::vector<int> start_;  // each bucket's first entry, and one past the last bucket's
  std::vector<int> entries_;
};
