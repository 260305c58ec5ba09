#include "platform/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace plat {
namespace {

enum Direction { kToUtf8, kToUtf32, kFromUtf8, kDirections };

// The calling thread's converter for each direction, opened on first use and kept: opening
// one looks the conversion up by name, which costs more than converting a line.
class Converters {
 public:
  Converters() {
    for (iconv_t& cd : cds_) cd = kNone;
  }
  Converters(const Converters&) = delete;
  Converters& operator=(const Converters&) = delete;
  ~Converters() {
    for (iconv_t cd : cds_)
      if (cd != kNone) iconv_close(cd);
  }
  // In its initial state; kNone when the conversion is not available.
  iconv_t get(Direction d, const char* to, const char* from) {
    iconv_t& cd = cds_[d];
    if (cd == kNone) cd = iconv_open(to, from);
    if (cd != kNone) iconv(cd, nullptr, nullptr, nullptr, nullptr);
    return cd;
  }
  static inline const iconv_t kNone = reinterpret_cast<iconv_t>(-1);

 private:
  iconv_t cds_[kDirections];
};

thread_local Converters t_converters;

// Converts with iconv, replacing what cannot be converted. `unit` is the size of one
// input character to skip when a sequence is invalid (1 byte for CP932 and UTF-8).
std::string Convert(Direction d, const char* to, const char* from, std::string_view in,
                    const std::string& replacement) {
  std::string out;
  iconv_t cd = t_converters.get(d, to, from);
  if (cd == Converters::kNone) return out;
  std::vector<char> buffer(in.size() * 4 + 16);
  char* inPtr = const_cast<char*>(in.data());
  std::size_t inLeft = in.size();
  while (inLeft > 0) {
    char* outPtr = buffer.data();
    std::size_t outLeft = buffer.size();
    std::size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    out.append(buffer.data(), static_cast<std::size_t>(outPtr - buffer.data()));
    if (r == static_cast<std::size_t>(-1)) {
      if (errno == E2BIG) continue;
      // Invalid or truncated: skip one byte, or the whole character when the lead byte
      // of a two-byte CP932 character has a second byte that is no character.
      std::size_t skip = 1;
      if (std::strcmp(from, "CP932") == 0 && inLeft >= 2 && IsCp932Lead(static_cast<unsigned char>(*inPtr)) &&
          static_cast<unsigned char>(inPtr[1]) >= 0x40)
        skip = 2;
      if (std::strcmp(from, "UTF-8") == 0) {
        unsigned char c = static_cast<unsigned char>(*inPtr);
        skip = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        if (skip > inLeft) skip = inLeft;
      }
      inPtr += skip;
      inLeft -= skip;
      out += replacement;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  return out;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view text) { return Convert(kToUtf8, "UTF-8", "CP932", text, "\xEF\xBF\xBD"); }

std::u32string Cp932ToUtf32(std::string_view text) {
  std::string bytes = Convert(kToUtf32, "UTF-32LE", "CP932", text, std::string("\xFD\xFF\x00\x00", 4));
  std::u32string out;
  out.reserve(bytes.size() / 4);
  for (std::size_t i = 0; i + 3 < bytes.size(); i += 4) {
    out.push_back(static_cast<char32_t>(static_cast<unsigned char>(bytes[i]) |
                                        (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                                        (static_cast<unsigned char>(bytes[i + 2]) << 16) |
                                        (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 3])) << 24)));
  }
  return out;
}

std::string Utf8ToCp932(std::string_view text) { return Convert(kFromUtf8, "CP932", "UTF-8", text, "?"); }

}  // namespace plat
