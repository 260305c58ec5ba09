// The colour of a pixel of the bitmap a memory DC holds, for the tests of the sheets.
#pragma once

#include <cstdint>

#include "platform/gdi_objects.h"

// 8-bit bitmaps through their colour table, 32-bit ones directly.
inline COLORREF PixelOf(HDC dc, int x, int y) {
  const GdiBitmap* b = dc->bitmap;
  if (b->bitsPerPixel == 8) {
    const RGBQUAD& q = b->colors[b->row(y)[x]];
    return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
  }
  std::uint32_t v = reinterpret_cast<const std::uint32_t*>(b->row(y))[x];
  return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}
