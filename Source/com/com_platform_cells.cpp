// The air objects by the cells they lie over.
#include "com/com_platform_cells.h"

#include <climits>

#include "com/com_route_terrain.h"
#include "stage/stage.h"

using namespace ComRoute;

void PlatformCells::Build(const Stage& st, int n, const std::vector<bool>* only, int widen) {
  stage_ = &st;
  count_ = n;
  large.clear();
  entries_.clear();
  across_ = down_ = 0;
  const auto listed = [&](int j) {
    return only == nullptr || (static_cast<std::size_t>(j) < only->size() && (*only)[static_cast<std::size_t>(j)]);
  };
  const auto isLarge = [&](int j) { return AirWidth(st, j) > kLarge || AirDepth(st, j) > kLarge; };
  const auto firstCol = [&](int j) { return static_cast<long long>(AirCol(st, j)) - widen; };
  const auto lastRow = [&](int j) { return static_cast<long long>(AirRow(st, j)) + std::max(AirDepth(st, j), 1) - 1; };
  const auto lastCol = [&](int j) {
    return static_cast<long long>(AirCol(st, j)) + std::max(AirWidth(st, j), 1) - 1 + widen;
  };
  long long maxCol = LLONG_MIN, maxRow = LLONG_MIN;
  minCol_ = minRow_ = LLONG_MAX;
  long long small = 0;
  for (int j = 0; j < n; ++j) {
    if (!listed(j)) continue;
    if (isLarge(j)) {
      large.push_back(j);
      continue;
    }
    ++small;
    minCol_ = std::min(minCol_, firstCol(j));
    maxCol = std::max(maxCol, lastCol(j));
    minRow_ = std::min<long long>(minRow_, AirRow(st, j));
    maxRow = std::max(maxRow, lastRow(j));
  }
  if (small == 0) return;
  // Buckets of one cell, larger where the platforms are large or lie far apart, so that
  // there are never many more buckets, nor entries in them, than platforms.
  const long long most = std::max(256LL, 16 * small);
  for (size_ = 1;; size_ *= 2) {
    across_ = (maxCol - minCol_) / size_ + 1;
    down_ = (maxRow - minRow_) / size_ + 1;
    if (across_ > most || down_ > most || across_ * down_ > most) continue;  // spans may reach 2^32
    long long entries = 0;
    for (int j = 0; j < n && entries <= most; ++j)
      if (listed(j) && !isLarge(j))  // at most this many buckets hold it
        entries += ((lastCol(j) - firstCol(j)) / size_ + 2) * ((lastRow(j) - AirRow(st, j)) / size_ + 2);
    if (entries <= most) break;
  }
  start_.assign(static_cast<std::size_t>(across_ * down_ + 1), 0);
  for (int pass = 0; pass < 2; ++pass) {
    for (int j = 0; j < n; ++j) {
      if (!listed(j) || isLarge(j)) continue;
      const long long c0 = bucket(firstCol(j), minCol_, across_), c1 = bucket(lastCol(j), minCol_, across_);
      const long long r0 = bucket(AirRow(st, j), minRow_, down_);
      const long long r1 = bucket(lastRow(j), minRow_, down_);
      for (long long r = r0; r <= r1; ++r)
        for (long long c = c0; c <= c1; ++c) {
          const auto k = static_cast<std::size_t>(r * across_ + c);
          if (pass == 0)
            ++start_[k + 1];
          else
            entries_[static_cast<std::size_t>(start_[k]++)] = j;
        }
    }
    if (pass == 0) {
      for (std::size_t k = 1; k < start_.size(); ++k) start_[k] += start_[k - 1];
      entries_.resize(static_cast<std::size_t>(start_.back()));
    } else {
      // Each start now stands at the next bucket's: move them back one.
      for (std::size_t k = start_.size() - 1; k > 0; --k) start_[k] = start_[k - 1];
      start_[0] = 0;
    }
  }
}
