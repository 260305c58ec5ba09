// A reader for Windows BMP files: 1, 4, 8, 24 and 32 bits per pixel, uncompressed or
// run-length encoded (RLE4, RLE8), rows bottom-up or top-down. Picture files are
// outside input: every size, count and offset is checked against the file before it
// is used, and a file that does not hold what its headers promise is refused.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct BmpImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // top-down rows, 0x00RRGGBB
};

// Largest picture accepted, in pixels (either side, and in all).
constexpr int kBmpMaxSide = 16384;
constexpr std::int64_t kBmpMaxPixels = 16 * 1024 * 1024;
// Largest file read at all.
constexpr std::int64_t kBmpMaxFileBytes = 128 * 1024 * 1024;

// Decodes a whole BMP file held in memory. On failure returns nothing and, when
// `error` is given, says why.
std::optional<BmpImage> DecodeBmp(std::string_view file, std::string* error = nullptr);

// The same in two steps, for a caller that owns the pixel memory: the picture's size
// from its headers, then the pixels into `width * height` top-down 0x00RRGGBB values.
bool ReadBmpSize(std::string_view file, int& width, int& height, std::string* error = nullptr);
bool DecodeBmpPixels(std::string_view file, std::uint32_t* out, std::string* error = nullptr);

// A picture file's size from its headers alone, its pixels left unread: for a caller that
// refuses a size before paying for the whole file. False when the file cannot be opened
// or its headers give no size (the file is then refused by the decoder too).
bool ReadBmpFileSize(const std::string& path, int& width, int& height);

// A whole file's bytes, for the two steps above; nothing when it cannot be read, is
// larger than kBmpMaxFileBytes, or its headers refuse it (a header kind the reader does
// not take, a size past the limits, pixels the file cannot hold): the headers are read
// first, and the rest of a file they refuse is never read.
std::optional<std::string> ReadBmpBytes(const std::string& path, std::string* error = nullptr);

// Reads and decodes a BMP file.
std::optional<BmpImage> ReadBmpFile(const std::string& path, std::string* error = nullptr);

}  // namespace plat
