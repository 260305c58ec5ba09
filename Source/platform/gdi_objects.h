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

namespace gdi {

// What has been drawn where in a bitmap's pixels, so that a copy made again onto the same
// place from the same picture redoes only the pixels that changed since (the stage's
// background under the sprites, the finished frame onto the device's surface). Every
// drawing call of the GDI notes the rectangle it may have written; a write the GDI
// cannot place (a colour table change) notes the whole bitmap.
class WriteLog {
 public:
  struct Area {
    int left, top, right, bottom;
    bool operator==(const Area&) const = default;
  };
  // The last plain copy into these pixels: where from, and each side's write count
  // just after it.
  struct Copy {
    std::uint64_t source = 0;  // the source's log id; 0: none
    std::uint64_t sourceWrites = 0;
    std::uint64_t ownWrites = 0;
    std::uint64_t flushes = 0;  // GdiFlush count when made
    Area from{}, to{};
  };

  WriteLog();
  WriteLog(const WriteLog&) = delete;
  WriteLog& operator=(const WriteLog&) = delete;

  std::uint64_t id() const { return id_; }
  std::uint64_t writes() const { return writes_; }
  // Notes a write of [left, right) x [top, bottom) (already inside the bitmap).
  void Wrote(int left, int top, int right, int bottom);
  // Notes that any pixel may have changed.
  void WroteAll();
  // True when every write after `count` is still listed.
  bool Knows(std::uint64_t count) const { return forgotten_ <= count; }
  // Calls `f(area)` for each write listed after `count`.
  template <class F>
  void Since(std::uint64_t count, F&& f) const {
    for (auto it = entries_.rbegin(); it != entries_.rend() && it->at > count; ++it) f(it->area);
  }

  Copy lastCopy;

 private:
  struct Entry {
    std::uint64_t at;
    Area area;
  };
  std::uint64_t id_;
  std::uint64_t writes_ = 0;
  std::uint64_t forgotten_ = 0;  // writes up to this count are no longer listed
  std::vector<Entry> entries_;
};

}  // namespace gdi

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
  bool bitsShared = false;                  // its pixel pointer was handed to the program
  gdi::WriteLog* externalLog = nullptr;     // the log of pixels owned elsewhere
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

  gdi::WriteLog& log() { return externalLog ? *externalLog : ownLog_; }
  const gdi::WriteLog& log() const { return externalLog ? *externalLog : ownLog_; }
  // Notes a write of [left, right) x [top, bottom), clipped to the bitmap.
  void Wrote(int left, int top, int right, int bottom) {
    left = left < 0 ? 0 : left;
    top = top < 0 ? 0 : top;
    right = right > width ? width : right;
    bottom = bottom > height ? height : bottom;
    if (left < right && top < bottom) log().Wrote(left, top, right, bottom);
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

 private:
  gdi::WriteLog ownLog_;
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
// rows of `pitch` bytes. Freed with ReleaseExternalDC. `log`, when given, is the owner's
// lasting record of writes into those pixels (the owner notes its own writes in it).
HDC CreateExternalDC(std::uint8_t* pixels, int width, int height, int pitch, WriteLog* log = nullptr);
void ReleaseExternalDC(HDC dc);
}  // namespace gdi
