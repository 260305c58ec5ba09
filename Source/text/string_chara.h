// The game's bitmap font: Shift-JIS text and signed numbers drawn in one colour from
// the shared double-size glyph sheet (16x16 cells, 32 to a row).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win32.h"

// Cells of the glyph sheet with a role of their own.
constexpr int DakutenCell = 55;      // the voiced mark
constexpr int HandakutenCell = 56;   // the half-voiced mark
constexpr int GlyphBlankCell = 159;  // drawn for text that has no glyph
constexpr int MinusCell = 57;        // the long-vowel mark, also the minus sign
constexpr int DigitZeroCell = 61;    // full-width digits 0 to 9 are cells 61 to 70

// A glyph: the cell and its mark (0 for none, or DakutenCell / HandakutenCell).
struct FontGlyph {
  int cell;
  int mark;
};

// Looks a two-byte piece up in the glyph table. A one-byte piece, or one without a
// glyph, gives GlyphBlankCell and no mark.
FontGlyph FontGlyphFor(const char* bytes, std::size_t length);

// One entry of the glyph table: the two bytes of a piece (first byte high), its cell and
// its mark.
struct FontGlyphEntry {
  std::uint16_t key;
  std::int16_t cell;
  std::int16_t mark;
};

// The glyph table in its order of entries; no two keys are equal.
const std::vector<FontGlyphEntry>& FontGlyphTable();

// The key of the two-byte piece at `bytes`.
inline std::uint16_t FontGlyphKey(const char* bytes) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[0]) << 8 | static_cast<unsigned char>(bytes[1]));
}

class StringChara {
 public:
  StringChara(int red, int green, int blue, HDC* sheetDC, HDC* maskDC, const BITMAP* sheetInfo);
  ~StringChara() = default;

  // Draws the text with its first cell's top-left corner at (x, y), in two-byte steps.
  void DrawString(HDC dest, const std::string& text, int x, int y);
  // Draws the value right-aligned so that its last digit cell ends at rightX.
  void DrawNumber(HDC dest, int value, int rightX, int y);

  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
  HDC sheetDC;
  HDC maskDC;
  BITMAP sheetInfo;
  RGBQUAD colorTable[256];

 private:
  void DrawCell(HDC dest, int cell, int x, int y, bool allowTransparent);
};
