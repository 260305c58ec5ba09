// A plain copy made again from the same picture onto the same place redoes only what
// changed since: the same pictures come out as from copies made in full every time,
// whatever is drawn between them, on either side, and however the source moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "blit_fixture.h"
#include "platform/d3d9.h"
#include "platform/gdi_objects.h"
#include "platform/mask_blit.h"
#include "platform/win32.h"

namespace {

using blit_fixture::Surface;

// A 32-bit DIB section whose pixel pointer was handed out.
HBITMAP SharedDib(int w, int h) {
  void* bits = nullptr;
  return blit_fixture::dib(w, h, 32, {}, &bits);
}

// Differences between two 32-bit bitmaps of one size, as "(x, y)" of the first few.
std::string Differences(const Surface& a, const Surface& b) {
  std::string out;
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.at(x, y) != b.at(x, y) && count++ < 5) out += "(" + std::to_string(x) + ", " + std::to_string(y) + ") ";
  return count ? std::to_string(count) + " pixels differ: " + out : "";
}

// A background picture of three frames one above the other, a sprite sheet with its
// mask, and two screens: `screen` keeps the record of its copies, `plain` (its pixels
// handed out, and GdiFlush before each of its copies) copies everything every time.
struct Scene {
  Surface background{CreateCompatibleBitmap(nullptr, 400, 360)};
  Surface sprite{blit_fixture::dib(32, 24, 8, blit_fixture::palette())};
  std::unique_ptr<Surface> mask;
  Surface colours{blit_fixture::dib(32, 24, 32)};
  Surface screen{blit_fixture::dib(256, 192, 32)};
  Surface plain{SharedDib(256, 192)};
  std::mt19937 random{7};

  Scene() {
    for (int y = 0; y < background.height(); ++y)
      for (int x = 0; x < background.width(); ++x)
        background.set(x, y, static_cast<std::uint32_t>(x * 7919 + y * 104729));
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 32; ++x) {
        sprite.set(x, y, (x + y) % 5 == 0 ? 253u : static_cast<std::uint32_t>((x * y) % 5));
        colours.set(x, y, blit_fixture::px(x * 8, y * 10, 90));
      }
    mask = blit_fixture::buildMask(sprite);
  }

  int Roll(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); }

  // One drawing call, the same on each of `dcs`.
  void Draw(std::initializer_list<HDC> dcs) {
    const int x = Roll(-40, 250), y = Roll(-30, 190), w = Roll(1, 70), h = Roll(1, 50);
    RECT r{x, y, x + w, y + h};
    HBRUSH brush = CreateSolidBrush(RGB(Roll(0, 255), Roll(0, 255), Roll(0, 255)));
    const int kind = Roll(0, 8);
    for (HDC dc : dcs) Call(dc, kind, x, y, w, h, r, brush);
    DeleteObject(brush);
  }

  void Call(HDC dc, int kind, int x, int y, int w, int h, const RECT& r, HBRUSH brush) {
    switch (kind) {
      case 0: FillRect(dc, &r, brush); break;
      case 1:
        BitBlt(dc, x, y, 32, 24, mask->dc, 0, 0, SRCPAINT);
        BitBlt(dc, x, y, 32, 24, sprite.dc, 0, 0, SRCAND);
        break;
      case 2: plat::MaskedBlt(dc, x, y, 32, 24, mask->dc, sprite.dc, 0, 0); break;
      case 3: TransparentBlt(dc, x, y, w, h, sprite.dc, 0, 0, 32, 24, blit_fixture::kKey); break;
      case 4: AlphaBlend(dc, x, y, w, h, colours.dc, 0, 0, 32, 24, BLENDFUNCTION{AC_SRC_OVER, 0, 128, 0}); break;
      case 5: StretchBlt(dc, x, y, -w, h, colours.dc, 0, 0, 32, 24, SRCCOPY); break;
      case 6: {
        const POINT turn[3] = {{x + 24, y}, {x + 24, y + 32}, {x, y}};
        PlgBlt(dc, turn, colours.dc, 0, 0, 32, 24, nullptr, 0, 0);
        break;
      }
      case 7: BitBlt(dc, x, y, w, h, colours.dc, 0, 0, SRCCOPY); break;
      default: BitBlt(dc, x, y, w, h, nullptr, 0, 0, WHITENESS); break;
    }
  }
};

TEST(CopyAgain, DrawingOnEitherSideAndAMovingSourceGiveTheWholeCopysPicture) {
  Scene s;
  int sourceX = 60, frame = 0;
  for (int step = 0; step < 600; ++step) {
    const int roll = s.Roll(0, 99);
    if (roll < 40) {
      s.Draw({s.screen.dc, s.plain.dc});
      continue;
    }
    if (roll < 45) {
      s.Draw({s.background.dc});  // both screens copy from it
      continue;
    }
    // The background copied in: mostly moving a little, now and then far or to another frame.
    const int move = s.Roll(0, 9);
    sourceX += move < 6 ? s.Roll(-3, 3) : move < 8 ? s.Roll(-60, 60) : 0;
    sourceX = std::clamp(sourceX, 0, 144);
    if (s.Roll(0, 19) == 0) frame = (frame + 1) % 3;
    const int top = s.Roll(0, 9) == 0 ? 10 : 0;
    GdiFlush();
    for (HDC dc : {s.screen.dc, s.plain.dc})
      BitBlt(dc, 0, top, 256, 120, s.background.dc, sourceX, 120 * frame, SRCCOPY);
    ASSERT_EQ(Differences(s.screen, s.plain), "") << "after step " << step;
  }
  ASSERT_EQ(Differences(s.screen, s.plain), "");
}

// A pixel changed behind the GDI's back shows what is and is not copied again.
TEST(CopyAgain, OnlyWhatChangedIsCopiedAgain) {
  Scene s;
  auto copy = [&](int sourceX) { BitBlt(s.screen.dc, 0, 0, 256, 120, s.background.dc, sourceX, 0, SRCCOPY); };
  auto poke = [&](int x, int y) { reinterpret_cast<std::uint32_t*>(s.screen.bm->row(y))[x] = 0x00ABCDEFu; };
  copy(60);
  poke(100, 50);
  copy(60);
  EXPECT_EQ(s.screen.at(100, 50), 0x00ABCDEFu) << "nothing was drawn there: the copy leaves it";
  RECT r{96, 48, 104, 56};
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  FillRect(s.screen.dc, &r, brush);
  DeleteObject(brush);
  copy(60);
  EXPECT_EQ(s.screen.at(100, 50), s.background.at(160, 50)) << "drawn over: copied again";
  poke(100, 50);
  copy(62);  // moved by two: the poked pixel moves two to the left with the rest
  EXPECT_EQ(s.screen.at(98, 50), 0x00ABCDEFu);
  EXPECT_EQ(s.screen.at(254, 50), s.background.at(316, 50)) << "brought into view";
  copy(62 + 80);  // too far to move: all of it is copied
  for (int x = 0; x < 256; x += 17) EXPECT_EQ(s.screen.at(x, 50), s.background.at(x + 142, 50));
}

TEST(CopyAgain, PixelsWrittenPastTheGdiShowAfterGdiFlush) {
  Surface source{SharedDib(64, 48)};
  Surface screen{blit_fixture::dib(64, 48, 32)};
  source.fill(0x112233u);
  BitBlt(screen.dc, 0, 0, 64, 48, source.dc, 0, 0, SRCCOPY);
  std::uint32_t* bits = reinterpret_cast<std::uint32_t*>(source.bm->bits());
  std::fill(bits, bits + 64 * 48, 0x445566u);  // the program's own write
  GdiFlush();
  BitBlt(screen.dc, 0, 0, 64, 48, source.dc, 0, 0, SRCCOPY);
  EXPECT_EQ(screen.at(10, 10), 0x445566u);
  EXPECT_EQ(screen.at(63, 47), 0x445566u);
}

// The frame's way onto the device: the back buffer copied into an offscreen surface
// through a DC taken for each frame, with the device writing the surface in between.
TEST(CopyAgain, ASurfaceKeepsItsRecordFromOneDcToTheNextAndCountsTheDevicesWrites) {
  IDirect3DDevice9* device = plat::CreateD3DDevice(128, 96, true);
  IDirect3DSurface9* surface = nullptr;
  ASSERT_EQ(device->CreateOffscreenPlainSurface(128, 96, D3DFMT_X8R8G8B8, D3DPOOL_DEFAULT, &surface, nullptr), D3D_OK);
  Surface back{blit_fixture::dib(128, 96, 32)};
  back.fill(0x000080u);
  auto frame = [&](const std::function<void()>& between) {
    HDC dc = nullptr;
    ASSERT_EQ(surface->GetDC(&dc), D3D_OK);
    BitBlt(dc, 0, 0, 128, 96, back.dc, 0, 0, SRCCOPY);
    ASSERT_EQ(surface->ReleaseDC(dc), D3D_OK);
    if (between) between();
  };
  auto same = [&] {
    for (int y = 0; y < 96; ++y)
      for (int x = 0; x < 128; ++x)
        if (surface->pixel(x, y) != back.at(x, y)) return false;
    return true;
  };
  frame(nullptr);
  EXPECT_TRUE(same());
  // The device writes the surface: a locked write, then a copy into it.
  frame([&] {
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(surface->LockRect(&locked, nullptr, 0), D3D_OK);
    static_cast<std::uint32_t*>(locked.pBits)[5 * 128 + 5] = 0xFFFFFFu;
    surface->UnlockRect();
  });
  frame(nullptr);
  EXPECT_TRUE(same());
  IDirect3DSurface9* other = nullptr;
  device->CreateOffscreenPlainSurface(128, 96, D3DFMT_X8R8G8B8, D3DPOOL_DEFAULT, &other, nullptr);
  std::fill(other->pixels(), other->pixels() + 128 * 96, 0x00FF00u);
  frame([&] { device->StretchRect(other, nullptr, surface, nullptr, D3DTEXF_NONE); });
  frame(nullptr);
  EXPECT_TRUE(same());
  // A GDI write into the back buffer between frames shows in the next.
  frame([&] {
    RECT r{10, 10, 20, 20};
    HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(back.dc, &r, brush);
    DeleteObject(brush);
  });
  frame(nullptr);
  EXPECT_TRUE(same());
  EXPECT_EQ(surface->pixel(15, 15), 0xFF0000u);
  other->Release();
  surface->Release();
  device->Release();
}

}  // namespace
