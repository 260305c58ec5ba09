/*
 * Draws text and numbers from a sheet of 16x16 cells. Two bytes of text form a key, a table built
 * on first use turns the key into a cell and an optional mark, and DrawCell copies that cell to
 * the screen. The sheet is borrowed and its colour table can be changed by others, so DrawString
 * and DrawNumber put this object's own colours in before drawing.
 */
#include "text/string_chara.h"

#include <array>
#include <cstring>
#include <vector>

#include "screen/graphics_mask.h"
#include "screen/render_globals.h"

namespace {

// The first byte is the high one, so '1', 'P' gives 0x3150.
constexpr std::uint16_t Key(unsigned char a, unsigned char b) { return static_cast<std::uint16_t>(a << 8 | b); }

// The table in its order of entries. Kana come from literals (compiled to CP932), the
// symbols are given by their codes, since several have look-alikes.
std::vector<FontGlyphEntry> BuildTable() {
  std::vector<FontGlyphEntry> t;
  // Each two-byte character takes the next cell from firstCell on. Voiced kana reuse the plain
  // shapes: が starts at 5, the cell of か, and differs only by its mark.
  auto addKana = [&t](const char* text, int firstCell, int mark) {
    for (std::size_t i = 0; text[i] && text[i + 1]; i += 2)
      t.push_back({FontGlyphKey(text + i), static_cast<std::int16_t>(firstCell + static_cast<int>(i / 2)),
                   static_cast<std::int16_t>(mark)});
  };
  addKana(
      "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみ"
      "むめもやゆよらりるれろわをん",
      0, 0);
  addKana("ぁぃぅぇぉっゃゅょ", 46, 0);
  addKana("がぎぐげござじずぜぞだぢづでど", 5, DakutenCell);
  addKana("ばびぶべぼ", 25, DakutenCell);
  addKana("ぱぴぷぺぽ", 25, HandakutenCell);
  const std::uint16_t marks[] = {0x815B, 0x8175, 0x8755, 0x815E};  // ー 「 Ⅱ ／
  for (int i = 0; i < 4; ++i) t.push_back({marks[i], static_cast<std::int16_t>(57 + i), 0});
  for (int d = 0; d < 10; ++d) {
    t.push_back({static_cast<std::uint16_t>(0x824F + d), static_cast<std::int16_t>(DigitZeroCell + d), 0});
    // A half-width digit followed by '0' is also a single glyph: the text "30" draws one 3.
    t.push_back({Key(static_cast<unsigned char>('0' + d), '0'), static_cast<std::int16_t>(DigitZeroCell + d), 0});
  }
  std::vector<std::uint16_t> rest = {0x8149, 0x8163, 0x8148, 0x9053, Key('^', '2'), 0x95B6};
  for (int c = 0; c < 26; ++c) rest.push_back(static_cast<std::uint16_t>(0x8260 + c));  // Ａ to Ｚ
  const std::uint16_t tail[] = {
      0x8169,        0x816A,        0x8193, 0x8143, 0x8144, Key('1', 'P'), Key('2', 'P'), Key('3', 'P'), Key('4', 'P'),
      Key('C', 'o'), Key('c', 'o'), 0x8184, 0x81C9, 0x81AA, 0x81AB,        0x81A9,        0x81A8,        Key('L', 'V'),
      0x8162,        0x8150,        0x817B, 0x8145, 0x8146, 0x819D,        0x819B,        0x81A3,        0x817E};
  rest.insert(rest.end(), std::begin(tail), std::end(tail));
  // Cells follow from the position in rest: Ａ is the seventh entry and gets cell 77. An insertion
  // would shift all cells behind it.
  for (std::size_t i = 0; i < rest.size(); ++i) t.push_back({rest[i], static_cast<std::int16_t>(71 + i), 0});
  return t;
}

// The keys are distinct, so a direct index by key gives the table's answer.
struct Lookup {
  std::vector<FontGlyphEntry> entries = BuildTable();
  // One slot for every 16-bit key, so a lookup needs no range check; -1 means no entry.
  std::array<std::int16_t, 65536> index{};
  Lookup() {
    index.fill(-1);
    for (std::size_t i = 0; i < entries.size(); ++i) index[entries[i].key] = static_cast<std::int16_t>(i);
  }
};

const Lookup& Table() {
  static const Lookup lookup;
  return lookup;
}

}  // namespace

FontGlyph FontGlyphFor(const char* bytes, std::size_t length) {
  // Tested before the key is formed, as that needs two bytes; an odd last byte thus shows as a
  // blank.
  if (length < 2) return {GlyphBlankCell, 0};
  std::int16_t i = Table().index[FontGlyphKey(bytes)];
  if (i < 0) return {GlyphBlankCell, 0};
  const FontGlyphEntry& e = Table().entries[static_cast<std::size_t>(i)];
  return {e.cell, e.mark};
}

const std::vector<FontGlyphEntry>& FontGlyphTable() { return Table().entries; }

StringChara::StringChara(int r, int g, int b, HDC* sheet, HDC* mask, const BITMAP* info)
    : red(static_cast<std::uint8_t>(r)),
      green(static_cast<std::uint8_t>(g)),
      blue(static_cast<std::uint8_t>(b)),
      sheetDC(sheet ? *sheet : nullptr),
      maskDC(mask ? *mask : nullptr),
      sheetInfo(info ? *info : BITMAP{}) {
  std::memset(colorTable, 0, sizeof colorTable);
  GetDIBColorTable(sheetDC, 0, 256, colorTable);
  // Only this entry differs from the sheet's own colours. The index is read once, here.
  RGBQUAD& text = colorTable[g_clothesColorIndex];
  text.rgbRed = red;
  text.rgbGreen = green;
  text.rgbBlue = blue;
}

void StringChara::DrawCell(HDC dest, int cell, int x, int y, bool allowTransparent) {
  // The sheet has 32 cells per row: cell 77 lies in column 13 of row 2, at (208, 32).
  int sx = 16 * (cell % 32);
  int sy = 16 * (cell / 32);
  if (allowTransparent && g_transparentBlt) {
    TransparentBlt(dest, x, y, 16, 16, sheetDC, sx, sy, 16, 16, SpriteKeyColor);
    return;
  }
  DrawMaskedSprite(dest, x, y, 16, 16, sheetDC, maskDC, sx, sy);
}

void StringChara::DrawString(HDC dest, const std::string& text, int x, int y) {
  SetDIBColorTable(sheetDC, 0, 256, colorTable);
  for (std::size_t i = 0; i < text.size(); i += 2) {
    FontGlyph glyph = FontGlyphFor(text.data() + i, text.size() - i);
    std::int64_t X = static_cast<std::int64_t>(x) + 8 * static_cast<std::int64_t>(i);
    // Cells with no pixel inside a width of 640 are skipped. The 64-bit position keeps a long text
    // from overflowing before this test.
    if (X < -15 || X > 639) continue;
    DrawCell(dest, glyph.cell, static_cast<int>(X), y, true);
    if (glyph.mark) DrawCell(dest, glyph.mark, static_cast<int>(X), y - 16, true);
  }
}

void StringChara::DrawNumber(HDC dest, int value, int rightX, int y) {
  SetDIBColorTable(sheetDC, 0, 256, colorTable);
  bool negative = value < 0;
  // In 64 bits, so that the most negative value has its magnitude too.
  std::int64_t d = negative ? -static_cast<std::int64_t>(value) : value;
  bool first = true;
  // Digits go from right to left, at most seven, so 12345678 shows as 2345678.
  for (int k = 0; k < 7; ++k) {
    int digit = static_cast<int>(d % 10);
    std::int64_t rest = d / 10;
    // Zeros in front of the number become blanks, but the first pass always draws its digit, so 0
    // still shows.
    int cell = (digit != 0 || first || rest != 0) ? DigitZeroCell + digit : GlyphBlankCell;
    DrawCell(dest, cell, rightX - 16 * (k + 1), y, true);
    // The sign goes left of the last digit: -25 puts 5 at rightX - 16, 2 at rightX - 32 and the
    // minus at rightX - 48.
    if (rest == 0 && negative) {
      DrawCell(dest, MinusCell, rightX - 16 * (k + 2), y, false);
      return;
    }
    first = false;
    d = rest;
  }
}
