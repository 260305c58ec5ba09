/*
 * Builds tiny pictures with known colours, hands them to the graphic classes and reads single
 * pixels back from the sheets those classes make. Three classes take a source DC and its bitmap
 * header from a Picture held in memory. The damage graphic takes no arguments, so its fixture
 * moves into a scratch folder where a test may first write the bitmap. Both fixtures share one
 * global, the palette pointer, which they replace for the length of a test and then put back.
 * Expected positions follow from the doubling: source pixel (x, y) fills the 2 x 2 block at (2x,
 * 2y).
 */
#include "text/chara_graphic.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/gdi_objects.h"
#include "screen/render_globals.h"
#include "text/pixel_of.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kOther = RGB(1, 2, 3);

// A small source picture (32 bits) in its own DC.
struct Picture {
  Picture(int w, int h, const std::vector<COLORREF>& pixels) {
    bitmap = CreateCompatibleBitmap(nullptr, w, h);
    dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, bitmap);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // A COLORREF keeps red in its low byte while the 32-bit pixel keeps blue there, so the
        // bytes are swapped: RGB(1, 2, 3) is 0x030201 and is stored as 0x010203.
        COLORREF c = pixels[static_cast<std::size_t>(y * w + x)];
        reinterpret_cast<std::uint32_t*>(bitmap->row(y))[x] =
            static_cast<std::uint32_t>(GetRValue(c)) << 16 | GetGValue(c) << 8 | GetBValue(c);
      }
    GetObjectA(bitmap, sizeof info, &info);
  }
  // The DC goes first, because GDI does not delete a bitmap still selected into a DC. Both handles
  // are freed here, so a Picture must not be copied.
  ~Picture() {
    DeleteDC(dc);
    DeleteObject(bitmap);
  }
  HBITMAP bitmap;
  HDC dc;
  BITMAP info = {};
};

// Puts a palette of the tests' own behind g_paletteBitmapInfo. The pointer leads into the fixture
// object itself, so TearDown must restore the saved one before the fixture is destroyed.
class CharaGraphicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // 8 bits a pixel with a used-colour count of 0 means the full table of 256 entries.
    block_.bmiHeader = {40, 0, 0, 1, 8, BI_RGB, 0, 0, 0, 0, 0};
    // Every entry gets the same filler first; the named colours at 0 to 4 and the four at 252 to
    // 255 then overwrite theirs. RGBQUAD lists blue, green, red.
    for (RGBQUAD& q : block_.bmiColors) q = {128, 0, 128, 0};
    const COLORREF named[] = {kRed, kGreen, kBlue, kYellow, kOther};
    for (int i = 0; i < 5; ++i)
      block_.bmiColors[i] = {GetBValue(named[i]), GetGValue(named[i]), GetRValue(named[i]), 0};
    block_.bmiColors[252] = {200, 200, 200, 0};
    block_.bmiColors[253] = {200, 200, 0, 0};
    block_.bmiColors[254] = {0, 0, 0, 0};
    block_.bmiColors[255] = {255, 255, 255, 0};
    saved_ = g_paletteBitmapInfo;
    g_paletteBitmapInfo = reinterpret_cast<BITMAPINFO*>(&block_);
  }
  void TearDown() override { g_paletteBitmapInfo = saved_; }

 private:
  PaletteBitmapInfoBlock block_ = {};
  BITMAPINFO* saved_ = nullptr;
};

TEST_F(CharaGraphicTest, FaceSheetIsDoubledWithItsMirrorBeside) {
  Picture big(160, 64, std::vector<COLORREF>(160 * 64, kRed));
  FaceGraphic sized(&big.dc, &big.info);
  EXPECT_EQ(sized.sheetInfo.bmWidth, 640);
  EXPECT_EQ(sized.sheetInfo.bmHeight, 128);

  // The 3 x 2 source doubles to 6 x 4, and the mirror makes the sheet 12 wide. Pixel (5, 3) comes
  // from source (2, 1), the last red, and column 6 + x must equal column 5 - x.
  Picture small(3, 2, {kRed, kGreen, kBlue, kYellow, kOther, kRed});
  FaceGraphic face(&small.dc, &small.info);
  ASSERT_EQ(face.sheetInfo.bmWidth, 12);
  EXPECT_EQ(PixelOf(face.sheetDC, 0, 0), kRed);
  EXPECT_EQ(PixelOf(face.sheetDC, 5, 3), kRed);
  EXPECT_EQ(PixelOf(face.sheetDC, 2, 0), kGreen);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x)
      EXPECT_EQ(PixelOf(face.sheetDC, 6 + x, y), PixelOf(face.sheetDC, 5 - x, y)) << x << "," << y;
}

TEST_F(CharaGraphicTest, PanelTakesItsTwoColoursInPlaceOfTheKeys) {
  // One pixel for each case: the panel key takes the first colour, the sprite key the second, and
  // any other colour stays. Doubled, they fill columns 0-1, 2-3 and 4-5.
  Picture source(3, 1, {PanelKeyColor, SpriteKeyColor, kOther});
  ConsumptionGraphic panel(RGB(255, 191, 179), RGB(0, 151, 0), &source.dc, &source.info);
  ASSERT_EQ(panel.sheetDC->bitmap->width, 6);
  ASSERT_EQ(panel.sheetDC->bitmap->bitsPerPixel, 32);
  for (int y = 0; y < 2; ++y) {
    EXPECT_EQ(PixelOf(panel.sheetDC, 0, y), RGB(255, 191, 179));
    EXPECT_EQ(PixelOf(panel.sheetDC, 1, y), RGB(255, 191, 179));
    EXPECT_EQ(PixelOf(panel.sheetDC, 2, y), RGB(0, 151, 0));
    EXPECT_EQ(PixelOf(panel.sheetDC, 3, y), RGB(0, 151, 0));
    EXPECT_EQ(PixelOf(panel.sheetDC, 4, y), kOther);
  }
  EXPECT_EQ(panel.workDC, nullptr);
  EXPECT_EQ(panel.scratchDC, nullptr);

  // A first colour equal to SpriteKeyColor turns into the second as well.
  ConsumptionGraphic keyed(SpriteKeyColor, kBlue, &source.dc, &source.info);
  EXPECT_EQ(PixelOf(keyed.sheetDC, 0, 0), kBlue);

  // Without key colours the panel is the source at double size.
  Picture plain(2, 1, {kRed, kGreen});
  ConsumptionGraphic same(kYellow, kBlue, &plain.dc, &plain.info);
  EXPECT_EQ(PixelOf(same.sheetDC, 1, 1), kRed);
  EXPECT_EQ(PixelOf(same.sheetDC, 2, 0), kGreen);
}

TEST_F(CharaGraphicTest, WeaponSheetHoldsTurnedAndMirroredCells) {
  // Four quadrants: red, green above blue, yellow.
  std::vector<COLORREF> pixels(16);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      pixels[static_cast<std::size_t>(y * 4 + x)] = y < 2 ? (x < 2 ? kRed : kGreen) : (x < 2 ? kBlue : kYellow);
  Picture source(4, 4, pixels);
  WeaponGraphic weapon(&source.dc, &source.info);
  EXPECT_EQ(weapon.cellInfo.bmWidth, 8);
  EXPECT_EQ(weapon.cellInfo.bmHeight, 8);
  EXPECT_EQ(weapon.cellInfo.bmBitsPixel, 32);
  ASSERT_EQ(weapon.sheetDC->bitmap->width, 16);
  ASSERT_EQ(weapon.sheetDC->bitmap->height, 32);
  // Columns and rows 2 and 5 lie on either side of the middle of an 8 x 8 cell, so each sample
  // falls inside one quadrant, away from its edges.
  auto quadrants = [&](int row) {
    int y = 8 * row;
    return std::vector<COLORREF>{PixelOf(weapon.sheetDC, 2, y + 2), PixelOf(weapon.sheetDC, 5, y + 2),
                                 PixelOf(weapon.sheetDC, 2, y + 5), PixelOf(weapon.sheetDC, 5, y + 5)};
  };
  EXPECT_EQ(quadrants(0), (std::vector<COLORREF>{kRed, kGreen, kBlue, kYellow}));
  EXPECT_EQ(quadrants(1), (std::vector<COLORREF>{kGreen, kYellow, kRed, kBlue}));  // a quarter counter-clockwise
  EXPECT_EQ(quadrants(2), (std::vector<COLORREF>{kYellow, kBlue, kGreen, kRed}));  // a half
  EXPECT_EQ(quadrants(3), (std::vector<COLORREF>{kBlue, kRed, kYellow, kGreen}));  // a quarter clockwise
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(PixelOf(weapon.sheetDC, 8 + x, y), PixelOf(weapon.sheetDC, 7 - x, y));

  // A source that is not square still gives a sheet of 4w x 8h.
  Picture wide(3, 2, std::vector<COLORREF>(6, kRed));
  // The 3 x 2 source gives cells of 6 x 4; row 4 + 1 therefore lies in the second cell down, the
  // first turned one.
  WeaponGraphic stretched(&wide.dc, &wide.info);
  EXPECT_EQ(stretched.sheetDC->bitmap->width, 12);
  EXPECT_EQ(stretched.sheetDC->bitmap->height, 16);
  EXPECT_EQ(PixelOf(stretched.sheetDC, 1, 4 + 1), kRed);
}

// Writes a 24-bit BMP file.
void WriteBmp(const std::string& path, int w, int h, const std::vector<COLORREF>& pixels) {
  // BMP rows are padded to a multiple of 4 bytes: for w = 2, 6 bytes become (6 + 3) & ~3 = 8.
  int stride = (w * 3 + 3) & ~3;
  std::vector<std::uint8_t> data(static_cast<std::size_t>(54 + stride * h));
  auto put32 = [&](int at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) data[static_cast<std::size_t>(at + i)] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  data[0] = 'B';
  data[1] = 'M';
  put32(2, static_cast<std::uint32_t>(data.size()));
  // Pixels start after the 14-byte file header and the 40-byte info header. Fields not set stay 0,
  // which for the compression field means uncompressed.
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(w));
  put32(22, static_cast<std::uint32_t>(h));
  data[26] = 1;
  data[28] = 24;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // A positive height means the bottom row is stored first, so file row 0 takes picture row h
      // - 1.
      COLORREF c = pixels[static_cast<std::size_t>((h - 1 - y) * w + x)];
      std::size_t at = static_cast<std::size_t>(54 + y * stride + x * 3);
      data[at] = GetBValue(c);
      data[at + 1] = GetGValue(c);
      data[at + 2] = GetRValue(c);
    }
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the caller goes on to load it.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

// Runs each test in a folder named after the process id, so test processes running at once do not
// share it. TearDown undoes SetUp in reverse, leaving the folder before removing it.
class DamageGraphicTest : public CharaGraphicTest {
 protected:
  void SetUp() override {
    CharaGraphicTest::SetUp();
    old_ = std::filesystem::current_path();
    dir_ = std::filesystem::path(VANTORILE_TEST_TMP_DIR) / ("damage_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "Graphics");
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
    CharaGraphicTest::TearDown();
  }
  std::filesystem::path old_, dir_;
};

TEST_F(DamageGraphicTest, MaskBlackExactlyOnTheKeyAndDrawsOverAnyBackground) {
  WriteBmp("Graphics/damagepoint.bmp", 2, 1, {SpriteKeyColor, kRed});
  DamageGraphic damage;
  ASSERT_EQ(damage.sheetInfo.bmWidth, 4);
  ASSERT_EQ(damage.sheetInfo.bmHeight, 2);
  for (int y = 0; y < 2; ++y) {
    EXPECT_EQ(PixelOf(damage.maskDC, 1, y), RGB(0, 0, 0));
    EXPECT_EQ(PixelOf(damage.sheetDC, 1, y), RGB(255, 255, 255));
    EXPECT_EQ(PixelOf(damage.maskDC, 2, y), RGB(255, 255, 255));
    EXPECT_EQ(PixelOf(damage.sheetDC, 2, y), kRed);
  }
  Picture target(4, 2, std::vector<COLORREF>(8, kOther));
  // The order matters. OR with the mask keeps the target where the mask is black and whitens it
  // elsewhere; AND with the sheet then keeps the target under white and turns the whitened pixels
  // into the sheet's colour. The other way round, the white mask would wipe out the red.
  BitBlt(target.dc, 0, 0, 4, 2, damage.maskDC, 0, 0, SRCPAINT);
  BitBlt(target.dc, 0, 0, 4, 2, damage.sheetDC, 0, 0, SRCAND);
  EXPECT_EQ(PixelOf(target.dc, 0, 0), kOther);
  EXPECT_EQ(PixelOf(target.dc, 3, 1), kRed);
}

TEST_F(DamageGraphicTest, MissingPictureDrawsNothing) {
  DamageGraphic damage;
  ASSERT_GE(damage.sheetInfo.bmWidth, 160);
  Picture target(16, 16, std::vector<COLORREF>(256, kOther));
  BitBlt(target.dc, 0, 0, 16, 16, damage.maskDC, 144, 0, SRCPAINT);
  BitBlt(target.dc, 0, 0, 16, 16, damage.sheetDC, 144, 0, SRCAND);
  EXPECT_EQ(PixelOf(target.dc, 7, 7), kOther);
}

}  // namespace
