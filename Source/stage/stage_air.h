// Reading the air objects safely: how many there are, whether one covers a cell, and the
// surface of one over a cell.
#pragma once

#include <cstddef>
#include <cstdint>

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

// The surface of air object i at a covered cell, in height units.
inline std::int32_t Surface(const Stage& st, std::size_t i, std::int32_t col, std::int32_t row) {
  return st.airObjectHeightMaps[i].At(row - st.airObjectRow[i], col - st.airObjectCol[i]) + st.airObjectBase[i];
}

}  // namespace StageAir
