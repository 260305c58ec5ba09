// The platforms of a group as the walks around them meet them. Each listed platform is a
// box of cells (its columns widened on each side), found by the rows and by the columns it
// spans. A walk asks about the cells of one side of a platform, a stretch of a row or of a
// column: the stretch is found once, from the boxes that cross it, as runs of cells with
// the two highest-numbered platforms over them, so a cell of it is answered in a few steps
// however large or many the platforms are, and a walk passes a whole run at once.
#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

class Stage;

class PlatformCells {
 public:
  // Lists the first n air objects of `st` marked in `listed`, each over the columns
  // [col - widen, col + width - 1 + widen] and the rows [row, row + depth - 1]; an object
  // without columns or rows lies over no cell. `group` names what was listed (the group
  // of a platform for a body height), for Holds.
  struct Group {
    int start = -1;
    int boxHeight = 0;
  };
  void Build(const Stage& st, int n, const std::vector<bool>& listed, int widen, Group group);
  // Whether the lists were made for these objects of `st`.
  bool For(const Stage& st, int n) const { return stage_ == &st && count_ == n; }
  // Whether they were, and the objects are still as they were then.
  bool Current(const Stage& st, int n) const;
  // Whether they were made for the group holding `group.start` (for that body height) of
  // these objects as they still are, and which objects they list.
  bool Holds(const Stage& st, int n, Group group) const;
  const std::vector<bool>& Listed() const { return listed_; }
  void Clear();

  // A stretch of cells along a row (alongRow) or a column, from `first` to `last` there;
  // a walk goes along it forward (to higher columns or rows) or back.
  struct Stretch {
    bool alongRow = true, forward = true;
    long long first = LLONG_MIN, last = LLONG_MAX;
  };
  // The highest-numbered listed platform over (col, row) other than `exclude` (-1: none),
  // and the cells from (col, row) on along the stretch over which that holds (1 at least).
  struct Run {
    int highest;
    long long same;
  };
  Run RunAt(int col, int row, Stretch along, int exclude);

  // As RunAt, of the platforms whose top over a cell is below `bar` (world z): below(j, col,
  // row) says whether j's is there, and is asked only for a platform whose cells reach both
  // sides of the bar. The run goes on, up to `most` cells, while the cells have such a
  // platform, or while none has: each cell's answer is given to visit(j), in turn.
  template <class Below, class Visit>
  Run RunBelow(int col, int row, Stretch along, int exclude, double bar, long long most, Below below, Visit visit) {
    if (bar != belowBar_) {
      belowLines_.clear();
      belowBar_ = bar;
    }
    const Run run = RunOf(col, row, along, exclude, true);
    const long long cells = std::min(run.same, most);
    if (run.highest < 0) return {-1, cells};
    // Those over the cells (the same over the segment) that may be below the bar, highest
    // first: a cell's answer is the first of them that is.
    over_.clear();
    (along.alongRow ? byRows_ : byCols_).ForEachOver(along.alongRow ? row : col, [&](std::uint32_t i) {
      const Box& b = boxes_[i];
      if (b.id != exclude && b.top0 < bar && b.col0 <= col && col < b.col1 && b.row0 <= row && row < b.row1)
        over_.push_back(i);
    });
    std::sort(over_.begin(), over_.end(), std::greater<>());
    const auto answer = [&](int c, int r) {
      for (const std::uint32_t i : over_)
        if (boxes_[i].top1 < bar || below(boxes_[i].id, c, r)) return boxes_[i].id;
      return -1;
    };
    const int first = answer(col, row);
    visit(first);
    long long same = 1;
    for (; same < cells; ++same) {
      const long long step = along.forward ? same : -same;
      const int j = answer(along.alongRow ? static_cast<int>(col + step) : col,
                           along.alongRow ? row : static_cast<int>(row + step));
      if ((j < 0) != (first < 0)) break;
      visit(j);
    }
    return {first, same};
  }

 private:
  struct Box {
    int id;
    long long col0, col1, row0, row1;  // cells [col0, col1) x [row0, row1)
    double top0, top1;                 // its top (world z) lies within [top0, top1]
  };
  // From `from` on, up to the next segment's `from`: the two highest over those cells.
  struct Segment {
    long long from;
    int first, second;
  };
  // A stretch: the line it lies on (a row or a column), its ends, and whether it is of
  // every box or of those whose top may lie below the bar.
  struct Key {
    long long across, first, last;
    bool alongRow;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      std::uint64_t h = static_cast<std::uint64_t>(k.across) * 0x9E3779B97F4A7C15ull;
      h ^= static_cast<std::uint64_t>(k.first) + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2);
      h ^= static_cast<std::uint64_t>(k.last) + 0x85EBCA77C2B2AE63ull + (h << 6) + (h >> 2);
      return static_cast<std::size_t>(h ^ (k.alongRow ? 1u : 0u));
    }
  };
  using Lines = std::unordered_map<Key, std::vector<Segment>, KeyHash>;

  Run RunOf(int col, int row, Stretch along, int exclude, bool below);
  // A stretch shorter than this is not kept: a cell of it asks the boxes crossing it.
  static constexpr long long kShort = 16;
  // The segments of a stretch, found when first asked.
  const std::vector<Segment>& SegmentsOf(const Key& key, bool below);

  // The boxes by the rows (or columns) they span: a tree over the places where a box
  // starts or ends, each node listing the boxes that span all of its places (and not all
  // of its parent's), so the boxes over one place are those of the nodes above its leaf.
  class Spans {
   public:
    void Build(const std::vector<Box>& boxes, bool rows);
    template <class F>
    void ForEachOver(long long at, F f) const {
      const std::size_t leaf = LeafOf(at);
      if (leaf == 0) return;
      for (std::size_t node = leaf; node > 0; node >>= 1)
        for (std::uint32_t k = first_[node]; k < first_[node + 1]; ++k) f(boxes_[k]);
    }
    // How many boxes span `at`.
    std::size_t Count(long long at) const {
      std::size_t count = 0;
      for (std::size_t node = LeafOf(at); node > 0; node >>= 1) count += first_[node + 1] - first_[node];
      return count;
    }

   private:
    std::size_t LeafOf(long long at) const {
      if (ends_.size() < 2 || at < ends_.front() || at >= ends_.back()) return 0;
      return static_cast<std::size_t>(std::upper_bound(ends_.begin(), ends_.end(), at) - ends_.begin() - 1) + leaves_;
    }
    std::vector<long long> ends_;
    std::size_t leaves_ = 0;
    std::vector<std::uint32_t> first_;  // node k lists boxes_[first_[k]] to boxes_[first_[k + 1]]
    std::vector<std::uint32_t> boxes_;  // indices into the box list
  };

  const Stage* stage_ = nullptr;
  int count_ = 0;
  std::uint64_t version_ = 0;
  Group group_;
  std::vector<bool> listed_;
  std::vector<Box> boxes_;              // lowest number first
  std::vector<std::uint32_t> indexOf_;  // each listed platform's box
  Spans byRows_, byCols_;
  Lines lines_, belowLines_;
  double belowBar_ = 0;
  std::size_t held_ = 0;  // segments of the stretches kept
  // Scratch of SegmentsOf.
  std::vector<std::uint32_t> crossing_;
  std::vector<std::pair<long long, std::uint32_t>> ends_;
  std::vector<std::uint64_t> ranks_;
  std::vector<std::uint32_t> over_;  // scratch of Highest
};
