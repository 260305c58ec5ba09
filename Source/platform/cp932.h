// Conversion of the game's CP932 (Shift-JIS with the Windows extensions) text.
#pragma once

#include <string>
#include <string_view>

namespace plat {

// Invalid or incomplete sequences become U+FFFD.
std::u32string Cp932ToUtf32(std::string_view text);
std::string Cp932ToUtf8(std::string_view text);
// Characters with no CP932 form become '?'.
std::string Utf8ToCp932(std::string_view text);

// True when byte c starts a two-byte CP932 character.
inline bool IsCp932Lead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

}  // namespace plat
