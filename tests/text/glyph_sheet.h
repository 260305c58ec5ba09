// A stand-in glyph sheet for the font tests: every pixel of cell n carries palette index
// n (colour RGB(n, 100, 200 - n)), except pixel (1, 1), which carries the text-colour
// index, and pixel (15, 15), the white background with a black mask pixel. Reading a
// pixel of the picture back tells which cell was drawn there.
#pragma once

#include <cstring>

#include "platform/gdi_objects.h"
#include "platform/win32.h"
#include "screen/render_globals.h"

class GlyphSheet {
 public:
  static constexpr COLORREF kBackground = RGB(10, 20, 30);

  GlyphSheet() {
    PaletteBitmapInfoBlock info = {};
    info.bmiHeader.biSize = 40;
    info.bmiHeader.biWidth = 512;
    info.bmiHeader.biHeight = 160;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 8;
    for (int n = 0; n < 160; ++n) info.bmiColors[n] = RGBQUAD{static_cast<BYTE>(200 - n), 100, static_cast<BYTE>(n), 0};
    info.bmiColors[g_clothesColorIndex] = RGBQUAD{200, 200, 200, 0};
    info.bmiColors[g_keyColorIndex] = RGBQUAD{255, 255, 255, 0};
    void* bits = nullptr;
    sheetBitmap = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
    sheetDC = CreateCompatibleDC(nullptr);
    SelectObject(sheetDC, sheetBitmap);
    GetObjectA(sheetBitmap, sizeof sheetInfo, &sheetInfo);

    BITMAPINFOHEADER h32 = {40, 512, 160, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    maskBitmap = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&h32), DIB_RGB_COLORS, &bits, nullptr, 0);
    maskDC = CreateCompatibleDC(nullptr);
    SelectObject(maskDC, maskBitmap);
    for (int y = 0; y < 160; ++y) {
      std::uint8_t* s = sheetBitmap->row(y);
      auto* m = reinterpret_cast<std::uint32_t*>(maskBitmap->row(y));
      for (int x = 0; x < 512; ++x) {
        int n = (y / 16) * 32 + x / 16;
        s[x] = static_cast<std::uint8_t>(n);
        m[x] = 0xFFFFFF;
        if (x % 16 == 1 && y % 16 == 1) s[x] = g_clothesColorIndex;
        if (x % 16 == 15 && y % 16 == 15) {
          s[x] = g_keyColorIndex;
          m[x] = 0;
        }
      }
    }

    destBitmap = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&dest32), DIB_RGB_COLORS, &bits, nullptr, 0);
    destDC = CreateCompatibleDC(nullptr);
    SelectObject(destDC, destBitmap);
    Clear();
  }
  ~GlyphSheet() {
    DeleteDC(sheetDC);
    DeleteDC(maskDC);
    DeleteDC(destDC);
    DeleteObject(sheetBitmap);
    DeleteObject(maskBitmap);
    DeleteObject(destBitmap);
  }

  void Clear() {
    for (int y = 0; y < destBitmap->height; ++y) {
      auto* p = reinterpret_cast<std::uint32_t*>(destBitmap->row(y));
      for (int x = 0; x < destBitmap->width; ++x) p[x] = 0x0A141E;  // kBackground as 0x00RRGGBB
    }
  }
  COLORREF Pixel(int x, int y) const {
    std::uint32_t v = reinterpret_cast<const std::uint32_t*>(destBitmap->row(y))[x];
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
  }
  // The cell whose picture covers (x, y) from its top-left pixel, or -1 for background.
  int CellAt(int x, int y) const {
    COLORREF c = Pixel(x, y);
    int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
    if (g == 100 && r + b == 200 && r < 160) return r;
    return -1;
  }

  HDC sheetDC = nullptr;
  HDC maskDC = nullptr;
  BITMAP sheetInfo = {};
  HDC destDC = nullptr;

 private:
  // 704 pixels wide, so that a cell drawn right of the 640-pixel screen would show.
  BITMAPINFOHEADER dest32 = {40, 704, 480, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  HBITMAP sheetBitmap = nullptr;
  HBITMAP maskBitmap = nullptr;
  HBITMAP destBitmap = nullptr;
};
