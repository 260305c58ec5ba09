// The device's copies: StretchRect's fast paths against point sampling worked out pixel
// by pixel, a whole-surface Clear and a whole-surface copy that wait for what comes
// after them, and the headless frame store reusing the storage of the frames it drops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/d3d9.h"
#include "platform/display.h"
#include "platform/gdi_objects.h"
#include "platform/headless/headless.h"
#include "platform/win32.h"

namespace {

// A 64x48 device with a reference to its back buffer, both released in the destructor, the buffer
// first. Surfaces made by surface() belong to the caller, who must release them before the Device
// goes.
struct Device {
  IDirect3DDevice9* device = plat::CreateD3DDevice(64, 48, true);
  IDirect3DSurface9* back = nullptr;
  Device() { device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &back); }
  ~Device() {
    back->Release();
    device->Release();
  }
  IDirect3DSurface9* surface(int w, int h) {
    IDirect3DSurface9* s = nullptr;
    device->CreateOffscreenPlainSurface(static_cast<UINT>(w), static_cast<UINT>(h), D3DFMT_X8R8G8B8, D3DPOOL_DEFAULT,
                                        &s, nullptr);
    // Gives every pixel its own value, so a sample from the wrong place can't pass. From the 256th
    // pixel on, the count runs over into the top byte, which a presented frame drops.
    for (int i = 0; i < w * h; ++i) s->pixels()[i] = 0x010000u * static_cast<std::uint32_t>(i + 1);
    return s;
  }
};

// The source pixels have their low 16 bits zero, so this value can't be mistaken for one of them.
constexpr std::uint32_t kUntouched = 0x00ABCDEFu;

TEST(D3D9Stretch, EveryScaleSamplesThePixelCentres) {
  // Right and bottom edges are exclusive. Each source lies within the 16x12 surface and each
  // target within the 64x48 back buffer.
  struct Case {
    RECT from;
    RECT to;
  } cases[] = {
      {{0, 0, 4, 3}, {0, 0, 8, 6}},      // exactly 2x, even and odd sides
      {{1, 1, 6, 4}, {3, 2, 13, 8}},     // exactly 2x from and to inner rectangles
      {{0, 0, 7, 5}, {5, 7, 12, 12}},    // 1:1, odd
      {{2, 0, 6, 4}, {0, 0, 4, 4}},      // 1:1, even
      {{0, 0, 5, 4}, {1, 1, 4, 3}},      // down
      {{0, 0, 6, 4}, {0, 0, 4, 3}},      // down, even to odd
      {{0, 0, 3, 2}, {0, 0, 7, 5}},      // up by a fraction
      {{1, 2, 6, 7}, {10, 10, 21, 19}},  // up, odd to odd
      {{0, 0, 8, 6}, {0, 0, 16, 13}},    // twice the width, not the height
      {{0, 0, 8, 6}, {0, 0, 17, 12}},    // twice the height, not the width
      {{0, 0, 16, 12}, {0, 0, 64, 48}},  // 4x
  };
  for (const Case& c : cases) {
    Device d;
    IDirect3DSurface9* src = d.surface(16, 12);
    std::fill_n(d.back->pixels(), 64 * 48, kUntouched);
    ASSERT_EQ(d.device->StretchRect(src, &c.from, d.back, &c.to, D3DTEXF_NONE), D3D_OK);
    const int sw = c.from.right - c.from.left, sh = c.from.bottom - c.from.top;
    const int dw = c.to.right - c.to.left, dh = c.to.bottom - c.to.top;
    // Walks the whole back buffer, not just the target, so a copy that writes past its rectangle
    // fails as well.
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x) {
        std::uint32_t want = kUntouched;
        if (x >= c.to.left && x < c.to.right && y >= c.to.top && y < c.to.bottom) {
          // The centre of target pixel x, scaled back to the source in whole numbers: floor((x +
          // 0.5) * sw / dw). Going from 5 columns to 3, offsets 0, 1 and 2 give 5/6, 15/6 and
          // 25/6, so columns 0, 2 and 4; sampling at left edges would give 0, 1 and 3.
          const int sx = c.from.left + (2 * (x - c.to.left) + 1) * sw / (2 * dw);
          const int sy = c.from.top + (2 * (y - c.to.top) + 1) * sh / (2 * dh);
          want = src->pixel(sx, sy);
        }
        ASSERT_EQ(d.back->pixel(x, y), want) << dw << "x" << dh << " at " << x << "," << y;
      }
    src->Release();
  }
}

TEST(D3D9Stretch, TheGamesFrameDoublesEveryPixel) {
  IDirect3DDevice9* device = plat::CreateD3DDevice(1280, 960, true);
  IDirect3DSurface9* back = nullptr;
  IDirect3DSurface9* src = nullptr;
  device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &back);
  device->CreateOffscreenPlainSurface(640, 480, D3DFMT_X8R8G8B8, D3DPOOL_DEFAULT, &src, nullptr);
  // An odd factor modulo 2^32 keeps the values of different pixels different and spreads them over
  // all four bytes.
  for (int i = 0; i < 640 * 480; ++i) src->pixels()[i] = static_cast<std::uint32_t>(i) * 2654435761u;
  ASSERT_EQ(device->StretchRect(src, nullptr, back, nullptr, D3DTEXF_NONE), D3D_OK);
  // Steps by an odd number of rows, so that both the upper and the lower row of the doubled pairs
  // are visited without checking every line.
  for (int y = 0; y < 960; y += 7)
    for (int x = 0; x < 1280; ++x) ASSERT_EQ(back->pixel(x, y), src->pixel(x / 2, y / 2)) << x << "," << y;
  src->Release();
  back->Release();
  device->Release();
}

// The clear is never lost: whatever looks at the back buffer sees it, and a copy over
// part of the buffer leaves it in the bars around.
TEST(D3D9Stretch, AWholeClearShowsWhereverNothingCoversIt) {
  const std::uint32_t kClear = 0x00C80000u;
  {
    Device d;
    // Old contents that would show if the clear were lost. The clear colour is expected back with
    // its top byte zero.
    std::fill_n(d.back->pixels(), 64 * 48, kUntouched);
    d.device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFFC80000u, 1.0f, 0);
    EXPECT_EQ(d.back->pixel(63, 47), kClear);
  }
  {
    Device d;
    IDirect3DSurface9* src = d.surface(8, 6);
    d.device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFFC80000u, 1.0f, 0);
    // The copy leaves bars on all four sides. The points checked below include the last column
    // before it, the first column after it and the first row under it, then its own two opposite
    // corners.
    const RECT inner = {8, 6, 56, 42};
    ASSERT_EQ(d.device->StretchRect(src, nullptr, d.back, &inner, D3DTEXF_NONE), D3D_OK);
    EXPECT_EQ(d.back->pixel(0, 0), kClear);
    EXPECT_EQ(d.back->pixel(7, 20), kClear);
    EXPECT_EQ(d.back->pixel(56, 20), kClear);
    EXPECT_EQ(d.back->pixel(30, 42), kClear);
    EXPECT_EQ(d.back->pixel(8, 6), src->pixel(0, 0));
    EXPECT_EQ(d.back->pixel(55, 41), src->pixel(7, 5));
    // A later clear of rectangles comes on top of the pending one.
    d.device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000001u, 1.0f, 0);
    // Covers pixels (0,0) to (1,1), as the far edges are exclusive; (2,2) must still show the
    // whole clear made just before.
    const D3DRECT corner = {0, 0, 2, 2};
    d.device->Clear(1, &corner, D3DCLEAR_TARGET, 0xFF000002u, 1.0f, 0);
    EXPECT_EQ(d.back->pixel(1, 1), 2u);
    EXPECT_EQ(d.back->pixel(2, 2), 1u);
    src->Release();
  }
  {
    // Through the DC and through a lock, as through Present.
    Device d;
    d.device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFFC80000u, 1.0f, 0);
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(d.back->LockRect(&locked, nullptr, 0), D3D_OK);
    EXPECT_EQ(static_cast<const std::uint32_t*>(locked.pBits)[64 * 48 - 1], kClear);
    d.back->UnlockRect();
    // The lock has already had to show the first clear, so a new colour is needed to test the DC
    // on a clear of its own.
    d.device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000005u, 1.0f, 0);
    HDC dc = nullptr;
    ASSERT_EQ(d.back->GetDC(&dc), D3D_OK);
    EXPECT_EQ(reinterpret_cast<const std::uint32_t*>(dc->bitmap->row(10))[10], 5u);
    d.back->ReleaseDC(dc);
  }
}

// A copy of a whole surface over the whole back buffer (1:1 or 2x) waits; whoever looks
// at the back buffer, or changes or frees the source first, gets the copy as it was.
TEST(D3D9Stretch, AWaitingCopyShowsAsMadeWhateverComesAfter) {
  using Event = std::function<void(Device&, IDirect3DSurface9*&, std::vector<std::uint32_t>&)>;
  // Each event runs between the copy and the first look at the back buffer. It gets the source by
  // reference so that it can release it, and changes `want` where the back buffer itself should
  // change. For events that touch the source alone, `want` stays as it was. An ASSERT in a lambda
  // leaves that lambda only, not the test.
  const std::pair<const char*, Event> events[] = {
      {"nothing", [](Device&, IDirect3DSurface9*&, std::vector<std::uint32_t>&) {}},
      {"source locked and written",
       [](Device&, IDirect3DSurface9*& src, std::vector<std::uint32_t>&) {
         D3DLOCKED_RECT locked{};
         ASSERT_EQ(src->LockRect(&locked, nullptr, 0), D3D_OK);
         static_cast<std::uint32_t*>(locked.pBits)[0] = 7;
         src->UnlockRect();
       }},
      {"source drawn through its DC",
       [](Device&, IDirect3DSurface9*& src, std::vector<std::uint32_t>&) {
         HDC dc = nullptr;
         ASSERT_EQ(src->GetDC(&dc), D3D_OK);
         BitBlt(dc, 0, 0, 4, 4, dc, 0, 0, WHITENESS);
         src->ReleaseDC(dc);
       }},
      {"source released",
       [](Device&, IDirect3DSurface9*& src, std::vector<std::uint32_t>&) {
         src->Release();
         // Tells the loop below not to release the source a second time.
         src = nullptr;
       }},
      {"source copied over",
       [](Device& d, IDirect3DSurface9*& src, std::vector<std::uint32_t>&) {
         IDirect3DSurface9* other = d.surface(src->width(), src->height());
         // Both surfaces start from the same ramp, and a presented frame drops the top byte. This
         // pixel makes the new contents differ in the colour bits too.
         other->pixels()[3] = 9;
         ASSERT_EQ(d.device->StretchRect(other, nullptr, src, nullptr, D3DTEXF_NONE), D3D_OK);
         other->Release();
       }},
      {"rectangle cleared",
       [](Device& d, IDirect3DSurface9*&, std::vector<std::uint32_t>& want) {
         const D3DRECT corner = {1, 1, 3, 2};
         d.device->Clear(1, &corner, D3DCLEAR_TARGET, 0xFF000004u, 1.0f, 0);
         // The rectangle takes in columns 1 and 2 of row 1, so indices 65 and 66.
         want[64 + 1] = want[64 + 2] = 4;
       }},
      {"whole back buffer cleared",
       [](Device& d, IDirect3DSurface9*&, std::vector<std::uint32_t>& want) {
         d.device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000006u, 1.0f, 0);
         std::fill(want.begin(), want.end(), 6u);
       }},
      {"another copy",
       [](Device& d, IDirect3DSurface9*&, std::vector<std::uint32_t>& want) {
         // Half the back buffer's size, so this copy is a doubling and takes the place of the one
         // waiting. Its source is released at once, and its pixels must still reach the screen.
         IDirect3DSurface9* other = d.surface(32, 24);
         ASSERT_EQ(d.device->StretchRect(other, nullptr, d.back, nullptr, D3DTEXF_NONE), D3D_OK);
         for (int i = 0; i < 64 * 48; ++i) want[i] = other->pixel(i % 64 / 2, i / 64 / 2);
         other->Release();
       }},
      {"read back",
       [](Device& d, IDirect3DSurface9*&, std::vector<std::uint32_t>& want) {
         IDirect3DSurface9* copy = d.surface(64, 48);
         ASSERT_EQ(d.device->GetRenderTargetData(d.back, copy), D3D_OK);
         // Compares all 32 bits, so the top byte must come through the read-back as well.
         for (int i = 0; i < 64 * 48; ++i) ASSERT_EQ(copy->pixels()[i], want[i]) << i;
         copy->Release();
       }},
  };
  for (int scale : {1, 2})
    for (const auto& [what, event] : events) {
      Device d;
      IDirect3DSurface9* src = d.surface(64 / scale, 48 / scale);
      // Sets bits in the top byte of every third pixel. The back buffer must keep them, while the
      // frame shown is compared with them masked off.
      for (int i = 0; i < src->width() * src->height(); ++i) src->pixels()[i] |= (i % 3 == 0 ? 0xCC000000u : 0u);
      std::vector<std::uint32_t> want(64 * 48);
      // Worked out before the copy, since an event may change or free the source. Index i is
      // column i % 64 and row i / 64, each divided by the scale.
      for (int i = 0; i < 64 * 48; ++i) want[i] = src->pixel(i % 64 / scale, i / 64 / scale);
      ASSERT_EQ(d.device->StretchRect(src, nullptr, d.back, nullptr, D3DTEXF_NONE), D3D_OK);
      event(d, src, want);
      // Shown first, then read from the back buffer itself.
      plat::headless::reset();
      ASSERT_EQ(d.device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
      const plat::headless::Frame* f = plat::headless::lastFrame();
      ASSERT_TRUE(f) << what;
      ASSERT_EQ(f->pixels.size(), want.size()) << what;
      for (int i = 0; i < 64 * 48; ++i)
        ASSERT_EQ(f->pixels[i], want[i] & 0x00FFFFFFu) << what << " " << scale << "x " << i;
      // Presenting must leave the back buffer as it was, top bytes included.
      for (int i = 0; i < 64 * 48; ++i) ASSERT_EQ(d.back->pixels()[i], want[i]) << what << " " << scale << "x " << i;
      if (src) src->Release();
    }
  plat::headless::reset();
}

TEST(D3D9Stretch, ReusedFrameStorageTakesTheNewSizeAndPixels) {
  plat::headless::reset();
  // The pixel counts go 12, 16, 4, 25, 16, so storage has to grow and shrink. Each frame is filled
  // with its own width, and neighbours in the list differ in width, so pixels left from the frame
  // before would show.
  const int sizes[][2] = {{4, 3}, {8, 2}, {2, 2}, {5, 5}, {8, 2}};
  std::uint32_t value = 0x01000000u;  // the unused byte is dropped
  for (const auto& s : sizes) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(s[0] * s[1]), value | static_cast<std::uint32_t>(s[0]));
    plat::display().present(pixels.data(), s[0], s[1], s[0] * 4);
    const plat::headless::Frame* f = plat::headless::lastFrame();
    ASSERT_EQ(f->width, s[0]);
    ASSERT_EQ(f->height, s[1]);
    ASSERT_EQ(f->pixels.size(), static_cast<std::size_t>(s[0] * s[1]));
    for (std::uint32_t p : f->pixels) ASSERT_EQ(p, static_cast<std::uint32_t>(s[0]));
  }
  plat::headless::reset();
}

}  // namespace
