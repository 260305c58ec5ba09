// Bitmaps for the blit tests: DIB sections selected into their own DCs, a miniature
// game palette and the game's way of building a sprite mask.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gdi_objects.h"
#include "platform/win32.h"

namespace blit_fixture {

constexpr std::uint32_t px(int r, int g, int b) {
  return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}
inline constexpr COLORREF kKey = RGB(0, 200, 200);

// A bitmap selected into its own memory DC.
struct Surface {
  HDC dc = nullptr;
  HBITMAP bm = nullptr;
  explicit Surface(HBITMAP b) : bm(b) {
    dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, bm);
  }
  Surface(const Surface&) = delete;
  ~Surface() {
    DeleteDC(dc);
    DeleteObject(bm);
  }
  std::uint32_t at(int x, int y) const {
    const std::uint8_t* row = bm->row(y);
    if (bm->bitsPerPixel == 32) return reinterpret_cast<const std::uint32_t*>(row)[x];
    if (bm->bitsPerPixel == 8) return row[x];
    return (row[x >> 3] >> (7 - (x & 7))) & 1u;
  }
  // Written past the GDI: the bitmap's record of drawing is told.
  void set(int x, int y, std::uint32_t v) {
    bm->log().WroteAll();
    std::uint8_t* row = bm->row(y);
    if (bm->bitsPerPixel == 32) {
      reinterpret_cast<std::uint32_t*>(row)[x] = v;
    } else if (bm->bitsPerPixel == 8) {
      row[x] = static_cast<std::uint8_t>(v);
    } else {
      const std::uint8_t m = static_cast<std::uint8_t>(0x80u >> (x & 7));
      row[x >> 3] = static_cast<std::uint8_t>(v ? row[x >> 3] | m : row[x >> 3] & ~m);
    }
  }
  void fill(std::uint32_t v) {
    for (int y = 0; y < bm->height; ++y)
      for (int x = 0; x < bm->width; ++x) set(x, y, v);
  }
  int width() const { return bm->width; }
  int height() const { return bm->height; }
};

// A DIB section; `bits`, when given, receives its pixel pointer.
inline HBITMAP dib(int w, int h, int bpp, const std::vector<RGBQUAD>& table = {}, void** bits = nullptr) {
  std::vector<std::uint8_t> block(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
  auto* info = reinterpret_cast<BITMAPINFO*>(block.data());
  info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info->bmiHeader.biWidth = w;
  info->bmiHeader.biHeight = h;
  info->bmiHeader.biPlanes = 1;
  info->bmiHeader.biBitCount = static_cast<WORD>(bpp);
  info->bmiHeader.biCompression = BI_RGB;
  for (std::size_t i = 0; i < table.size() && i < 256; ++i) info->bmiColors[i] = table[i];
  return CreateDIBSection(nullptr, info, DIB_RGB_COLORS, bits, nullptr, 0);
}

inline RGBQUAD quad(int r, int g, int b) {
  return RGBQUAD{static_cast<BYTE>(b), static_cast<BYTE>(g), static_cast<BYTE>(r), 0};
}

// The game palette in miniature: a few colours, white above, the key at 253.
inline std::vector<RGBQUAD> palette() {
  std::vector<RGBQUAD> t(256, quad(255, 255, 255));
  t[0] = quad(0, 0, 0);
  t[1] = quad(200, 0, 0);
  t[2] = quad(0, 150, 0);
  t[3] = quad(0, 0, 100);
  t[4] = quad(10, 10, 10);
  t[5] = quad(10, 10, 10);  // a duplicate of 4
  t[253] = quad(0, 200, 200);
  return t;
}

inline const std::vector<RGBQUAD> kMonoTable = {quad(0, 0, 0), quad(255, 255, 255)};

// The mask procedure of the sheet builder: key pixels of the 8-bit sheet become black
// in a 1-bit DIB mask, the rest white, and the key entry of the sheet turns white.
inline std::unique_ptr<Surface> buildMask(Surface& sheet) {
  const int w = sheet.width(), h = sheet.height();
  Surface scratch(CreateBitmap(w, h, 1, 1, nullptr));
  const COLORREF saved = SetBkColor(sheet.dc, kKey);
  BitBlt(scratch.dc, 0, 0, w, h, sheet.dc, 0, 0, SRCCOPY);
  SetBkColor(sheet.dc, saved);
  auto mask = std::make_unique<Surface>(dib(w, h, 1, kMonoTable));
  BitBlt(mask->dc, 0, 0, w, h, scratch.dc, 0, 0, NOTSRCCOPY);
  RGBQUAD table[256];
  GetDIBColorTable(sheet.dc, 0, 256, table);
  table[253] = quad(255, 255, 255);
  SetDIBColorTable(sheet.dc, 0, 256, table);
  return mask;
}

}  // namespace blit_fixture
