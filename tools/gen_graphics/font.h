// The glyph sheet "Graphics/string.bmp", rendered from an 8x8 Japanese bitmap font.
#pragma once
#include <string>

#include "common/bmp.h"

namespace gen {

constexpr int kGlyphCell = 8;
constexpr int kGlyphColumns = 32;
constexpr int kGlyphRows = 5;
constexpr int kDakutenCell = 55;
constexpr int kHandakutenCell = 56;
constexpr int kBlankCell = 159;

// What each cell of the sheet shows, as UTF-8 (empty for cells not in use). Two-character ASCII
// labels ("1P", "LV", ...) are drawn as two half-width characters in one cell.
const char* GlyphCellText(int cell);

// Renders the sheet: glyphs in the clothes colour on the key colour. fontPath is a TrueType font.
Indexed RenderGlyphSheet(const std::string& fontPath);

// Draws one character of a TrueType font at pixelSize, centred in the cell, in colour; false
// when the font or the glyph is missing. Light anti-aliased coverage counts as ink, so thin
// brush strokes survive at small sizes.
bool DrawBigGlyph(Indexed& img, int x, int y, int w, int h, const std::string& fontPath, char32_t cp, int pixelSize,
                  uint8_t color);

}  // namespace gen
