// The terrain as the run-time ground queries read it. The main grid and the air objects'
// own grids are read where they lie; the index says only which air objects lie where, in
// two parts:
//  - buckets: the cells in squares of 16 x 16, each square listing, in object order, the
//    air objects whose own grid overlaps it, and a base at or below each of theirs (so a
//    body below every underside of a square passes it by). The squares over the main grid
//    sit in a table, the rest (objects off the grid, at any 16-bit place) in a hash. A cell
//    tests the few objects of its square and reads the height from the object's grid. A
//    square also marks, a bit a cell, the cells its objects' own cells cover, so a cell
//    under none of them (most cells, even in a square with objects) reads the main grid
//    alone;
//  - beyond: the cover test's upper bounds compare unsigned, so an air object lying wholly
//    at negative columns covers every column from 0 up as well, and one lying wholly at
//    negative rows every row from 0 up. There it reads 0 (its surface at its base, slope and
//    floor 0), so only its base and number are kept: in one list for the objects that reach
//    both half-lines, and in a tree over the rows (over the columns) for those that reach
//    every column over their own rows (every row over their own columns). A cell finds its
//    objects beyond as a few runs ordered by base, whatever their number.
// Each object also keeps a bound of its heights (its highest cell, or higher once a cell
// was lowered), so a query reads the grid of an object only when it could still beat what
// was found. A square that many objects overlap keeps them in a tree as well, by where they
// lie over it and by their undersides, each node with the highest any of its objects can
// reach: a cell reads only the objects over it that could answer, the one that can reach
// highest first, however many are stacked there. Rewriting cells only raises that bound; a
// shifted object moves its own entries only, in the squares it leaves and enters, and marks
// its squares' trees and cell marks to be made again when next read (a square's marks
// cost a step per object and row of the square, 16 at most); the objects beyond (a few) are
// listed again when one of them moves. So the index takes memory in proportion to the
// objects' own cells at most, a change costs in proportion to what changed, and the storage
// serves from frame to frame.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

struct StageGround {
  std::int32_t height;
  std::int32_t slope;
  std::int32_t floor;
};

class Stage;

class StageGroundIndex {
 public:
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

  // Indexes the stage's terrain afresh.
  void Build(const Stage& st);
  // Air object i has a new column, row or base; the index follows at the next Refresh.
  void AirObjectMoved(std::size_t i);
  // Cells of grid rows first..last changed (the main grid's, or an air object's over those
  // rows): only the passer rows read cells ahead of the query.
  void RowsChanged(std::int32_t first, std::int32_t last);
  // Cells of air object i changed; the heights written lie within low..high.
  void AirHeightWritten(std::size_t i, std::int32_t low, std::int32_t high) {
    if (i >= own_.size()) return;
    version_ = NextVersion();
    own_[i].heightLow = std::min(own_[i].heightLow, low);
    if (high <= own_[i].heightBound) return;
    own_[i].heightBound = high;
    Restale(own_[i]);
  }
  // No cell of air object i's height grid lies outside [low, high] (as indexed).
  struct Heights {
    std::int32_t low, high;
  };
  Heights HeightsOf(std::size_t i) const {
    return i < own_.size() ? Heights{own_[i].heightLow, own_[i].heightBound} : Heights{INT16_MIN, INT16_MAX};
  }
  // Changes with every change the index follows, and differs between indexes (one count
  // for the whole program): the same number, the same air objects of the same stage.
  std::uint64_t Version() const { return version_; }
  // Whether objects have moved since the last Refresh, and bringing the index up to them.
  bool Behind() const { return !moved_.empty(); }
  void Refresh(const Stage& st);

  // The ground and the ceiling of a cell for a body whose top lies at `top` (world z), as
  // the rule walks the main grid and then every air object.
  StageGround GroundAt(const Stage& st, std::int32_t col, std::int32_t row, double top) const;
  std::int32_t CeilingAt(const Stage& st, std::int32_t col, std::int32_t row, double top) const;
  // Whether the cell lies in the main grid as indexed.
  bool Inside(std::int32_t col, std::int32_t row) const { return col >= 0 && col < width_ && row >= 0 && row < depth_; }
  // Whether no air object has a say in the ground of a cell Inside for a body whose top
  // lies at `top`, known without a change to the index: none reaches cells beyond its
  // grid, and no object of the cell's square whose underside can lie below the top has an
  // own cell there. The main grid's cell is then the ground, as GroundAt finds it, without
  // reading any object. False also where the square's marks are to be made again first.
  bool MainGroundOnlyInside(std::int32_t col, std::int32_t row, double top) const {
    if (anyBeyond_) return false;
    const Square& square =
        table_[static_cast<std::size_t>(row >> kSquareShift) * static_cast<std::size_t>(tableWidth_) +
               static_cast<std::size_t>(col >> kSquareShift)];
    return !square.coverStale && (!MarkedAsMade(square, col, row) || !(2.0 * square.lowestBase < top));
  }
  // Makes the marks of the cell's square when they are to be made again, so that the next
  // queries of its cells find them.
  void MarkSquareOf(std::int32_t col, std::int32_t row) const {
    const Square* square = SquareOf(col, row);
    if (square != nullptr && square->coverStale) MakeCover(*square, col, row);
  }

  // Calls f(object number) for each air object whose own grid lies on the cell, in no
  // order; the caller reads the object's grids as it needs them. With AnyCover the walk
  // stops at the first object for which f gives true, and says whether there was one.
  template <class F>
  void ForEachCover(std::int32_t col, std::int32_t row, F&& f) const {
    AnyCover(col, row, [&](std::int32_t object) {
      f(object);
      return false;
    });
  }
  template <class F>
  bool AnyCover(std::int32_t col, std::int32_t row, F&& f) const {
    const Square* square = SquareOf(col, row);
    if (square == nullptr || !Marked(*square, col, row)) return false;
    if (!Treed(*square)) {
      for (const std::int32_t object : square->objects)
        if (own_[static_cast<std::size_t>(object)].Covers(col, row) && f(object)) return true;
      return false;
    }
    const Tree& tree = TreeOf(*square, col, row);
    const auto any = [](const Tree::Node&) { return true; };
    const auto either = [](const Tree::Node&, const Tree::Node&) { return true; };
    return tree.Any(col, row, any, either, [&](const Tree::Item& item) { return f(item.object); });
  }
  // Calls f(const Run&) for each run of the air objects that cover the cell beyond their
  // own grids; no object lies in two runs of one cell.
  template <class F>
  void ForEachRun(std::int32_t col, std::int32_t row, F&& f) const {
    if (!anyBeyond_) return;
    if (col >= 0 && row >= 0 && !both_.empty()) f(Run{both_.data(), both_.data() + both_.size()});
    if (col >= 0) overRows_.ForEachRun(row, f);
    if (row >= 0) overCols_.ForEachRun(col, f);
  }

  // The grid rows a passer-by can walk from end to end: every cell at most 255 high, and
  // each cell with a floor covered by an air object with plain floor there. Found on the
  // first call after the index is made, then again for the rows changed since.
  const std::vector<int>& PasserRows(const Stage& st) const;

  // How many cells from (col, row) on, along its row (alongRow) or its column, forward
  // (to higher columns or rows) or back, read as it does for every ground and ceiling
  // query: 1 under an air object that could rise above the ground there (the main grid's
  // cell, or the outside height); else up to the cell where the grid or the cells of any
  // air object (its own, or those it covers beyond them) start or end along the line, and
  // in the grid as far as its cells hold the same (a few dozen at most). A walk along
  // such cells passes them at once.
  std::int64_t SameCells(const Stage& st, std::int32_t col, std::int32_t row, bool alongRow, bool forward) const;

  // Entries of the squares (one per object and square it overlaps) and of the objects beyond.
  std::size_t EntryCount() const { return entries_; }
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
    std::vector<std::pair<std::uint32_t, Beyond>> placed_;  // scratch of Build
  };

  // An air object's own cells, columns [col0, col1) by rows [row0, row1), whether it
  // reaches every column (row) from 0 up beyond them, and no cell of its grid higher than
  // heightBound or lower than heightLow.
  struct Own {
    std::int32_t col0 = 0, col1 = 0, row0 = 0, row1 = 0;
    std::int32_t base = 0;
    std::int32_t heightBound = 0;
    std::int32_t heightLow = 0;
    bool colsBeyond = false, rowsBeyond = false;
    bool Empty() const { return col0 >= col1 || row0 >= row1; }
    std::int32_t Reach() const { return base + heightBound; }
    bool Covers(std::int32_t col, std::int32_t row) const {
      return col >= col0 && col < col1 && row >= row0 && row < row1;
    }
  };
  static Own OwnOf(const Stage& st, std::size_t i);

  static constexpr int kSquareShift = 4;  // squares of 16 x 16 cells
  static constexpr std::int32_t kSquareMask = (1 << kSquareShift) - 1;
  static std::uint64_t SquareKey(std::int32_t sx, std::int32_t sy) {
    return (std::uint64_t{static_cast<std::uint32_t>(sy)} << 32) | static_cast<std::uint32_t>(sx);
  }
  // The objects of a square that many overlap, as a tree: each node holds a run of the
  // items (an object, the part of the square it covers, its base and the highest it can
  // reach), the box they cover, their lowest and highest base and the greatest key (the
  // highest reach, then the lowest number) among them. A node's items are split by where
  // they lie, or, where they all lie alike, by base.
  class Tree {
   public:
    struct Item {
      std::int32_t object;
      std::int32_t col0, col1, row0, row1;
      std::int32_t base;
      std::uint64_t key;
    };
    struct Node {
      std::int32_t col0, col1, row0, row1;
      std::int32_t lowestBase, highestBase;
      std::uint64_t key;
      std::uint32_t begin, end;  // its items
      std::uint32_t second;      // its second child (the first follows it); 0 for a leaf
      bool Holds(std::int32_t col, std::int32_t row) const {
        return col >= col0 && col < col1 && row >= row0 && row < row1;
      }
    };
    bool stale = true;
    std::vector<Item> items;
    std::vector<Node> nodes;

    // Calls f on the items over the cell in the nodes that `enter` lets in (those it does
    // not, and their children, are passed by), a node's child first that `first(a, b)`
    // puts before the other, until f gives true; says whether it did.
    template <class Enter, class First, class F>
    bool Any(std::int32_t col, std::int32_t row, Enter enter, First first, F f) const {
      std::uint32_t stack[64];
      int top = 0;
      stack[top++] = 0;
      while (top > 0) {
        const Node& node = nodes[stack[--top]];
        if (!node.Holds(col, row) || !enter(node)) continue;
        if (node.second == 0) {
          for (std::uint32_t k = node.begin; k < node.end; ++k) {
            const Item& item = items[k];
            if (col >= item.col0 && col < item.col1 && row >= item.row0 && row < item.row1 && f(item)) return true;
          }
          continue;
        }
        const auto a = static_cast<std::uint32_t>(&node - nodes.data()) + 1, b = node.second;
        const bool aFirst = first(nodes[a], nodes[b]);
        stack[top++] = aFirst ? b : a;
        stack[top++] = aFirst ? a : b;
      }
      return false;
    }
    void Build(std::uint32_t begin, std::uint32_t end);
  };
  // A key orders objects by the highest they can reach, then by the lowest number.
  static std::uint64_t KeyOf(std::int32_t reach, std::int32_t object) {
    return (std::uint64_t{static_cast<std::uint32_t>(reach) ^ 0x80000000u} << 32) |
           (0xFFFFFFFFu - static_cast<std::uint32_t>(object));
  }
  // The objects overlapping a square, in object order, and a base at or below each of
  // theirs (below every one since the square was last empty); with more than kTreeObjects
  // of them, their tree too.
  static constexpr std::size_t kTreeObjects = 16;
  // The cells an object's own cells cover are marked row by row (bit k of a row: the
  // square's column k), made again, like the tree, when first read after a change.
  struct Square {
    std::vector<std::int32_t> objects;
    std::int32_t lowestBase = INT32_MAX;
    mutable bool coverStale = true;
    mutable std::array<std::uint16_t, 1 << kSquareShift> cover{};
    mutable Tree tree;
    // The objects or their places changed: the tree and the marks are made again.
    void Stale() {
      tree.stale = true;
      coverStale = true;
    }
  };
  static bool Treed(const Square& square) { return square.objects.size() > kTreeObjects; }
  // The square's tree, made again first when it is stale; (col, row) is a cell of it.
  const Tree& TreeOf(const Square& square, std::int32_t col, std::int32_t row) const;
  // Marks the square's cells that its objects' own cells cover; (col, row) is a cell of it.
  void MakeCover(const Square& square, std::int32_t col, std::int32_t row) const;
  // Whether an object of the square has an own cell at (col, row), a cell of the square;
  // MarkedAsMade reads the marks as they stand.
  bool Marked(const Square& square, std::int32_t col, std::int32_t row) const {
    if (square.coverStale) MakeCover(square, col, row);
    return MarkedAsMade(square, col, row);
  }
  static bool MarkedAsMade(const Square& square, std::int32_t col, std::int32_t row) {
    return ((square.cover[static_cast<std::size_t>(row & kSquareMask)] >> (col & kSquareMask)) & 1u) != 0;
  }
  // Marks the trees of the squares object i overlaps (as indexed) to be made again.
  void Restale(const Own& o);
  // Square (sx, sy), one of the table's or not, and the cell's square; null when no object
  // lies there.
  bool InTable(std::int32_t sx, std::int32_t sy) const {
    return sx >= 0 && sy >= 0 && sx < tableWidth_ && sy < tableDepth_;
  }
  const Square* SquareAt(std::int32_t sx, std::int32_t sy) const {
    if (InTable(sx, sy))
      return &table_[static_cast<std::size_t>(sy) * static_cast<std::size_t>(tableWidth_) +
                     static_cast<std::size_t>(sx)];
    if (far_.empty()) return nullptr;
    const auto it = far_.find(SquareKey(sx, sy));
    return it == far_.end() ? nullptr : &it->second;
  }
  Square* SquareAt(std::int32_t sx, std::int32_t sy) {
    return const_cast<Square*>(std::as_const(*this).SquareAt(sx, sy));
  }
  const Square* SquareOf(std::int32_t col, std::int32_t row) const {
    return SquareAt(col >> kSquareShift, row >> kSquareShift);
  }
  void Enter(std::int32_t sx, std::int32_t sy, std::int32_t object);
  void Leave(std::int32_t sx, std::int32_t sy, std::int32_t object);
  // Moves object i's entries from the squares of `was` to those of `now`.
  void Place(std::int32_t object, const Own& was, const Own& now);
  // Lowers the squares' base where object i now lies lower than they say.
  void Lowered(const Own& now);
  void BuildBeyond(const Stage& st);
  bool PasserRowWalkable(const Stage& st, std::int32_t row) const;

  std::int32_t width_ = 0, depth_ = 0;
  static std::uint64_t NextVersion() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
  }
  std::uint64_t version_ = NextVersion();
  std::vector<Own> own_;  // as indexed, one per air object
  std::int32_t tableWidth_ = 0, tableDepth_ = 0;
  std::vector<Square> table_;  // the squares over the main grid
  using Far = std::unordered_map<std::uint64_t, Square>;
  Far far_;                            // the other squares with objects
  std::vector<Far::node_type> spare_;  // emptied squares, kept to serve again
  std::size_t entries_ = 0;
  std::vector<std::int32_t> moved_;  // objects moved since the last Refresh, once each
  std::vector<std::uint8_t> movedFlag_;
  std::vector<Beyond> both_;
  Bands overRows_, overCols_;
  bool anyBeyond_ = false;  // some object reaches cells beyond its grid
  std::vector<Bands::Interval> overRowsScratch_, overColsScratch_;
  // The places along a line of cells (a row, or a column) where the grid or an object's
  // cells start or end, sorted; found when first asked, kept until an object moves.
  mutable std::unordered_map<std::int64_t, std::vector<std::int64_t>> lineEnds_;
  mutable std::size_t lineEndsHeld_ = 0;
  // The passer rows: found once, then again only for the rows marked since.
  mutable bool passerRowsFound_ = false;
  mutable std::vector<int> passerRows_;
  mutable std::vector<std::uint8_t> passerWalkable_, passerMarked_;
  mutable std::vector<std::int32_t> passerMarkedRows_;
};
