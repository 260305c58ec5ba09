// The platforms of a group as the walks around them meet them. Each listed platform is a
// box of cells (its columns widened on each side); a line of cells the walks ask about (a
// row, or a column) is found once, from the boxes that cross it, as runs of cells with the
// two highest-numbered platforms over them. A cell of a line found is then answered in a
// few steps however large or many the platforms are, and a walk along the line passes a
// whole run at once.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

class Stage;

class PlatformCells {
 public:
  // Lists the first n air objects of `st` marked in `listed`, each over the columns
  // [col - widen, col + width - 1 + widen] and the rows [row, row + depth - 1]; an object
  // without columns or rows lies over no cell.
  void Build(const Stage& st, int n, const std::vector<bool>& listed, int widen);
  // Whether the lists were made for these objects of `st`.
  bool For(const Stage& st, int n) const { return stage_ == &st && count_ == n; }
  void Clear();

  // The run of cells holding (col, row) along its row (alongRow) or its column: the cells
  // [from, to) of that line, and the highest-numbered listed platform over each of them
  // other than `exclude` (-1: none).
  struct Run {
    long long from, to;
    int highest;
  };
  Run RunAt(int col, int row, bool alongRow, int exclude);

  // The highest-numbered listed platform over (col, row) other than `exclude` for which
  // pass(j) holds, or -1; the line of its row (alongRow) or column is asked.
  template <class Pass>
  int Highest(int col, int row, bool alongRow, int exclude, Pass pass) {
    const Line& line = LineOf(col, row, alongRow);
    const long long at = alongRow ? col : row;
    for (const Entry& e : line.entries)
      if (e.from <= at && at < e.to && e.id != exclude && pass(e.id)) return e.id;
    return -1;
  }

 private:
  struct Box {
    int id;
    long long col0, col1, row0, row1;  // cells [col0, col1) x [row0, row1)
  };
  // A box crossing a line: its cells [from, to) along the line.
  struct Entry {
    int id;
    long long from, to;
  };
  // From `from` on, up to the next segment's `from`: the two highest over those cells.
  struct Segment {
    long long from;
    int first, second;
  };
  struct Line {
    std::vector<Entry> entries;  // highest number first
    std::vector<Segment> segments;
  };
  Line& LineOf(int col, int row, bool alongRow);

  // The boxes by the rows (or columns) they span: a tree over the places where a box
  // starts or ends, each node listing the boxes that span all of its places (and not all
  // of its parent's), so the boxes over one place are those of the nodes above its leaf.
  class Spans {
   public:
    void Build(const std::vector<Box>& boxes, bool rows);
    template <class F>
    void ForEachOver(long long at, F f) const {
      if (ends_.size() < 2 || at < ends_.front() || at >= ends_.back()) return;
      const auto slot = static_cast<std::size_t>(std::upper_bound(ends_.begin(), ends_.end(), at) - ends_.begin() - 1);
      for (std::size_t node = slot + leaves_; node > 0; node >>= 1)
        for (std::uint32_t k = first_[node]; k < first_[node + 1]; ++k) f(boxes_[k]);
    }

   private:
    std::vector<long long> ends_;
    std::size_t leaves_ = 0;
    std::vector<std::uint32_t> first_;  // node k lists boxes_[first_[k]] to boxes_[first_[k + 1]]
    std::vector<std::uint32_t> boxes_;  // indices into the box list
  };

  const Stage* stage_ = nullptr;
  int count_ = 0;
  std::vector<Box> boxes_;  // lowest number first
  Spans byRows_, byCols_;
  std::unordered_map<long long, Line> lines_;
  std::size_t held_ = 0;  // entries and segments of the lines kept
  // Scratch of LineOf.
  std::vector<std::uint32_t> crossing_;
  std::vector<std::pair<long long, std::uint32_t>> ends_;
  std::vector<std::uint64_t> over_;
};
