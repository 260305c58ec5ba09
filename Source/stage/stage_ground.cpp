// Keeping the terrain index and reading it: the squares of the air objects' own cells and
// their trees, the objects that reach beyond their grids, the ground and ceiling of a cell,
// and the rows a passer-by can walk.
#include "stage/stage_ground.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <tuple>
#include <utility>

#include "stage/stage.h"
#include "stage/stage_air.h"

namespace {

bool byBase(const StageGroundIndex::Beyond& a, const StageGroundIndex::Beyond& b) {
  return std::tie(a.base, a.object) < std::tie(b.base, b.object);
}

// A tree's leaves hold at most this many items.
constexpr std::uint32_t kLeafItems = 4;

// The best of the objects beyond their grids for a body top: the highest base below it,
// and the lowest number among the objects at that base (found: object 0 or more).
struct BeyondBest {
  std::int32_t base = 0;
  std::int32_t object = -1;
};

BeyondBest beyondBelow(const StageGroundIndex& index, std::int32_t col, std::int32_t row, double top) {
  BeyondBest best;
  index.ForEachRun(col, row, [&](const StageGroundIndex::Run& run) {
    const auto* end = std::partition_point(run.begin, run.end, [&](const auto& k) { return 2.0 * k.base < top; });
    if (end == run.begin) return;
    const std::int16_t base = end[-1].base;
    const auto* first = std::partition_point(run.begin, end, [&](const auto& k) { return k.base < base; });
    if (best.object < 0 || base > best.base || (base == best.base && first->object < best.object))
      best = {base, first->object};
  });
  return best;
}

// The squares of `shift` bits a box of cells [col0, col1) x [row0, row1) overlaps, both
// ends inclusive.
struct Squares {
  std::int32_t x0, x1, y0, y1;
  Squares(std::int32_t col0, std::int32_t col1, std::int32_t row0, std::int32_t row1, int shift)
      : x0(col0 >> shift), x1((col1 - 1) >> shift), y0(row0 >> shift), y1((row1 - 1) >> shift) {}
  bool Has(std::int32_t sx, std::int32_t sy) const { return sx >= x0 && sx <= x1 && sy >= y0 && sy <= y1; }
};

}  // namespace

void StageGroundIndex::Bands::Build(const std::vector<Interval>& intervals) {
  ends_.clear();
  for (const Interval& k : intervals) {
    ends_.push_back(k.from);
    ends_.push_back(k.to);
  }
  std::sort(ends_.begin(), ends_.end());
  ends_.erase(std::unique(ends_.begin(), ends_.end()), ends_.end());
  const std::size_t slots = ends_.size() > 1 ? ends_.size() - 1 : 1;
  leaves_ = 1;
  while (leaves_ < slots) leaves_ <<= 1;
  // Each interval goes to the few nodes whose slots make it up.
  placed_.clear();
  const auto slotOf = [&](std::int32_t x) {
    return static_cast<std::size_t>(std::lower_bound(ends_.begin(), ends_.end(), x) - ends_.begin());
  };
  for (const Interval& k : intervals) {
    for (std::size_t l = slotOf(k.from) + leaves_, r = slotOf(k.to) + leaves_; l < r; l >>= 1, r >>= 1) {
      if (l & 1) placed_.emplace_back(static_cast<std::uint32_t>(l++), k.object);
      if (r & 1) placed_.emplace_back(static_cast<std::uint32_t>(--r), k.object);
    }
  }
  std::sort(placed_.begin(), placed_.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : byBase(a.second, b.second);
  });
  first_.assign(2 * leaves_ + 1, 0);
  objects_.clear();
  for (const auto& [node, object] : placed_) {
    ++first_[node + 1];
    objects_.push_back(object);
  }
  for (std::size_t k = 1; k < first_.size(); ++k) first_[k] += first_[k - 1];
}

// A node over items [begin, end); its children split them in two halves by where they lie
// (along the wider spread of their middles), or by base where they all lie alike.
void StageGroundIndex::Tree::Build(std::uint32_t begin, std::uint32_t end) {
  const auto at = static_cast<std::uint32_t>(nodes.size());
  Node node{INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN, 0, begin, end, 0};
  std::int64_t xLow = INT64_MAX, xHigh = INT64_MIN, yLow = INT64_MAX, yHigh = INT64_MIN;
  for (std::uint32_t k = begin; k < end; ++k) {
    const Item& item = items[k];
    node.col0 = std::min(node.col0, item.col0), node.col1 = std::max(node.col1, item.col1);
    node.row0 = std::min(node.row0, item.row0), node.row1 = std::max(node.row1, item.row1);
    node.lowestBase = std::min(node.lowestBase, item.base), node.highestBase = std::max(node.highestBase, item.base);
    node.key = std::max(node.key, item.key);
    const std::int64_t x = std::int64_t{item.col0} + item.col1, y = std::int64_t{item.row0} + item.row1;
    xLow = std::min(xLow, x), xHigh = std::max(xHigh, x), yLow = std::min(yLow, y), yHigh = std::max(yHigh, y);
  }
  nodes.push_back(node);
  if (end - begin <= kLeafItems) return;
  const auto first = items.begin() + begin, middle = items.begin() + (begin + (end - begin) / 2),
             last = items.begin() + end;
  if (xHigh - xLow >= yHigh - yLow && xHigh > xLow) {
    std::nth_element(first, middle, last,
                     [](const Item& a, const Item& b) { return a.col0 + a.col1 < b.col0 + b.col1; });
  } else if (yHigh > yLow) {
    std::nth_element(first, middle, last,
                     [](const Item& a, const Item& b) { return a.row0 + a.row1 < b.row0 + b.row1; });
  } else {
    std::nth_element(first, middle, last, [](const Item& a, const Item& b) {
      return std::tie(a.base, a.object) < std::tie(b.base, b.object);
    });
  }
  Build(begin, begin + (end - begin) / 2);
  nodes[at].second = static_cast<std::uint32_t>(nodes.size());
  Build(begin + (end - begin) / 2, end);
}

const StageGroundIndex::Tree& StageGroundIndex::TreeOf(const Square& square, std::int32_t col, std::int32_t row) const {
  Tree& tree = square.tree;
  if (!tree.stale) return tree;
  tree.stale = false;
  // Each object over the square's own cells only.
  const std::int32_t col0 = col >> kSquareShift << kSquareShift, row0 = row >> kSquareShift << kSquareShift;
  const std::int32_t col1 = col0 + (1 << kSquareShift), row1 = row0 + (1 << kSquareShift);
  tree.items.clear();
  for (const std::int32_t object : square.objects) {
    const Own& o = own_[static_cast<std::size_t>(object)];
    tree.items.push_back({object, std::max(o.col0, col0), std::min(o.col1, col1), std::max(o.row0, row0),
                          std::min(o.row1, row1), o.base, KeyOf(o.Reach(), object)});
  }
  tree.nodes.clear();
  if (!tree.items.empty()) tree.Build(0, static_cast<std::uint32_t>(tree.items.size()));
  return tree;
}

void StageGroundIndex::MakeCover(const Square& square, std::int32_t col, std::int32_t row) const {
  square.coverStale = false;
  square.cover.fill(0);
  constexpr std::int64_t kSide = std::int64_t{1} << kSquareShift;
  const std::int64_t col0 = std::int64_t{col >> kSquareShift} * kSide, row0 = std::int64_t{row >> kSquareShift} * kSide;
  for (const std::int32_t object : square.objects) {
    const Own& o = own_[static_cast<std::size_t>(object)];
    const std::int64_t c0 = std::max<std::int64_t>(o.col0, col0) - col0, c1 = std::min(o.col1 - col0, kSide);
    const std::int64_t r0 = std::max<std::int64_t>(o.row0, row0) - row0, r1 = std::min(o.row1 - row0, kSide);
    if (c0 >= c1) continue;
    const auto bits = static_cast<std::uint16_t>(((std::uint32_t{1} << (c1 - c0)) - 1) << c0);
    for (std::int64_t r = r0; r < r1; ++r) square.cover[static_cast<std::size_t>(r)] |= bits;
  }
}

void StageGroundIndex::Restale(const Own& o) {
  if (o.Empty()) return;
  const Squares squares(o.col0, o.col1, o.row0, o.row1, kSquareShift);
  for (std::int32_t sy = squares.y0; sy <= squares.y1; ++sy)
    for (std::int32_t sx = squares.x0; sx <= squares.x1; ++sx)
      if (Square* square = SquareAt(sx, sy)) square->Stale();
}

StageGroundIndex::Own StageGroundIndex::OwnOf(const Stage& st, std::size_t i) {
  const Grid16& g = st.airObjectHeightMaps[i];
  if (g.empty()) return {};
  const StageAir::Axis cols = StageAir::AxisOf(st.airObjectCol[i], g.Width());
  const StageAir::Axis rows = StageAir::AxisOf(st.airObjectRow[i], g.size());
  return {cols.from, cols.to, rows.from, rows.to, st.airObjectBase[i], 0, 0, cols.beyond, rows.beyond};
}

void StageGroundIndex::Build(const Stage& st) {
  version_ = NextVersion();
  width_ = st.mapWidth > 0 && st.mapDepth > 0 ? st.mapWidth : 0;
  depth_ = width_ > 0 ? st.mapDepth : 0;
  // 1. Empty squares: over the main grid a table of them, the rest kept for later use.
  tableWidth_ = (width_ + (1 << kSquareShift) - 1) >> kSquareShift;
  tableDepth_ = (depth_ + (1 << kSquareShift) - 1) >> kSquareShift;
  table_.resize(static_cast<std::size_t>(tableWidth_) * static_cast<std::size_t>(tableDepth_));
  for (Square& square : table_) {
    square.objects.clear();
    square.lowestBase = INT32_MAX;
    square.Stale();
  }
  for (auto it = far_.begin(); it != far_.end();) {
    const auto next = std::next(it);
    spare_.push_back(far_.extract(it));
    spare_.back().mapped().objects.clear();
    spare_.back().mapped().lowestBase = INT32_MAX;
    it = next;
  }
  entries_ = 0;
  // 2. Every object in its squares, in object order, and those beyond.
  const std::size_t n = StageAir::Count(st);
  own_.assign(n, Own{});
  movedFlag_.assign(n, 0);
  moved_.clear();
  for (std::size_t i = 0; i < n; ++i) {
    own_[i] = OwnOf(st, i);
    const std::span<const std::int16_t> cells = st.airObjectHeightMaps[i].Cells();
    if (!cells.empty()) {
      const auto [low, high] = std::minmax_element(cells.begin(), cells.end());
      own_[i].heightLow = *low, own_[i].heightBound = *high;
    }
    Place(static_cast<std::int32_t>(i), Own{}, own_[i]);
  }
  BuildBeyond(st);
  passerRowsFound_ = false;
  lineEnds_.clear();
  lineEndsHeld_ = 0;
}

void StageGroundIndex::AirObjectMoved(std::size_t i) {
  if (i >= own_.size() || movedFlag_[i]) return;
  movedFlag_[i] = 1;
  moved_.push_back(static_cast<std::int32_t>(i));
}

// Each moved object leaves the squares it no longer overlaps and enters the new ones; the
// rows it left and reached are walked again for passers-by. The objects beyond are listed
// again when one of them moved (or took a new base).
void StageGroundIndex::Refresh(const Stage& st) {
  const std::size_t n = StageAir::Count(st);
  bool beyondMoved = false;
  for (const std::int32_t object : moved_) {
    const auto i = static_cast<std::size_t>(object);
    movedFlag_[i] = 0;
    if (i >= n) continue;
    const Own was = own_[i];
    Own& now = own_[i];
    now = OwnOf(st, i);
    now.heightBound = was.heightBound;  // the cells move with the object
    now.heightLow = was.heightLow;
    beyondMoved = beyondMoved || was.colsBeyond || was.rowsBeyond || now.colsBeyond || now.rowsBeyond;
    const bool placed =
        std::tie(was.col0, was.col1, was.row0, was.row1) != std::tie(now.col0, now.col1, now.row0, now.row1);
    if (placed) {
      Place(object, was, now);
      if (!was.Empty()) RowsChanged(was.row0, was.row1 - 1);
      if (!now.Empty()) RowsChanged(now.row0, now.row1 - 1);
    }
    // The trees of the squares it stays in hold its old place or base.
    if (placed || now.base != was.base) Restale(now);
    // The squares it entered took its new base; those it stayed in may need it too.
    if (now.base < was.base) Lowered(now);
  }
  if (!moved_.empty()) {
    version_ = NextVersion();
    lineEnds_.clear();
    lineEndsHeld_ = 0;
  }
  moved_.clear();
  if (beyondMoved) BuildBeyond(st);
}

void StageGroundIndex::Enter(std::int32_t sx, std::int32_t sy, std::int32_t object) {
  Square* square = SquareAt(sx, sy);
  if (square == nullptr) {
    const std::uint64_t key = SquareKey(sx, sy);
    if (!spare_.empty()) {
      Far::node_type node = std::move(spare_.back());
      spare_.pop_back();
      node.key() = key;
      square = &far_.insert(std::move(node)).position->second;
    } else {
      square = &far_.emplace(key, Square{}).first->second;
    }
  }
  square->lowestBase = std::min(square->lowestBase, own_[static_cast<std::size_t>(object)].base);
  std::vector<std::int32_t>& objects = square->objects;
  const auto at = std::lower_bound(objects.begin(), objects.end(), object);
  if (at != objects.end() && *at == object) return;
  objects.insert(at, object);
  square->Stale();
  ++entries_;
}

void StageGroundIndex::Leave(std::int32_t sx, std::int32_t sy, std::int32_t object) {
  Square* square = SquareAt(sx, sy);
  if (square == nullptr) return;
  std::vector<std::int32_t>& objects = square->objects;
  const auto at = std::lower_bound(objects.begin(), objects.end(), object);
  if (at == objects.end() || *at != object) return;
  objects.erase(at);
  square->Stale();
  --entries_;
  if (!objects.empty()) return;
  square->lowestBase = INT32_MAX;
  if (InTable(sx, sy)) return;
  spare_.push_back(far_.extract(SquareKey(sx, sy)));
}

void StageGroundIndex::Place(std::int32_t object, const Own& was, const Own& now) {
  const Squares from(was.col0, was.col1, was.row0, was.row1, kSquareShift);
  const Squares to(now.col0, now.col1, now.row0, now.row1, kSquareShift);
  if (!was.Empty())
    for (std::int32_t sy = from.y0; sy <= from.y1; ++sy)
      for (std::int32_t sx = from.x0; sx <= from.x1; ++sx)
        if (now.Empty() || !to.Has(sx, sy)) Leave(sx, sy, object);
  if (!now.Empty())
    for (std::int32_t sy = to.y0; sy <= to.y1; ++sy)
      for (std::int32_t sx = to.x0; sx <= to.x1; ++sx)
        if (was.Empty() || !from.Has(sx, sy)) Enter(sx, sy, object);
}

void StageGroundIndex::Lowered(const Own& now) {
  if (now.Empty()) return;
  const Squares squares(now.col0, now.col1, now.row0, now.row1, kSquareShift);
  for (std::int32_t sy = squares.y0; sy <= squares.y1; ++sy)
    for (std::int32_t sx = squares.x0; sx <= squares.x1; ++sx)
      if (Square* square = SquareAt(sx, sy)) square->lowestBase = std::min(square->lowestBase, now.base);
}

void StageGroundIndex::BuildBeyond(const Stage& st) {
  both_.clear();
  overRowsScratch_.clear();
  overColsScratch_.clear();
  for (std::size_t i = 0; i < own_.size(); ++i) {
    const Own& o = own_[i];
    if (!o.colsBeyond && !o.rowsBeyond) continue;
    const Beyond object{st.airObjectBase[i], static_cast<std::int32_t>(i)};
    if (o.colsBeyond && o.rowsBeyond) both_.push_back(object);
    if (o.colsBeyond && o.row0 < o.row1) overRowsScratch_.push_back({o.row0, o.row1, object});
    if (o.rowsBeyond && o.col0 < o.col1) overColsScratch_.push_back({o.col0, o.col1, object});
  }
  std::sort(both_.begin(), both_.end(), byBase);
  overRows_.Build(overRowsScratch_);
  overCols_.Build(overColsScratch_);
  anyBeyond_ = !both_.empty() || overRows_.Count() > 0 || overCols_.Count() > 0;
}

// The main grid's cell (the outside height beyond it), then the air objects over their own
// cells in object order, then the best of those beyond their grids: only a strictly higher
// surface wins, so of equal ones the main grid's, then the lowest object number, stands.
// An object is read only while it could still beat what was found: the first of those that
// can reach highest first, then the others whose bound could still beat or tie it.
StageGround StageGroundIndex::GroundAt(const Stage& st, std::int32_t col, std::int32_t row, double top) const {
  const bool inside = col >= 0 && col < width_ && row >= 0 && row < depth_;
  StageGround best{OutsideHeight, 0, 0};
  if (inside) best = {st.heightMap.At(row, col), st.slopeMap.At(row, col), st.floorMap.At(row, col)};
  std::int32_t winner = -1;
  const auto read = [&](std::int32_t object) {
    const std::int32_t surface = StageAir::Surface(st, static_cast<std::size_t>(object), col, row);
    if (surface > best.height || (surface == best.height && winner >= 0 && object < winner)) {
      best.height = surface;
      winner = object;
    }
  };
  // A body whose top lies below every underside of the square reads none of them.
  const Square* square = SquareOf(col, row);
  if (square != nullptr && 2.0 * square->lowestBase < top && Treed(*square)) {
    // Only objects whose key beats that of the best so far can beat it.
    std::uint64_t bar = KeyOf(best.height, 0);
    const auto enter = [&](const Tree::Node& node) { return node.key > bar && 2.0 * node.lowestBase < top; };
    const auto higher = [](const Tree::Node& a, const Tree::Node& b) { return a.key >= b.key; };
    TreeOf(*square, col, row).Any(col, row, enter, higher, [&](const Tree::Item& item) {
      if (item.key > bar && 2.0 * item.base < top) {
        read(item.object);
        bar = KeyOf(best.height, std::max(winner, 0));
      }
      return false;
    });
  } else if (square != nullptr && 2.0 * square->lowestBase < top) {
    // The highest a surface of an object below the top (a ceiling's grid is not read) can be.
    const auto reach = [&](std::int32_t object, std::int32_t* bound) {
      const Own& o = own_[static_cast<std::size_t>(object)];
      if (!o.Covers(col, row) || !(2.0 * o.base < top)) return false;
      *bound = o.Reach();
      return true;
    };
    std::int32_t first = -1, highest = 0;
    for (const std::int32_t object : square->objects) {
      std::int32_t bound = 0;
      if (reach(object, &bound) && (first < 0 || bound > highest)) {
        first = object;
        highest = bound;
      }
    }
    if (first >= 0 && highest >= best.height) {
      read(first);
      // The others with the highest bound come after `first`, so they cannot win a tie
      // with it; below that bound, those that can beat or tie the best are read.
      if (best.height < highest)
        for (const std::int32_t object : square->objects) {
          std::int32_t bound = 0;
          if (object == first || !reach(object, &bound)) continue;
          if (bound > best.height || (bound == best.height && winner >= 0 && object < winner)) read(object);
        }
    }
  }
  if (winner >= 0) {
    const auto i = static_cast<std::size_t>(winner);
    const std::int32_t r = row - st.airObjectRow[i], c = col - st.airObjectCol[i];
    best.slope = i < st.airObjectSlopeMaps.size() ? st.airObjectSlopeMaps[i].At(r, c) : 0;
    best.floor = i < st.airObjectFloorMaps.size() ? st.airObjectFloorMaps[i].At(r, c) : 0;
  }
  const BeyondBest beyond = beyondBelow(*this, col, row, top);
  if (beyond.object >= 0 && (beyond.base > best.height || (beyond.base == best.height && beyond.object < winner)))
    best = {beyond.base, 0, 0};
  return best;
}

// The lowest underside at or above the body top, of the objects over their own cells and
// of those beyond; the main grid has no ceiling.
std::int32_t StageGroundIndex::CeilingAt(const Stage&, std::int32_t col, std::int32_t row, double top) const {
  std::int32_t result = CeilingNone;
  const Square* square = SquareOf(col, row);
  if (square != nullptr && Treed(*square)) {
    // Lower undersides first; a node with none at or above the top, or none below the
    // lowest found, is passed by.
    const auto enter = [&](const Tree::Node& node) {
      return 2.0 * node.highestBase >= top && node.lowestBase < result;
    };
    const auto lower = [](const Tree::Node& a, const Tree::Node& b) { return a.lowestBase <= b.lowestBase; };
    TreeOf(*square, col, row).Any(col, row, enter, lower, [&](const Tree::Item& item) {
      if (2.0 * item.base >= top && item.base < result) result = item.base;
      return false;
    });
  } else if (square != nullptr) {
    for (const std::int32_t object : square->objects) {
      const Own& o = own_[static_cast<std::size_t>(object)];
      if (o.Covers(col, row) && 2.0 * o.base >= top && o.base < result) result = o.base;
    }
  }
  ForEachRun(col, row, [&](const Run& run) {
    const auto* at = std::partition_point(run.begin, run.end, [&](const Beyond& k) { return 2.0 * k.base < top; });
    if (at != run.end && at->base < result) result = at->base;
  });
  return result;
}

std::int64_t StageGroundIndex::SameCells(const Stage& st, std::int32_t col, std::int32_t row, bool alongRow,
                                         bool forward) const {
  const bool inside = col >= 0 && col < width_ && row >= 0 && row < depth_;
  const std::int32_t height = inside ? st.heightMap.At(row, col) : OutsideHeight;
  // An object over the cell that can rise above the ground there reads its own cells.
  if (AnyCover(col, row, [&](std::int32_t object) { return own_[static_cast<std::size_t>(object)].Reach() > height; }))
    return 1;
  const std::int64_t across = alongRow ? row : col, at = alongRow ? col : row;
  const std::int64_t key = across * 2 + (alongRow ? 1 : 0);
  auto found = lineEnds_.find(key);
  if (found == lineEnds_.end()) {
    if (lineEndsHeld_ > (std::size_t{1} << 22)) {
      lineEnds_.clear();
      lineEndsHeld_ = 0;
    }
    std::vector<std::int64_t>& ends = lineEnds_[key];
    // A box of cells crossing the line adds its two ends along it.
    const auto box = [&](std::int64_t col0, std::int64_t col1, std::int64_t row0, std::int64_t row1) {
      if (col0 >= col1 || row0 >= row1) return;
      const std::int64_t from = alongRow ? row0 : col0, to = alongRow ? row1 : col1;
      if (across < from || across >= to) return;
      ends.push_back(alongRow ? col0 : row0);
      ends.push_back(alongRow ? col1 : row1);
    };
    constexpr std::int64_t kAll = INT64_MAX / 4;
    box(0, width_, 0, depth_);
    for (const Own& o : own_) {
      box(o.col0, o.col1, o.row0, o.row1);
      if (o.colsBeyond) box(0, kAll, o.row0, o.row1);
      if (o.rowsBeyond) box(o.col0, o.col1, 0, kAll);
      if (o.colsBeyond && o.rowsBeyond) box(0, kAll, 0, kAll);
    }
    std::sort(ends.begin(), ends.end());
    ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
    lineEndsHeld_ += ends.size() + 1;
    found = lineEnds_.find(key);
  }
  const std::vector<std::int64_t>& ends = found->second;
  const auto next = std::upper_bound(ends.begin(), ends.end(), at);
  std::int64_t same = INT64_MAX;
  if (forward && next != ends.end()) same = *next - at;
  if (!forward && next != ends.begin()) same = at - next[-1] + 1;
  if (!inside) return same;
  // In the grid, as far as its cells hold what this one does (a few dozen at most).
  const std::int64_t most = std::min<std::int64_t>(same, 64), step = forward ? 1 : -1;
  std::int64_t n = 1;
  for (; n < most; ++n) {
    const auto c = static_cast<std::int32_t>(alongRow ? col + n * step : col),
               r = static_cast<std::int32_t>(alongRow ? row : row + n * step);
    if (st.heightMap.At(r, c) != height || st.slopeMap.At(r, c) != st.slopeMap.At(row, col) ||
        st.floorMap.At(r, c) != st.floorMap.At(row, col))
      break;
  }
  return n;
}

void StageGroundIndex::RowsChanged(std::int32_t first, std::int32_t last) {
  if (!passerRowsFound_) return;
  first = std::max(first, 0);
  last = std::min(last, static_cast<std::int32_t>(passerMarked_.size()) - 1);
  for (std::int32_t row = first; row <= last; ++row) {
    std::uint8_t& marked = passerMarked_[static_cast<std::size_t>(row)];
    if (marked) continue;
    marked = 1;
    passerMarkedRows_.push_back(row);
  }
}

bool StageGroundIndex::PasserRowWalkable(const Stage& st, std::int32_t row) const {
  const std::span<const std::int16_t> heights = st.heightMap[static_cast<std::size_t>(row)];
  for (std::size_t c = 0; c < heights.size(); ++c) {
    const auto col = static_cast<std::int32_t>(c);
    if (heights[c] > 255) return false;
    if (st.floorMap.At(row, col) == 0) continue;
    const bool plain = AnyCover(col, row, [&](std::int32_t object) {
      const auto i = static_cast<std::size_t>(object);
      return i < st.airObjectFloorMaps.size() &&
             st.airObjectFloorMaps[i].At(row - st.airObjectRow[i], col - st.airObjectCol[i]) == 0;
    });
    if (!plain) return false;
  }
  return true;
}

const std::vector<int>& StageGroundIndex::PasserRows(const Stage& st) const {
  if (!passerRowsFound_) {
    passerRowsFound_ = true;
    const auto rows = static_cast<std::int32_t>(
        std::max<std::int64_t>(0, std::min<std::int64_t>(st.mapDepth, static_cast<std::int64_t>(st.heightMap.size()))));
    passerWalkable_.assign(static_cast<std::size_t>(rows), 0);
    passerMarked_.assign(static_cast<std::size_t>(rows), 0);
    passerMarkedRows_.clear();
    passerRows_.clear();
    for (std::int32_t row = 0; row < rows; ++row) {
      if (!PasserRowWalkable(st, row)) continue;
      passerWalkable_[static_cast<std::size_t>(row)] = 1;
      passerRows_.push_back(row);
    }
    return passerRows_;
  }
  // Only the rows whose cells or air objects changed are walked again.
  for (const std::int32_t row : passerMarkedRows_) {
    const auto r = static_cast<std::size_t>(row);
    passerMarked_[r] = 0;
    const std::uint8_t walkable = PasserRowWalkable(st, row) ? 1 : 0;
    if (walkable == passerWalkable_[r]) continue;
    passerWalkable_[r] = walkable;
    const auto at = std::lower_bound(passerRows_.begin(), passerRows_.end(), row);
    if (walkable)
      passerRows_.insert(at, row);
    else
      passerRows_.erase(at);
  }
  passerMarkedRows_.clear();
  return passerRows_;
}
