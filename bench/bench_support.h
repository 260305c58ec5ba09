// Pictures shared by the benchmarks: DIB sections as the game makes them, a sheet of
// palette indices with key pixels around each cell, the mask built from it the way the
// game builds its masks, and the same sheet as an SDL surface with a colour key.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/blit_fixture.h"
#include "platform/gdi_objects.h"
#include "platform/win32.h"

namespace bench {

constexpr int kKeyIndex = 253;

inline std::uint32_t lcg(std::uint32_t& s) {
  s = s * 1664525u + 1013904223u;
  return s >> 8;
}

// A DIB section with every page of its pixels already in memory: fresh pixels come as
// untouched zero pages, and the first benchmark to draw would pay for each one (15 to
// 40 us on a virtual machine) where the references, whose buffers are written when made,
// do not.
inline HBITMAP makeDib(int w, int h, int bpp, const RGBQUAD* table) {
  HBITMAP bm = blit_fixture::dib(w, h, bpp, table ? std::vector<RGBQUAD>(table, table + 256) : std::vector<RGBQUAD>{});
  if (bm) std::memset(bm->bits(), 0, static_cast<std::size_t>(bm->stride) * static_cast<std::size_t>(bm->height));
  return bm;
}

inline HDC dcWith(HBITMAP bm) {
  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, bm);
  return dc;
}

inline void release(HDC dc, HBITMAP bm) {
  DeleteDC(dc);
  DeleteObject(bm);
}

inline void paletteTable(RGBQUAD* t) {
  std::uint32_t seed = 11;
  for (int i = 0; i < 256; ++i) {
    const std::uint32_t c = lcg(seed);
    t[i] = RGBQUAD{static_cast<BYTE>(c), static_cast<BYTE>(c >> 8), static_cast<BYTE>(c >> 16), 0};
  }
  t[kKeyIndex] = RGBQUAD{200, 200, 0, 0};  // RGB(0, 200, 200)
}

// Random palette indices, with a border of key pixels around each cell of `cellW`
// columns and one pixel in five keyed.
inline std::vector<std::uint8_t> sheetIndices(int w, int h, int cellW) {
  std::vector<std::uint8_t> idx(static_cast<std::size_t>(w) * h);
  std::uint32_t seed = 7;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int c = x % cellW;
      const bool key = c < cellW / 8 || c >= cellW - cellW / 8 || (lcg(seed) % 5) == 0;
      idx[static_cast<std::size_t>(y) * w + x] = key ? kKeyIndex : static_cast<std::uint8_t>(lcg(seed) % 248);
    }
  return idx;
}

// An 8-bit sheet and its mask, made as the game makes them: the key colour becomes a
// 1 in a monochrome scratch bitmap, inverted into a 1-bit DIB; the sheet's key entry
// then turns white.
struct MaskedSheet {
  RGBQUAD table[256];
  HBITMAP sheetBm = nullptr, maskBm = nullptr;
  HDC sheet = nullptr, mask = nullptr;

  MaskedSheet(int w, int h, int cellW) {
    paletteTable(table);
    sheetBm = makeDib(w, h, 8, table);
    sheet = dcWith(sheetBm);
    const auto idx = sheetIndices(w, h, cellW);
    for (int y = 0; y < h; ++y) std::memcpy(sheetBm->row(y), &idx[static_cast<std::size_t>(y) * w], w);
    HBITMAP scratchBm = CreateBitmap(w, h, 1, 1, nullptr);
    HDC scratch = dcWith(scratchBm);
    SetBkColor(sheet, RGB(0, 200, 200));
    BitBlt(scratch, 0, 0, w, h, sheet, 0, 0, SRCCOPY);
    const RGBQUAD mono[256] = {{0, 0, 0, 0}, {255, 255, 255, 0}};
    maskBm = makeDib(w, h, 1, mono);
    mask = dcWith(maskBm);
    BitBlt(mask, 0, 0, w, h, scratch, 0, 0, NOTSRCCOPY);
    release(scratch, scratchBm);
    table[kKeyIndex] = RGBQUAD{255, 255, 255, 0};
    SetDIBColorTable(sheet, 0, 256, table);
  }
  ~MaskedSheet() {
    release(mask, maskBm);
    release(sheet, sheetBm);
  }
};

// The same indices as an 8-bit SDL surface with the original palette and key.
inline SDL_Surface* sdlSheet(int w, int h, int cellW, bool keyed) {
  RGBQUAD table[256];
  paletteTable(table);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 8, SDL_PIXELFORMAT_INDEX8);
  const auto idx = sheetIndices(w, h, cellW);
  for (int y = 0; y < h; ++y)
    std::memcpy(static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch,
                &idx[static_cast<std::size_t>(y) * w], w);
  SDL_Color colors[256];
  for (int i = 0; i < 256; ++i) colors[i] = SDL_Color{table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue, 255};
  SDL_SetPaletteColors(s->format->palette, colors, 0, 256);
  if (keyed) SDL_SetColorKey(s, SDL_TRUE, kKeyIndex);
  return s;
}

}  // namespace bench
