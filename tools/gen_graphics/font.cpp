/*
 * Draws the 32 by 5 sheet of 8x8 glyph cells with FreeType, and single large characters for other
 * pictures. RenderGlyphSheet walks one table of cell texts, decodes each entry from UTF-8 and
 * either stamps a hand-drawn pattern or lets Face render it from the font. GlyphCellText reads the
 * same table, so a caller can find a cell by its text and then copy its pixels. DrawBigGlyph
 * shares none of this state: it opens and closes the font on each call and reports failure by its
 * result, where the sheet code throws.
 */
#include "gen_graphics/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstring>
#include <stdexcept>
#include <vector>

#include "common/palette.h"

namespace gen {

namespace {

// The position is the cell number, row * 32 + column, and other code relies on it: the voicing
// marks must stay at 55 and 56, and DamageDigits expects ０ to ９ at 61 to 70.
const char* const kCells[160] = {
    // row 0
    "あ", "い", "う", "え", "お", "か", "き", "く", "け", "こ", "さ", "し", "す", "せ", "そ", "た", "ち", "つ", "て",
    "と", "な", "に", "ぬ", "ね", "の", "は", "ひ", "ふ", "へ", "ほ", "ま", "み",
    // row 1
    "む", "め", "も", "や", "ゆ", "よ", "ら", "り", "る", "れ", "ろ", "わ", "を", "ん", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ",
    "っ", "ゃ", "ゅ", "ょ", "゛", "゜", "ー", "「", "Ⅱ", "／", "０", "１", "２",
    // row 2
    "３", "４", "５", "６", "７", "８", "９", "！", "…", "？", "心", "^2", "文", "Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "Ｆ",
    "Ｇ", "Ｈ", "Ｉ", "Ｊ", "Ｋ", "Ｌ", "Ｍ", "Ｎ", "Ｏ", "Ｐ", "Ｑ", "Ｒ", "Ｓ",
    // row 3
    "Ｔ", "Ｕ", "Ｖ", "Ｗ", "Ｘ", "Ｙ", "Ｚ", "（", "）", "％", "，", "．", "1P", "2P", "3P", "4P", "Co", "co", "＞",
    "∨", "↑", "↓", "←", "→", "LV", "｜", "￣", "＋", "・", "：", "◎", "○",
    // row 4
    "▲", "×", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "", "", "", ""};

// Decodes one UTF-8 code point at s[i], advancing i.
char32_t NextCodePoint(const std::string& s, size_t& i) {
  unsigned char c = s[i++];
  if (c < 0x80) return c;
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
  // Keeps the payload bits of the lead byte. For あ (E3 81 82) extra is 2 and the mask 0x0F, so cp
  // runs 3, 0xC1, 0x3042.
  char32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra && i < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  return cp;
}

struct Face {
  FT_Library lib = nullptr;
  FT_Face face = nullptr;
  int baseline = 7;
  explicit Face(const std::string& path) {
    if (FT_Init_FreeType(&lib)) throw std::runtime_error("FreeType did not start");
    if (FT_New_Face(lib, path.c_str(), 0, &face)) throw std::runtime_error("cannot open font " + path);
    FT_Set_Pixel_Sizes(face, 0, 8);
    baseline = int(face->size->metrics.ascender >> 6);
    // The ascender is in 1/64 pixel; a value that would push glyphs out of the 8-pixel cell is
    // replaced by 7.
    if (baseline < 6 || baseline > 8) baseline = 7;
  }
  ~Face() {
    // The face belongs to the library, so it must be released first.
    if (face) FT_Done_Face(face);
    if (lib) FT_Done_FreeType(lib);
  }
  // Draws the code point with its origin at (x, baseline of the cell); returns the advance, 0 if absent.
  int Draw(Indexed& img, int cellX, int cellY, int penX, char32_t cp) {
    FT_UInt gi = FT_Get_Char_Index(face, FT_ULong(cp));
    // Index 0 is the font's missing-glyph box, which must not land on the sheet.
    if (gi == 0) return 0;
    if (FT_Load_Glyph(face, gi, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME)) return 0;
    const FT_Bitmap& bm = face->glyph->bitmap;
    int left = face->glyph->bitmap_left, top = face->glyph->bitmap_top;
    for (unsigned row = 0; row < bm.rows; ++row)
      for (unsigned col = 0; col < bm.width; ++col) {
        const unsigned char* line = bm.buffer + int(row) * bm.pitch;
        // Monochrome rows pack eight pixels a byte, highest bit first: column 10 is byte 1, mask
        // 0x20.
        bool on = bm.pixel_mode == FT_PIXEL_MODE_MONO ? (line[col >> 3] & (0x80 >> (col & 7))) != 0 : line[col] >= 128;
        if (!on) continue;
        int x = penX + left + int(col), y = baseline - top + int(row);
        // Ink outside the cell is dropped, so it can't spill into a neighbour.
        if (x >= 0 && x < kGlyphCell && y >= 0 && y < kGlyphCell) img.set(cellX + x, cellY + y, kClothes);
      }
    int adv = int(face->glyph->advance.x >> 6);
    // A glyph without a positive advance still returns 4, because 0 tells the caller it is absent.
    return adv > 0 ? adv : 4;
  }
};

void Pixels(Indexed& img, int cx, int cy, const char* rows[8]) {
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8 && rows[y][x]; ++x)
      if (rows[y][x] == '#') img.set(cx + x, cy + y, kClothes);
}

}  // namespace

const char* GlyphCellText(int cell) { return cell >= 0 && cell < 160 ? kCells[cell] : ""; }

Indexed RenderGlyphSheet(const std::string& fontPath) {
  Indexed img(kGlyphColumns * kGlyphCell, kGlyphRows * kGlyphCell, kKey);
  Face face(fontPath);
  for (int cell = 0; cell < 160; ++cell) {
    std::string text = kCells[cell];
    int cx = (cell % kGlyphColumns) * kGlyphCell, cy = (cell / kGlyphColumns) * kGlyphCell;
    if (text.empty()) continue;
    // The voicing marks are drawn one cell above their kana: keep them low at the right.
    if (cell == kDakutenCell) {
      const char* r[8] = {"........", "........", "........", "........",
                          ".....#.#", "....#.#.", "........", "........"};
      Pixels(img, cx, cy, r);
      continue;
    }
    if (cell == kHandakutenCell) {
      const char* r[8] = {"........", "........", "........", "......#.",
                          ".....#.#", "......#.", "........", "........"};
      Pixels(img, cx, cy, r);
      continue;
    }
    // Must come before the two-character case, which would draw a caret and a 2 side by side.
    if (text == "^2") {
      const char* r[8] = {"..###...", ".....#..", "...##...", "..#.....",
                          "..####..", "........", "........", "........"};
      Pixels(img, cx, cy, r);
      continue;
    }
    size_t i = 0;
    std::vector<char32_t> cps;
    while (i < text.size()) cps.push_back(NextCodePoint(text, i));
    // Counts code points, not bytes: あ has three bytes but is one character.
    if (cps.size() == 2) {  // two half-width ASCII characters
      int pen = 0;
      for (char32_t cp : cps) {
        int adv = face.Draw(img, cx, cy, pen, cp);
        // A missing half-width character leaves a 4-pixel gap instead of stopping the run.
        pen += adv ? adv : 4;
      }
      continue;
    }
    if (face.Draw(img, cx, cy, 0, cps[0]) == 0) {
      // Only Ⅱ has a drawn substitute; another missing glyph ends the run with an exception.
      if (cps[0] == U'Ⅱ') {
        const char* r[8] = {".######.", "..#..#..", "..#..#..", "..#..#..",
                            "..#..#..", "..#..#..", ".######.", "........"};
        Pixels(img, cx, cy, r);
      } else {
        throw std::runtime_error(std::string("font lacks the glyph ") + text);
      }
    }
  }
  return img;
}

bool DrawBigGlyph(Indexed& img, int x, int y, int w, int h, const std::string& fontPath, char32_t cp, int pixelSize,
                  uint8_t color) {
  FT_Library lib = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&lib)) return false;
  bool ok = false;
  if (FT_New_Face(lib, fontPath.c_str(), 0, &face) == 0) {
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize));
    FT_UInt gi = FT_Get_Char_Index(face, FT_ULong(cp));
    if (gi && FT_Load_Glyph(face, gi, FT_LOAD_RENDER) == 0) {
      const FT_Bitmap& bm = face->glyph->bitmap;
      // Centres the ink box itself, ignoring bearings: 7 columns in a width of 10 start at offset
      // 1.
      int ox = x + (w - int(bm.width)) / 2, oy = y + (h - int(bm.rows)) / 2;
      for (unsigned r = 0; r < bm.rows; ++r)
        for (unsigned c = 0; c < bm.width; ++c) {
          // Monochrome bits become 0 or 255, so one threshold serves both formats.
          unsigned char v = bm.pixel_mode == FT_PIXEL_MODE_GRAY
                                ? bm.buffer[int(r) * bm.pitch + int(c)]
                                : ((bm.buffer[int(r) * bm.pitch + int(c >> 3)] >> (7 - (c & 7))) & 1) * 255;
          if (v >= 72) img.set(ox + int(c), oy + int(r), color);
        }
      ok = true;
    }
    FT_Done_Face(face);
  }
  FT_Done_FreeType(lib);
  return ok;
}

}  // namespace gen
