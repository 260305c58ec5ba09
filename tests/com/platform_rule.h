// Air objects as the route planner's rule reads them, straight from the stage's lists: a
// platform's footprint and base, the link between two platforms and the marked neighbour
// of a cell. The tests of the planner's own lookups and walks check them against these.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "stage/stage.h"

namespace PlatformRule {

// Columns col .. col + width - 1 and rows row .. row + depth - 1, base in height units:
// the width is the length of the height grid's rows (none without rows), the depth their
// number.
struct Footprint {
  int col, row, width, depth, base;
  bool Holds(int c, int r) const { return c >= col && c < col + width && r >= row && r < row + depth; }
};

inline Footprint Of(const Stage& st, int i) {
  const auto k = static_cast<std::size_t>(i);
  const Grid16& g = st.airObjectHeightMaps[k];
  return {st.airObjectCol[k], st.airObjectRow[k], g.empty() ? 0 : static_cast<int>(g.Width()),
          static_cast<int>(g.size()), st.airObjectBase[k]};
}

// Platform j is linked to c when their rows overlap, their columns overlap or come within
// two columns, and their bases differ by less than a body height.
inline bool Linked(const Stage& st, int j, int c, double boxHeight) {
  const Footprint a = Of(st, j), b = Of(st, c);
  const bool rows = a.row < b.row + b.depth && b.row < a.row + a.depth;
  const bool cols = a.col < b.col + b.width + 2 && b.col - 2 < a.col + a.width;
  const bool level = !(2.0 * a.base >= 2.0 * b.base + 2 * boxHeight) && !(2.0 * b.base >= 2.0 * a.base + 2 * boxHeight);
  return rows && cols && level;
}

// The group of s: every platform linked to it through others, found breadth first by
// testing every pair.
inline std::vector<bool> Group(const Stage& st, int s, double boxHeight) {
  const std::size_t n = st.airObjectCol.size();
  std::vector<bool> in(n, false);
  std::vector<int> queue{s};
  in[static_cast<std::size_t>(s)] = true;
  for (std::size_t head = 0; head < queue.size(); ++head)
    for (std::size_t j = 0; j < n; ++j)
      if (!in[j] && Linked(st, static_cast<int>(j), queue[head], boxHeight)) {
        in[j] = true;
        queue.push_back(static_cast<int>(j));
      }
  return in;
}

// The last platform of `group` other than f whose columns widened by one and whose rows
// hold (col, row); a platform without columns is beside no cell. With the jump filter only
// one whose top there (at the column nearest the cell) lies below `bar` (world z) counts.
// -1 when none.
inline int MarkedNeighbour(const Stage& st, const std::vector<bool>& group, int f, int col, int row, bool jumpFilter,
                           double bar) {
  int found = -1;
  for (int j = 0; j < static_cast<int>(group.size()); ++j) {
    if (j == f || !group[static_cast<std::size_t>(j)]) continue;
    const Footprint p = Of(st, j);
    if (p.width == 0 || col < p.col - 1 || col > p.col + p.width || row < p.row || row >= p.row + p.depth) continue;
    if (jumpFilter) {
      const auto atCol = static_cast<std::size_t>(std::clamp(col, p.col, p.col + p.width - 1) - p.col);
      const Grid16& tops = st.airObjectHeightMaps[static_cast<std::size_t>(j)];
      if (!(2.0 * (tops[static_cast<std::size_t>(row - p.row)][atCol] + p.base) < bar)) continue;
    }
    found = j;
  }
  return found;
}

}  // namespace PlatformRule
