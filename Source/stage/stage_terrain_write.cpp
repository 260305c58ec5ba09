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

void StageTerrainWriter::Leave(Lane& lane, std::int32_t r) {
  const auto at = std::lower_bound(lane.rows.begin(), lane.rows.end(), r) - lane.rows.begin();
  lane.rows.erase(lane.rows.begin() + at), lane.first.erase(lane.first.begin() + at);
  lane.last.erase(lane.last.begin() + at), lane.values.erase(lane.values.begin() + at);
}

void StageTerrainWriter::Order(Lane& lane, std::size_t kept) {
  // The rows that joined came in their order: each moves down past the rows of higher
  // numbers, if any.
  for (std::size_t k = kept; k < lane.rows.size(); ++k) {
    const std::int32_t row = lane.rows[k];
    const auto at = static_cast<std::size_t>(
        std::upper_bound(lane.rows.begin(), lane.rows.begin() + static_cast<std::ptrdiff_t>(k), row) -
        lane.rows.begin());
    if (at == k) continue;
    const auto shift = [&](auto& v) {
      const auto value = v[k];
      std::copy_backward(v.begin() + static_cast<std::ptrdiff_t>(at), v.begin() + static_cast<std::ptrdiff_t>(k),
                         v.begin() + static_cast<std::ptrdiff_t>(k) + 1);
      v[at] = value;
    };
    shift(lane.rows), shift(lane.first), shift(lane.last), shift(lane.values);
  }
}

// What lanes of the same rows leave. Where the latest row covers all the others it is all
// there is; else the latest paints first, then each earlier row only the columns no later
// row has painted, run by run, until every column is.
void StageTerrainWriter::Compose(std::span<Lane* const> alike) {
  const Lane& lane = *alike[0];
  const auto n = static_cast<std::int64_t>(lane.rows.size());
  std::int32_t lo = INT32_MAX, hi = -1;
  for (std::int64_t k = 0; k < n; ++k) {
    lo = std::min(lo, lane.first[static_cast<std::size_t>(k)]);
    hi = std::max(hi, lane.last[static_cast<std::size_t>(k)]);
  }
  const auto width = static_cast<std::int64_t>(hi) - lo + 1;
  const auto latest = static_cast<std::size_t>(n - 1);
  for (Lane* l : alike) {
    l->lo = lo, l->hi = hi, l->painted = 0;
    if (n == 0) continue;
    l->image.resize(static_cast<std::size_t>(width));
    l->low = l->high = l->values[latest];
  }
  if (n == 0) return;
  if (lane.first[latest] == lo && lane.last[latest] == hi) {
    for (Lane* l : alike) {
      std::int16_t* image = l->image.data();
      for (std::int64_t c = 0; c < width; ++c) image[c] = l->values[latest];
      l->painted = width;
    }
    return;
  }
  painted_.assign(static_cast<std::size_t>(width) + 1, 0);
  painted_[static_cast<std::size_t>(width)] = 1;
  next_.resize(static_cast<std::size_t>(width) + 1);
  std::int32_t* next = next_.data();
  for (std::int32_t c = 0; c <= static_cast<std::int32_t>(width); ++c) next[c] = c;
  std::int64_t painted = 0;
  for (std::int64_t k = n - 1; k >= 0 && painted < width; --k) {
    const auto at = static_cast<std::size_t>(k);
    const std::int32_t last = lane.last[at] - lo;
    for (std::int32_t c = unpainted(next, lane.first[at] - lo); c <= last; c = unpainted(next, c)) {
      // The run of unpainted columns from c, up to the row's end.
      const auto* stop = static_cast<const std::uint8_t*>(std::memchr(painted_.data() + c, 1, last + 1 - c));
      const std::int32_t end = stop ? static_cast<std::int32_t>(stop - painted_.data()) : last + 1;
      for (Lane* l : alike) {
        const std::int16_t v = l->values[at];
        std::int16_t* image = l->image.data();
        for (std::int32_t x = c; x < end; ++x) image[x] = v;
        l->low = std::min(l->low, v);
        l->high = std::max(l->high, v);
      }
      for (std::int32_t x = c; x < end; ++x) next[x] = end;
      std::memset(painted_.data() + c, 1, static_cast<std::size_t>(end - c));
      painted += end - c;
      c = end;
    }
  }
  // A band every column of which some row paints is copied whole; else a mask says which.
  for (Lane* l : alike) {
    l->painted = painted;
    if (painted == width) continue;
    l->mask.resize(static_cast<std::size_t>(width));
    for (std::int64_t c = 0; c < width; ++c)
      l->mask[static_cast<std::size_t>(c)] = static_cast<std::int16_t>(-painted_[static_cast<std::size_t>(c)]);
  }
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
  for (Lane& lane : lanes_) lane.Clear();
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
  std::size_t s = 0, e = 0;
  std::int32_t j = INT32_MIN;
  for (;;) {
    // 1. The band from grid row j: the rows that ended leave, those that start join, each
    // lane kept in the order the rows came.
    for (; e < n && rowOf(byEnd_[e]).row2 < j; ++e)
      for (std::size_t kind = 0; kind < TerrainKinds; ++kind)
        if (rowOf(byEnd_[e]).kinds & (1u << kind)) Leave(lanes_[kind], byEnd_[e]);
    if (s == e) {
      if (s == n) break;
      j = rowOf(byStart_[s]).row1;
    }
    std::array<std::size_t, TerrainKinds> kept;
    for (std::size_t kind = 0; kind < TerrainKinds; ++kind) kept[kind] = lanes_[kind].rows.size();
    for (; s < n && rowOf(byStart_[s]).row1 <= j; ++s) {
      const StageTerrainRow& row = rowOf(byStart_[s]);
      for (std::size_t kind = 0; kind < TerrainKinds; ++kind)
        if (row.kinds & (1u << kind)) lanes_[kind].Add(byStart_[s], row.col1, row.col2, row.values[kind]);
    }
    for (std::size_t kind = 0; kind < TerrainKinds; ++kind) Order(lanes_[kind], kept[kind]);
    std::int32_t end = rowOf(byEnd_[e]).row2 + 1;
    if (s < n) end = std::min(end, rowOf(byStart_[s]).row1);
    // 2. What the band's rows leave, worked out once (once for the kinds the same rows
    // write), then written into each grid row.
    std::array<Lane*, TerrainKinds> alike{&lanes_[0]};
    std::size_t same = 1;
    for (std::size_t kind = 1; kind < TerrainKinds; ++kind) {
      Lane* lane = &lanes_[kind];
      if (lane->rows == lanes_[0].rows)
        alike[same++] = lane;
      else
        Compose(std::span<Lane* const>(&lane, 1));
    }
    Compose(std::span<Lane* const>(alike.data(), same));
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
