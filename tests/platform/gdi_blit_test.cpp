// Pixel transfers between the bitmap formats the game uses: mask pairs, recolouring,
// mask building, mirrors, doubling, turns, blending and clipping.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "blit_fixture.h"
#include "platform/gdi_objects.h"
#include "platform/win32.h"

namespace {

using namespace blit_fixture;

TEST(GdiBlit, MaskPairLeavesTheBackgroundUnderKeyPixels) {
  Surface sheet(dib(3, 2, 8, palette()));
  const std::uint32_t cells[2][3] = {{253, 1, 2}, {3, 253, 0}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) sheet.set(x, y, cells[y][x]);
  auto mask = buildMask(sheet);
  EXPECT_EQ(mask->at(0, 0), 0u);
  EXPECT_EQ(mask->at(1, 0), 1u);
  EXPECT_EQ(mask->at(2, 1), 1u) << "black is not the key";

  Surface back(dib(6, 5, 32));
  const std::uint32_t bg = px(0x12, 0x34, 0x56);
  back.fill(bg);
  BitBlt(back.dc, 2, 1, 3, 2, mask->dc, 0, 0, SRCPAINT);
  BitBlt(back.dc, 2, 1, 3, 2, sheet.dc, 0, 0, SRCAND);
  EXPECT_EQ(back.at(2, 1), bg);
  EXPECT_EQ(back.at(3, 1), px(200, 0, 0));
  EXPECT_EQ(back.at(4, 1), px(0, 150, 0));
  EXPECT_EQ(back.at(2, 2), px(0, 0, 100));
  EXPECT_EQ(back.at(3, 2), bg);
  EXPECT_EQ(back.at(4, 2), px(0, 0, 0));
  EXPECT_EQ(back.at(1, 1), bg);
  EXPECT_EQ(back.at(5, 2), bg);
}

TEST(GdiBlit, RecolouringBetweenTwoBlitsShowsEachTable) {
  Surface sheet(dib(2, 1, 8, palette()));
  sheet.set(0, 0, 1);
  sheet.set(1, 0, 253);
  auto mask = buildMask(sheet);
  Surface back(dib(4, 1, 32));
  back.fill(px(7, 7, 7));
  BitBlt(back.dc, 0, 0, 2, 1, mask->dc, 0, 0, SRCPAINT);
  BitBlt(back.dc, 0, 0, 2, 1, sheet.dc, 0, 0, SRCAND);
  RGBQUAD table[256];
  GetDIBColorTable(sheet.dc, 0, 256, table);
  table[1] = quad(1, 2, 3);
  SetDIBColorTable(sheet.dc, 0, 256, table);
  BitBlt(back.dc, 2, 0, 2, 1, mask->dc, 0, 0, SRCPAINT);
  BitBlt(back.dc, 2, 0, 2, 1, sheet.dc, 0, 0, SRCAND);
  EXPECT_EQ(back.at(0, 0), px(200, 0, 0));
  EXPECT_EQ(back.at(1, 0), px(7, 7, 7));
  EXPECT_EQ(back.at(2, 0), px(1, 2, 3));
  EXPECT_EQ(back.at(3, 0), px(7, 7, 7));
}

// The key mask of a 32-bit picture: colour to mono by the background colour, mono to
// colour inverted, merged back with MERGEPAINT.
TEST(GdiBlit, KeyMaskOfAColourPictureWhitensKeyPixels) {
  Surface pic(CreateCompatibleBitmap(nullptr, 3, 1));
  pic.set(0, 0, px(0, 200, 200));
  pic.set(1, 0, px(0, 200, 201));
  pic.set(2, 0, px(255, 255, 255));
  Surface mono(CreateBitmap(3, 1, 1, 1, nullptr));
  const COLORREF saved = SetBkColor(pic.dc, kKey);
  BitBlt(mono.dc, 0, 0, 3, 1, pic.dc, 0, 0, SRCCOPY);
  SetBkColor(pic.dc, saved);
  EXPECT_EQ(mono.at(0, 0), 1u);
  EXPECT_EQ(mono.at(1, 0), 0u) << "only the exact key matches";
  EXPECT_EQ(mono.at(2, 0), 0u);

  Surface n(CreateCompatibleBitmap(nullptr, 3, 1));
  BitBlt(n.dc, 0, 0, 3, 1, mono.dc, 0, 0, NOTSRCCOPY);
  EXPECT_EQ(n.at(0, 0), px(0, 0, 0));
  EXPECT_EQ(n.at(1, 0), px(255, 255, 255));
  BitBlt(pic.dc, 0, 0, 3, 1, n.dc, 0, 0, MERGEPAINT);
  EXPECT_EQ(pic.at(0, 0), px(255, 255, 255));
  EXPECT_EQ(pic.at(1, 0), px(0, 200, 201));
  EXPECT_EQ(pic.at(2, 0), px(255, 255, 255));
}

TEST(GdiBlit, MonochromeBitmapTakesTheDestinationsTextAndBackgroundColours) {
  Surface mono(CreateBitmap(2, 1, 1, 1, nullptr));
  mono.set(1, 0, 1);
  Surface out(dib(2, 1, 32));
  SetTextColor(out.dc, RGB(10, 20, 30));
  SetBkColor(out.dc, RGB(40, 50, 60));
  BitBlt(out.dc, 0, 0, 2, 1, mono.dc, 0, 0, SRCCOPY);
  EXPECT_EQ(out.at(0, 0), px(10, 20, 30));
  EXPECT_EQ(out.at(1, 0), px(40, 50, 60));
  // A 1-bit DIB section goes through its own colour table instead.
  Surface section(dib(2, 1, 1, {quad(1, 1, 1), quad(2, 2, 2)}));
  section.set(1, 0, 1);
  BitBlt(out.dc, 0, 0, 2, 1, section.dc, 0, 0, SRCCOPY);
  EXPECT_EQ(out.at(0, 0), px(1, 1, 1));
  EXPECT_EQ(out.at(1, 0), px(2, 2, 2));
}

TEST(GdiBlit, MirrorWithNegativeSourceWidthInTheSameDc) {
  // The action-sheet layout: the left half mirrored into the right half.
  Surface sheet(dib(8, 2, 8, palette()));
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) sheet.set(x, y, static_cast<std::uint32_t>(10 * y + x + 1));
  ASSERT_TRUE(StretchBlt(sheet.dc, 4, 0, 4, 2, sheet.dc, 3, 0, -4, 2, SRCCOPY));
  for (int y = 0; y < 2; ++y)
    for (int i = 0; i < 4; ++i) EXPECT_EQ(sheet.at(4 + i, y), sheet.at(3 - i, y)) << i << "," << y;
  EXPECT_EQ(sheet.at(0, 0), 1u) << "the source half is untouched";

  // Overlapping source and destination: the source is read before it is written.
  Surface row(dib(4, 1, 32));
  for (int x = 0; x < 4; ++x) row.set(x, 0, static_cast<std::uint32_t>(x + 1));
  ASSERT_TRUE(StretchBlt(row.dc, 0, 0, 4, 1, row.dc, 3, 0, -4, 1, SRCCOPY));
  EXPECT_EQ(row.at(0, 0), 4u);
  EXPECT_EQ(row.at(3, 0), 1u);

  // A negative destination width mirrors too.
  Surface out(dib(4, 1, 32));
  for (int x = 0; x < 4; ++x) row.set(x, 0, static_cast<std::uint32_t>(x + 1));
  ASSERT_TRUE(StretchBlt(out.dc, 3, 0, -4, 1, row.dc, 0, 0, 4, 1, SRCCOPY));
  EXPECT_EQ(out.at(0, 0), 4u);
  EXPECT_EQ(out.at(3, 0), 1u);
}

TEST(GdiBlit, DoublingIntoAnEightBitSectionTakesTheNearestColour) {
  Surface file(CreateCompatibleBitmap(nullptr, 3, 1));  // a loaded picture
  file.set(0, 0, px(200, 0, 0));                        // exact: entry 1
  file.set(1, 0, px(10, 10, 10));                       // exact twice: the lower entry, 4
  file.set(2, 0, px(0, 198, 203));                      // nearest: the key entry
  Surface sheet(dib(6, 2, 8, palette()));
  ASSERT_TRUE(StretchBlt(sheet.dc, 0, 0, 6, 2, file.dc, 0, 0, 3, 1, SRCCOPY));
  const std::uint32_t want[3] = {1, 4, 253};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(sheet.at(x, y), want[x / 2]) << x << "," << y;

  // Equally far from two entries: the lower index wins.
  std::vector<RGBQUAD> t(256, quad(255, 255, 255));
  t[7] = quad(0, 0, 10);
  t[9] = quad(0, 0, 30);
  Surface tie(dib(1, 1, 8, t));
  file.set(0, 0, px(0, 0, 20));
  BitBlt(tie.dc, 0, 0, 1, 1, file.dc, 0, 0, SRCCOPY);
  EXPECT_EQ(tie.at(0, 0), 7u);

  // Into 32 bits the doubling is exact.
  Surface big(CreateCompatibleBitmap(nullptr, 6, 2));
  file.set(0, 0, px(1, 2, 3));
  ASSERT_TRUE(StretchBlt(big.dc, 0, 0, 6, 2, file.dc, 0, 0, 3, 1, SRCCOPY));
  EXPECT_EQ(big.at(0, 1), px(1, 2, 3));
  EXPECT_EQ(big.at(1, 1), px(1, 2, 3));
  EXPECT_EQ(big.at(5, 0), px(0, 198, 203));
}

TEST(GdiBlit, EightBitToEightBitCopiesIndicesWhenTheTablesMatch) {
  Surface a(dib(2, 1, 8, palette()));
  a.set(0, 0, 5);  // same colour as 4, kept as 5
  a.set(1, 0, 253);
  Surface b(dib(2, 1, 8, palette()));
  BitBlt(b.dc, 0, 0, 2, 1, a.dc, 0, 0, SRCCOPY);
  EXPECT_EQ(b.at(0, 0), 5u);
  EXPECT_EQ(b.at(1, 0), 253u);
  // Different tables: colours are matched instead.
  std::vector<RGBQUAD> other(256, quad(0, 0, 0));
  other[3] = quad(10, 10, 10);
  other[4] = quad(0, 200, 200);
  Surface c(dib(2, 1, 8, other));
  BitBlt(c.dc, 0, 0, 2, 1, a.dc, 0, 0, SRCCOPY);
  EXPECT_EQ(c.at(0, 0), 3u);
  EXPECT_EQ(c.at(1, 0), 4u);
}

TEST(GdiBlit, FailuresAreReported) {
  Surface a(dib(2, 2, 32));
  Surface b(dib(2, 2, 32));
  EXPECT_FALSE(StretchBlt(nullptr, 0, 0, 2, 2, b.dc, 0, 0, 2, 2, SRCCOPY));
  EXPECT_FALSE(StretchBlt(a.dc, 0, 0, 2, 2, nullptr, 0, 0, 2, 2, SRCCOPY));
  EXPECT_FALSE(StretchBlt(a.dc, 0, 0, 0, 2, b.dc, 0, 0, 2, 2, SRCCOPY));
  EXPECT_FALSE(StretchBlt(a.dc, 0, 0, 2, 2, b.dc, 0, 0, 2, 0, SRCCOPY));
  EXPECT_FALSE(BitBlt(a.dc, 0, 0, 2, 2, b.dc, 0, 0, 0x00123456));
  EXPECT_FALSE(BitBlt(a.dc, 0, 0, 2, 2, nullptr, 0, 0, SRCCOPY));
  EXPECT_TRUE(BitBlt(a.dc, 0, 0, 2, 2, nullptr, 0, 0, BLACKNESS));
  EXPECT_FALSE(StretchBlt(a.dc, 0, 0, 2, 2, b.dc, 0, 0, 2, 1 << 30, SRCCOPY));
}

// An asymmetric 3 x 2 cell turned by the three point triples of the face sheets.
TEST(GdiBlit, PlgBltTurnsAsTheirPointTriplesPlaceThem) {
  Surface face(CreateCompatibleBitmap(nullptr, 3, 2));
  std::vector<RGBQUAD> table(256, quad(255, 255, 255));
  for (int i = 0; i < 6; ++i) table[static_cast<std::size_t>(i + 10)] = quad(i * 40, 0, 0);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) face.set(x, y, px((y * 3 + x) * 40, 0, 0));
  auto src = [&](int x, int y) { return static_cast<std::uint32_t>(y * 3 + x + 10); };
  const int W = 3, H = 2;

  {  // a quarter counter-clockwise: H wide, W high
    Surface turn(dib(H, W, 8, table));
    const int w = H, h = W;
    const POINT pts[3] = {{0, h}, {0, 0}, {w, h}};
    ASSERT_TRUE(PlgBlt(turn.dc, pts, face.dc, 0, 0, W, H, nullptr, 0, 0));
    for (int dy = 0; dy < h; ++dy)
      for (int dx = 0; dx < w; ++dx) EXPECT_EQ(turn.at(dx, dy), src(h - 1 - dy, dx)) << dx << "," << dy;
    EXPECT_EQ(turn.at(0, 0), src(2, 0)) << "the top edge runs up the left edge";
  }
  {  // a half turn: the first point is the pixel the upper-left pixel lands on
    Surface turn(dib(W, H, 8, table));
    const int w = W, h = H;
    const POINT pts[3] = {{w - 1, h - 1}, {-1, h - 1}, {w - 1, -1}};
    ASSERT_TRUE(PlgBlt(turn.dc, pts, face.dc, 0, 0, W, H, nullptr, 0, 0));
    for (int dy = 0; dy < h; ++dy)
      for (int dx = 0; dx < w; ++dx) EXPECT_EQ(turn.at(dx, dy), src(w - 1 - dx, h - 1 - dy)) << dx << "," << dy;
  }
  {  // a quarter clockwise: the top edge runs down the right edge
    Surface turn(dib(H, W, 8, table));
    const int w = H, h = W;
    const POINT pts[3] = {{w, 0}, {w, h}, {0, 0}};
    ASSERT_TRUE(PlgBlt(turn.dc, pts, face.dc, 0, 0, W, H, nullptr, 0, 0));
    for (int dy = 0; dy < h; ++dy)
      for (int dx = 0; dx < w; ++dx) EXPECT_EQ(turn.at(dx, dy), src(dy, w - 1 - dx)) << dx << "," << dy;
  }
}

TEST(GdiBlit, PlgBltBuildsTheWeaponSheetColumnInPlace) {
  // The weapon-sheet layout for a 2 x 1 picture: cells of 4 x 2 stacked in one column,
  // turned from the upright cell of the same sheet.
  const int cw = 4, ch = 2;
  Surface sheet(dib(cw, 4 * ch, 8, palette()));
  sheet.fill(0);
  auto cell = [](int x, int y) { return static_cast<std::uint32_t>(100 + 10 * y + x); };
  for (int y = 0; y < ch; ++y)
    for (int x = 0; x < cw; ++x) sheet.set(x, y, cell(x, y));
  const POINT quarter[3] = {{0, 2 * ch}, {0, ch}, {cw, 2 * ch}};
  const POINT half[3] = {{cw - 1, 3 * ch - 1}, {-1, 3 * ch - 1}, {cw - 1, 2 * ch - 1}};
  const POINT clockwise[3] = {{cw, 3 * ch}, {cw, 4 * ch}, {0, 3 * ch}};
  ASSERT_TRUE(PlgBlt(sheet.dc, quarter, sheet.dc, 0, 0, cw, ch, nullptr, 0, 0));
  ASSERT_TRUE(PlgBlt(sheet.dc, half, sheet.dc, 0, 0, cw, ch, nullptr, 0, 0));
  ASSERT_TRUE(PlgBlt(sheet.dc, clockwise, sheet.dc, 0, 0, cw, ch, nullptr, 0, 0));
  for (int dx = 0; dx < cw; ++dx) {
    // Quarter turns stretch: four source columns fold onto two rows, two source rows
    // spread over four columns.
    EXPECT_EQ(sheet.at(dx, ch + 1), cell(1, dx / 2)) << dx;
    EXPECT_EQ(sheet.at(dx, ch), cell(3, dx / 2)) << dx;
    EXPECT_EQ(sheet.at(dx, 3 * ch), cell(1, 1 - dx / 2)) << dx;
    EXPECT_EQ(sheet.at(dx, 3 * ch + 1), cell(3, 1 - dx / 2)) << dx;
    // The half turn is exact and stays inside its cell.
    for (int dy = 0; dy < ch; ++dy) EXPECT_EQ(sheet.at(dx, 2 * ch + dy), cell(cw - 1 - dx, ch - 1 - dy)) << dx;
  }
  EXPECT_EQ(sheet.at(0, 0), cell(0, 0)) << "the upright cell stays";
  const POINT flat[3] = {{0, 0}, {4, 0}, {8, 0}};
  EXPECT_FALSE(PlgBlt(sheet.dc, flat, sheet.dc, 0, 0, cw, ch, nullptr, 0, 0));
}

TEST(GdiBlit, AlphaBlendMixesByTheConstantAlpha) {
  Surface scene(dib(2, 2, 32));
  scene.fill(px(200, 100, 0));
  Surface back(dib(2, 2, 32));
  struct {
    BYTE alpha;
    std::uint32_t want;
  } cases[] = {{0, px(100, 50, 250)}, {191, px(175, 87, 63)}, {255, px(200, 100, 0)}};
  for (const auto& c : cases) {
    back.fill(px(100, 50, 250));
    const BLENDFUNCTION f = {AC_SRC_OVER, 0, c.alpha, 0};
    ASSERT_TRUE(AlphaBlend(back.dc, 0, 0, 2, 2, scene.dc, 0, 0, 2, 2, f));
    EXPECT_EQ(back.at(1, 1), c.want) << int(c.alpha);
  }
  // A source rectangle leaving the source, or a negative size, fails and draws nothing.
  back.fill(px(1, 1, 1));
  const BLENDFUNCTION f = {AC_SRC_OVER, 0, 128, 0};
  EXPECT_FALSE(AlphaBlend(back.dc, 0, 0, 2, 2, scene.dc, 1, 0, 2, 2, f));
  EXPECT_FALSE(AlphaBlend(back.dc, 0, 0, 2, 2, scene.dc, -1, 0, 2, 2, f));
  EXPECT_FALSE(AlphaBlend(back.dc, 0, 0, -2, 2, scene.dc, 0, 0, 2, 2, f));
  EXPECT_FALSE(AlphaBlend(back.dc, 0, 0, 2, 2, scene.dc, 0, 0, 2, -2, f));
  EXPECT_EQ(back.at(0, 0), px(1, 1, 1));
}

TEST(GdiBlit, TransparentBltSkipsTheKeyColour) {
  Surface sheet(dib(2, 1, 8, palette()));
  sheet.set(0, 0, 253);
  sheet.set(1, 0, 2);
  Surface back(dib(4, 2, 32));
  back.fill(px(9, 9, 9));
  ASSERT_TRUE(TransparentBlt(back.dc, 0, 0, 4, 2, sheet.dc, 0, 0, 2, 1, kKey));
  EXPECT_EQ(back.at(0, 0), px(9, 9, 9));
  EXPECT_EQ(back.at(1, 1), px(9, 9, 9));
  EXPECT_EQ(back.at(2, 0), px(0, 150, 0));
  EXPECT_EQ(back.at(3, 1), px(0, 150, 0));
  EXPECT_FALSE(TransparentBlt(back.dc, 0, 0, -1, 2, sheet.dc, 0, 0, 2, 1, kKey));
}

// Every blit clips to both bitmaps. Checked against a per-pixel model for each
// destination format (the 32-bit path and the general path) and placements past
// every edge, with negative source positions among them.
TEST(GdiBlit, BlitsClipAtEveryEdge) {
  const int sw = 3, sh = 3, dw = 5, dh = 4;
  for (int bpp : {32, 8, 1}) {
    Surface src(bpp == 1 ? dib(sw, sh, 1, kMonoTable) : dib(sw, sh, bpp, palette()));
    for (int y = 0; y < sh; ++y)
      for (int x = 0; x < sw; ++x) src.set(x, y, bpp == 1 ? (x + y) % 2 : static_cast<std::uint32_t>(1 + x + 3 * y));
    Surface dst(bpp == 1 ? dib(dw, dh, 1, kMonoTable) : dib(dw, dh, bpp, palette()));
    const std::uint32_t blank = bpp == 1 ? 1u : 200u;
    for (int x = -4; x <= 5; ++x)
      for (int y = -4; y <= 4; y += 2)
        for (int sx : {-2, 0, 1, 3})
          for (int sy : {-1, 0, 2}) {
            dst.fill(blank);
            ASSERT_TRUE(BitBlt(dst.dc, x, y, 3, 3, src.dc, sx, sy, SRCCOPY));
            for (int yy = 0; yy < dh; ++yy)
              for (int xx = 0; xx < dw; ++xx) {
                const int u = xx - x + sx, v = yy - y + sy;
                const bool inside =
                    xx >= x && xx < x + 3 && yy >= y && yy < y + 3 && u >= 0 && u < sw && v >= 0 && v < sh;
                ASSERT_EQ(dst.at(xx, yy), inside ? src.at(u, v) : blank)
                    << "bpp " << bpp << " at " << x << "," << y << " from " << sx << "," << sy << " pixel " << xx << ","
                    << yy;
              }
          }
  }
}

TEST(GdiBlit, StretchClipsAtTheEdges) {
  Surface src(dib(2, 2, 32));
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) src.set(x, y, static_cast<std::uint32_t>(1 + x + 2 * y));
  Surface dst(dib(3, 3, 32));
  dst.fill(0);
  ASSERT_TRUE(StretchBlt(dst.dc, -1, -1, 4, 4, src.dc, 0, 0, 2, 2, SRCCOPY));
  EXPECT_EQ(dst.at(0, 0), 1u);
  EXPECT_EQ(dst.at(1, 0), 2u);
  EXPECT_EQ(dst.at(2, 2), 4u);
  // The source rectangle sticks out on the left: those destination pixels stay.
  dst.fill(0);
  ASSERT_TRUE(StretchBlt(dst.dc, 0, 0, 2, 1, src.dc, -1, 0, 2, 1, SRCCOPY));
  EXPECT_EQ(dst.at(0, 0), 0u);
  EXPECT_EQ(dst.at(1, 0), 1u);
}

TEST(GdiBlit, PresentSizedCopiesKeepEveryPixel) {
  // A bottom-up back buffer into a top-down surface, 1:1 and at 3/2.
  Surface back(dib(640, 480, 32));
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) back.set(x, y, static_cast<std::uint32_t>(x * 1000 + y));
  std::vector<std::uint32_t> surface(960 * 720, 0xFFFFFFFFu);
  HDC sdc = gdi::CreateExternalDC(reinterpret_cast<std::uint8_t*>(surface.data()), 960, 720, 960 * 4);
  ASSERT_TRUE(StretchBlt(sdc, 0, 0, 640, 480, back.dc, 0, 0, 640, 480, SRCCOPY));
  EXPECT_EQ(surface[0], 0u);
  EXPECT_EQ(surface[479 * 960 + 639], 639u * 1000 + 479);
  EXPECT_EQ(surface[479 * 960 + 640], 0xFFFFFFFFu);
  ASSERT_TRUE(StretchBlt(sdc, 0, 0, 960, 720, back.dc, 0, 0, 640, 480, SRCCOPY));
  EXPECT_EQ(surface[719 * 960 + 959], 639u * 1000 + 479);
  EXPECT_EQ(surface[0], 0u);
  EXPECT_EQ(surface[1 * 960 + 1], 1u * 1000 + 1);
  EXPECT_EQ(surface[2 * 960 + 2], 1u * 1000 + 1);
  EXPECT_EQ(surface[3 * 960 + 3], 2u * 1000 + 2);
  gdi::ReleaseExternalDC(sdc);
}

}  // namespace

namespace {

// What a raster operation gives for one destination value `d` and source value `s`
// of a format whose values are `mask` wide.
std::uint32_t ropOf(DWORD rop, std::uint32_t d, std::uint32_t s, std::uint32_t mask) {
  switch (rop) {
    case SRCCOPY: return s;
    case SRCPAINT: return d | s;
    case SRCAND: return d & s;
    case NOTSRCCOPY: return ~s & mask;
    case MERGEPAINT: return (d | ~s) & mask;
    case SRCINVERT: return d ^ s;
  }
  return d;
}

const DWORD kRops[] = {SRCCOPY, SRCPAINT, SRCAND, NOTSRCCOPY, MERGEPAINT, SRCINVERT};

}  // namespace

// Masks go a byte at a time: every alignment of source and destination, whole runs of
// set and clear bits among mixed ones, widths within a byte, of one and ending inside
// one, and colour pairs with black on either side (the bytes a paint may pass over).
TEST(GdiBlit, OneBitSourcesMatchPixelByPixelAtEveryAlignment) {
  Surface mono(dib(40, 3, 1, kMonoTable));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 40; ++x)
      mono.set(x, y, (x >= 8 && x < 16) ? 1 : (x >= 16 && x < 24) ? 0 : (x * 7 + y) % 3 == 0);
  const RGBQUAD pairs[3][2] = {
      {quad(1, 2, 3), quad(250, 240, 230)}, {quad(0, 0, 0), quad(250, 240, 230)}, {quad(1, 2, 3), quad(0, 0, 0)}};
  Surface back(dib(48, 3, 32));
  Surface bits(dib(48, 3, 1, kMonoTable));
  for (const auto& pair : pairs) {
    SetDIBColorTable(mono.dc, 0, 2, pair);
    const std::uint32_t colours[2] = {px(pair[0].rgbRed, pair[0].rgbGreen, pair[0].rgbBlue),
                                      px(pair[1].rgbRed, pair[1].rgbGreen, pair[1].rgbBlue)};
    for (DWORD rop : kRops)
      for (int width : {3, 8, 29})
        for (int sx = 0; sx < 8; ++sx)
          for (int dx = 0; dx < 8; ++dx) {
            for (int y = 0; y < 3; ++y)
              for (int x = 0; x < 48; ++x) {
                back.set(x, y, px(x * 5, y * 40, 77) | (x == 3 ? 0xFF000000u : 0u));
                bits.set(x, y, (x * 3 + y) % 5 < 2);
              }
            std::vector<std::uint32_t> before32, before1;
            for (int x = 0; x < 48; ++x) before32.push_back(back.at(x, 1)), before1.push_back(bits.at(x, 1));
            ASSERT_TRUE(BitBlt(back.dc, dx, 0, width, 3, mono.dc, sx, 0, rop));
            ASSERT_TRUE(BitBlt(bits.dc, dx, 0, width, 3, mono.dc, sx, 0, rop));
            for (int x = 0; x < 48; ++x) {
              const bool inside = x >= dx && x < dx + width;
              const std::uint32_t bit = inside ? mono.at(sx + x - dx, 1) : 0;
              const std::uint32_t want32 = inside ? ropOf(rop, before32[x], colours[bit], 0xFFFFFF) : before32[x];
              const std::uint32_t want1 = inside ? ropOf(rop, before1[x], bit, 1) : before1[x];
              ASSERT_EQ(back.at(x, 1), want32) << std::hex << rop << " colour " << colours[0] << std::dec << " width "
                                               << width << " sx " << sx << " dx " << dx << " x " << x;
              ASSERT_EQ(bits.at(x, 1), want1)
                  << std::hex << rop << std::dec << " width " << width << " sx " << sx << " dx " << dx << " x " << x;
            }
          }
  }
}

// 8-bit pixels go by fours: every operation, widths around a multiple of four, at
// several source columns, over destination pixels with their top byte set.
TEST(GdiBlit, EightBitSourcesMatchPixelByPixelAtEveryWidth) {
  Surface sheet(dib(24, 2, 8, palette()));
  for (int x = 0; x < 24; ++x) sheet.set(x, 1, x % 7 == 0 ? 253 : (x * 5) % 6);
  RGBQUAD table[256];
  GetDIBColorTable(sheet.dc, 0, 256, table);
  Surface back(dib(24, 2, 32));
  for (DWORD rop : kRops)
    for (int width = 1; width <= 13; ++width)
      for (int sx : {0, 1, 3, 6}) {
        for (int x = 0; x < 24; ++x) back.set(x, 1, px(x * 7, 90, 255 - x) | (x % 3 == 0 ? 0xFF000000u : 0u));
        std::vector<std::uint32_t> before;
        for (int x = 0; x < 24; ++x) before.push_back(back.at(x, 1));
        ASSERT_TRUE(BitBlt(back.dc, 2, 0, width, 2, sheet.dc, sx, 0, rop));
        for (int x = 0; x < 24; ++x) {
          const bool inside = x >= 2 && x < 2 + width;
          const RGBQUAD& q = table[inside ? sheet.at(sx + x - 2, 1) & 0xFF : 0];
          const std::uint32_t colour = px(q.rgbRed, q.rgbGreen, q.rgbBlue);
          ASSERT_EQ(back.at(x, 1), inside ? ropOf(rop, before[x], colour, 0xFFFFFF) : before[x])
              << std::hex << rop << std::dec << " width " << width << " sx " << sx << " x " << x;
        }
      }
}

TEST(GdiBlit, EightBitIntoOneBitMarksTheBackgroundColourAtAnyOffset) {
  Surface sheet(dib(21, 2, 8, palette()));
  for (int x = 0; x < 21; ++x) sheet.set(x, 0, x % 4 == 0 ? 253 : x % 7);
  SetBkColor(sheet.dc, kKey);
  for (int dx = 0; dx < 9; ++dx) {
    Surface bits(dib(32, 2, 1, kMonoTable));
    bits.fill(1);
    ASSERT_TRUE(BitBlt(bits.dc, dx, 0, 19, 1, sheet.dc, 1, 0, SRCCOPY));
    for (int x = 0; x < 32; ++x) {
      const bool inside = x >= dx && x < dx + 19;
      ASSERT_EQ(bits.at(x, 0), inside ? ((x - dx + 1) % 4 == 0 ? 1u : 0u) : 1u) << "dx " << dx << " x " << x;
    }
  }
}

// Blits remember which DCs they found alive; a delete must still be noticed at once.
TEST(GdiBlit, ADeletedDcIsRefusedRightAfterABlitThatUsedIt) {
  Surface back(dib(4, 4, 32));
  HDC src = CreateCompatibleDC(nullptr);
  HBITMAP bm = CreateCompatibleBitmap(src, 4, 4);
  SelectObject(src, bm);
  ASSERT_TRUE(BitBlt(back.dc, 0, 0, 4, 4, src, 0, 0, SRCCOPY));
  ASSERT_TRUE(DeleteDC(src));
  EXPECT_FALSE(BitBlt(back.dc, 0, 0, 4, 4, src, 0, 0, SRCCOPY));
  EXPECT_FALSE(BitBlt(src, 0, 0, 4, 4, back.dc, 0, 0, SRCCOPY));
  DeleteObject(bm);
}
