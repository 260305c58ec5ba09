/*
 * Draws simple shapes into in-memory pictures and saves these as uncompressed BMP files. The
 * shapes clip to the picture, so callers may pass coordinates outside it. Each writer builds the
 * complete file in a byte vector, with Header first, then the palette for 8-bit pictures, then the
 * rows from the bottom up, and hands it to WriteFileIfChanged. Failures to write are reported by
 * exceptions.
 */
#include "common/bmp.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "common/bytes.h"

namespace gen {

void Indexed::fill(int x, int y, int w, int h, uint8_t c) {
  // Clipping the ranges here lets the loop use the unchecked at(). With x = -2 and w = 5, columns
  // 0 to 2 are filled.
  for (int j = std::max(0, y); j < std::min(height, y + h); ++j)
    for (int i = std::max(0, x); i < std::min(width, x + w); ++i) at(i, j) = c;
}

void Indexed::frame(int x, int y, int w, int h, uint8_t c) {
  fill(x, y, w, 1, c);
  fill(x, y + h - 1, w, 1, c);
  fill(x, y, 1, h, c);
  // The border lies inside the rectangle: x = 10 and w = 4 put the right edge in column 13.
  fill(x + w - 1, y, 1, h, c);
}

void Indexed::disc(int cx, int cy, int r, uint8_t c) {
  for (int j = -r; j <= r; ++j)
    for (int i = -r; i <= r; ++i)
      if (i * i + j * j <= r * r + r / 2) set(cx + i, cy + j, c);
}

void Indexed::line(int x0, int y0, int x1, int y1, uint8_t c, int thick) {
  int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
  // Stepping along the longer axis leaves no gaps. When both ends coincide, steps is 0 and the
  // checks below avoid dividing by it.
  int steps = std::max(dx, dy);
  for (int s = 0; s <= steps; ++s) {
    int x = steps ? x0 + (x1 - x0) * s / steps : x0;
    int y = steps ? y0 + (y1 - y0) * s / steps : y0;
    // An even thickness puts its extra pixel right and below: 2 gives offsets 0 to 1, 3 gives -1
    // to 1.
    int lo = -(thick - 1) / 2, hi = thick / 2;
    for (int j = lo; j <= hi; ++j)
      for (int i = lo; i <= hi; ++i) set(x + i, y + j, c);
  }
}

void Indexed::blit(const Indexed& src, int dx, int dy, int keyIndex) {
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x) {
      uint8_t c = src.get(x, y);
      // Compared as int, so the default key of -1 matches no index and the whole picture is
      // copied.
      if (int(c) != keyIndex) set(dx + x, dy + y, c);
    }
}

void Truecolor::fill(int x, int y, int w, int h, Rgb c) {
  for (int j = std::max(0, y); j < std::min(height, y + h); ++j)
    for (int i = std::max(0, x); i < std::min(width, x + w); ++i) at(i, j) = c;
}

namespace {

std::vector<uint8_t> Header(int w, int h, int bits, uint32_t paletteBytes, uint32_t imageBytes) {
  std::vector<uint8_t> b;
  // File header, info header and palette come before the pixels: 14 + 40 + 1024 = 1078 for an
  // 8-bit picture.
  uint32_t offset = 14 + 40 + paletteBytes;
  b.push_back('B');
  b.push_back('M');
  Put32(b, offset + imageBytes);
  Put32(b, 0);
  Put32(b, offset);
  Put32(b, 40);
  Put32(b, uint32_t(w));
  // A positive height marks the rows as bottom-up, which is why both writers start at the last
  // row.
  Put32(b, uint32_t(h));
  Put16(b, 1);
  Put16(b, uint16_t(bits));
  Put32(b, 0);  // BI_RGB
  Put32(b, imageBytes);
  Put32(b, 2835);
  Put32(b, 2835);
  Put32(b, bits == 8 ? 256 : 0);
  Put32(b, 0);
  return b;
}

}  // namespace

void MakeParentDirs(const std::string& path) {
  std::filesystem::path p(path);
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
}

void WriteFileIfChanged(const std::string& path, const std::vector<uint8_t>& bytes) {
  {
    std::ifstream in(path, std::ios::binary);
    if (in) {
      std::vector<uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (old == bytes) return;
    }
  }
  MakeParentDirs(path);
  // Writing to a temporary file first leaves the old file untouched if an exception is thrown on
  // the way.
  std::string tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + path);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
  }
  std::filesystem::rename(tmp, path);
}

void WriteBmp8(const std::string& path, const Indexed& img, const std::vector<Rgb>& palette256) {
  if (img.width <= 0 || img.height <= 0) throw std::runtime_error("empty picture " + path);
  // BMP rows are padded to a multiple of four bytes: a width of 5 gives 8.
  uint32_t stride = (uint32_t(img.width) + 3) & ~3u;
  std::vector<uint8_t> b = Header(img.width, img.height, 8, 1024, stride * uint32_t(img.height));
  for (int i = 0; i < 256; ++i) {
    // The header promises 256 colours, so a short palette is filled up with white and entries past
    // 256 are ignored.
    Rgb c = i < int(palette256.size()) ? palette256[i] : Rgb{255, 255, 255};
    b.push_back(c.b);
    b.push_back(c.g);
    b.push_back(c.r);
    b.push_back(0);
  }
  for (int y = img.height - 1; y >= 0; --y) {
    for (int x = 0; x < img.width; ++x) b.push_back(img.get(x, y));
    for (uint32_t p = uint32_t(img.width); p < stride; ++p) b.push_back(0);
  }
  WriteFileIfChanged(path, b);
}

void WriteBmp24(const std::string& path, const Truecolor& img) {
  if (img.width <= 0 || img.height <= 0) throw std::runtime_error("empty picture " + path);
  // Three bytes per pixel before rounding up: a width of 5 gives 15, padded to 16.
  uint32_t stride = (uint32_t(img.width) * 3 + 3) & ~3u;
  std::vector<uint8_t> b = Header(img.width, img.height, 24, 0, stride * uint32_t(img.height));
  for (int y = img.height - 1; y >= 0; --y) {
    for (int x = 0; x < img.width; ++x) {
      const Rgb& c = img.get(x, y);
      b.push_back(c.b);
      b.push_back(c.g);
      b.push_back(c.r);
    }
    for (uint32_t p = uint32_t(img.width) * 3; p < stride; ++p) b.push_back(0);
  }
  WriteFileIfChanged(path, b);
}

}  // namespace gen
