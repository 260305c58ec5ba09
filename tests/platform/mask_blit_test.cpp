// The masked sprite in one walk against the two blits it stands for: every placement,
// alignment and clipping edge, and the cases that have to take the two blits.
#include "platform/mask_blit.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "blit_fixture.h"
#include "platform/gdi_objects.h"
#include "platform/win32.h"

namespace {

using namespace blit_fixture;

// A sheet of `w` x `h` with key pixels scattered and in runs, and its mask.
struct Sprite {
  Surface sheet;
  std::unique_ptr<Surface> mask;
  Sprite(int w, int h) : sheet(dib(w, h, 8, palette())) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) sheet.set(x, y, (x * 5 + y * 3) % 7 < 2 || x % 11 < 3 ? 253 : (x + 2 * y) % 6);
    mask = buildMask(sheet);
  }
};

// A destination with every pixel distinct, some with their top byte set.
void paint(Surface& s) {
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x)
      s.set(x, y, px(x * 9, y * 13, 40 + x + y) | ((x + y) % 4 == 0 ? 0xAB000000u : 0u));
}

void expectSame(const Surface& got, const Surface& want, const char* what) {
  for (int y = 0; y < want.height(); ++y)
    for (int x = 0; x < want.width(); ++x) ASSERT_EQ(got.at(x, y), want.at(x, y)) << what << " pixel " << x << "," << y;
}

}  // namespace

TEST(MaskBlit, OneWalkGivesThePixelsOfTheTwoBlits) {
  Sprite sprite(45, 13);
  // Bottom-up and top-down destinations.
  for (int height : {9, -9}) {
    Surface walk(dib(30, height, 32)), pair(dib(30, height, 32));
    struct Case {
      int x, y, cx, cy, sx, sy;
    } cases[] = {
        {0, 0, 16, 8, 0, 0},   {3, 1, 34, 7, 2, 3},    {5, 2, 7, 5, 9, 0},    {1, 0, 1, 1, 15, 4},
        {2, 3, 8, 4, 8, 1},    {4, 1, 9, 6, 7, 2},     {-3, -2, 17, 9, 1, 1}, {20, 5, 17, 9, 30, 6},
        {0, 0, 30, 9, 40, 10}, {-5, 0, 12, 4, -3, -1}, {25, -4, 9, 9, 0, 0},  {0, 8, 30, 3, 0, 0},
        {30, 0, 4, 4, 0, 0},   {0, 0, 4, 4, 45, 0},    {2, 2, 0, 3, 0, 0},    {6, 1, 23, 7, 3, 5},
    };
    for (const Case& c : cases) {
      paint(walk);
      paint(pair);
      const BOOL one = plat::MaskedBlt(walk.dc, c.x, c.y, c.cx, c.cy, sprite.mask->dc, sprite.sheet.dc, c.sx, c.sy);
      const BOOL a = BitBlt(pair.dc, c.x, c.y, c.cx, c.cy, sprite.mask->dc, c.sx, c.sy, SRCPAINT);
      const BOOL b = BitBlt(pair.dc, c.x, c.y, c.cx, c.cy, sprite.sheet.dc, c.sx, c.sy, SRCAND);
      EXPECT_EQ(one, a && b);
      SCOPED_TRACE(testing::Message() << "height " << height << " case " << c.x << "," << c.y << " " << c.cx << "x"
                                      << c.cy << " from " << c.sx << "," << c.sy);
      expectSame(walk, pair, "one walk");
    }
  }
}

// What the one walk cannot take: a plain mono mask (colours from the DC), sheets of
// another size or format, negative extents, an 8-bit destination, a source that is the
// destination, and dead DCs.
TEST(MaskBlit, EveryOtherCaseDrawsAsTheTwoBlits) {
  Sprite sprite(20, 6);
  Surface plainMask(CreateBitmap(20, 6, 1, 1, nullptr));
  BitBlt(plainMask.dc, 0, 0, 20, 6, sprite.mask->dc, 0, 0, SRCCOPY);
  Surface wideMask(dib(24, 6, 1, kMonoTable));
  BitBlt(wideMask.dc, 0, 0, 20, 6, sprite.mask->dc, 0, 0, SRCCOPY);
  Surface colourSheet(dib(20, 6, 32));
  BitBlt(colourSheet.dc, 0, 0, 20, 6, sprite.sheet.dc, 0, 0, SRCCOPY);
  HDC dead = CreateCompatibleDC(nullptr);
  DeleteDC(dead);
  for (int bpp : {32, 8}) {
    Surface walk(dib(16, 8, bpp, palette())), pair(dib(16, 8, bpp, palette()));
    SetTextColor(walk.dc, RGB(9, 8, 7));
    SetTextColor(pair.dc, RGB(9, 8, 7));
    SetBkColor(walk.dc, RGB(250, 251, 252));
    SetBkColor(pair.dc, RGB(250, 251, 252));
    struct Case {
      const char* what;
      HDC mask, sheet;
      int x, cx, cy;
      bool self;  // the sheet is the destination
    } cases[] = {
        {"plain mask", plainMask.dc, sprite.sheet.dc, 1, 13, 5, false},
        {"wider mask", wideMask.dc, sprite.sheet.dc, 2, 14, 6, false},
        {"colour sheet", sprite.mask->dc, colourSheet.dc, 0, 9, 4, false},
        {"negative extents", sprite.mask->dc, sprite.sheet.dc, 12, -9, -3, false},
        {"dead mask", dead, sprite.sheet.dc, 3, 5, 5, false},
        {"dead sheet", sprite.mask->dc, dead, 3, 5, 5, false},
        {"sheet is the destination", sprite.mask->dc, nullptr, 1, 6, 3, true},
    };
    for (const Case& c : cases) {
      if (bpp == 32) {
        paint(walk);
        paint(pair);
      } else {
        for (Surface* s : {&walk, &pair})
          for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x) s->set(x, y, (x + y) % 6);
      }
      const BOOL one = plat::MaskedBlt(walk.dc, c.x, 4, c.cx, c.cy, c.mask, c.self ? walk.dc : c.sheet, 1, 1);
      const BOOL a = BitBlt(pair.dc, c.x, 4, c.cx, c.cy, c.mask, 1, 1, SRCPAINT);
      const BOOL b = BitBlt(pair.dc, c.x, 4, c.cx, c.cy, c.self ? pair.dc : c.sheet, 1, 1, SRCAND);
      EXPECT_EQ(one, a && b) << c.what << " bpp " << bpp;
      SCOPED_TRACE(testing::Message() << c.what << " bpp " << bpp);
      expectSame(walk, pair, c.what);
    }
  }
}
