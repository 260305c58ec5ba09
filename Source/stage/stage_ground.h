// The terrain as the run-time ground queries read it. The main grid is read where it lies;
// the air objects are indexed in two parts, made from the stage's grids whenever they
// change (Stage::TerrainChanged), on the first query after:
//  - covers: for each cell that lies in an air object's own grid, that object's number and
//    its height there, in object order, found through a table of those cells;
//  - beyond: the cover test's upper bounds compare unsigned, so an air object lying wholly
//    at negative columns covers every column from 0 up as well, and one lying wholly at
//    negative rows every row from 0 up. There it reads 0 (its surface at its base, slope and
//    floor 0), so only its base and number are kept: in one list for the objects that reach
//    both half-lines, and in a tree over the rows (over the columns) for those that reach
//    every column over their own rows (every row over their own columns). A cell finds its
//    objects beyond as a few runs ordered by base, whatever their number.
// So a cell anywhere, in the grid or far from it, is answered in a few steps, and the index
// takes memory in proportion to the air objects' own cells and their number, never to the
// product of the objects and the cells they reach.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

struct StageGround {
  std::int32_t height;
  std::int32_t slope;
  std::int32_t floor;
};

class Stage;

class StageGroundIndex {
 public:
  // An air object over a cell of its own grid: its number and its height there (without
  // the base, which is read at the query).
  struct Cover {
    std::int32_t object;
    std::int16_t height;
  };
  // An air object over a cell beyond its own grid.
  struct Beyond {
    std::int16_t base;
    std::int32_t object;
  };
  // Objects beyond, ordered by base, then by number.
  struct Run {
    const Beyond* begin;
    const Beyond* end;
  };

  void Build(const Stage& st);

  // The ground and the ceiling of a cell for a body whose top lies at `top` (world z), as
  // the rule walks the main grid and then every air object.
  StageGround GroundAt(const Stage& st, std::int32_t col, std::int32_t row, double top) const;
  std::int32_t CeilingAt(const Stage& st, std::int32_t col, std::int32_t row, double top) const;

  // Calls f(const Cover&) for each air object whose own grid lies on the cell, in object order.
  template <class F>
  void ForEachCover(const Stage& st, std::int32_t col, std::int32_t row, F&& f) const {
    if (walks_) {
      WalkCovers(
          st, col, row, [](void* k, const Cover& c) { (*static_cast<std::remove_reference_t<F>*>(k))(c); }, &f);
      return;
    }
    const std::uint32_t* at = CoverRange(col, row);
    if (!at) return;
    for (std::uint32_t k = at[0]; k != at[1]; ++k) f(covers_[k]);
  }
  // Calls f(const Run&) for each run of the air objects that cover the cell beyond their
  // own grids; no object lies in two runs of one cell.
  template <class F>
  void ForEachRun(std::int32_t col, std::int32_t row, F&& f) const {
    if (col >= 0 && row >= 0 && !both_.empty()) f(Run{both_.data(), both_.data() + both_.size()});
    if (col >= 0) overRows_.ForEachRun(row, f);
    if (row >= 0) overCols_.ForEachRun(col, f);
  }

  // The grid rows a passer-by can walk from end to end: every cell at most 255 high, and
  // each cell with a floor covered by an air object with plain floor there. Found on the
  // first call after the index is made.
  const std::vector<int>& PasserRows(const Stage& st) const;

  // Most covers kept: past it the covers are found by testing every air object in turn.
  static constexpr std::uint64_t kMaxCovers = std::uint64_t{1} << 21;
  bool Walks() const { return walks_; }
  std::size_t CoverCount() const { return covers_.size(); }
  std::size_t BeyondCount() const { return both_.size() + overRows_.Count() + overCols_.Count(); }

 private:
  // Intervals [from, to) of one axis, each with its object: a tree over the intervals'
  // ends whose nodes hold the objects of the intervals they make up, ordered by base.
  class Bands {
   public:
    struct Interval {
      std::int32_t from, to;
      Beyond object;
    };
    void Build(const std::vector<Interval>& intervals);
    template <class F>
    void ForEachRun(std::int32_t x, F&& f) const {
      if (ends_.size() < 2 || x < ends_.front() || x >= ends_.back()) return;
      const auto slot = static_cast<std::size_t>(std::upper_bound(ends_.begin(), ends_.end(), x) - ends_.begin() - 1);
      for (std::size_t node = slot + leaves_; node > 0; node >>= 1)
        if (first_[node] != first_[node + 1])
          f(Run{objects_.data() + first_[node], objects_.data() + first_[node + 1]});
    }
    std::size_t Count() const { return objects_.size(); }

   private:
    std::vector<std::int32_t> ends_;
    std::size_t leaves_ = 0;
    std::vector<std::uint32_t> first_;  // node k holds objects_[first_[k]] to objects_[first_[k + 1]]
    std::vector<Beyond> objects_;
  };

  // The two places of the cell's covers in covers_, or null when it has none.
  const std::uint32_t* CoverRange(std::int32_t col, std::int32_t row) const;
  void WalkCovers(const Stage& st, std::int32_t col, std::int32_t row, void (*f)(void*, const Cover&), void* k) const;
  void BuildCovers(const Stage& st);

  std::int32_t width_ = 0, depth_ = 0;
  bool walks_ = false;
  // The covers, cell after cell, each cell's in object order. The cells that have covers
  // are found by a table over their bounding box when it is small, else by a sorted list.
  std::vector<Cover> covers_;
  std::int32_t boxCol_ = 0, boxRow_ = 0, boxWidth_ = 0, boxDepth_ = 0;
  std::vector<std::uint32_t> boxFirst_;   // (boxWidth_ * boxDepth_ + 1) places, when the table is used
  std::vector<std::uint64_t> cellKeys_;   // otherwise the cells, sorted,
  std::vector<std::uint32_t> cellFirst_;  // and their places (one more than the cells)
  std::vector<Beyond> both_;
  Bands overRows_, overCols_;
  mutable bool passerRowsFound_ = false;
  mutable std::vector<int> passerRows_;
};
