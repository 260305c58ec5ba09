/*
 * Turns the game's data files into plain values that tests can check. Text goes from whole-file
 * bytes to lines, then to section rows, then to fields, each step taking the result of the one
 * before. Pictures and sounds go through header parsers that work on bytes already in memory and
 * report failure through an ok flag or an empty result, not an exception. The pixel and sample
 * readers rely on those parsers having checked the sizes first.
 */
#include "data/data_files.h"

#include <cstring>
#include <fstream>

#include "platform/cp932.h"
#include "platform/files.h"
#include "screen/section_file.h"

namespace datatest {

std::string GamePath(const std::string& rel) { return std::string(VANTORILE_GAME_DIR) + "/" + rel; }

bool Exists(const std::string& rel) { return std::ifstream(GamePath(rel), std::ios::binary).good(); }

// An unreadable file and an empty one both give an empty string; Exists tells them apart.
std::string ReadAll(const std::string& rel) { return plat::ReadFileBytes(GamePath(rel)).value_or(""); }

// Only the pair CR LF cuts; a lone CR or LF stays in its line. Empty lines are kept so that line
// indices match the file, but a final CR LF adds no empty last line: "a\r\n\r\nb\r\n" gives "a",
// "" and "b".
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

// Empty fields are kept, so column numbers hold: "a,,b," gives "a", "", "b" and "". An empty row
// still gives one empty piece.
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

// Little-endian, without a bounds check: the caller makes sure that o + 3 lies inside b. The
// uint8_t casts stop bytes from 0x80 up from being sign-extended where char is signed.
static uint32_t U32(const std::string& b, size_t o) {
  return uint32_t(uint8_t(b[o])) | uint32_t(uint8_t(b[o + 1])) << 8 | uint32_t(uint8_t(b[o + 2])) << 16 |
         uint32_t(uint8_t(b[o + 3])) << 24;
}
static uint32_t U16(const std::string& b, size_t o) {
  return uint32_t(uint8_t(b[o])) | uint32_t(uint8_t(b[o + 1])) << 8;
}

Bmp ParseBmp(const std::string& b) {
  Bmp r;
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return r;
  uint32_t offset = U32(b, 10), header = U32(b, 14);
  r.width = int(U32(b, 18));
  r.height = int(U32(b, 22));
  r.bits = int(U16(b, 28));
  // A failed parse can still carry sizes, so test ok first. A negative height, which marks a
  // top-down picture, is refused here, so accepted rows run bottom-up.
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
  // Rows are padded to four bytes: 5 pixels of 24 bits take 15 bytes, stored as 16. The 64-bit sum
  // keeps huge sizes from wrapping past the length check.
  uint64_t stride = (uint64_t(r.width) * r.bits / 8 + 3) & ~3ull;
  r.ok = offset + stride * uint64_t(r.height) <= b.size();
  return r;
}

int IndexedSheet::Painted(int x, int y, int w, int h) const {
  // A rectangle partly off the sheet counts as 0, not as its inner part.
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
      w.dataOffset = p + 8;
      // Only a format chunk seen before the data makes the wave ok.
      w.ok = fmt;
      return w;
    }
    // Chunks are padded to even length: a 5-byte body moves p by 14.
    p += 8 + size + (size & 1);
  }
  return w;
}

std::vector<int16_t> WaveSamples(const std::string& bytes, const Wave& w) {
  std::vector<int16_t> out;
  if (!w.ok || w.bits != 16) return out;
  // An odd last byte is dropped. The bytes must be those w was parsed from.
  for (size_t p = w.dataOffset; p + 1 < w.dataOffset + w.dataBytes; p += 2)
    out.push_back(int16_t(uint16_t(uint8_t(bytes[p]) | uint8_t(bytes[p + 1]) << 8)));
  return out;
}

const std::vector<std::string>& EffectSoundNames() {
  static const std::vector<std::string> names = {
      "punch",     "kick",      "hit1",      "hit2",      "hit3",      "guard",     "weapon01",  "weapon02",
      "weapon03",  "catch0",    "down0",     "weapon04",  "weapon05",  "weapon06",  "weapon07",  "jump",
      "weapon08",  "weapon09",  "weapon10",  "weapon11",  "weapon12",  "water",     "start",     "select",
      "special00", "special01", "hit4",      "special02", "special03", "special04", "special05", "special06",
      "remove",    "out",       "special07", "coin0",     "coin1",     "up",        "transfer",  "weapon13",
      "special08", "special09", "special10", "hit5",      "special11", "bet",       "special12", "special13",
      "down1",     "special14", "special15", "special16", "special17", "special18", "special19", "hit6",
      "explosion", "special20", "special21", "special22", "special23", "special24", "special25", "hit7",
      "gong",      "catch1",    "hit8",      "launcher",  "trap0",     "hit9",      "count",     "timeout",
      "special26", "weapon14",  "weapon15",  "special27", "weapon16"};
  return names;
}

const std::vector<std::string>& MusicNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = {"Menu", "Opening", "Map", "Ending", "Lose", "DuelDraw", "DuelFinish"};
    for (int k = 0; k < 10; ++k) n.push_back("Stage" + std::to_string(k));
    for (int k = 0; k < 4; ++k) n.push_back("Duel" + std::to_string(k));
    for (int k = 0; k < 8; ++k) n.push_back("Boss" + std::to_string(k));
    return n;
  }();
  return names;
}

}  // namespace datatest
