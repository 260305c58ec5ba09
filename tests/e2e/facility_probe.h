// Exact picture probes for the facility runs: what a part of the screen should show is
// drawn with the game's own font and sheets into a picture of our own, over the colour the
// screen has there, and compared pixel for pixel with a presented frame.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gdi_objects.h"
#include "platform/headless/headless.h"
#include "platform/mask_blit.h"
#include "platform/win32.h"

namespace e2e {

// The colours of the menu background as the frame shows them (0x00RRGGBB).
constexpr std::uint32_t kMenuBlack = 0x050505u;
constexpr std::uint32_t kMenuBand = 0x1B3F5Fu;

class ScratchPicture {
 public:
  ScratchPicture() {
    BITMAPINFO info{};
    info.bmiHeader = {40, 640, 480, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    dc_ = CreateCompatibleDC(nullptr);
    SelectObject(dc_, bitmap_);
  }
  ~ScratchPicture() {
    DeleteDC(dc_);
    DeleteObject(bitmap_);
  }
  ScratchPicture(const ScratchPicture&) = delete;
  ScratchPicture& operator=(const ScratchPicture&) = delete;

  HDC dc() const { return dc_; }

  void Fill(int x0, int y0, int x1, int y1, std::uint32_t rgb) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) Row(y)[x] = rgb;
  }

  // Pixels of [x0, x1) x [y0, y1) in which the frame differs from this picture.
  int Differences(const plat::headless::Frame& f, int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += ((f.at(x, y) ^ Row(y)[x]) & 0xFFFFFFu) != 0 ? 1 : 0;
    return n;
  }

  // Pixels of [x0, x1) x [y0, y1) that differ from the plain colour: ink drawn there.
  int Ink(int x0, int y0, int x1, int y1, std::uint32_t rgb) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += ((Row(y)[x] ^ rgb) & 0xFFFFFFu) != 0 ? 1 : 0;
    return n;
  }

 private:
  std::uint32_t* Row(int y) const { return reinterpret_cast<std::uint32_t*>(bitmap_->row(y)); }

  HBITMAP bitmap_ = nullptr;
  HDC dc_ = nullptr;
};

// A number in the font's digit cells ("%d0" per digit), right-aligned in `cells` cells with
// full-width blanks in front; its highest digits are lost when it has more.
inline std::string DigitCells(long long value, int cells) {
  std::string out;
  for (int k = 0; k < cells; ++k) {
    const std::string cell = k == 0 || value > 0 ? std::to_string(value % 10) + "0" : "　";
    out.insert(0, cell);
    value /= 10;
  }
  return out;
}

// A frame of a sheet held at twice its file's size, drawn masked at its place in the
// facility picture window (file units, as the buildings give them).
inline void DrawWindowFrame(HDC dest, HDC sheet, HDC mask, int sx, int sy, int w, int h, int ox, int oy) {
  plat::MaskedBlt(dest, 96 + 2 * ox, 144 + 2 * oy, 2 * w, 2 * h, mask, sheet, 2 * sx, 2 * sy);
}

}  // namespace e2e
