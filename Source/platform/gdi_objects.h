// The objects behind the GDI handles of win32.h. Shared by the GDI, text and
// present code of the platform layer; the game itself only sees handles.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/pixel_buffer.h"
#include "platform/win32.h"

enum class GdiKind { Bitmap, Brush, Pen, Font };

struct GdiObject {
  explicit GdiObject(GdiKind k) : kind(k) {}
  virtual ~GdiObject() = default;
  GdiKind kind;
  bool stock = false;          // stock objects are never freed
  int selectedIn = 0;          // number of DCs that hold it selected
  bool deletePending = false;  // DeleteObject while selected: freed when deselected
};

// A bitmap. Pixels are kept in the layout a DIB section of the same format has:
// rows of `stride` bytes (a multiple of 4), bottom-up when `bottomUp` is set, so the
// pointer CreateDIBSection hands out addresses them exactly as Windows would.
// Formats: 1 bit (colour table of 2), 8 bits (colour table of 256) or 32 bits
// (0x00RRGGBB little-endian, i.e. bytes B, G, R, x).
struct GdiBitmap : GdiObject {
  GdiBitmap() : GdiObject(GdiKind::Bitmap) {}
  int width = 0;
  int height = 0;
  int bitsPerPixel = 32;
  bool dibSection = false;  // a DIB section (colour table in use for 1 and 8 bits)
  bool bottomUp = true;
  int stride = 0;
  plat::PixelBuffer<std::uint8_t> storage;  // owned pixels (empty when `external` is set)
  std::uint8_t* external = nullptr;         // pixels owned elsewhere (a surface's memory)
  RGBQUAD colors[256] = {};                 // colour table (1 and 8 bits)
  std::uint32_t colorPixels[256] = {};      // the same as 0x00RRGGBB; colorsChanged() after a write

  // An entry's bytes (blue, green, red, reserved) read little-endian are the pixel.
  void colorsChanged() {
    static_assert(std::endian::native == std::endian::little && sizeof(RGBQUAD) == 4);
    for (int i = 0; i < 256; ++i) {
      std::uint32_t entry;
      std::memcpy(&entry, &colors[i], sizeof(entry));
      colorPixels[i] = entry & 0x00FFFFFFu;
    }
  }

  std::uint8_t* bits() { return external ? external : storage.data(); }
  const std::uint8_t* bits() const { return external ? external : storage.data(); }
  // Row y counted from the top of the picture.
  std::uint8_t* row(int y) { return bits() + static_cast<std::size_t>(bottomUp ? height - 1 - y : y) * stride; }
  const std::uint8_t* row(int y) const {
    return bits() + static_cast<std::size_t>(bottomUp ? height - 1 - y : y) * stride;
  }
  // Bytes from a row to the one below it in the picture.
  std::ptrdiff_t rowStep() const { return bottomUp ? -static_cast<std::ptrdiff_t>(stride) : stride; }
};

struct GdiBrush : GdiObject {
  GdiBrush() : GdiObject(GdiKind::Brush) {}
  bool null = false;
  COLORREF color = 0;
};

struct GdiPen : GdiObject {
  GdiPen() : GdiObject(GdiKind::Pen) {}
  bool null = false;
  int width = 1;
  COLORREF color = 0;
};

struct GdiFont : GdiObject {
  GdiFont() : GdiObject(GdiKind::Font) {}
  LOGFONTA logFont = {};
};

// A memory device context. A fresh one holds a 1x1 monochrome bitmap, like Windows.
struct GdiDC {
  GdiBitmap* bitmap = nullptr;
  GdiBrush* brush = nullptr;
  GdiPen* pen = nullptr;
  GdiFont* font = nullptr;
  COLORREF textColor = RGB(0, 0, 0);
  COLORREF bkColor = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  int stretchMode = BLACKONWHITE;
  bool ownsDefaultBitmap = true;
};

namespace gdi {
// The bitmap a fresh DC starts with (1x1, 1 bit) and the stock objects.
GdiBitmap* defaultBitmap();
// A DC drawing straight into pixels owned elsewhere (a surface): 32 bits, top-down
// rows of `pitch` bytes. Freed with ReleaseExternalDC.
HDC CreateExternalDC(std::uint8_t* pixels, int width, int height, int pitch);
void ReleaseExternalDC(HDC dc);
}  // namespace gdi
