/*
 * Turns table text into 32-bit numbers, reading as far as the digits go. Both parsers share the
 * step that skips white space and the sign, then gather the magnitude unsigned and apply the sign
 * last. They differ when a number is too large: decimal wraps, hexadecimal clamps.
 */
#include "platform/numbers.h"

#include <limits>

namespace plat {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Skips white space and a sign; returns the index of the first digit and the sign.
std::size_t Prefix(std::string_view t, bool& negative) {
  std::size_t i = 0;
  while (i < t.size() && IsSpace(t[i])) ++i;
  negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    negative = t[i] == '-';
    ++i;
  }
  return i;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::int32_t ParseDecimal(std::string_view text) {
  bool negative = false;
  std::size_t i = Prefix(text, negative);
  std::uint32_t value = 0;
  // Unsigned arithmetic wraps by definition: "4294967297" gives 1.
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = value * 10u + static_cast<std::uint32_t>(text[i] - '0');
  if (negative) value = 0u - value;
  return static_cast<std::int32_t>(value);
}

std::int32_t ParseHex(std::string_view text) {
  bool negative = false;
  std::size_t i = Prefix(text, negative);
  // The 0x is skipped only when a hex digit follows: "0x1F" gives 31, while "0xZ" stops after its
  // 0.
  if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') && i + 2 < text.size() &&
      HexDigit(text[i + 2]) >= 0)
    i += 2;
  std::uint64_t value = 0;
  bool overflow = false;
  for (; i < text.size() && HexDigit(text[i]) >= 0; ++i) {
    value = value * 16u + static_cast<std::uint64_t>(HexDigit(text[i]));
    // Holding the value here keeps long input from overflowing 64 bits; the flag remembers that it
    // was too large.
    if (value > 0xFFFFFFFFull) overflow = true, value = 0xFFFFFFFFull;
  }
  if (negative) {
    // "-80000000" fits exactly; anything below it gives the minimum.
    if (overflow || value > 0x80000000ull) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(-static_cast<std::int64_t>(value));
  }
  // "FFFFFFFF" therefore gives 2147483647, not -1.
  if (overflow || value > 0x7FFFFFFFull) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value);
}

}  // namespace plat
