// The terrain rows of a frame written band by band of grid rows.
#include "stage/stage_terrain_write.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstddef>
#include <cstring>
#include <numeric>

namespace {

// Cells [0, n) take value[c] where mask[c] is all ones; whether any took a new value. Four
// cells at a time, as one 64-bit word.
bool blend(std::int16_t* cells, const std::int16_t* value, const std::int16_t* mask, std::size_t n) {
  constexpr std::size_t kWord = sizeof(std::uint64_t) / sizeof(std::int16_t);
  const auto word = [](const std::int16_t* at) {
    std::uint64_t w;
    std::memcpy(&w, at, sizeof w);
    return w;
  };
  const std::size_t whole = n - n % kWord;
  std::uint64_t differ = 0;
  for (std::size_t c = 0; c < whole; c += kWord) differ |= (word(cells + c) ^ word(value + c)) & word(mask + c);
  for (std::size_t c = whole; c < n; ++c) differ |= static_cast<std::uint16_t>((cells[c] ^ value[c]) & mask[c]);
  if (differ == 0) return false;
  for (std::size_t c = 0; c < whole; c += kWord) {
    const std::uint64_t m = word(mask + c), w = (word(cells + c) & ~m) | (word(value + c) & m);
    std::memcpy(cells + c, &w, sizeof w);
  }
  for (std::size_t c = whole; c < n; ++c)
    cells[c] = static_cast<std::int16_t>((cells[c] & ~mask[c]) | (value[c] & mask[c]));
  return true;
}

}  // namespace

void StageTerrainWriter::Lane::Changed(std::int32_t s1, std::int32_t s2) {
  if (from == to) from = s1, to = s2;
  from = std::min(from, s1), to = std::max(to, s2);
}

StageTerrainWriter::Lane::Place StageTerrainWriter::Lane::PlaceOf(const StageTerrainRow& row, std::int32_t r) {
  const auto at = [&](std::int32_t col) {
    return static_cast<std::int32_t>(std::lower_bound(bounds.begin(), bounds.end(), col) - bounds.begin());
  };
  const auto word = static_cast<std::size_t>(r / 64);
  return {at(row.col1),
          at(row.col2 + 1),
          word,
          cover.data() + word * latest.size(),
          std::uint64_t{1} << (r % 64),
          filled.data() + word / 64 * latest.size(),
          std::uint64_t{1} << (word % 64)};
}

// The stretches of the kind's rows; no row covers any yet.
void StageTerrainWriter::Begin(Lane& lane, int kind) {
  lane.bounds.clear();
  lane.values.resize(rows_.size());
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    const StageTerrainRow& row = rows_[r];
    lane.values[r] = row.values[static_cast<std::size_t>(kind)];
    if (!(row.kinds & (1u << kind))) continue;
    lane.bounds.push_back(row.col1);
    lane.bounds.push_back(row.col2 + 1);
  }
  std::sort(lane.bounds.begin(), lane.bounds.end());
  lane.bounds.erase(std::unique(lane.bounds.begin(), lane.bounds.end()), lane.bounds.end());
  const std::size_t stretches = lane.bounds.empty() ? 0 : lane.bounds.size() - 1;
  const std::size_t words = (rows_.size() + 63) / 64;
  lane.cover.assign(stretches * words, 0);
  lane.filled.assign(stretches * ((words + 63) / 64), 0);
  lane.latest.assign(stretches, -1);
  lane.changed.assign(stretches, 0);
  const std::size_t width = lane.bounds.empty() ? 0 : static_cast<std::size_t>(lane.bounds.back() - lane.bounds[0]);
  lane.image.resize(width);
  lane.mask.assign(width, 0);
  lane.covered = 0;
  lane.first = 0, lane.last = -1;
  lane.from = lane.to = 0;
  lane.low = INT16_MAX, lane.high = INT16_MIN;
}

// Row r covers its stretches; where it is later than their latest row it becomes it.
void StageTerrainWriter::Join(Lane& lane, std::int32_t r) {
  const auto [s1, s2, word, cover, bit, filled, wordBit] = lane.PlaceOf(rows_[static_cast<std::size_t>(r)], r);
  std::int32_t* latest = lane.latest.data();
  std::uint8_t* changed = lane.changed.data();
  std::int32_t uncovered = 0;
  for (std::int32_t s = s1; s < s2; ++s) cover[s] |= bit;
  for (std::int32_t s = s1; s < s2; ++s) filled[s] |= wordBit;
  for (std::int32_t s = s1; s < s2; ++s) uncovered += latest[s] < 0;
  for (std::int32_t s = s1; s < s2; ++s) {
    const bool later = latest[s] < r;
    changed[s] |= static_cast<std::uint8_t>(later);
    latest[s] = later ? r : latest[s];
  }
  lane.covered += uncovered;
  // It became the latest row from the first stretch that has it to the last.
  std::int32_t from = s1, to = s2;
  while (from < to && latest[from] != r) ++from;
  while (to > from && latest[to - 1] != r) --to;
  if (from < to) lane.Changed(from, to);
  if (lane.first > lane.last) lane.first = s1, lane.last = s2 - 1;
  lane.first = std::min(lane.first, s1), lane.last = std::max(lane.last, s2 - 1);
}

// Row r covers its stretches no more; where it was their latest row, the latest of the
// others over them (all earlier than r) takes its place.
void StageTerrainWriter::Leave(Lane& lane, std::int32_t r) {
  const auto [s1, s2, word, top, bit, filled, wordBit] = lane.PlaceOf(rows_[static_cast<std::size_t>(r)], r);
  const std::size_t stretches = lane.latest.size();
  std::int32_t* latest = lane.latest.data();
  std::uint8_t* changed = lane.changed.data();
  const auto highest = [](std::size_t w, std::uint64_t bits) {
    return static_cast<std::int32_t>(w * 64 + 63 - static_cast<std::size_t>(std::countl_zero(bits)));
  };
  std::int32_t from = s2, to = s1, uncovered = 0;
  for (std::int32_t s = s1; s < s2; ++s) {
    const std::uint64_t rows = top[s] & ~bit;
    top[s] = rows;
    if (rows == 0) filled[s] &= ~wordBit;
    if (latest[s] != r) continue;
    changed[s] = 1;
    from = std::min(from, s), to = s + 1;
    // The highest row left: in r's word, or else in the highest word below that holds one.
    if (rows != 0) {
      latest[s] = highest(word, rows);
      continue;
    }
    latest[s] = -1;
    for (std::size_t k = word / 64 + 1; k-- > 0;) {
      const std::uint64_t words = lane.filled[k * stretches + static_cast<std::size_t>(s)];
      if (words == 0) continue;
      const auto w = static_cast<std::size_t>(highest(k, words));
      latest[s] = highest(w, lane.cover[w * stretches + static_cast<std::size_t>(s)]);
      break;
    }
    uncovered += latest[s] < 0;
  }
  lane.covered -= uncovered;
  if (from < to) lane.Changed(from, to);
}

// The line takes the latest row's value over each stretch whose latest row changed (run by
// run of one latest row), or its mask none, and over no other; the first and last
// stretches drop the ends no row covers any more.
void StageTerrainWriter::Repaint(Lane& lane) {
  const std::int32_t* bounds = lane.bounds.data();
  const std::int32_t* latest = lane.latest.data();
  std::uint8_t* changed = lane.changed.data();
  // The flags of stretches s..s + 7, a byte each.
  const auto eight = [&](std::int32_t s) {
    std::uint64_t w;
    std::memcpy(&w, changed + s, sizeof w);
    return w;
  };
  constexpr std::uint64_t kAllChanged = 0x0101010101010101u;
  std::int16_t low = lane.low, high = lane.high;
  for (std::int32_t s = lane.from, t; s < lane.to; s = t) {
    // The stretches that kept their latest row are passed, eight at a time while none changed.
    while (s + 8 <= lane.to && eight(s) == 0) s += 8;
    while (s < lane.to && !changed[s]) ++s;
    if (s == lane.to) break;
    // The run of changed stretches of one latest row: eight at a time while they all are.
    const std::int32_t r = latest[s];
    for (t = s + 1; t + 8 <= lane.to && eight(t) == kAllChanged; t += 8) {
      bool same = true;
      for (std::int32_t k = t; k < t + 8; ++k) same &= latest[k] == r;
      if (!same) break;
    }
    while (t < lane.to && latest[t] == r && changed[t]) ++t;
    const std::int16_t v = r < 0 ? 0 : lane.values[static_cast<std::size_t>(r)];
    if (r >= 0) low = std::min(low, v), high = std::max(high, v);
    const auto from = static_cast<std::ptrdiff_t>(bounds[s] - bounds[0]);
    const auto to = static_cast<std::ptrdiff_t>(bounds[t] - bounds[0]);
    std::fill(lane.image.begin() + from, lane.image.begin() + to, v);
    std::fill(lane.mask.begin() + from, lane.mask.begin() + to, static_cast<std::int16_t>(r < 0 ? 0 : -1));
  }
  lane.low = low, lane.high = high;
  std::fill(changed + lane.from, changed + lane.to, std::uint8_t{0});
  lane.from = lane.to = 0;
  while (lane.first <= lane.last && latest[lane.first] < 0) ++lane.first;
  while (lane.last >= lane.first && latest[lane.last] < 0) --lane.last;
}

// A grid row takes the line a lane's rows leave; whether any cell took a new value.
bool StageTerrainWriter::WriteLine(std::span<std::int16_t> line, const Lane& lane) {
  if (lane.first > lane.last) return false;
  const std::int32_t from = lane.bounds[static_cast<std::size_t>(lane.first)];
  const auto width = static_cast<std::size_t>(lane.bounds[static_cast<std::size_t>(lane.last) + 1] - from);
  const auto at = static_cast<std::size_t>(from - lane.bounds[0]);
  if (lane.covered == lane.last - lane.first + 1) {
    std::int16_t* cells = line.data() + from;
    if (std::memcmp(cells, lane.image.data() + at, width * sizeof(std::int16_t)) == 0) return false;
    std::memcpy(cells, lane.image.data() + at, width * sizeof(std::int16_t));
    return true;
  }
  return blend(line.data() + from, lane.image.data() + at, lane.mask.data() + at, width);
}

const std::vector<StageTerrainChange>& StageTerrainWriter::Write(std::span<const StageTerrainRow> rows,
                                                                 const std::array<Grid16*, TerrainKinds>& grids) {
  changes_.clear();
  rows_ = rows;
  for (int kind = 0; kind < TerrainKinds; ++kind) Begin(lanes_[static_cast<std::size_t>(kind)], kind);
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
  const auto each = [&](std::int32_t r, auto&& step) {
    for (int kind = 0; kind < TerrainKinds; ++kind)
      if (rowOf(r).kinds & (1u << kind)) step(lanes_[static_cast<std::size_t>(kind)]);
  };
  std::size_t s = 0, e = 0;
  std::int32_t j = INT32_MIN;
  for (;;) {
    // 1. The band from grid row j: the rows that ended leave, those that start join.
    for (; e < n && rowOf(byEnd_[e]).row2 < j; ++e) each(byEnd_[e], [&](Lane& lane) { Leave(lane, byEnd_[e]); });
    if (s == e) {
      if (s == n) break;
      j = rowOf(byStart_[s]).row1;
    }
    for (; s < n && rowOf(byStart_[s]).row1 <= j; ++s) each(byStart_[s], [&](Lane& lane) { Join(lane, byStart_[s]); });
    for (Lane& lane : lanes_) Repaint(lane);
    std::int32_t end = rowOf(byEnd_[e]).row2 + 1;
    if (s < n) end = std::min(end, rowOf(byStart_[s]).row1);
    // 2. Every grid row of the band takes the line of each kind.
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
  rows_ = {};
  return changes_;
}
