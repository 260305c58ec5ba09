// Handles, selection, stock objects, bitmaps and the shape calls of the GDI layer.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "blit_fixture.h"
#include "platform/gdi_internal.h"
#include "platform/gdi_objects.h"
#include "platform/win32.h"
#include "support/bmp_file.h"

namespace {

using TestBmp::Px;

// A memory DC with its own 32-bit DIB section selected, so a test can draw through `dc` and read
// the result straight from the bitmap's rows. The struct owns both handles and must not be copied,
// or both copies would delete them.
struct Dib32 {
  HDC dc = nullptr;
  HBITMAP bm = nullptr;
  void* bits = nullptr;
  Dib32(int w, int h) {
    bm = blit_fixture::dib(w, h, 32, {}, &bits);
    dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, bm);
  }
  // The DC goes first, so the bitmap is no longer selected anywhere when it is deleted.
  ~Dib32() {
    DeleteDC(dc);
    DeleteObject(bm);
  }
  // `row(y)` counts picture rows from the top whatever the order in memory. The whole 32-bit word
  // is returned, top byte included, and the coordinates are not checked.
  std::uint32_t at(int x, int y) const { return reinterpret_cast<const std::uint32_t*>(bm->row(y))[x]; }
  void fill(std::uint32_t v) {
    for (int y = 0; y < bm->height; ++y)
      for (int x = 0; x < bm->width; ++x) reinterpret_cast<std::uint32_t*>(bm->row(y))[x] = v;
  }
};

TEST(GdiObjects, StockObjectsAreStableAndNeverFreed) {
  HGDIOBJ nullPen = GetStockObject(NULL_PEN);
  ASSERT_NE(nullPen, nullptr);
  EXPECT_EQ(nullPen, GetStockObject(NULL_PEN));
  EXPECT_EQ(GetStockObject(NULL_BRUSH), GetStockObject(HOLLOW_BRUSH));
  EXPECT_TRUE(static_cast<GdiPen*>(nullPen)->null);
  EXPECT_TRUE(static_cast<GdiBrush*>(GetStockObject(NULL_BRUSH))->null);
  EXPECT_EQ(static_cast<GdiBrush*>(GetStockObject(WHITE_BRUSH))->color, RGB(255, 255, 255));
  EXPECT_EQ(static_cast<GdiBrush*>(GetStockObject(BLACK_BRUSH))->color, RGB(0, 0, 0));
  // An index that names no stock object gives null rather than some default.
  EXPECT_EQ(GetStockObject(12345), nullptr);
  EXPECT_TRUE(DeleteObject(nullPen));  // deleting a stock object is harmless
  EXPECT_EQ(nullPen, GetStockObject(NULL_PEN));
}

TEST(GdiObjects, NullAndStaleHandlesAreRefused) {
  EXPECT_FALSE(DeleteObject(nullptr));
  EXPECT_FALSE(DeleteDC(nullptr));
  EXPECT_EQ(SelectObject(nullptr, GetStockObject(NULL_PEN)), nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  EXPECT_EQ(SelectObject(dc, nullptr), nullptr);
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  EXPECT_TRUE(DeleteObject(brush));
  // `brush` still holds the old handle value, so the refusal depends on the layer knowing which
  // handles are live.
  EXPECT_FALSE(DeleteObject(brush));  // already gone
  DeleteDC(dc);
}

// The game deletes some scratch DCs and bitmaps once when it is done with them and
// again, through the same stale members, before its next load; as on Windows, the
// second delete must fail harmlessly and never hit a newer object.
TEST(GdiObjects, StaleHandlesStayDeadAfterTheirDelete) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bm = CreateCompatibleBitmap(dc, 8, 8);
  SelectObject(dc, bm);
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_TRUE(DeleteObject(bm));
  HDC dc2 = CreateCompatibleDC(nullptr);
  HBITMAP bm2 = CreateCompatibleBitmap(dc2, 8, 8);
  // If a new object took over a dead handle's value, the repeated deletes below would destroy
  // `dc2` and `bm2` instead of failing.
  EXPECT_NE(dc2, dc);
  EXPECT_NE(bm2, bm);
  EXPECT_FALSE(DeleteDC(dc));
  EXPECT_FALSE(DeleteObject(bm));
  EXPECT_EQ(SelectObject(dc, bm2), nullptr);
  // The dead DC is tried as the source and then as the destination, since a blit has to check
  // both.
  EXPECT_FALSE(BitBlt(dc2, 0, 0, 1, 1, dc, 0, 0, SRCCOPY));
  EXPECT_FALSE(BitBlt(dc, 0, 0, 1, 1, dc2, 0, 0, SRCCOPY));
  EXPECT_EQ(SetBkColor(dc, 0), CLR_INVALID);
  EXPECT_FALSE(TextOutA(dc, 0, 0, "A", 1));
  BITMAP rec = {};
  EXPECT_EQ(GetObject(bm, sizeof(rec), &rec), 0);
  // The live pair still deletes successfully, which shows that none of the stale calls above hit
  // it.
  EXPECT_TRUE(DeleteDC(dc2));
  EXPECT_TRUE(DeleteObject(bm2));
}

TEST(GdiObjects, FreshDcHoldsMonochromeDefaultBitmap) {
  HDC dc = CreateCompatibleDC(nullptr);
  EXPECT_EQ(dc->bitmap, gdi::defaultBitmap());
  EXPECT_EQ(dc->bitmap->width, 1);
  EXPECT_EQ(dc->bitmap->bitsPerPixel, 1);
  EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
  EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
  HBITMAP bm = CreateCompatibleBitmap(dc, 4, 4);
  // Selecting a bitmap hands back the default one, which can be put back.
  EXPECT_EQ(SelectObject(dc, bm), static_cast<HGDIOBJ>(gdi::defaultBitmap()));
  // Putting the default bitmap back deselects `bm`, so the delete that follows has no selection to
  // wait for.
  EXPECT_EQ(SelectObject(dc, gdi::defaultBitmap()), static_cast<HGDIOBJ>(bm));
  EXPECT_TRUE(DeleteObject(bm));
  DeleteDC(dc);
}

TEST(GdiObjects, DeletingASelectedBrushKeepsItUsableUntilDeselected) {
  Dib32 s(4, 4);
  s.fill(0);
  HBRUSH brush = CreateSolidBrush(RGB(10, 20, 30));
  // `old` is the brush the DC started with; selecting it again later is what ends the selection of
  // `brush`.
  HGDIOBJ old = SelectObject(s.dc, brush);
  SelectObject(s.dc, GetStockObject(NULL_PEN));
  EXPECT_TRUE(DeleteObject(brush));  // still selected: the delete waits
  // Without a pen the fill stops one pixel short of the exclusive corner: 3 x 3 covers columns and
  // rows 0 to 1, so (1, 1) is the last pixel filled.
  EXPECT_TRUE(Rectangle(s.dc, 0, 0, 3, 3));
  EXPECT_EQ(s.at(1, 1), Px(10, 20, 30));
  SelectObject(s.dc, old);  // now it goes
  // The waiting delete was carried out on deselection, so the handle is dead by now and a further
  // delete fails.
  EXPECT_FALSE(DeleteObject(brush));

  // A pending object also goes with its DC.
  HDC dc = CreateCompatibleDC(nullptr);
  HPEN pen = CreatePen(PS_SOLID, 2, RGB(1, 1, 1));
  SelectObject(dc, pen);
  EXPECT_TRUE(DeleteObject(pen));
  // The pen is never deselected by hand, so it is the end of the DC that completes its delete.
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_FALSE(DeleteObject(pen));
}

TEST(GdiObjects, ObjectsNotMadeByGdiAreRefused) {
  HDC dc = CreateCompatibleDC(nullptr);
  // This font lives on the stack and was never registered. Accepting it in `DeleteObject` would
  // mean freeing memory that did not come from the heap.
  GdiFont font;
  EXPECT_EQ(SelectObject(dc, &font), nullptr);
  EXPECT_EQ(dc->font, nullptr);
  EXPECT_FALSE(DeleteObject(&font));
  DeleteDC(dc);
}

TEST(GdiObjects, RegisteredFontsSelectAgainstTheDefaultFont) {
  HDC dc = CreateCompatibleDC(nullptr);
  auto* font = new GdiFont();  // as the text code makes them
  // Registering makes the font a handle that the GDI calls accept. From here on it is given up
  // through `DeleteObject`, not with a C++ `delete`.
  gdi::registerObject(font);
  HGDIOBJ old = SelectObject(dc, font);
  ASSERT_NE(old, nullptr) << "a fresh DC hands back its default font";
  EXPECT_EQ(dc->font, font);
  EXPECT_TRUE(DeleteObject(font));  // still selected: kept until deselected
  // `old` stands for the default font. Selecting it hands back `font` and lets the waiting delete
  // finish, so the delete below is refused.
  EXPECT_EQ(SelectObject(dc, old), static_cast<HGDIOBJ>(font));
  EXPECT_EQ(dc->font, nullptr) << "the default font is the DC's own";
  EXPECT_FALSE(DeleteObject(font));
  DeleteDC(dc);
}

TEST(GdiObjects, GetObjectReportsSizesAndLeavesRecordOnFailure) {
  HBITMAP bm = CreateBitmap(33, 7, 1, 1, nullptr);
  BITMAP rec = {};
  EXPECT_EQ(GetObject(bm, sizeof(rec), &rec), static_cast<int>(sizeof(BITMAP)));
  EXPECT_EQ(rec.bmWidth, 33);
  EXPECT_EQ(rec.bmHeight, 7);
  EXPECT_EQ(rec.bmBitsPixel, 1);
  // The marks 99 and 98 differ both from zero and from the 33 x 7 read above, so a cleared record
  // would show as well as a stray write.
  BITMAP kept = {};
  kept.bmWidth = 99;
  kept.bmHeight = 98;
  EXPECT_EQ(GetObject(nullptr, sizeof(kept), &kept), 0);
  EXPECT_EQ(kept.bmWidth, 99);
  EXPECT_EQ(kept.bmHeight, 98);
  // A live handle of the wrong kind is also refused: a brush does not fill a `BITMAP`.
  EXPECT_EQ(GetObject(GetStockObject(WHITE_BRUSH), sizeof(kept), &kept), 0);
  DeleteObject(bm);
}

TEST(GdiObjects, DibSectionRowsFollowTheSignOfTheHeight) {
  for (int sign : {1, -1}) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 3;
    // A positive height stores the picture bottom-up, a negative one top-down.
    info.bmiHeader.biHeight = 2 * sign;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bm = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(bm, nullptr);
    ASSERT_EQ(bits, bm->bits());
    static_cast<std::uint32_t*>(bits)[0] = 0x123456;  // first row in memory
    // With two rows, the first row in memory is picture row 1 when bottom-up and picture row 0
    // when top-down.
    const int pictureRow = sign > 0 ? 1 : 0;
    EXPECT_EQ(reinterpret_cast<const std::uint32_t*>(bm->row(pictureRow))[0], 0x123456u) << sign;
    DeleteObject(bm);
  }
}

TEST(GdiObjects, DibSectionRejectsBadHeaders) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = 4;
  info.bmiHeader.biHeight = 4;
  info.bmiHeader.biPlanes = 1;
  // The first five entries each spoil one field of a valid 8-bit 4 x 4 header: depth, width,
  // height, sign of the width, compression. The last is well formed but would need 100000 * 100000
  // * 4 = 40,000,000,000 bytes, more than 32 bits can count.
  struct Case {
    int bpp;
    int width;
    int height;
    DWORD compression;
  } cases[] = {{24, 4, 4, BI_RGB}, {8, 0, 4, BI_RGB},  {8, 4, 0, BI_RGB},
               {8, -4, 4, BI_RGB}, {8, 4, 4, BI_RLE8}, {32, 100000, 100000, BI_RGB}};
  for (const Case& c : cases) {
    info.bmiHeader.biBitCount = static_cast<WORD>(c.bpp);
    info.bmiHeader.biWidth = c.width;
    info.bmiHeader.biHeight = c.height;
    info.bmiHeader.biCompression = c.compression;
    // Starting from a non-null value proves that a failed call writes null itself and does not
    // just leave the pointer alone.
    void* bits = reinterpret_cast<void*>(1);
    EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr) << c.bpp << " " << c.width;
    EXPECT_EQ(bits, nullptr);
  }
  EXPECT_EQ(CreateDIBSection(nullptr, nullptr, DIB_RGB_COLORS, nullptr, nullptr, 0), nullptr);
}

TEST(GdiObjects, ColorTableReadsAndWritesTheSelectedSection) {
  // `BITMAPINFO` declares a single colour entry, so a header with a full 256-colour table has to
  // be laid out in a larger block of bytes.
  std::vector<std::uint8_t> block(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
  auto* info = reinterpret_cast<BITMAPINFO*>(block.data());
  info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info->bmiHeader.biWidth = 2;
  info->bmiHeader.biHeight = 2;
  info->bmiHeader.biPlanes = 1;
  info->bmiHeader.biBitCount = 8;
  // Entry i gets blue = i, so a table read back at the wrong offset would show.
  for (int i = 0; i < 256; ++i) info->bmiColors[i] = RGBQUAD{static_cast<BYTE>(i), 0, 0, 0};
  HBITMAP bm = CreateDIBSection(nullptr, info, DIB_RGB_COLORS, nullptr, nullptr, 0);
  HDC dc = CreateCompatibleDC(nullptr);
  RGBQUAD table[256];
  // A fresh DC holds the default monochrome bitmap, which has no section's table to read, so the
  // count is 0.
  EXPECT_EQ(GetDIBColorTable(dc, 0, 256, table), 0u) << "no DIB section selected";
  SelectObject(dc, bm);
  ASSERT_EQ(GetDIBColorTable(dc, 0, 256, table), 256u);
  EXPECT_EQ(table[77].rgbBlue, 77);
  // The 99 goes into the reserved byte, which the layer stores as 0; the three colours are kept as
  // given.
  table[77] = RGBQUAD{1, 2, 3, 99};
  EXPECT_EQ(SetDIBColorTable(dc, 0, 256, table), 256u);
  EXPECT_EQ(bm->colors[77].rgbRed, 3);
  EXPECT_EQ(bm->colors[77].rgbReserved, 0);
  // Starting at entry 250 leaves 256 - 250 = 6 entries, and the count returned is what was
  // written, not what was asked for.
  EXPECT_EQ(SetDIBColorTable(dc, 250, 256, table), 6u) << "clamped to the table";
  DeleteDC(dc);
  DeleteObject(bm);
}

TEST(GdiObjects, RectangleWithoutPenLeavesOutRightColumnAndBottomRow) {
  // The bitmap is larger than the rectangle, so column 640 and row 480 exist and stay 0 because
  // they were not drawn, not because they were clipped.
  Dib32 s(642, 482);
  s.fill(0);
  HBRUSH brush = CreateSolidBrush(RGB(5, 5, 5));
  SelectObject(s.dc, brush);
  SelectObject(s.dc, GetStockObject(NULL_PEN));
  // The exclusive corner (641, 481) takes off one column and row and the missing pen another, so
  // the fill covers x 0 to 639 and y 0 to 479.
  Rectangle(s.dc, 0, 0, 641, 481);
  EXPECT_EQ(s.at(0, 0), Px(5, 5, 5));
  EXPECT_EQ(s.at(639, 479), Px(5, 5, 5));
  EXPECT_EQ(s.at(640, 0), 0u);
  EXPECT_EQ(s.at(0, 480), 0u);
  SelectObject(s.dc, GetStockObject(WHITE_BRUSH));
  DeleteObject(brush);
}

TEST(GdiObjects, RectangleOutlineStaysInsideTheExclusiveCorner) {
  Dib32 s(640, 480);
  s.fill(Px(9, 9, 9));
  HBRUSH brush = CreateSolidBrush(RGB(27, 63, 95));
  HPEN pen = CreatePen(PS_SOLID, 2, RGB(5, 5, 5));
  SelectObject(s.dc, brush);
  HGDIOBJ oldPen = SelectObject(s.dc, pen);
  Rectangle(s.dc, 160, 160, 481, 321);  // covers x 160-480, y 160-320
  const std::uint32_t edge = Px(5, 5, 5), fill = Px(27, 63, 95), bg = Px(9, 9, 9);
  // The probes sit on both sides of the edges. A pen of width 2 takes x 160-161 and 479-480 and y
  // 160-161 and 319-320, which leaves the fill from 162 to 478 across and 162 to 318 down.
  struct {
    int x, y;
    std::uint32_t want;
  } probes[] = {{159, 200, bg},   {160, 200, edge}, {161, 200, edge}, {162, 200, fill}, {479, 200, edge},
                {480, 200, edge}, {481, 200, bg},   {300, 159, bg},   {300, 160, edge}, {300, 161, edge},
                {300, 162, fill}, {300, 319, edge}, {300, 320, edge}, {300, 321, bg},   {478, 318, fill}};
  for (const auto& p : probes) EXPECT_EQ(s.at(p.x, p.y), p.want) << p.x << "," << p.y;

  // With the null brush only the outline is drawn.
  s.fill(bg);
  SelectObject(s.dc, GetStockObject(NULL_BRUSH));
  // The box covers 10 to 19 each way, so its outline lies on 10-11 and 18-19 and (15, 15) keeps
  // the background.
  Rectangle(s.dc, 10, 10, 20, 20);
  EXPECT_EQ(s.at(10, 15), edge);
  EXPECT_EQ(s.at(19, 15), edge);
  EXPECT_EQ(s.at(15, 15), bg);
  // Pen and brush are both deselected before their deletes; the null brush has already taken the
  // place of `brush`.
  SelectObject(s.dc, oldPen);
  DeleteObject(pen);
  DeleteObject(brush);
}

TEST(GdiObjects, FillRectClipsToTheBitmap) {
  Dib32 s(4, 4);
  s.fill(0);
  HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
  // Clipped to the 4 x 4 bitmap, this leaves columns 0 to 3 of rows 2 and 3.
  RECT r = {-5, 2, 100, 100};
  EXPECT_TRUE(FillRect(s.dc, &r, brush));
  EXPECT_EQ(s.at(0, 1), 0u);
  EXPECT_EQ(s.at(0, 2), Px(255, 0, 0));
  EXPECT_EQ(s.at(3, 3), Px(255, 0, 0));
  DeleteObject(brush);
}

TEST(GdiObjects, ExternalDcDrawsIntoForeignPixels) {
  std::vector<std::uint32_t> pixels(8 * 3, 0);  // pitch of 8 pixels, picture of 5 x 3
  // The last argument is the pitch in bytes: 8 pixels of 4 bytes are 32, of which the picture uses
  // the first 5 pixels.
  HDC dc = gdi::CreateExternalDC(reinterpret_cast<std::uint8_t*>(pixels.data()), 5, 3, 32);
  ASSERT_NE(dc, nullptr);
  HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
  // The right edge is clipped to the picture width of 5, not to the pitch. Row 2 is filled at
  // indexes 17 to 20, and 21 is padding that must stay 0.
  RECT r = {1, 2, 99, 99};
  FillRect(dc, &r, brush);
  // Releasing the DC leaves the pixels with their owner; the vector is read right after.
  gdi::ReleaseExternalDC(dc);
  EXPECT_EQ(pixels[2 * 8 + 1], Px(0, 0, 255));
  EXPECT_EQ(pixels[2 * 8 + 4], Px(0, 0, 255));
  EXPECT_EQ(pixels[2 * 8 + 5], 0u) << "beyond the picture width";
  EXPECT_EQ(pixels[1 * 8 + 1], 0u);
  DeleteObject(brush);
  EXPECT_EQ(gdi::CreateExternalDC(nullptr, 5, 3, 32), nullptr);
  // A pitch of 8 bytes cannot hold a row of 5 * 4 = 20 bytes, so rows would overlap; the call
  // refuses it.
  EXPECT_EQ(gdi::CreateExternalDC(reinterpret_cast<std::uint8_t*>(pixels.data()), 5, 3, 8), nullptr);
}

TEST(GdiObjects, DcSettersReturnThePreviousValue) {
  HDC dc = CreateCompatibleDC(nullptr);
  // The first call of each setter also shows a fresh DC's default: white background, black text,
  // opaque mode, `BLACKONWHITE` stretching.
  EXPECT_EQ(SetBkColor(dc, RGB(0, 200, 200)), RGB(255, 255, 255));
  EXPECT_EQ(GetBkColor(dc), RGB(0, 200, 200));
  EXPECT_EQ(SetTextColor(dc, RGB(255, 255, 255)), RGB(0, 0, 0));
  EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
  EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
  EXPECT_EQ(SetStretchBltMode(dc, COLORONCOLOR), BLACKONWHITE);
  // `CLR_INVALID` is not a colour `RGB` can make, so a failure cannot be taken for a previous
  // colour.
  EXPECT_EQ(SetBkColor(nullptr, 0), CLR_INVALID);
  DeleteDC(dc);
}

}  // namespace
