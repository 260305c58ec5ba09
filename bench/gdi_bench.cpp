// Speed of the GDI layer's hot paths, each beside a reference measured in the same run:
//  - a 34x48 masked sprite (mask SRCPAINT, then a freshly recoloured 8-bit sheet
//    SRCAND) into the 640x480 back buffer, against a colour-keyed SDL_BlitSurface of
//    the same sprite from an 8-bit surface whose palette is rewritten the same way;
//  - the 2x StretchBlt of a 320x240 picture, against memcpy of the 640x480 result;
//  - the 1:1 present copy of the 640x480 back buffer into a surface, against memcpy.
// The ratios (ours / reference) are printed after the table; the target is 2 or less
// in an optimised build.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench_ratios.h"
#include "platform/gdi_objects.h"
#include "platform/win32.h"

namespace {

constexpr int kSpriteW = 34, kSpriteH = 48;
constexpr int kSheetW = 320, kSheetH = 240;
constexpr int kKeyIndex = 253;

std::uint32_t lcg(std::uint32_t& s) {
  s = s * 1664525u + 1013904223u;
  return s >> 8;
}

HBITMAP makeDib(int w, int h, int bpp, const RGBQUAD* table) {
  std::vector<std::uint8_t> block(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
  auto* info = reinterpret_cast<BITMAPINFO*>(block.data());
  info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info->bmiHeader.biWidth = w;
  info->bmiHeader.biHeight = h;
  info->bmiHeader.biPlanes = 1;
  info->bmiHeader.biBitCount = static_cast<WORD>(bpp);
  info->bmiHeader.biCompression = BI_RGB;
  if (table) std::memcpy(info->bmiColors, table, 256 * sizeof(RGBQUAD));
  return CreateDIBSection(nullptr, info, DIB_RGB_COLORS, nullptr, nullptr, 0);
}

HDC dcWith(HBITMAP bm) {
  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, bm);
  return dc;
}

void release(HDC dc, HBITMAP bm) {
  DeleteDC(dc);
  DeleteObject(bm);
}

// A sheet of random palette indices with a border of key pixels around each sprite.
std::vector<std::uint8_t> sheetIndices() {
  std::vector<std::uint8_t> idx(static_cast<std::size_t>(kSheetW) * kSheetH);
  std::uint32_t seed = 7;
  for (int y = 0; y < kSheetH; ++y)
    for (int x = 0; x < kSheetW; ++x) {
      const bool key = (x % kSpriteW) < 4 || (x % kSpriteW) >= kSpriteW - 4 || (lcg(seed) % 5) == 0;
      idx[static_cast<std::size_t>(y) * kSheetW + x] = key ? kKeyIndex : static_cast<std::uint8_t>(lcg(seed) % 248);
    }
  return idx;
}

void paletteTable(RGBQUAD* t) {
  std::uint32_t seed = 11;
  for (int i = 0; i < 256; ++i) {
    const std::uint32_t c = lcg(seed);
    t[i] = RGBQUAD{static_cast<BYTE>(c), static_cast<BYTE>(c >> 8), static_cast<BYTE>(c >> 16), 0};
  }
  t[kKeyIndex] = RGBQUAD{200, 200, 0, 0};  // RGB(0, 200, 200)
}

void BM_SpriteMaskPair(benchmark::State& state) {
  RGBQUAD table[256];
  paletteTable(table);
  HBITMAP sheetBm = makeDib(kSheetW, kSheetH, 8, table);
  HDC sheet = dcWith(sheetBm);
  const auto idx = sheetIndices();
  for (int y = 0; y < kSheetH; ++y) std::memcpy(sheetBm->row(y), &idx[static_cast<std::size_t>(y) * kSheetW], kSheetW);
  // The mask as the game builds it.
  HBITMAP scratchBm = CreateBitmap(kSheetW, kSheetH, 1, 1, nullptr);
  HDC scratch = dcWith(scratchBm);
  SetBkColor(sheet, RGB(0, 200, 200));
  BitBlt(scratch, 0, 0, kSheetW, kSheetH, sheet, 0, 0, SRCCOPY);
  const RGBQUAD mono[256] = {{0, 0, 0, 0}, {255, 255, 255, 0}};
  HBITMAP maskBm = makeDib(kSheetW, kSheetH, 1, mono);
  HDC mask = dcWith(maskBm);
  BitBlt(mask, 0, 0, kSheetW, kSheetH, scratch, 0, 0, NOTSRCCOPY);
  release(scratch, scratchBm);
  table[kKeyIndex] = RGBQUAD{255, 255, 255, 0};
  SetDIBColorTable(sheet, 0, 256, table);

  HBITMAP backBm = makeDib(640, 480, 32, nullptr);
  HDC back = dcWith(backBm);
  int frame = 0;
  for (auto _ : state) {
    // Recolour: the clothes, skin and line entries, as a fighter does before it draws.
    table[252].rgbRed = static_cast<BYTE>(frame);
    table[251].rgbGreen = static_cast<BYTE>(frame * 3);
    table[250].rgbBlue = static_cast<BYTE>(frame * 7);
    SetDIBColorTable(sheet, 0, 256, table);
    BitBlt(back, 300, 200, kSpriteW, kSpriteH, mask, kSpriteW, 48, SRCPAINT);
    BitBlt(back, 300, 200, kSpriteW, kSpriteH, sheet, kSpriteW, 48, SRCAND);
    ++frame;
    benchmark::ClobberMemory();
  }
  release(back, backBm);
  release(mask, maskBm);
  release(sheet, sheetBm);
}
BENCHMARK(BM_SpriteMaskPair);

void BM_SpriteSdlColorKey(benchmark::State& state) {
  RGBQUAD table[256];
  paletteTable(table);
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, kSheetW, kSheetH, 8, SDL_PIXELFORMAT_INDEX8);
  SDL_Surface* back = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, SDL_PIXELFORMAT_RGB888);
  const auto idx = sheetIndices();
  for (int y = 0; y < kSheetH; ++y)
    std::memcpy(static_cast<std::uint8_t*>(sheet->pixels) + static_cast<std::ptrdiff_t>(y) * sheet->pitch,
                &idx[static_cast<std::size_t>(y) * kSheetW], kSheetW);
  SDL_Color colors[256];
  for (int i = 0; i < 256; ++i) colors[i] = SDL_Color{table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue, 255};
  SDL_SetPaletteColors(sheet->format->palette, colors, 0, 256);
  SDL_SetColorKey(sheet, SDL_TRUE, kKeyIndex);
  SDL_Rect from = {kSpriteW, 48, kSpriteW, kSpriteH};
  int frame = 0;
  for (auto _ : state) {
    colors[252].r = static_cast<Uint8>(frame);
    colors[251].g = static_cast<Uint8>(frame * 3);
    colors[250].b = static_cast<Uint8>(frame * 7);
    SDL_SetPaletteColors(sheet->format->palette, colors, 0, 256);
    SDL_Rect to = {300, 200, kSpriteW, kSpriteH};
    SDL_BlitSurface(sheet, &from, back, &to);
    ++frame;
    benchmark::ClobberMemory();
  }
  SDL_FreeSurface(back);
  SDL_FreeSurface(sheet);
}
BENCHMARK(BM_SpriteSdlColorKey);

void BM_Stretch2xStretchBlt(benchmark::State& state) {
  HBITMAP picBm = CreateCompatibleBitmap(nullptr, 320, 240);
  HDC pic = dcWith(picBm);
  std::uint32_t seed = 3;
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 320; ++x) reinterpret_cast<std::uint32_t*>(picBm->row(y))[x] = lcg(seed) & 0xFFFFFF;
  HBITMAP bigBm = CreateCompatibleBitmap(nullptr, 640, 480);
  HDC big = dcWith(bigBm);
  for (auto _ : state) {
    StretchBlt(big, 0, 0, 640, 480, pic, 0, 0, 320, 240, SRCCOPY);
    benchmark::ClobberMemory();
  }
  release(big, bigBm);
  release(pic, picBm);
}
BENCHMARK(BM_Stretch2xStretchBlt);

void BM_Stretch2xMemcpy(benchmark::State& state) {
  std::vector<std::uint32_t> a(640 * 480, 1), b(640 * 480);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size() * 4);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Stretch2xMemcpy);

void BM_PresentStretchBlt(benchmark::State& state) {
  HBITMAP backBm = makeDib(640, 480, 32, nullptr);
  HDC back = dcWith(backBm);
  std::vector<std::uint32_t> surface(640 * 480);
  HDC sdc = gdi::CreateExternalDC(reinterpret_cast<std::uint8_t*>(surface.data()), 640, 480, 640 * 4);
  for (auto _ : state) {
    StretchBlt(sdc, 0, 0, 640, 480, back, 0, 0, 640, 480, SRCCOPY);
    benchmark::ClobberMemory();
  }
  gdi::ReleaseExternalDC(sdc);
  release(back, backBm);
}
BENCHMARK(BM_PresentStretchBlt);

void BM_PresentMemcpy(benchmark::State& state) {
  std::vector<std::uint32_t> a(640 * 480, 1), b(640 * 480);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size() * 4);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PresentMemcpy);

// Keeps each run's time so the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration && !r.error_occurred) times_[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void printRatios() const {
    const char* pairs[][3] = {{"sprite mask pair / SDL colour key", "BM_SpriteMaskPair", "BM_SpriteSdlColorKey"},
                              {"2x StretchBlt / memcpy", "BM_Stretch2xStretchBlt", "BM_Stretch2xMemcpy"},
                              {"1:1 present copy / memcpy", "BM_PresentStretchBlt", "BM_PresentMemcpy"}};
    std::printf("\nRatios (target 2.00 or less):\n");
#if !defined(__OPTIMIZE__) || defined(__SANITIZE_ADDRESS__)
    std::printf("  (unoptimised or sanitized build: the GDI loops pay for it, the references do not;\n"
                "   time a Release build, e.g. cmake -B build/bench -DCMAKE_BUILD_TYPE=Release -DVANTORILE_BENCH=ON)\n");
#endif
    for (const auto& p : pairs) {
      auto a = times_.find(p[1]), b = times_.find(p[2]);
      if (a == times_.end() || b == times_.end() || b->second <= 0) continue;
      std::printf("  %-36s %6.2f\n", p[0], a->second / b->second);
    }
    if (!BenchRatioPairs().empty()) std::printf("Further ratios (ours / reference):\n");
    for (const RatioPair& p : BenchRatioPairs()) {
      auto a = times_.find(p.ours), b = times_.find(p.reference);
      if (a == times_.end() || b == times_.end() || b->second <= 0) continue;
      std::printf("  %-36s %6.2f\n", p.label, a->second / b->second);
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios();
  benchmark::Shutdown();
  return 0;
}
