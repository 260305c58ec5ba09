// Small helpers the table readers share to take rows apart.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/numbers.h"
#include "screen/section_file.h"

namespace Tables {

// Logs a repair of a table once and counts it (RepairCount).
void NoteRepair(const std::string& what);

// Notes a row of `table` that has fewer than its `columns` columns, each closed by a
// comma; the columns it lacks read as 0 or as empty lists.
inline void CheckColumns(const std::vector<std::string>& fields, std::size_t columns, const char* table,
                         std::size_t row) {
  if (fields.size() > columns) return;
  NoteRepair(std::string(table) + " row " + std::to_string(row) + ": " + std::to_string(fields.size() - 1) +
             " of its " + std::to_string(columns) + " columns closed; the rest read as 0 or empty");
}

// Field k of a split row, or the empty text when the row has no such field.
inline const std::string& FieldOr(const std::vector<std::string>& fields, std::size_t k) {
  static const std::string empty;
  return k < fields.size() ? fields[k] : empty;
}

// Lengthens a row to `count` entries with `fill`; a longer row keeps its entries.
template <class T>
void PadRow(std::vector<T>& row, std::size_t count, T fill = T{}) {
  if (row.size() < count) row.resize(count, fill);
}

// Conversions narrowed to the width of the member that stores them.
inline std::int16_t Decimal16(const std::string& text) { return plat::Narrow16(plat::ParseDecimal(text)); }
inline std::uint8_t Decimal8(const std::string& text) { return plat::Narrow8(plat::ParseDecimal(text)); }

template <class T>
std::vector<T> Narrowed(const std::vector<std::int32_t>& values);
template <>
inline std::vector<std::int16_t> Narrowed(const std::vector<std::int32_t>& values) {
  std::vector<std::int16_t> out;
  out.reserve(values.size());
  for (std::int32_t v : values) out.push_back(plat::Narrow16(v));
  return out;
}
template <>
inline std::vector<std::uint8_t> Narrowed(const std::vector<std::int32_t>& values) {
  std::vector<std::uint8_t> out;
  out.reserve(values.size());
  for (std::int32_t v : values) out.push_back(plat::Narrow8(v));
  return out;
}
template <>
inline std::vector<int> Narrowed(const std::vector<std::int32_t>& values) {
  return std::vector<int>(values.begin(), values.end());
}

}  // namespace Tables
