#include "data/data_files.h"

#include <cstring>
#include <fstream>

#include "platform/cp932.h"
#include "platform/files.h"
#include "screen/section_file.h"

namespace datatest {

std::string GamePath(const std::string& rel) { return std::string(VANTORILE_GAME_DIR) + "/" + rel; }

bool Exists(const std::string& rel) { return std::ifstream(GamePath(rel), std::ios::binary).good(); }

std::string ReadAll(const std::string& rel) { return plat::ReadFileBytes(GamePath(rel)).value_or(""); }

std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t i = 0; i + 1 < bytes.size(); ++i)
    if (bytes[i] == '\r' && bytes[i + 1] == '\n') {
      out.push_back(bytes.substr(start, i - start));
      start = i + 2;
      ++i;
    }
  if (start < bytes.size()) out.push_back(bytes.substr(start));
  return out;
}

std::vector<std::string> Split(const std::string& row, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t p = row.find(sep, start);
    if (p == std::string::npos) {
      out.push_back(row.substr(start));
      return out;
    }
    out.push_back(row.substr(start, p - start));
    start = p + 1;
  }
}

bool HasSection(const std::vector<std::string>& lines, const std::string& name) {
  SectionFile::Range r = SectionFile::Find(lines, name);
  return r.startFound && r.endFound && r.end > r.start;
}

std::vector<std::string> SectionRows(const std::vector<std::string>& lines, const std::string& name) {
  if (!HasSection(lines, name)) return {};
  return SectionFile::Rows(lines, name);
}

bool DecodeCp932(const std::string& bytes, std::u32string* out) {
  // The converter marks every byte sequence that is no character with U+FFFD, which no
  // CP932 character maps to.
  *out = plat::Cp932ToUtf32(bytes);
  return out->find(U'\uFFFD') == std::u32string::npos;
}

static uint32_t U32(const std::string& b, size_t o) {
  return uint32_t(uint8_t(b[o])) | uint32_t(uint8_t(b[o + 1])) << 8 | uint32_t(uint8_t(b[o + 2])) << 16 |
         uint32_t(uint8_t(b[o + 3])) << 24;
}
static uint32_t U16(const std::string& b, size_t o) { return uint32_t(uint8_t(b[o])) | uint32_t(uint8_t(b[o + 1])) << 8; }

Bmp ParseBmp(const std::string& b) {
  Bmp r;
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return r;
  uint32_t offset = U32(b, 10), header = U32(b, 14);
  r.width = int(U32(b, 18));
  r.height = int(U32(b, 22));
  r.bits = int(U16(b, 28));
  if (header != 40 || U32(b, 30) != 0 || r.width <= 0 || r.height <= 0) return r;
  if (r.bits == 8) {
    for (int i = 0; i < 256; ++i) {
      size_t o = 54 + size_t(i) * 4;
      if (o + 4 > b.size()) return r;
      r.palette.push_back(uint32_t(uint8_t(b[o + 2])) << 16 | uint32_t(uint8_t(b[o + 1])) << 8 | uint8_t(b[o]));
    }
  } else if (r.bits != 24) {
    return r;
  }
  uint64_t stride = (uint64_t(r.width) * r.bits / 8 + 3) & ~3ull;
  r.ok = offset + stride * uint64_t(r.height) <= b.size();
  return r;
}

int IndexedSheet::Painted(int x, int y, int w, int h) const {
  if (!Inside(x, y, w, h)) return 0;
  int n = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) n += At(i, j) != key;
  return n;
}

IndexedSheet LoadIndexedSheet(const std::string& rel) {
  IndexedSheet s;
  std::string bytes = ReadAll(rel);
  Bmp bmp = ParseBmp(bytes);
  if (!bmp.ok || bmp.bits != 8) return s;
  for (size_t i = 0; i < bmp.palette.size(); ++i)
    if (bmp.palette[i] == 0x00C8C8) s.key = int(i);
  size_t offset = U32(bytes, 10), stride = (size_t(bmp.width) + 3) & ~size_t(3);
  if (offset + stride * size_t(bmp.height) > bytes.size()) return s;
  s.width = bmp.width;
  s.height = bmp.height;
  s.pixels.resize(size_t(s.width) * s.height);
  for (int y = 0; y < s.height; ++y)
    std::memcpy(&s.pixels[size_t(y) * s.width], &bytes[offset + stride * (s.height - 1 - y)], s.width);
  return s;
}

Wave ParseWave(const std::string& b) {
  Wave w;
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return w;
  if (U32(b, 4) + 8 != b.size()) return w;
  size_t p = 12;
  bool fmt = false;
  while (p + 8 <= b.size()) {
    uint32_t size = U32(b, p + 4);
    if (p + 8 + size > b.size()) return w;
    if (b.compare(p, 4, "fmt ") == 0 && size >= 16) {
      if (U16(b, p + 8) != 1) return w;
      w.channels = int(U16(b, p + 10));
      w.rate = int(U32(b, p + 12));
      w.bits = int(U16(b, p + 22));
      fmt = true;
    } else if (b.compare(p, 4, "data") == 0) {
      w.dataBytes = size;
      w.ok = fmt;
      return w;
    }
    p += 8 + size + (size & 1);
  }
  return w;
}

}  // namespace datatest
