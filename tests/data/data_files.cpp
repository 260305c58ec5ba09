#include "data/data_files.h"

#include <iconv.h>

#include <fstream>

namespace datatest {

std::string GamePath(const std::string& rel) { return std::string(VANTORILE_GAME_DIR) + "/" + rel; }

bool Exists(const std::string& rel) { return std::ifstream(GamePath(rel), std::ios::binary).good(); }

std::string ReadAll(const std::string& rel) {
  std::ifstream in(GamePath(rel), std::ios::binary | std::ios::ate);
  if (!in) return {};
  std::string bytes(size_t(in.tellg()), '\0');
  in.seekg(0);
  in.read(bytes.data(), std::streamsize(bytes.size()));
  return bytes;
}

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

static void Markers(const std::vector<std::string>& lines, const std::string& name, int* s, int* e) {
  *s = -1;
  *e = -1;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == "#" + name + "START#") *s = int(i);
    if (lines[i] == "#" + name + "END#") *e = int(i);
  }
}

bool HasSection(const std::vector<std::string>& lines, const std::string& name) {
  int s, e;
  Markers(lines, name, &s, &e);
  return s >= 0 && e > s;
}

std::vector<std::string> SectionRows(const std::vector<std::string>& lines, const std::string& name) {
  int s, e;
  Markers(lines, name, &s, &e);
  if (s < 0 || e <= s) return {};
  return std::vector<std::string>(lines.begin() + s + 1, lines.begin() + e);
}

bool DecodeCp932(const std::string& bytes, std::u32string* out) {
  iconv_t cd = iconv_open("UTF-32LE", "CP932");
  if (cd == iconv_t(-1)) return false;
  std::vector<char> in(bytes.begin(), bytes.end());
  std::vector<char> buf(bytes.size() * 4 + 8);
  char* src = in.data();
  size_t left = in.size();
  char* dst = buf.data();
  size_t room = buf.size();
  size_t r = iconv(cd, &src, &left, &dst, &room);
  iconv_close(cd);
  if (r == size_t(-1)) return false;
  size_t n = size_t(dst - buf.data()) / 4;
  out->clear();
  for (size_t i = 0; i < n; ++i) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(buf.data() + i * 4);
    out->push_back(char32_t(p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24));
  }
  return true;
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
