// Small pictures and a 640x480 screen for the scenery tests: every picture pixel has a
// colour of its own, so a screen pixel tells which picture pixel was copied there.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "chara/back.h"
#include "chara/status.h"
#include "platform/gdi_objects.h"
#include "screen/render_globals.h"
#include "text/pixel_of.h"

// A 32-bit picture in its own memory DC, painted by a colour function.
struct BackPicture {
  BackPicture(int w, int h, const std::function<COLORREF(int, int)>& colour) {
    bitmap = CreateCompatibleBitmap(nullptr, w, h);
    dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, reinterpret_cast<HGDIOBJ>(bitmap));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        COLORREF c = colour(x, y);
        reinterpret_cast<std::uint32_t*>(bitmap->row(y))[x] =
            static_cast<std::uint32_t>(GetRValue(c)) << 16 | GetGValue(c) << 8 | GetBValue(c);
      }
    GetObjectA(reinterpret_cast<HGDIOBJ>(bitmap), sizeof info, &info);
  }
  ~BackPicture() {
    DeleteDC(dc);
    DeleteObject(reinterpret_cast<HGDIOBJ>(bitmap));
  }
  BackPicture(const BackPicture&) = delete;
  BackPicture& operator=(const BackPicture&) = delete;
  HBITMAP bitmap;
  HDC dc;
  BITMAP info = {};
};

// A picture pixel's own colour: x and y in the low bytes, their high bits in blue.
inline COLORREF SourceColour(int x, int y) { return RGB(x & 0xFF, y & 0xFF, 0x80 | ((x >> 8) << 3) | (y >> 8)); }

constexpr COLORREF kScreenColour = RGB(10, 20, 30);
constexpr COLORREF kFillColour = RGB(5, 5, 5);

// The back buffer, cleared to kScreenColour before each test.
class BackDrawTest : public ::testing::Test {
 protected:
  BackDrawTest() : screen_(640, 480, [](int, int) { return kScreenColour; }) {}
  HDC screen() { return screen_.dc; }
  COLORREF At(int x, int y) { return PixelOf(screen_.dc, x, y); }
  void Clear() {
    const std::uint32_t pixel = static_cast<std::uint32_t>(GetRValue(kScreenColour)) << 16 |
                                GetGValue(kScreenColour) << 8 | GetBValue(kScreenColour);
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) reinterpret_cast<std::uint32_t*>(screen_.bitmap->row(y))[x] = pixel;
  }

  // The layer form as the screens make it: picture only, draw type, all else 0.
  static Back* Layer(BackPicture& p, short drawType) {
    return new Back(nullptr, &p.dc, &p.dc, &p.info, 0, 0, 0, 0, 0, drawType, 0, 0, 0, 0, 0, 0);
  }

 private:
  BackPicture screen_;
};
