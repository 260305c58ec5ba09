// Making the terrain index: the covers of the air objects' own cells, the objects that
// reach beyond their grids, and the rows a passer-by can walk.
#include "stage/stage_ground.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <tuple>
#include <utility>

#include "stage/stage.h"
#include "stage/stage_air.h"

namespace {

// A sparse table of cells is kept when the box of the covered cells holds more than this
// many cells for each cover (and this many more).
constexpr std::uint64_t kBoxCellsPerCover = 4;
constexpr std::uint64_t kBoxCellsAlways = std::uint64_t{1} << 16;

std::uint64_t cellKey(std::int32_t col, std::int32_t row) {
  return (std::uint64_t{static_cast<std::uint32_t>(row)} << 32) | static_cast<std::uint32_t>(col);
}

bool byBase(const StageGroundIndex::Beyond& a, const StageGroundIndex::Beyond& b) {
  return std::tie(a.base, a.object) < std::tie(b.base, b.object);
}

// Air object i's own cells, or an empty box when it has none.
struct OwnCells {
  StageAir::Axis cols, rows;
  bool Empty() const { return cols.from >= cols.to || rows.from >= rows.to; }
  std::uint64_t Count() const {
    return Empty() ? 0 : std::uint64_t(cols.to - cols.from) * std::uint64_t(rows.to - rows.from);
  }
};

OwnCells ownCells(const Stage& st, std::size_t i) {
  const Grid16& g = st.airObjectHeightMaps[i];
  if (g.empty()) return {{0, 0, false}, {0, 0, false}};
  return {StageAir::AxisOf(st.airObjectCol[i], g.Width()), StageAir::AxisOf(st.airObjectRow[i], g.size())};
}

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
  std::vector<std::pair<std::uint32_t, Beyond>> placed;
  const auto slotOf = [&](std::int32_t x) {
    return static_cast<std::size_t>(std::lower_bound(ends_.begin(), ends_.end(), x) - ends_.begin());
  };
  for (const Interval& k : intervals) {
    for (std::size_t l = slotOf(k.from) + leaves_, r = slotOf(k.to) + leaves_; l < r; l >>= 1, r >>= 1) {
      if (l & 1) placed.emplace_back(static_cast<std::uint32_t>(l++), k.object);
      if (r & 1) placed.emplace_back(static_cast<std::uint32_t>(--r), k.object);
    }
  }
  std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : byBase(a.second, b.second);
  });
  first_.assign(2 * leaves_ + 1, 0);
  objects_.clear();
  objects_.reserve(placed.size());
  for (const auto& [node, object] : placed) {
    ++first_[node + 1];
    objects_.push_back(object);
  }
  for (std::size_t k = 1; k < first_.size(); ++k) first_[k] += first_[k - 1];
}

void StageGroundIndex::Build(const Stage& st) {
  width_ = st.mapWidth > 0 && st.mapDepth > 0 ? st.mapWidth : 0;
  depth_ = width_ > 0 ? st.mapDepth : 0;
  passerRowsFound_ = false;
  passerRows_.clear();
  BuildCovers(st);
  both_.clear();
  std::vector<Bands::Interval> overRows, overCols;
  const std::size_t n = StageAir::Count(st);
  for (std::size_t i = 0; i < n; ++i) {
    const OwnCells own = ownCells(st, i);
    const Beyond object{st.airObjectBase[i], static_cast<std::int32_t>(i)};
    if (own.cols.beyond && own.rows.beyond) both_.push_back(object);
    if (own.cols.beyond && own.rows.from < own.rows.to) overRows.push_back({own.rows.from, own.rows.to, object});
    if (own.rows.beyond && own.cols.from < own.cols.to) overCols.push_back({own.cols.from, own.cols.to, object});
  }
  std::sort(both_.begin(), both_.end(), byBase);
  overRows_.Build(overRows);
  overCols_.Build(overCols);
}

// The covers in object order: each object's cells are counted, placed and filled in turn,
// through the table over the box of the covered cells, or sorted by cell when that box is
// large for the covers it holds.
void StageGroundIndex::BuildCovers(const Stage& st) {
  walks_ = false;
  std::vector<Cover>().swap(covers_);
  std::vector<std::uint32_t>().swap(boxFirst_);
  std::vector<std::uint64_t>().swap(cellKeys_);
  std::vector<std::uint32_t>().swap(cellFirst_);
  boxCol_ = boxRow_ = boxWidth_ = boxDepth_ = 0;
  const std::size_t n = StageAir::Count(st);
  std::uint64_t total = 0;
  std::int64_t c0 = INT64_MAX, r0 = INT64_MAX, c1 = INT64_MIN, r1 = INT64_MIN;
  for (std::size_t i = 0; i < n; ++i) {
    const OwnCells own = ownCells(st, i);
    if (own.Empty()) continue;
    total += own.Count();
    c0 = std::min<std::int64_t>(c0, own.cols.from);
    c1 = std::max<std::int64_t>(c1, own.cols.to);
    r0 = std::min<std::int64_t>(r0, own.rows.from);
    r1 = std::max<std::int64_t>(r1, own.rows.to);
  }
  if (total == 0) return;
  if (total > kMaxCovers) {
    walks_ = true;
    return;
  }
  // Every own cell of every object, in object order, row by row.
  const auto eachCell = [&](auto&& take) {
    for (std::size_t i = 0; i < n; ++i) {
      const OwnCells own = ownCells(st, i);
      if (own.Empty()) continue;
      const Grid16& g = st.airObjectHeightMaps[i];
      const std::int32_t col0 = st.airObjectCol[i], row0 = st.airObjectRow[i];
      for (std::int32_t r = own.rows.from; r < own.rows.to; ++r) {
        const std::span<const std::int16_t> cells = g[static_cast<std::size_t>(r - row0)];
        for (std::int32_t c = own.cols.from; c < own.cols.to; ++c)
          take(c, r, Cover{static_cast<std::int32_t>(i), cells[static_cast<std::size_t>(c - col0)]});
      }
    }
  };
  const auto area = static_cast<std::uint64_t>(c1 - c0) * static_cast<std::uint64_t>(r1 - r0);
  if (area <= total * kBoxCellsPerCover + kBoxCellsAlways) {
    boxCol_ = static_cast<std::int32_t>(c0);
    boxRow_ = static_cast<std::int32_t>(r0);
    boxWidth_ = static_cast<std::int32_t>(c1 - c0);
    boxDepth_ = static_cast<std::int32_t>(r1 - r0);
    const auto place = [&](std::int32_t c, std::int32_t r) {
      return static_cast<std::size_t>(r - boxRow_) * static_cast<std::size_t>(boxWidth_) +
             static_cast<std::size_t>(c - boxCol_);
    };
    boxFirst_.assign(static_cast<std::size_t>(area) + 1, 0);
    eachCell([&](std::int32_t c, std::int32_t r, const Cover&) { ++boxFirst_[place(c, r) + 1]; });
    for (std::size_t k = 1; k < boxFirst_.size(); ++k) boxFirst_[k] += boxFirst_[k - 1];
    covers_.resize(static_cast<std::size_t>(total));
    // Each cell's place moves on as it is filled, to where the next cell's starts; then
    // they are moved back by one.
    eachCell([&](std::int32_t c, std::int32_t r, const Cover& k) { covers_[boxFirst_[place(c, r)]++] = k; });
    for (std::size_t k = boxFirst_.size() - 1; k > 0; --k) boxFirst_[k] = boxFirst_[k - 1];
    boxFirst_[0] = 0;
    return;
  }
  std::vector<std::pair<std::uint64_t, Cover>> cells;
  cells.reserve(static_cast<std::size_t>(total));
  eachCell([&](std::int32_t c, std::int32_t r, const Cover& k) { cells.emplace_back(cellKey(c, r), k); });
  std::stable_sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  covers_.reserve(cells.size());
  for (const auto& [key, cover] : cells) {
    if (cellKeys_.empty() || cellKeys_.back() != key) {
      cellKeys_.push_back(key);
      cellFirst_.push_back(static_cast<std::uint32_t>(covers_.size()));
    }
    covers_.push_back(cover);
  }
  cellFirst_.push_back(static_cast<std::uint32_t>(covers_.size()));
}

const std::uint32_t* StageGroundIndex::CoverRange(std::int32_t col, std::int32_t row) const {
  if (!boxFirst_.empty()) {
    const std::int64_t c = std::int64_t{col} - boxCol_, r = std::int64_t{row} - boxRow_;
    if (c < 0 || r < 0 || c >= boxWidth_ || r >= boxDepth_) return nullptr;
    const std::uint32_t* at = &boxFirst_[static_cast<std::size_t>(r * boxWidth_ + c)];
    return at[0] == at[1] ? nullptr : at;
  }
  const auto it = std::lower_bound(cellKeys_.begin(), cellKeys_.end(), cellKey(col, row));
  if (it == cellKeys_.end() || *it != cellKey(col, row)) return nullptr;
  return &cellFirst_[static_cast<std::size_t>(it - cellKeys_.begin())];
}

void StageGroundIndex::WalkCovers(const Stage& st, std::int32_t col, std::int32_t row, void (*f)(void*, const Cover&),
                                  void* k) const {
  const std::size_t n = StageAir::Count(st);
  for (std::size_t i = 0; i < n; ++i) {
    const OwnCells own = ownCells(st, i);
    if (col < own.cols.from || col >= own.cols.to || row < own.rows.from || row >= own.rows.to) continue;
    f(k, Cover{static_cast<std::int32_t>(i),
               st.airObjectHeightMaps[i].At(row - st.airObjectRow[i], col - st.airObjectCol[i])});
  }
}

const std::vector<int>& StageGroundIndex::PasserRows(const Stage& st) const {
  if (passerRowsFound_) return passerRows_;
  passerRowsFound_ = true;
  passerRows_.clear();
  for (std::int32_t row = 0; row < st.mapDepth; ++row) {
    if (static_cast<std::size_t>(row) >= st.heightMap.size()) break;
    const std::span<const std::int16_t> heights = st.heightMap[static_cast<std::size_t>(row)];
    bool walkable = true;
    for (std::size_t c = 0; c < heights.size() && walkable; ++c) {
      const auto col = static_cast<std::int32_t>(c);
      if (heights[c] > 255) walkable = false;
      if (!walkable || st.floorMap.At(row, col) == 0) continue;
      bool plain = false;
      ForEachCover(st, col, row, [&](const Cover& k) {
        const auto i = static_cast<std::size_t>(k.object);
        if (i < st.airObjectFloorMaps.size() &&
            st.airObjectFloorMaps[i].At(row - st.airObjectRow[i], col - st.airObjectCol[i]) == 0)
          plain = true;
      });
      walkable = plain;
    }
    if (walkable) passerRows_.push_back(row);
  }
  return passerRows_;
}
