// Reading the air objects safely: how many there are, whether one covers a cell, the
// surface of one over a cell, and the objects over a run of cells of one row (through the
// terrain index).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "stage/stage.h"

namespace StageAir {

inline std::size_t Count(const Stage& st) {
  std::size_t n = st.airObjectHeightMaps.size();
  if (st.airObjectCol.size() < n) n = st.airObjectCol.size();
  if (st.airObjectRow.size() < n) n = st.airObjectRow.size();
  if (st.airObjectBase.size() < n) n = st.airObjectBase.size();
  return n;
}

// Whether air object i covers the cell. The upper bounds compare unsigned, so a negative
// cell lies in an object only when the whole object lies at negative cells.
inline bool Covers(const Stage& st, std::size_t i, std::int32_t col, std::int32_t row) {
  const Grid16& g = st.airObjectHeightMaps[i];
  if (g.empty()) return false;
  const std::int32_t c0 = st.airObjectCol[i];
  const std::int32_t r0 = st.airObjectRow[i];
  const auto w = static_cast<std::int32_t>(g.Width());
  const auto d = static_cast<std::int32_t>(g.size());
  return col >= c0 && static_cast<std::uint32_t>(col) < static_cast<std::uint32_t>(c0 + w) && row >= r0 &&
         static_cast<std::uint32_t>(row) < static_cast<std::uint32_t>(r0 + d);
}

// Where an air object covers cells along one axis (columns or rows), given its first cell
// and its size: its own cells [from, to), and, for an object that lies wholly at negative
// cells, every cell from 0 up too (beyond), where it reads 0. This is the cover test
// above taken apart; an object ending exactly at cell 0 covers nothing.
struct Axis {
  std::int32_t from, to;
  bool beyond;
};
inline Axis AxisOf(std::int32_t first, std::size_t size) {
  const std::int32_t end = first + static_cast<std::int32_t>(size);
  if (end > 0) return {first > 0 ? first : 0, end, false};
  if (end < 0) return {first, end, true};
  return {0, 0, false};
}

// The surface of air object i at a covered cell, in height units.
inline std::int32_t Surface(const Stage& st, std::size_t i, std::int32_t col, std::int32_t row) {
  return st.airObjectHeightMaps[i].At(row - st.airObjectRow[i], col - st.airObjectCol[i]) + st.airObjectBase[i];
}

// The air objects over cells (first..last, row), as the tests that walk every object over
// them in object order find them: those with an own cell among them (sorted, once each),
// and the runs of those that cover some of the cells beyond their grids, where each
// stands at its base. Objects of one base beyond their grids meet a body alike, so those
// tests look at the first of each base that can reach the body.
struct Over {
  std::vector<std::int32_t> own;
  std::vector<StageGroundIndex::Run> runs;

  bool IsOwn(std::int32_t i) const { return std::binary_search(own.begin(), own.end(), i); }

  // The bases b of the objects beyond, each once, for which from(2b) and to(2b) hold:
  // from must turn true as b rises, to turn false.
  template <class From, class To>
  std::vector<std::int16_t> Bases(From from, To to) const {
    std::vector<std::int16_t> bases;
    for (const StageGroundIndex::Run& run : runs) {
      const auto* at = std::partition_point(run.begin, run.end, [&](const auto& k) { return !from(2.0 * k.base); });
      while (at != run.end && to(2.0 * at->base)) {
        const std::int16_t b = at->base;
        bases.push_back(b);
        at = std::partition_point(at, run.end, [&](const auto& k) { return k.base <= b; });
      }
    }
    std::sort(bases.begin(), bases.end());
    bases.erase(std::unique(bases.begin(), bases.end()), bases.end());
    return bases;
  }

  // The lowest-numbered object beyond its grid, with no own cell here, numbered above
  // `after` and of base b; -1 when there is none.
  std::int32_t FirstAfter(std::int16_t b, std::int32_t after) const {
    std::int32_t first = -1;
    for (const StageGroundIndex::Run& run : runs) {
      const auto* at = std::partition_point(
          run.begin, run.end, [&](const auto& k) { return k.base < b || (k.base == b && k.object <= after); });
      while (at != run.end && at->base == b && IsOwn(at->object)) ++at;
      if (at != run.end && at->base == b && (first < 0 || at->object < first)) first = at->object;
    }
    return first;
  }
};

inline Over OverCells(const Stage& st, std::int32_t first, std::int32_t last, std::int32_t row) {
  Over over;
  const StageGroundIndex& index = st.Ground();
  for (std::int32_t c = first; c <= last; ++c) {
    index.ForEachCover(c, row, [&](std::int32_t object) { over.own.push_back(object); });
    index.ForEachRun(c, row, [&](const StageGroundIndex::Run& run) {
      for (const StageGroundIndex::Run& seen : over.runs)
        if (seen.begin == run.begin && seen.end == run.end) return;
      over.runs.push_back(run);
    });
  }
  std::sort(over.own.begin(), over.own.end());
  over.own.erase(std::unique(over.own.begin(), over.own.end()), over.own.end());
  return over;
}

}  // namespace StageAir
