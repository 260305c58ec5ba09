// TextOutA's anti-aliased ink on 32-bit bitmaps, checked pixel by pixel: every pixel is
// the background and the text colour mixed by the glyph's coverage, rounded to nearest;
// its ink lies where a palette target takes the text colour; the call notes as written
// exactly the rectangle of the pixels it inked. Lines are drawn wholly inside the bitmap
// and hanging over its edges, in several faces, sizes and weights.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/gdi_objects.h"
#include "platform/win32.h"

namespace {

constexpr int kWidth = 96, kHeight = 48;

// A DIB section of 32 or 8 bits (a grey ramp for its colour table) in its own DC, with a
// font selected and transparent text.
struct Target {
  HBITMAP bm = nullptr;
  HDC dc = nullptr;
  HFONT font = nullptr;
  HGDIOBJ oldFont = nullptr;

  Target(int bpp, bool topDown, const LOGFONTA& lf) {
    struct {
      BITMAPINFOHEADER header;
      RGBQUAD colors[256];
    } info = {};
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = kWidth;
    info.header.biHeight = topDown ? -kHeight : kHeight;
    info.header.biPlanes = 1;
    info.header.biBitCount = static_cast<WORD>(bpp);
    for (int i = 0; i < 256; ++i)
      info.colors[i] = {static_cast<BYTE>(i), static_cast<BYTE>(i), static_cast<BYTE>(i), 0};
    void* bits = nullptr;
    bm = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
    dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, bm);
    font = CreateFontIndirectA(&lf);
    oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
  }
  Target(const Target&) = delete;
  ~Target() {
    SelectObject(dc, oldFont);
    DeleteObject(font);
    DeleteDC(dc);
    DeleteObject(bm);
  }
  std::uint32_t& px(int x, int y) { return reinterpret_cast<std::uint32_t*>(bm->row(y))[x]; }
  std::uint8_t& index(int x, int y) { return bm->row(y)[x]; }

  // Draws and returns the rectangles the call noted as written.
  std::vector<gdi::WriteLog::Area> draw(int x, int y, const std::string& text) {
    const std::uint64_t before = bm->log().writes();
    EXPECT_TRUE(TextOutA(dc, x, y, text.data(), static_cast<int>(text.size())));
    std::vector<gdi::WriteLog::Area> areas;
    bm->log().Since(before, [&](const gdi::WriteLog::Area& a) { areas.push_back(a); });
    return areas;
  }
};

LOGFONTA font(int height, int weight, const char* face) {
  LOGFONTA lf = {};
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfCharSet = SHIFTJIS_CHARSET;
  std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return lf;
}

TEST(TextGlyphBlend, EveryPixelMixesByCoverageAndTheInkedRectangleIsNoted) {
  const LOGFONTA fonts[] = {font(0, FW_NORMAL, ""), font(16, FW_NORMAL, "ＭＳ ゴシック"),
                            font(-23, FW_BOLD, "ＭＳ 明朝"), font(31, FW_NORMAL, "ＭＳ 明朝")};
  const std::string pieces[] = {"FPS = ", "60", "ｶﾀｶﾅ", "あい", "永", "W", "!", "ー", " "};
  std::mt19937 rng(77);
  for (int round = 0; round < 160; ++round) {
    const LOGFONTA& lf = fonts[round % 4];
    std::string text;
    const int count = 1 + static_cast<int>(rng() % 4);
    for (int k = 0; k < count; ++k) text += pieces[rng() % std::size(pieces)];
    // Inside the bitmap, or hanging over any of its edges.
    const int x = static_cast<int>(rng() % 130) - 40, y = static_cast<int>(rng() % 80) - 30;
    const bool topDown = rng() % 2;
    SCOPED_TRACE("round " + std::to_string(round) + ": \"" + text + "\" at " + std::to_string(x) + ", " +
                 std::to_string(y));

    // White on black: each pixel's bytes are the coverage of the ink over it.
    Target coverage(32, topDown, lf);
    SetTextColor(coverage.dc, RGB(255, 255, 255));
    coverage.draw(x, y, text);

    // Any colour over any background, the reserved byte included.
    Target mixed(32, !topDown, lf);
    const std::uint32_t color = rng() & 0xFFFFFF;
    SetTextColor(mixed.dc, RGB(color >> 16, (color >> 8) & 0xFF, color & 0xFF));
    std::vector<std::uint32_t> background(kWidth * kHeight);
    for (int py = 0; py < kHeight; ++py)
      for (int qx = 0; qx < kWidth; ++qx) mixed.px(qx, py) = background[py * kWidth + qx] = rng();
    const auto mixedAreas = mixed.draw(x, y, text);

    // A palette target takes the text colour where the coverage is at least a half.
    Target paletted(8, topDown, lf);
    SetTextColor(paletted.dc, RGB(255, 255, 255));
    const auto palettedAreas = paletted.draw(x, y, text);

    int left = kWidth, top = kHeight, right = 0, bottom = 0;
    int wrong = 0;
    for (int py = 0; py < kHeight; ++py) {
      for (int qx = 0; qx < kWidth; ++qx) {
        const std::uint32_t c = coverage.px(qx, py);
        const unsigned k = c & 0xFF;
        ASSERT_EQ(c, k * 0x010101u) << qx << ", " << py;
        if (k > 0) {
          left = std::min(left, qx);
          right = std::max(right, qx + 1);
          top = std::min(top, py);
          bottom = std::max(bottom, py + 1);
        }
        const std::uint32_t bg = background[py * kWidth + qx];
        std::uint32_t want = bg & 0xFF000000u;
        for (int shift = 0; shift <= 16; shift += 8) {
          const unsigned b = (bg >> shift) & 0xFF, t = (color >> shift) & 0xFF;
          want |= ((b * (255 - k) + t * k + 127) / 255) << shift;
        }
        const bool inked = paletted.index(qx, py) == 255;
        if (mixed.px(qx, py) != want || inked != (k >= 128) || (!inked && paletted.index(qx, py) != 0)) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0);
    std::vector<gdi::WriteLog::Area> want;
    if (left < right) want.push_back({left, top, right, bottom});
    EXPECT_EQ(mixedAreas, want);
    EXPECT_EQ(palettedAreas, want);
  }
}

}  // namespace
