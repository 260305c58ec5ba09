// Pixel helpers shared by the GDI source files of the platform layer.
#pragma once

#include <cstdint>

#include "platform/gdi_objects.h"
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

}  // namespace gdi
