// Pixel helpers shared by the GDI source files of the platform layer.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "platform/gdi_objects.h"
#include "platform/gdi_rows.h"
#include "platform/win32.h"

namespace gdi {

// COLORREF (0x00BBGGRR) to a 32-bit pixel (0x00RRGGBB) and back.
inline std::uint32_t toPixel(COLORREF c) { return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu); }
inline COLORREF toColorRef(std::uint32_t p) { return ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16); }
inline std::uint32_t quadToPixel(const RGBQUAD& q) {
  return (static_cast<std::uint32_t>(q.rgbRed) << 16) | (static_cast<std::uint32_t>(q.rgbGreen) << 8) | q.rgbBlue;
}

// The entry of `table` (of `entries` colours) nearest to `pixel` (0x00RRGGBB), by the
// squared distance in RGB; the lowest index wins a tie.
int nearestIndex(const RGBQUAD* table, int entries, std::uint32_t pixel);

// Fills [left, right) x [top, bottom), clipped to the bitmap, with a colour. An 8-bit
// bitmap gets the nearest entry of its colour table, a 1-bit one the nearer of its two.
void fillRect(GdiBitmap& bitmap, int left, int top, int right, int bottom, COLORREF color);

// True for a DC made by CreateCompatibleDC or CreateExternalDC and not yet deleted.
bool isLiveDC(HDC dc);

// Makes an object made outside the object code (a font) known to the handle registry,
// so SelectObject and DeleteObject accept it; DeleteObject then frees it with delete.
void registerObject(GdiObject* object);

// A new owned bitmap (zeroed pixels), registered as a live GDI object; null when the
// size is out of range or memory runs out.
GdiBitmap* newBitmapFor(int width, int height, int bitsPerPixel, bool bottomUp);

// A live DC holding a bitmap with pixels: what a blit can read or draw on.
inline bool UsableDC(HDC dc) { return isLiveDC(dc) && dc->bitmap && dc->bitmap->width > 0 && dc->bitmap->height > 0; }

// Colour of a 1-bit source value: a DIB section uses its colour table; a plain
// monochrome bitmap becomes the destination DC's text (0) or background (1) colour.
inline void MonoColors(const GdiBitmap& src, const GdiDC* dstDC, std::uint32_t out[2]) {
  if (src.dibSection) {
    out[0] = quadToPixel(src.colors[0]);
    out[1] = quadToPixel(src.colors[1]);
  } else {
    out[0] = toPixel(dstDC ? dstDC->textColor : RGB(0, 0, 0));
    out[1] = toPixel(dstDC ? dstDC->bkColor : RGB(255, 255, 255));
  }
}

// The calling thread's eight colours per byte of the 1-bit `src` drawn into `dstDC`.
[[gnu::visibility("hidden")]] const ExpandedBytes& ExpandedFor(const GdiBitmap& src, const GdiDC* dstDC);

// Coordinates and extents far outside any bitmap are refused, which keeps the
// arithmetic of the transfers well inside 64 bits.
inline bool sane(std::initializer_list<int> values) {
  constexpr int kCoordLimit = 1 << 28;
  for (int v : values)
    if (v > kCoordLimit || v < -kCoordLimit) return false;
  return true;
}

// A blit of cx x cy pixels (both positive) from (sx, sy) of the source to (x, y).
struct BlitRect {
  int x, y, cx, cy, sx, sy;
};

// Clips the rectangle to both bitmaps; false when nothing is left.
inline bool ClipToBoth(const GdiBitmap& dst, const GdiBitmap& src, BlitRect& r) {
  const int dx = std::max({0, -r.x, -r.sx});
  const int dy = std::max({0, -r.y, -r.sy});
  r.x += dx;
  r.sx += dx;
  r.cx -= dx;
  r.y += dy;
  r.sy += dy;
  r.cy -= dy;
  r.cx = std::min({r.cx, dst.width - r.x, src.width - r.sx});
  r.cy = std::min({r.cy, dst.height - r.y, src.height - r.sy});
  return r.cx > 0 && r.cy > 0;
}

// A plain copy between two different 32-bit bitmaps (already clipped to both). Where the
// same copy was made last into `dst`, only the pixels written since on either side are
// copied again.
void CopyNoting(GdiBitmap& dst, const GdiBitmap& src, const BlitRect& r);
// How many copies so far were made again only in part (for tests).
std::uint64_t CopiesMadeInPart();

}  // namespace gdi
