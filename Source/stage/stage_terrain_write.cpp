// The terrain rows of a frame written band by band of grid rows.
#include "stage/stage_terrain_write.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>
#include <numeric>

namespace {

// The first column at or after c that no row has painted (`next` of a painted column
// points past the run it was painted in; the paths passed are halved).
std::int32_t unpainted(std::int32_t* next, std::int32_t c) {
  while (next[c] != c) {
    const std::int32_t after = next[next[c]];
    next[c] = after;
    c = after;
  }
  return c;
}

// Cells [0, n) take value[c] where mask[c] is all ones; whether any took a new value. In
// blocks of 16, so the compiler makes each block a few vector steps.
bool blend(std::int16_t* cells, const std::int16_t* value, const std::int16_t* mask, std::size_t n) {
  constexpr std::size_t kBlock = 16;
  std::size_t c = 0;
  std::int16_t differ = 0;
  for (; c + kBlock <= n; c += kBlock)
    for (std::size_t k = c; k < c + kBlock; ++k) differ |= static_cast<std::int16_t>((cells[k] ^ value[k]) & mask[k]);
  for (; c < n; ++c) differ |= static_cast<std::int16_t>((cells[c] ^ value[c]) & mask[c]);
  if (differ == 0) return false;
  for (c = 0; c + kBlock <= n; c += kBlock)
    for (std::size_t k = c; k < c + kBlock; ++k)
      cells[k] = static_cast<std::int16_t>((cells[k] & ~mask[k]) | (value[k] & mask[k]));
  for (; c < n; ++c) cells[c] = static_cast<std::int16_t>((cells[c] & ~mask[c]) | (value[c] & mask[c]));
  return true;
}

}  // namespace

// What a lane's rows leave. Where the latest covers all the others it is all there is;
// else the latest paints first, then each earlier row only the columns no later row has
// painted, run by run, until every column is.
void StageTerrainWriter::Compose(Lane& lane) {
  const std::vector<Entry>& rows = lane.rows;
  lane.lo = INT32_MAX, lane.hi = -1, lane.painted = 0;
  for (const Entry& e : rows) {
    lane.lo = std::min(lane.lo, e.first);
    lane.hi = std::max(lane.hi, e.last);
  }
  if (rows.empty()) return;
  const auto width = static_cast<std::size_t>(lane.hi - lane.lo + 1);
  lane.image.resize(width);
  const Entry& latest = rows.back();
  lane.low = lane.high = latest.value;
  if (latest.first == lane.lo && latest.last == lane.hi) {
    std::fill(lane.image.begin(), lane.image.end(), latest.value);
    lane.painted = static_cast<std::int64_t>(width);
    return;
  }
  painted_.assign(width + 1, 0);
  painted_[width] = 1;
  next_.resize(width + 1);
  std::iota(next_.begin(), next_.end(), 0);
  std::int32_t* next = next_.data();
  for (auto r = rows.rbegin(); r != rows.rend() && lane.painted < static_cast<std::int64_t>(width); ++r) {
    const std::int32_t last = r->last - lane.lo;
    for (std::int32_t c = unpainted(next, r->first - lane.lo); c <= last; c = unpainted(next, c)) {
      // The run of unpainted columns from c, up to the row's end.
      const auto* stop = static_cast<const std::uint8_t*>(std::memchr(painted_.data() + c, 1, last + 1 - c));
      const std::int32_t end = stop ? static_cast<std::int32_t>(stop - painted_.data()) : last + 1;
      std::fill(lane.image.begin() + c, lane.image.begin() + end, r->value);
      std::fill(next + c, next + end, end);
      std::memset(painted_.data() + c, 1, static_cast<std::size_t>(end - c));
      lane.painted += end - c;
      lane.low = std::min(lane.low, r->value);
      lane.high = std::max(lane.high, r->value);
      c = end;
    }
  }
  // A band every column of which some row paints is copied whole; else a mask says which.
  if (lane.painted == static_cast<std::int64_t>(width)) return;
  lane.mask.resize(width);
  for (std::size_t c = 0; c < width; ++c) lane.mask[c] = static_cast<std::int16_t>(-painted_[c]);
}

// A grid row takes what a lane's rows leave; whether any cell took a new value.
bool StageTerrainWriter::WriteLine(std::span<std::int16_t> line, const Lane& lane) {
  if (lane.hi < lane.lo) return false;
  const auto width = static_cast<std::size_t>(lane.hi - lane.lo + 1);
  std::int16_t* cells = line.data() + lane.lo;
  if (lane.painted == static_cast<std::int64_t>(width)) {
    if (std::memcmp(cells, lane.image.data(), width * sizeof(std::int16_t)) == 0) return false;
    std::memcpy(cells, lane.image.data(), width * sizeof(std::int16_t));
    return true;
  }
  return blend(cells, lane.image.data(), lane.mask.data(), width);
}

const std::vector<StageTerrainChange>& StageTerrainWriter::Write(std::span<const StageTerrainRow> rows,
                                                                 const std::array<Grid16*, TerrainKinds>& grids) {
  changes_.clear();
  for (Lane& lane : lanes_) lane.rows.clear();
  const std::size_t n = rows.size();
  const auto rowOf = [&](std::int32_t r) -> const StageTerrainRow& { return rows[static_cast<std::size_t>(r)]; };
  byStart_.resize(n);
  std::iota(byStart_.begin(), byStart_.end(), 0);
  byEnd_ = byStart_;
  std::sort(byStart_.begin(), byStart_.end(), [&](std::int32_t a, std::int32_t b) {
    return rowOf(a).row1 != rowOf(b).row1 ? rowOf(a).row1 < rowOf(b).row1 : a < b;
  });
  std::sort(byEnd_.begin(), byEnd_.end(), [&](std::int32_t a, std::int32_t b) {
    return rowOf(a).row2 != rowOf(b).row2 ? rowOf(a).row2 < rowOf(b).row2 : a < b;
  });
  ended_.assign(n, 0);
  std::size_t s = 0, e = 0;
  std::int32_t j = INT32_MIN;
  for (;;) {
    // 1. The band from grid row j: the rows that ended leave, those that start join, each
    // lane kept in the order the rows came.
    const std::size_t leaving = e;
    for (; e < n && rowOf(byEnd_[e]).row2 < j; ++e) ended_[static_cast<std::size_t>(byEnd_[e])] = 1;
    if (e > leaving)
      for (Lane& lane : lanes_)
        std::erase_if(lane.rows, [&](const Entry& x) { return ended_[static_cast<std::size_t>(x.row)] != 0; });
    if (s == e) {
      if (s == n) break;
      j = rowOf(byStart_[s]).row1;
    }
    std::array<std::size_t, TerrainKinds> kept;
    for (std::size_t kind = 0; kind < TerrainKinds; ++kind) kept[kind] = lanes_[kind].rows.size();
    for (; s < n && rowOf(byStart_[s]).row1 <= j; ++s) {
      const StageTerrainRow& row = rowOf(byStart_[s]);
      for (std::size_t kind = 0; kind < TerrainKinds; ++kind)
        if (row.kinds & (1u << kind)) lanes_[kind].rows.push_back({byStart_[s], row.col1, row.col2, row.values[kind]});
    }
    for (std::size_t kind = 0; kind < TerrainKinds; ++kind) {
      // The rows that joined came in their order, after those already there.
      std::vector<Entry>& lane = lanes_[kind].rows;
      const auto joined = lane.begin() + static_cast<std::ptrdiff_t>(kept[kind]);
      if (joined != lane.begin() && joined != lane.end() && joined[-1].row > joined->row)
        std::inplace_merge(lane.begin(), joined, lane.end(),
                           [](const Entry& a, const Entry& b) { return a.row < b.row; });
    }
    std::int32_t end = rowOf(byEnd_[e]).row2 + 1;
    if (s < n) end = std::min(end, rowOf(byStart_[s]).row1);
    // 2. What the band's rows leave, worked out once, then written into each grid row.
    for (Lane& lane : lanes_) Compose(lane);
    const Lane& heights = lanes_[TerrainKindHeight];
    for (std::int32_t row = j; row < end; ++row) {
      bool changed = false;
      for (std::size_t kind = 0; kind < TerrainKinds; ++kind)
        changed = WriteLine((*grids[kind])[static_cast<std::size_t>(row)], lanes_[kind]) || changed;
      if (!changed) continue;
      if (!changes_.empty() && changes_.back().last == row - 1) {
        StageTerrainChange& run = changes_.back();
        run.last = row;
        run.low = std::min(run.low, heights.low);
        run.high = std::max(run.high, heights.high);
      } else {
        changes_.push_back({row, row, heights.low, heights.high});
      }
    }
    j = end;
  }
  return changes_;
}
