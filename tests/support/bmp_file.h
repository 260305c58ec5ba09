// Picture files made by the tests: a BMP file's bytes from its pixels, as the game's
// reader takes them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace TestBmp {

// A pixel, 0x00RRGGBB, from its channels.
constexpr std::uint32_t Px(int r, int g, int b) {
  return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}

// A BMP file: the 14-byte file header and the 40-byte info header of a picture of
// width x height (bottom-up when height is positive), `palette` (0x00RRGGBB each), then
// `pixels` as given. The colours-used field is left 0 for a full palette.
std::string File(int width, int height, int bitsPerPixel, std::uint32_t compression,
                 const std::vector<std::uint32_t>& palette, const std::string& pixels);

// The pixel rows of a 24-bit picture, bottom-up, each padded to 4 bytes: pixel (x, y) is
// colour(x, y) (0x00RRGGBB), y 0 the top row.
std::string Rows24(int width, int height, const std::function<std::uint32_t(int x, int y)>& colour);

// The rows of a 24-bit picture of width x height, all of them missing: the headers alone,
// as a file cut short after them.
inline std::string Headers24(int width, int height) { return File(width, height, 24, 0, {}, ""); }

// Writes a little-endian field of 2 or 4 bytes at `at` of a file's bytes.
void Put16(std::string& s, std::size_t at, std::uint32_t v);
void Put32(std::string& s, std::size_t at, std::uint32_t v);

// Writes `bytes` to `path`, replacing what is there.
void Write(const std::filesystem::path& path, const std::string& bytes);

}  // namespace TestBmp
