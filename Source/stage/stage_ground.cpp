// Keeping the terrain index: the squares of the air objects' own cells, the objects that
// reach beyond their grids, and the rows a passer-by can walk.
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

StageGroundIndex::Own StageGroundIndex::OwnOf(const Stage& st, std::size_t i) {
  const Grid16& g = st.airObjectHeightMaps[i];
  if (g.empty()) return {};
  const StageAir::Axis cols = StageAir::AxisOf(st.airObjectCol[i], g.Width());
  const StageAir::Axis rows = StageAir::AxisOf(st.airObjectRow[i], g.size());
  return {cols.from, cols.to, rows.from, rows.to, st.airObjectBase[i], 0, cols.beyond, rows.beyond};
}

void StageGroundIndex::Build(const Stage& st) {
  width_ = st.mapWidth > 0 && st.mapDepth > 0 ? st.mapWidth : 0;
  depth_ = width_ > 0 ? st.mapDepth : 0;
  // 1. Empty squares: over the main grid a table of them, the rest kept for later use.
  tableWidth_ = (width_ + (1 << kSquareShift) - 1) >> kSquareShift;
  tableDepth_ = (depth_ + (1 << kSquareShift) - 1) >> kSquareShift;
  table_.resize(static_cast<std::size_t>(tableWidth_) * static_cast<std::size_t>(tableDepth_));
  for (Square& square : table_) {
    square.objects.clear();
    square.lowestBase = INT32_MAX;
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
    if (!cells.empty()) own_[i].heightBound = *std::max_element(cells.begin(), cells.end());
    Place(static_cast<std::int32_t>(i), Own{}, own_[i]);
  }
  BuildBeyond(st);
  passerRowsFound_ = false;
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
    beyondMoved = beyondMoved || was.colsBeyond || was.rowsBeyond || now.colsBeyond || now.rowsBeyond;
    if (std::tie(was.col0, was.col1, was.row0, was.row1) != std::tie(now.col0, now.col1, now.row0, now.row1)) {
      Place(object, was, now);
      if (!was.Empty()) RowsChanged(was.row0, was.row1 - 1);
      if (!now.Empty()) RowsChanged(now.row0, now.row1 - 1);
    }
    // The squares it entered took its new base; those it stayed in may need it too.
    if (now.base < was.base) Lowered(now);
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
  ++entries_;
}

void StageGroundIndex::Leave(std::int32_t sx, std::int32_t sy, std::int32_t object) {
  Square* square = SquareAt(sx, sy);
  if (square == nullptr) return;
  std::vector<std::int32_t>& objects = square->objects;
  const auto at = std::lower_bound(objects.begin(), objects.end(), object);
  if (at == objects.end() || *at != object) return;
  objects.erase(at);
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
    bool plain = false;
    ForEachCover(st, col, row, [&](std::int32_t object) {
      const auto i = static_cast<std::size_t>(object);
      if (i < st.airObjectFloorMaps.size() &&
          st.airObjectFloorMaps[i].At(row - st.airObjectRow[i], col - st.airObjectCol[i]) == 0)
        plain = true;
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
