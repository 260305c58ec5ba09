// Number conversion of the text tables: decimal values accumulate in 32 bits and wrap
// around; hexadecimal values are clamped to the 32-bit limits. Both skip leading white
// space, take an optional sign and stop at the first character that is not a digit;
// no digits give 0.
#pragma once

#include <cstdint>
#include <string_view>

namespace plat {

std::int32_t ParseDecimal(std::string_view text);
std::int32_t ParseHex(std::string_view text);

// Narrowing as the tables store values: low 16 bits signed, low 8 bits unsigned.
inline std::int16_t Narrow16(std::int32_t v) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(v)); }
inline std::uint8_t Narrow8(std::int32_t v) { return static_cast<std::uint8_t>(v); }

// Wrap-around arithmetic on 32-bit values without signed overflow.
inline std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
inline std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
inline std::int32_t WrapMul(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

}  // namespace plat
