// TrueType text through CreateFontIndirectA / TextOutA into memory bitmaps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/gdi_objects.h"
#include "platform/win32.h"

namespace {

// The bounds start inside out, so the first inked pixel sets all four through min and max. They
// mean nothing while count is 0, so check any() first. The extent of the ink is right - left + 1.
struct Ink {
  int count = 0;
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive bounds
  bool any() const { return count > 0; }
};

// Escapement is in tenths of a degree, counter-clockwise, so 2700 makes the line run down the
// bitmap. A positive height is the height of the character cell.
LOGFONTA makeFont(int height, int width, int escapement, int weight, const char* face) {
  LOGFONTA lf = {};
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfEscapement = escapement;
  lf.lfWeight = weight;
  lf.lfCharSet = SHIFTJIS_CHARSET;
  // The structure was zeroed, so copying at most LF_FACESIZE - 1 bytes leaves the name terminated.
  std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return lf;
}

// A 32-bit top-down DIB section in its own DC, filled with one colour.
class Canvas {
 public:
  Canvas(int width, int height, COLORREF fill = RGB(0, 0, 0)) : width_(width), height_(height) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height puts the top row first in memory, which lets at() index with y * width_ +
    // x. Rows of 32-bit pixels need no padding.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    dc_ = CreateCompatibleDC(nullptr);
    SelectObject(dc_, bitmap_);
    // Points into memory that belongs to bitmap_, so it is valid only until the destructor deletes
    // the bitmap.
    pixels_ = static_cast<std::uint32_t*>(bits);
    // A COLORREF has red in its low byte and a DIB pixel has blue there, so the channels are
    // swapped: RGB(0, 0, 255) becomes 0x0000FF.
    const std::uint32_t p = (GetRValue(fill) << 16) | (GetGValue(fill) << 8) | GetBValue(fill);
    for (int i = 0; i < width * height; ++i) pixels_[i] = p;
    background_ = p;
    SetBkMode(dc_, TRANSPARENT);
    SetTextColor(dc_, RGB(255, 255, 255));
  }
  // The font is taken out of the DC before it is deleted, and the DC goes before the bitmap that
  // is still selected into it. oldFont_ is set only if useFont() was called.
  ~Canvas() {
    if (font_) {
      SelectObject(dc_, oldFont_);
      DeleteObject(font_);
    }
    DeleteDC(dc_);
    DeleteObject(bitmap_);
  }

  // The first call remembers the font the DC came with, for the destructor. Later calls delete the
  // previous font, which is possible only because the new one has already replaced it in the DC.
  void useFont(const LOGFONTA& lf) {
    HFONT f = CreateFontIndirectA(&lf);
    ASSERT_NE(f, nullptr);
    HGDIOBJ old = SelectObject(dc_, f);
    if (font_) {
      DeleteObject(font_);
    } else {
      oldFont_ = old;
    }
    font_ = f;
  }

  HDC dc() const { return dc_; }
  std::uint32_t at(int x, int y) const { return pixels_[y * width_ + x]; }

  // Counts each pixel that differs from the fill colour, so faint anti-aliased edges widen the
  // bounds too. Text drawn in the fill colour would count as no ink.
  Ink ink() const {
    Ink k;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        if (at(x, y) == background_) continue;
        ++k.count;
        k.left = std::min(k.left, x);
        k.right = std::max(k.right, x);
        k.top = std::min(k.top, y);
        k.bottom = std::max(k.bottom, y);
      }
    }
    return k;
  }

  void draw(int x, int y, const std::string& text) {
    ASSERT_TRUE(TextOutA(dc_, x, y, text.data(), static_cast<int>(text.size())));
  }

 private:
  int width_, height_;
  HBITMAP bitmap_ = nullptr;
  HDC dc_ = nullptr;
  HFONT font_ = nullptr;
  HGDIOBJ oldFont_ = nullptr;
  std::uint32_t* pixels_ = nullptr;
  std::uint32_t background_ = 0;
};

TEST(TextTrueType, HorizontalInkLiesInTheCellInTheTextColour) {
  Canvas c(200, 100);
  c.useFont(makeFont(30, 0, 0, FW_NORMAL, ""));
  SetTextColor(c.dc(), RGB(255, 128, 0));
  c.draw(10, 20, "あい");
  const Ink k = c.ink();
  ASSERT_TRUE(k.any());
  EXPECT_GE(k.left, 10);
  EXPECT_LT(k.right, 10 + 2 * 32);  // two full-width characters of about 30 pixels
  EXPECT_GT(k.right, 10 + 30);      // the second one is there
  EXPECT_GE(k.top, 20);
  EXPECT_LT(k.bottom, 50);
  // Fully covered pixels carry the text colour exactly.
  bool full = false;
  for (int y = k.top; y <= k.bottom; ++y) {
    for (int x = k.left; x <= k.right; ++x) full = full || c.at(x, y) == 0xFF8000u;
  }
  EXPECT_TRUE(full);
}

TEST(TextTrueType, TransparentKeepsTheBackgroundAndOpaqueFillsTheCell) {
  Canvas transparent(100, 60, RGB(0, 0, 255));
  transparent.useFont(makeFont(20, 0, 0, FW_NORMAL, ""));
  transparent.draw(5, 5, "A");
  EXPECT_EQ(transparent.at(5, 5), 0x0000FFu);  // top-left of the cell: no ink there

  Canvas opaque(100, 60, RGB(0, 0, 255));
  opaque.useFont(makeFont(20, 0, 0, FW_NORMAL, ""));
  SetBkMode(opaque.dc(), OPAQUE);
  SetBkColor(opaque.dc(), RGB(0, 255, 0));
  opaque.draw(5, 5, "A");
  EXPECT_EQ(opaque.at(5, 5), 0x00FF00u);
  // The cell starts at y = 5, so its last row is 5 + 20 - 1 = 24 and row 25 must still be blue.
  EXPECT_EQ(opaque.at(5, 24), 0x00FF00u);  // the cell is 20 pixels high
  EXPECT_EQ(opaque.at(5, 25), 0x0000FFu);
  EXPECT_EQ(opaque.at(4, 5), 0x0000FFu);
}

// With the line turned to run down, the 30-pixel cell height extends to the left of x, over
// columns 70 to 99. Each character takes 2 * 15 = 30 pixels along the column, so three of them end
// before y = 100.
TEST(TextTrueType, VerticalAtFaceColumnLiesLeftOfXAndRunsDown) {
  Canvas c(200, 200);
  c.useFont(makeFont(30, 15, 2700, FW_BOLD, "@ＭＳ 明朝"));
  c.draw(100, 10, "出演者");
  const Ink k = c.ink();
  ASSERT_TRUE(k.any());
  EXPECT_LT(k.right, 100);
  EXPECT_GE(k.left, 70);
  EXPECT_GE(k.top, 10);
  EXPECT_LT(k.bottom, 10 + 3 * 30);
  EXPECT_GT(k.bottom, 10 + 2 * 30);                         // the third character is below the first two
  EXPECT_GT(k.bottom - k.top, 3 * (k.right - k.left) / 2);  // a column, not a row
}

TEST(TextTrueType, VerticalWidthSetsThePitchAlongTheColumn) {
  // lfWidth w gives characters 2w long along the column; the column keeps its width.
  struct Case {
    // Three characters of width 5 take 3 * 10 = 30 pixels and of width 15 take 90, and the maximum
    // allows one pixel more. The minimum is looser because the strokes do not fill their cells.
    int width;
    int minLength, maxLength;
  } cases[] = {{5, 12, 31}, {15, 40, 91}};
  for (const Case& cs : cases) {
    Canvas c(120, 160);
    c.useFont(makeFont(30, cs.width, 2700, FW_BOLD, "@ＭＳ 明朝"));
    c.draw(60, 0, "出演者");
    const Ink k = c.ink();
    ASSERT_TRUE(k.any()) << cs.width;
    EXPECT_GE(k.bottom - k.top + 1, cs.minLength) << cs.width;
    EXPECT_LE(k.bottom - k.top + 1, cs.maxLength) << cs.width;
    EXPECT_GE(k.left, 30) << cs.width;
    EXPECT_LT(k.right, 60) << cs.width;
  }
}

TEST(TextTrueType, ColumnTurnsLongMarksAndPlainFaceLiesOnItsSide) {
  // "ー" runs along the line: across in a row, down in an "@" column.
  Canvas row(80, 60), column(80, 60);
  row.useFont(makeFont(30, 0, 0, FW_NORMAL, "ＭＳ 明朝"));
  column.useFont(makeFont(30, 0, 2700, FW_NORMAL, "@ＭＳ 明朝"));
  row.draw(0, 0, "ー");
  column.draw(40, 0, "ー");
  const Ink across = row.ink(), down = column.ink();
  ASSERT_TRUE(across.any() && down.any());
  // Bounds three times as long as they are thick tell a stroke along the row from one across it;
  // the column is tested with the axes exchanged.
  EXPECT_GT(across.right - across.left, 3 * (across.bottom - across.top));
  EXPECT_GT(down.bottom - down.top, 3 * (down.right - down.left));
  // Without "@" the whole line is turned, so "一" (a flat stroke) stands upright too.
  Canvas turned(80, 60);
  turned.useFont(makeFont(30, 0, 2700, FW_NORMAL, "ＭＳ 明朝"));
  turned.draw(40, 0, "一");
  const Ink t = turned.ink();
  ASSERT_TRUE(t.any());
  EXPECT_GT(t.bottom - t.top, 3 * (t.right - t.left));
  EXPECT_LT(t.right, 40);
}

TEST(TextTrueType, ByteCountLimitsWhatIsDrawn) {
  const std::string text = "あいう";  // three CP932 characters, six bytes
  ASSERT_EQ(text.size(), 6u);
  Canvas all(200, 60), part(200, 60);
  all.useFont(makeFont(30, 0, 0, FW_NORMAL, "ＭＳ ゴシック"));
  part.useFont(makeFont(30, 0, 0, FW_NORMAL, "ＭＳ ゴシック"));
  all.draw(0, 0, text);
  // Two bytes are one character, so the ink must end near the first 30-pixel cell, while the full
  // text reaches past 60, where the third cell starts.
  ASSERT_TRUE(TextOutA(part.dc(), 0, 0, text.data(), 2));
  EXPECT_GT(all.ink().right, 60);
  EXPECT_LT(part.ink().right, 32);
  // A count of zero is a successful call that draws nothing; a negative count is refused.
  EXPECT_TRUE(TextOutA(part.dc(), 0, 0, text.data(), 0));
  EXPECT_FALSE(TextOutA(part.dc(), 0, 0, text.data(), -1));
}

TEST(TextTrueType, DefaultFontAndClippingAtTheEdges) {
  Canvas c(40, 20);
  c.draw(0, 0, "FPS = 60");  // no font selected: the default face, 16-pixel cell
  EXPECT_TRUE(c.ink().any());
  EXPECT_LT(c.ink().bottom, 16);
  // Text hanging over every edge is clipped, not written outside the bitmap.
  c.useFont(makeFont(40, 0, 0, FW_BOLD, ""));
  // The four draws from here on hang over the left and top, the right and bottom, and, as columns,
  // over further edges. draw() itself asserts that each call still succeeds.
  c.draw(-15, -15, "ああ");
  c.draw(30, 10, "ああ");
  c.useFont(makeFont(40, 0, 2700, FW_BOLD, "@ＭＳ 明朝"));
  c.draw(10, 10, "ああ");
  c.draw(60, -30, "ああ");
}

TEST(TextTrueType, BoldHasMoreInkThanNormal) {
  Canvas normal(100, 50), bold(100, 50);
  normal.useFont(makeFont(30, 0, 0, FW_NORMAL, "ＭＳ 明朝"));
  bold.useFont(makeFont(30, 0, 0, FW_BOLD, "ＭＳ 明朝"));
  normal.draw(0, 0, "永");
  bold.draw(0, 0, "永");
  EXPECT_GT(bold.ink().count, normal.ink().count);
}

TEST(TextTrueType, PalettedTargetsGetTheNearestColourOrBit) {
  struct Info {
    BITMAPINFOHEADER header;
    RGBQUAD colors[256];
  } info = {};
  info.header.biSize = sizeof(BITMAPINFOHEADER);
  info.header.biWidth = 64;
  info.header.biHeight = 32;
  info.header.biPlanes = 1;
  info.header.biBitCount = 8;
  info.colors[0] = {0, 0, 0, 0};
  // RGBQUAD is ordered blue, green, red. No entry is exactly the text colour RGB(255, 0, 0), so
  // the text has to settle on index 1 as the nearest.
  info.colors[1] = {0, 0, 250, 0};  // nearly pure red
  for (int i = 2; i < 256; ++i) info.colors[i] = {0, 200, 0, 0};
  void* bits = nullptr;
  HBITMAP bm8 = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(bm8, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ oldBitmap = SelectObject(dc, bm8);
  LOGFONTA lf = makeFont(24, 0, 0, FW_BOLD, "");
  HFONT font = CreateFontIndirectA(&lf);
  HGDIOBJ oldFont = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 0, 0));
  ASSERT_TRUE(TextOutA(dc, 2, 2, "■", 2));
  const auto* p = static_cast<const std::uint8_t*>(bits);
  int red = 0, other = 0;
  // The rows are stored bottom-up, which does not matter for a count, and 64 bytes per row need no
  // padding.
  for (int i = 0; i < 64 * 32; ++i) {
    if (p[i] == 1) {
      ++red;
    } else if (p[i] != 0) {
      ++other;
    }
  }
  EXPECT_GT(red, 50);
  EXPECT_EQ(other, 0);  // no blending: only the background and the text colour

  HBITMAP mono = CreateBitmap(32, 32, 1, 1, nullptr);
  // Selecting the mono bitmap also takes bm8 out of the DC. The return value is not needed, as
  // oldBitmap already holds the one to restore.
  SelectObject(dc, mono);
  SetTextColor(dc, RGB(255, 255, 255));
  ASSERT_TRUE(TextOutA(dc, 2, 2, "■", 2));
  BITMAP record = {};
  ASSERT_EQ(GetObjectA(mono, sizeof(record), &record), static_cast<int>(sizeof(record)));
  int set = 0;
  for (int y = 0; y < 32; ++y) {
    // The leftmost pixel is the highest bit of its byte: x = 10 is in byte 1, shifted right by 7 -
    // 2 = 5.
    for (int x = 0; x < 32; ++x) set += (mono->row(y)[x >> 3] >> (7 - (x & 7))) & 1;
  }
  EXPECT_GT(set, 50);

  // Both original objects go back into the DC first, so that the font and the bitmaps are free to
  // be deleted.
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBitmap);
  DeleteObject(font);
  DeleteObject(mono);
  DeleteObject(bm8);
  DeleteDC(dc);
}

// The values passed to CreateFontA can be read back from logFont, and a null face name is kept as
// an empty one. A null description yields no font.
TEST(TextTrueType, CreateFontAKeepsItsDescription) {
  HFONT f = CreateFontA(0, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                        PROOF_QUALITY, FIXED_PITCH | FF_MODERN, nullptr);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->logFont.lfWeight, FW_NORMAL);
  EXPECT_EQ(f->logFont.lfQuality, PROOF_QUALITY);
  EXPECT_EQ(f->logFont.lfPitchAndFamily, FIXED_PITCH | FF_MODERN);
  EXPECT_EQ(f->logFont.lfFaceName[0], '\0');
  EXPECT_TRUE(DeleteObject(f));
  EXPECT_EQ(CreateFontIndirectA(nullptr), nullptr);
}

}  // namespace
