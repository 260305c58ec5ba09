// Speed of the GDI layer's hot paths, each beside a reference measured in the same run:
//  - a 34x48 masked sprite (mask SRCPAINT, then the 8-bit sheet SRCAND) into the 640x480
//    back buffer, as DrawMaskedSprite draws it (with and without recolouring the sheet
//    first) and as two BitBlts by hand, against a colour-keyed SDL_BlitSurface of the
//    same sprite from an 8-bit surface; each iteration draws the next of the sheet's 45
//    cells at the next of 45 places, on both sides (one cell drawn again and again would
//    let the processor learn its key pixels' branches, which no frame of play allows);
//  - a 9-glyph string of the bitmap font (StringChara::DrawString: its colour table set,
//    then a 16x16 masked cell per glyph), against nine colour-keyed SDL blits of the same
//    cells;
//  - a 640x320 8-bit picture copied into 32 bits, against SDL's copy of the same;
//  - the 2x StretchBlt of a 320x240 picture and the 1:1 present copy, against memcpy;
//  - TextOutA of a short line (the frame-rate line, its number changing every iteration)
//    and the title's background rectangles, against memcpy of the line's strip and memset
//    of the back buffer.
// Every picture is in memory before the timing starts (bench::makeDib touches its pages).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "bench_support.h"
#include "platform/gdi_objects.h"
#include "platform/win32.h"
#include "screen/graphics_mask.h"
#include "text/string_chara.h"

namespace {

using bench::dcWith;
using bench::makeDib;
using bench::release;

constexpr int kSpriteW = 34, kSpriteH = 48;
constexpr int kSheetW = 320, kSheetH = 240;
constexpr int kGlyphSheetW = 512, kGlyphSheetH = 128;

// The sprites drawn in turn: every cell of the sheet, each at a place of its own.
struct SpriteDraw {
  int sx, sy, x, y;
};
constexpr int kSheetCells = (kSheetW / kSpriteW) * (kSheetH / kSpriteH);

const SpriteDraw& spriteDraw(int frame) {
  static const std::vector<SpriteDraw> draws = [] {
    std::vector<SpriteDraw> d;
    for (int k = 0; k < kSheetCells; ++k) {
      const int cell = (k * 7) % kSheetCells;  // not along the sheet's rows
      d.push_back({kSpriteW * (cell % (kSheetW / kSpriteW)), kSpriteH * (cell / (kSheetW / kSpriteW)),
                   20 + (k * 97) % (640 - kSpriteW - 40), 20 + (k * 61) % (480 - kSpriteH - 40)});
    }
    return d;
  }();
  return draws[static_cast<std::size_t>(frame) % draws.size()];
}

// The game's masked sprite (DrawMaskedSprite), or the same two blits made one by one.
void spriteMaskPair(benchmark::State& state, bool recolour, bool byHand) {
  bench::MaskedSheet s(kSheetW, kSheetH, kSpriteW);
  HBITMAP backBm = makeDib(640, 480, 32, nullptr);
  HDC back = dcWith(backBm);
  int frame = 0;
  for (auto _ : state) {
    const SpriteDraw& d = spriteDraw(frame);
    if (recolour) {
      // The clothes, skin and line entries, as a fighter sets them before it draws.
      s.table[252].rgbRed = static_cast<BYTE>(frame);
      s.table[251].rgbGreen = static_cast<BYTE>(frame * 3);
      s.table[250].rgbBlue = static_cast<BYTE>(frame * 7);
      SetDIBColorTable(s.sheet, 0, 256, s.table);
    }
    if (byHand) {
      BitBlt(back, d.x, d.y, kSpriteW, kSpriteH, s.mask, d.sx, d.sy, SRCPAINT);
      BitBlt(back, d.x, d.y, kSpriteW, kSpriteH, s.sheet, d.sx, d.sy, SRCAND);
    } else {
      DrawMaskedSprite(back, d.x, d.y, kSpriteW, kSpriteH, s.sheet, s.mask, d.sx, d.sy);
    }
    ++frame;
    benchmark::ClobberMemory();
  }
  release(back, backBm);
}
void BM_SpriteMaskPairRecoloured(benchmark::State& state) { spriteMaskPair(state, true, false); }
void BM_SpriteMaskPair(benchmark::State& state) { spriteMaskPair(state, false, false); }
void BM_SpriteMaskTwoBlits(benchmark::State& state) { spriteMaskPair(state, false, true); }
BENCHMARK(BM_SpriteMaskPairRecoloured);
BENCHMARK(BM_SpriteMaskPair);
BENCHMARK(BM_SpriteMaskTwoBlits);

void BM_SpriteSdlColorKey(benchmark::State& state) {
  SDL_Surface* sheet = bench::sdlSheet(kSheetW, kSheetH, kSpriteW, true);
  SDL_Surface* back = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, SDL_PIXELFORMAT_RGB888);
  int frame = 0;
  for (auto _ : state) {
    const SpriteDraw& d = spriteDraw(frame++);
    SDL_Rect from = {d.sx, d.sy, kSpriteW, kSpriteH};
    SDL_Rect to = {d.x, d.y, kSpriteW, kSpriteH};
    SDL_BlitSurface(sheet, &from, back, &to);
    benchmark::ClobberMemory();
  }
  SDL_FreeSurface(back);
  SDL_FreeSurface(sheet);
}
BENCHMARK(BM_SpriteSdlColorKey);

// A nine-glyph line of the bitmap font, none of them with a voiced mark.
const char kGlyphLine[] = "なにＡＢ１２ーわん";

void BM_GlyphString(benchmark::State& state) {
  bench::MaskedSheet s(kGlyphSheetW, kGlyphSheetH, 16);
  HBITMAP backBm = makeDib(640, 480, 32, nullptr);
  HDC back = dcWith(backBm);
  BITMAP info{};
  GetObjectA(s.sheetBm, sizeof(info), &info);
  StringChara font(255, 255, 255, &s.sheet, &s.mask, &info);
  const std::string line = kGlyphLine;
  for (auto _ : state) {
    font.DrawString(back, line, 200, 300);
    benchmark::ClobberMemory();
  }
  release(back, backBm);
}
BENCHMARK(BM_GlyphString);

void BM_GlyphStringSdl(benchmark::State& state) {
  SDL_Surface* sheet = bench::sdlSheet(kGlyphSheetW, kGlyphSheetH, 16, true);
  SDL_Surface* back = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, SDL_PIXELFORMAT_RGB888);
  int cells[9];
  for (int i = 0; i < 9; ++i) cells[i] = FontGlyphFor(kGlyphLine + 2 * i, 2).cell;
  for (auto _ : state) {
    for (int i = 0; i < 9; ++i) {
      SDL_Rect from = {16 * (cells[i] % 32), 16 * (cells[i] / 32), 16, 16};
      SDL_Rect to = {200 + 16 * i, 300, 16, 16};
      SDL_BlitSurface(sheet, &from, back, &to);
    }
    benchmark::ClobberMemory();
  }
  SDL_FreeSurface(back);
  SDL_FreeSurface(sheet);
}
BENCHMARK(BM_GlyphStringSdl);

void BM_Copy8To32(benchmark::State& state) {
  bench::MaskedSheet s(640, 320, 32);
  HBITMAP backBm = makeDib(640, 480, 32, nullptr);
  HDC back = dcWith(backBm);
  for (auto _ : state) {
    BitBlt(back, 0, 80, 640, 320, s.sheet, 0, 0, SRCCOPY);
    benchmark::ClobberMemory();
  }
  release(back, backBm);
}
BENCHMARK(BM_Copy8To32);

void BM_Copy8To32Sdl(benchmark::State& state) {
  SDL_Surface* sheet = bench::sdlSheet(640, 320, 32, false);
  SDL_Surface* back = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, SDL_PIXELFORMAT_RGB888);
  for (auto _ : state) {
    SDL_Rect to = {0, 80, 640, 320};
    SDL_BlitSurface(sheet, nullptr, back, &to);
    benchmark::ClobberMemory();
  }
  SDL_FreeSurface(back);
  SDL_FreeSurface(sheet);
}
BENCHMARK(BM_Copy8To32Sdl);

void BM_Stretch2xStretchBlt(benchmark::State& state) {
  HBITMAP picBm = CreateCompatibleBitmap(nullptr, 320, 240);
  HDC pic = dcWith(picBm);
  std::uint32_t seed = 3;
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 320; ++x) reinterpret_cast<std::uint32_t*>(picBm->row(y))[x] = bench::lcg(seed) & 0xFFFFFF;
  HBITMAP bigBm = makeDib(640, 480, 32, nullptr);
  HDC big = dcWith(bigBm);
  for (auto _ : state) {
    StretchBlt(big, 0, 0, 640, 480, pic, 0, 0, 320, 240, SRCCOPY);
    benchmark::ClobberMemory();
  }
  release(big, bigBm);
  release(pic, picBm);
}
BENCHMARK(BM_Stretch2xStretchBlt);

void BM_PresentStretchBlt(benchmark::State& state) {
  HBITMAP backBm = makeDib(640, 480, 32, nullptr);
  HDC back = dcWith(backBm);
  std::vector<std::uint32_t> surface(640 * 480);
  HDC sdc = gdi::CreateExternalDC(reinterpret_cast<std::uint8_t*>(surface.data()), 640, 480, 640 * 4);
  for (auto _ : state) {
    static_cast<GdiBitmap*>(backBm)->log().WroteAll();  // a new frame: every pixel drawn again
    StretchBlt(sdc, 0, 0, 640, 480, back, 0, 0, 640, 480, SRCCOPY);
    benchmark::ClobberMemory();
  }
  gdi::ReleaseExternalDC(sdc);
  release(back, backBm);
}
BENCHMARK(BM_PresentStretchBlt);

void BM_MemcpyBackBuffer(benchmark::State& state) {
  std::vector<std::uint32_t> a(640 * 480, 1), b(640 * 480);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size() * 4);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemcpyBackBuffer);

void BM_TextOutLine(benchmark::State& state) {
  HBITMAP backBm = makeDib(640, 480, 32, nullptr);
  HDC back = dcWith(backBm);
  SetTextColor(back, RGB(255, 255, 255));
  SetBkMode(back, TRANSPARENT);
  // The frame-rate line as the game writes it, its number from 30 to 99 in turn.
  std::vector<std::string> lines;
  for (int fps = 30; fps < 100; ++fps) lines.push_back("FPS = " + std::to_string(fps));
  std::size_t next = 0;
  for (auto _ : state) {
    const std::string& line = lines[next];
    next = next + 1 == lines.size() ? 0 : next + 1;
    TextOutA(back, 0, 460, line.c_str(), static_cast<int>(line.size()));
    benchmark::ClobberMemory();
  }
  release(back, backBm);
}
BENCHMARK(BM_TextOutLine);

void BM_MemcpyTextStrip(benchmark::State& state) {
  std::vector<std::uint32_t> a(640 * 20, 1), b(640 * 20);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size() * 4);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemcpyTextStrip);

// The two rectangles under every menu: the whole screen, then the band.
void BM_TitleBackground(benchmark::State& state) {
  HBITMAP backBm = makeDib(640, 480, 32, nullptr);
  HDC back = dcWith(backBm);
  SelectObject(back, GetStockObject(NULL_PEN));
  for (auto _ : state) {
    const COLORREF colors[2] = {0x050505, 0x5F3F1B};
    const RECT areas[2] = {{0, 0, 641, 481}, {0, 80, 641, 400}};
    for (int i = 0; i < 2; ++i) {
      HBRUSH brush = CreateSolidBrush(colors[i]);
      HGDIOBJ old = SelectObject(back, brush);
      Rectangle(back, areas[i].left, areas[i].top, areas[i].right, areas[i].bottom);
      SelectObject(back, old);
      DeleteObject(brush);
    }
    benchmark::ClobberMemory();
  }
  release(back, backBm);
}
BENCHMARK(BM_TitleBackground);

void BM_MemsetBackBuffer(benchmark::State& state) {
  std::vector<std::uint32_t> a(640 * 480);
  for (auto _ : state) {
    std::memset(a.data(), 5, a.size() * 4);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemsetBackBuffer);

}  // namespace
