// Readers the data-set tests share: whole files, CP932 decoding, sections, BMP and WAVE headers.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace datatest {

std::string GamePath(const std::string& rel);
bool Exists(const std::string& rel);
std::string ReadAll(const std::string& rel);                       // empty when missing
std::vector<std::string> Lines(const std::string& bytes);          // cut at CR LF
std::vector<std::string> Split(const std::string& row, char sep);  // every piece, label first
// Rows of a section by the last-marker rule; empty when missing or misplaced.
std::vector<std::string> SectionRows(const std::vector<std::string>& lines, const std::string& name);
bool HasSection(const std::vector<std::string>& lines, const std::string& name);
// CP932 bytes to code points; false on an invalid sequence.
bool DecodeCp932(const std::string& bytes, std::u32string* out);

struct Bmp {
  bool ok = false;
  int width = 0, height = 0, bits = 0;
  std::vector<uint32_t> palette;  // 0x00RRGGBB
};
Bmp ParseBmp(const std::string& bytes);

// An 8-bit sheet as the game loads it: palette indices, top row first; key is the index of the
// transparent RGB(0, 200, 200), the colour the game's masks leave out. Empty when unreadable.
struct IndexedSheet {
  int width = 0, height = 0, key = -1;
  std::vector<uint8_t> pixels;
  bool Inside(int x, int y, int w, int h) const { return x >= 0 && y >= 0 && x + w <= width && y + h <= height; }
  uint8_t At(int x, int y) const { return pixels[size_t(y) * width + x]; }
  // Pixels of the rectangle that the mask keeps (not the key colour).
  int Painted(int x, int y, int w, int h) const;
};
IndexedSheet LoadIndexedSheet(const std::string& rel);

struct Wave {
  bool ok = false;
  int channels = 0, bits = 0, rate = 0;
  uint32_t dataBytes = 0;
  size_t dataOffset = 0;
};
Wave ParseWave(const std::string& bytes);
// The 16-bit samples of a parsed wave's data chunk (channels interleaved).
std::vector<int16_t> WaveSamples(const std::string& bytes, const Wave& w);

// The 77 effect sounds of "Sounds/" in slot order, and the music of "Bgms/", by file name.
const std::vector<std::string>& EffectSoundNames();
const std::vector<std::string>& MusicNames();

}  // namespace datatest
