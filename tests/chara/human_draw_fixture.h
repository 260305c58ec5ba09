// A fighter on small hand-painted sheets, drawn into a 32-bit back buffer: the shared
// ground of the drawing, recolouring, gauge and effect tests.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "chara/human.h"
#include "chara/status.h"
#include "platform/gdi_objects.h"
#include "platform/win32.h"

namespace drawtest {

constexpr std::uint32_t Px(int r, int g, int b) {
  return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}

constexpr std::uint32_t kBackground = Px(5, 5, 5);

// The palette of the test sheets: 0 white (nothing), 1..200 distinct colours, the rest grey.
inline RGBQUAD PaletteEntry(int i) {
  if (i == 0) return RGBQUAD{255, 255, 255, 0};
  if (i <= 200) return RGBQUAD{static_cast<BYTE>(200 - i), 100, static_cast<BYTE>(i), 0};
  return RGBQUAD{90, 90, 90, 0};
}
inline std::uint32_t Colour(int i) {
  const RGBQUAD q = PaletteEntry(i);
  return Px(q.rgbRed, q.rgbGreen, q.rgbBlue);
}

// A bitmap selected into its own memory DC.
struct Surface {
  HDC dc = nullptr;
  HBITMAP bm = nullptr;
  Surface(int w, int h, int bpp) {
    std::vector<std::uint8_t> block(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    auto* info = reinterpret_cast<BITMAPINFO*>(block.data());
    info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info->bmiHeader.biWidth = w;
    info->bmiHeader.biHeight = -h;
    info->bmiHeader.biPlanes = 1;
    info->bmiHeader.biBitCount = static_cast<WORD>(bpp);
    info->bmiHeader.biCompression = BI_RGB;
    for (int i = 0; i < 256; ++i) info->bmiColors[i] = PaletteEntry(i);
    bm = CreateDIBSection(nullptr, info, DIB_RGB_COLORS, nullptr, nullptr, 0);
    dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, reinterpret_cast<HGDIOBJ>(bm));
    if (bpp == 32) Fill(kBackground);
  }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  ~Surface() {
    DeleteDC(dc);
    DeleteObject(reinterpret_cast<HGDIOBJ>(bm));
  }
  int Width() const { return bm->width; }
  int Height() const { return bm->height; }
  std::uint32_t At(int x, int y) const {
    if (x < 0 || y < 0 || x >= bm->width || y >= bm->height) return kBackground;
    const std::uint8_t* row = bm->row(y);
    if (bm->bitsPerPixel == 32) return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFFu;
    return row[x];
  }
  void Set(int x, int y, std::uint32_t v) {
    std::uint8_t* row = bm->row(y);
    if (bm->bitsPerPixel == 32)
      reinterpret_cast<std::uint32_t*>(row)[x] = v;
    else
      row[x] = static_cast<std::uint8_t>(v);
  }
  void Fill(std::uint32_t v) {
    for (int y = 0; y < bm->height; ++y)
      for (int x = 0; x < bm->width; ++x) Set(x, y, v);
  }
  BITMAP Record() const {
    BITMAP b{};
    b.bmWidth = bm->width;
    b.bmHeight = bm->height;
    b.bmBitsPixel = static_cast<WORD>(bm->bitsPerPixel);
    return b;
  }
};

// An 8-bit sheet and its mask (white where the sheet has a colour).
struct Sheet {
  Surface image;
  Surface mask;
  Sheet(int w, int h) : image(w, h, 8), mask(w, h, 32) {}
  // Paints a cell; pattern(x, y) gives a palette index, 0 for nothing.
  void Paint(int x0, int y0, int w, int h, const std::function<int(int, int)>& pattern) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) image.Set(x0 + x, y0 + y, static_cast<std::uint32_t>(pattern(x, y)));
  }
  // The right half becomes the mirror of the left half, as in the game's sheets.
  void MirrorHalves() {
    const int w = image.Width();
    for (int y = 0; y < image.Height(); ++y)
      for (int x = 0; x < w / 2; ++x) image.Set(w - 1 - x, y, image.At(x, y));
  }
  void BuildMask() {
    for (int y = 0; y < image.Height(); ++y)
      for (int x = 0; x < image.Width(); ++x) mask.Set(x, y, image.At(x, y) ? Px(255, 255, 255) : 0);
  }
};

// Every pixel of a cell distinct and no row or column alike: turns and mirrors show.
inline int Asymmetric(int x, int y) { return 1 + (x * 7 + y * 3) % 199; }

// A fighter on the test sheets. The sheets are sized to hold every cell the drawing reads.
struct Fighter {
  static constexpr int kActionW = 512, kActionH = 700, kFaceW = 64, kFaceH = 48;
  Sheet action{kActionW, kActionH};
  Sheet face{kFaceW, kFaceH};
  Sheet altFace{kFaceW, kFaceH};
  std::vector<std::unique_ptr<Sheet>> turned;  // 0-2 of the first face sheet, 3-5 of the second
  Human* human = nullptr;                      // owned
  Surface screen{640, 480, 32};

  Fighter();
  ~Fighter();
  Fighter(const Fighter&) = delete;
  Fighter& operator=(const Fighter&) = delete;
  Status& S() { return *human->status; }

  // Builds the turned copies of both face sheets from their left halves.
  void BuildTurnedCopies();
  void Draw() { human->Draw(screen.dc); }
};

// A picture turned by quarter turns counter-clockwise: (x, y) goes to (y, w - 1 - x).
inline std::vector<int> Turned(const std::vector<int>& pic, int w, int h, int turns, int& outW, int& outH) {
  std::vector<int> cur = pic;
  for (int t = 0; t < turns; ++t) {
    std::vector<int> next(cur.size());
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        next[static_cast<std::size_t>((w - 1 - x) * h + y)] = cur[static_cast<std::size_t>(y * w + x)];
    cur.swap(next);
    std::swap(w, h);
  }
  outW = w;
  outH = h;
  return cur;
}

// Copy k of a face sheet: its left half turned k quarter turns counter-clockwise,
// followed by the mirror image of that.
inline std::unique_ptr<Sheet> TurnedCopy(const Sheet& upright, int k) {
  const int hw = upright.image.Width() / 2, h = upright.image.Height();
  std::vector<int> half;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < hw; ++x) half.push_back(static_cast<int>(upright.image.At(x, y)));
  int tw = 0, th = 0;
  const std::vector<int> turned = Turned(half, hw, h, k, tw, th);
  auto copy = std::make_unique<Sheet>(2 * tw, th);
  copy->Paint(0, 0, tw, th, [&](int x, int y) { return turned[static_cast<std::size_t>(y * tw + x)]; });
  copy->MirrorHalves();
  copy->BuildMask();
  return copy;
}

inline Fighter::Fighter() {
  HDC back = screen.dc;
  HDC a = action.image.dc, am = action.mask.dc, fi = face.image.dc, fm = face.mask.dc, ai = altFace.image.dc,
      aim = altFace.mask.dc;
  BITMAP ar = action.image.Record(), fr = face.image.Record(), afr = altFace.image.Record();
  HDC none = nullptr;
  BITMAP empty{};
  human = new Human(&back, &fi, &fm, &ai, &aim, &a, &am, &fr, &afr, &ar, &none, &none, &empty, &none, &none, &empty,
                    &none, &none, &empty, &none, &none, &empty, &none, &none, &empty, &none, &none, &empty, "test",
                    nullptr, 0, 1, 0, 0, true, 0, false, 0, 500, 300, 0, 0, 0, 10, 10, 10, 10, 10, 10, 10, 10, 16, 16,
                    16, 16, {}, {200, 0, 0}, {220, 180, 140}, {0, 0, 0}, {0, 0, 80}, 0);
  // The parts start empty and the shadow off: each test shows what it sets up.
  human->status->shadowOn = false;
}

inline Fighter::~Fighter() { delete human; }

inline void Fighter::BuildTurnedCopies() {
  turned.clear();
  for (const Sheet* s : {&face, &altFace})
    for (int k = 1; k <= 3; ++k) turned.push_back(TurnedCopy(*s, k));
  for (int i = 0; i < 6; ++i) {
    human->turnedSheets[i].imageDC = turned[static_cast<std::size_t>(i)]->image.dc;
    human->turnedSheets[i].maskDC = turned[static_cast<std::size_t>(i)]->mask.dc;
    human->turnedSheets[i].info = turned[static_cast<std::size_t>(i)]->image.Record();
  }
}

}  // namespace drawtest
