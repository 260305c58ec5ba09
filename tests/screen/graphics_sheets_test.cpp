// The screen's drawing surfaces: the size of the Direct3D surface and the zoom of the
// picture on it, and the key mask that every masked sheet is drawn with.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "WinMain.h"
#include "engine/effect_sound.h"
#include "engine/settings.h"
#include "engine/sound_globals.h"
#include "platform/d3d9.h"
#include "platform/display.h"
#include "platform/gdi_objects.h"
#include "platform/headless/headless.h"
#include "platform/present.h"
#include "screen/graphics_mask.h"
#include "screen/render_globals.h"
#include "screen/screen_stage.h"
#include "screen/test_folder.h"
#include "text/string_chara.h"

namespace {

// A screen object built in an empty folder (every table and picture missing).
class EmptyFolderScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.emplace(TestFolder::ForCurrentTest("graphics_sheets"), std::initializer_list<const char*>{"Datas"});
    dir_ = folder_->dir();
    // The tests set g_drawMode for themselves; the old value is kept here so that TearDown can put
    // it back for later tests.
    savedMode_ = g_drawMode;
  }
  void TearDown() override {
    g_drawMode = savedMode_;
    g_palette.clear();
    folder_.reset();
  }
  std::optional<TestFolder> folder_;
  fs::path dir_;
  int savedMode_ = 0;
};

// The pixel is one 32-bit word, and the mask drops its top byte, which leaves 0xRRGGBB to compare
// with.
std::uint32_t Pixel32(HDC dc, int x, int y) {
  return reinterpret_cast<const std::uint32_t*>(dc->bitmap->row(y))[x] & 0xFFFFFF;
}

// One bit per pixel with the leftmost pixel in the highest bit: x = 2 is in byte 0 and is shifted
// down by 5.
int MaskBit(HDC dc, int x, int y) { return (dc->bitmap->row(y)[x >> 3] >> (7 - (x & 7))) & 1; }

}  // namespace

using MaskProcedure = EmptyFolderScreen;

TEST_F(MaskProcedure, KeyPixelsLetTheBackgroundThrough) {
  g_drawMode = 1;
  CScreenStage screen;
  g_palette = {{255, 0, 0}, {0, 0, 255}};
  screen.BuildPaletteTable();

  // A 4 x 2 sheet of the palette: red (0), blue (1) and the key (253).
  g_paletteBitmapInfo->bmiHeader.biWidth = 4;
  // This changes the header of the shared table itself, since CreateDIBSection takes size and
  // colours from the same block. At 8 bits a width of 4 fills a row of 4 bytes exactly, without
  // padding.
  g_paletteBitmapInfo->bmiHeader.biHeight = 2;
  void* bits = nullptr;
  HBITMAP sheet = CreateDIBSection(nullptr, g_paletteBitmapInfo, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(sheet, nullptr);
  HDC sheetDC = CreateCompatibleDC(nullptr);
  SelectObject(sheetDC, reinterpret_cast<HGDIOBJ>(sheet));
  // The two rows differ and neither is symmetric, so a mask or drawing that is mirrored, flipped
  // or shifted fails the comparisons below.
  const std::uint8_t indices[2][4] = {{0, 253, 1, 253}, {253, 0, 253, 1}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) sheet->row(y)[x] = indices[y][x];

  HDC maskDC = nullptr;
  HBITMAP mask = nullptr;
  // The last two arguments are filled in by the call. The new DC and bitmap then belong to the
  // caller, which deletes them at the end of the test.
  screen.MakeMask(sheetDC, 4, 2, maskDC, mask);
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->bitsPerPixel, 1);
  EXPECT_EQ(screen.maskScratchDC, nullptr);
  EXPECT_EQ(screen.maskScratchBitmap, nullptr);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(MaskBit(maskDC, x, y), indices[y][x] == 253 ? 0 : 1) << x << "," << y;
  // The sheet's own key entry turns white; the shared palette keeps the key colour.
  RGBQUAD table[256];
  // The table is read back from the bitmap selected into sheetDC, which has its own copy of the
  // colours, separate from g_paletteBitmapInfo.
  ASSERT_EQ(GetDIBColorTable(sheetDC, 0, 256, table), 256u);
  EXPECT_EQ(table[253].rgbRed, 255);
  EXPECT_EQ(table[253].rgbGreen, 255);
  EXPECT_EQ(table[253].rgbBlue, 255);
  const auto* palette = reinterpret_cast<const PaletteBitmapInfoBlock*>(g_paletteBitmapInfo);
  EXPECT_EQ(palette->bmiColors[253].rgbRed, 0);
  EXPECT_EQ(palette->bmiColors[253].rgbGreen, 200);
  EXPECT_EQ(palette->bmiColors[253].rgbBlue, 200);

  // Drawn over a green background at (1, 1).
  HBITMAP background = CreateCompatibleBitmap(nullptr, 6, 4);
  HDC backgroundDC = CreateCompatibleDC(nullptr);
  SelectObject(backgroundDC, reinterpret_cast<HGDIOBJ>(background));
  HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
  RECT all = {0, 0, 6, 4};
  FillRect(backgroundDC, &all, green);
  DeleteObject(reinterpret_cast<HGDIOBJ>(green));
  // Sheet pixel (x, y) lands on (x + 1, y + 1). The sheet's first row, red, key, blue, key,
  // therefore becomes red, green, blue, green in columns 1 to 4 of row 1, and the border stays
  // green.
  DrawMaskedSprite(backgroundDC, 1, 1, 4, 2, sheetDC, maskDC, 0, 0);
  const std::uint32_t expected[4][6] = {
      {0x00FF00, 0x00FF00, 0x00FF00, 0x00FF00, 0x00FF00, 0x00FF00},
      {0x00FF00, 0xFF0000, 0x00FF00, 0x0000FF, 0x00FF00, 0x00FF00},
      {0x00FF00, 0x00FF00, 0xFF0000, 0x00FF00, 0x0000FF, 0x00FF00},
      {0x00FF00, 0x00FF00, 0x00FF00, 0x00FF00, 0x00FF00, 0x00FF00},
  };
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(Pixel32(backgroundDC, x, y), expected[y][x]) << x << "," << y;

  // Each DC goes before its bitmap, because GDI does not delete a bitmap that is still selected
  // into a DC.
  DeleteDC(backgroundDC);
  DeleteObject(reinterpret_cast<HGDIOBJ>(background));
  DeleteDC(maskDC);
  DeleteObject(reinterpret_cast<HGDIOBJ>(mask));
  DeleteDC(sheetDC);
  DeleteObject(reinterpret_cast<HGDIOBJ>(sheet));
}

TEST_F(MaskProcedure, MissingPicturesLeaveEmptySheetsAndConstructionGoesOn) {
  g_drawMode = 1;
  auto* screen = new CScreenStage();
  EXPECT_EQ(screen->faceInfo.bmWidth, 0);
  EXPECT_EQ(screen->charaActionInfo.bmWidth, 0);
  EXPECT_EQ(screen->charaActionInfo.bmHeight, 0);
  EXPECT_EQ(screen->mapInfo.bmWidth, 0);
  EXPECT_EQ(screen->glyphSheetInfo.bmHeight, 0);
  // The lists have their full length even though no picture was found; only the sizes of the
  // sheets are 0.
  EXPECT_EQ(screen->faceGraphics.size(), 10u);
  EXPECT_EQ(screen->consumptionGraphics.size(), 11u);
  ASSERT_NE(screen->weaponGraphic, nullptr);
  EXPECT_EQ(screen->weaponSizeRecord.bmWidth, 0);
  EXPECT_EQ(screen->fonts.size(), 4u);
  EXPECT_EQ(screen->fieldFonts.size(), 10u);
  ASSERT_EQ(screen->speeches.size(), 4u);
  EXPECT_TRUE(g_talkVoices.empty());
  ASSERT_NE(screen->itemList, nullptr);
  // The fonts still draw (nothing) from the empty glyph sheet.
  screen->fonts[FontWhite]->DrawString(screen->backBufferDC, "AB", 0, 0);
  // A 32 x 32 piece is asked of a sheet with no pixels. Nothing is compared afterwards: the test
  // passes if the call returns and the screen can still be deleted.
  DrawMaskedSprite(screen->backBufferDC, 0, 0, 32, 32, screen->charaActionDC, screen->charaActionMaskDC, 0, 0);
  delete screen;
}

// Voices are loaded only for lines a table has.
TEST_F(MaskProcedure, ShortTablesGetOnlyTheirVoices) {
  // The fixture creates only "Datas", and an ofstream does not create missing folders.
  fs::create_directories(dir_ / "Speech");
  std::ofstream talk(dir_ / "Speech" / "serifu.txt", std::ios::binary);
  for (int i = 0; i < 20; ++i) talk << i << ",line,0,\r\n";
  // Closed by hand so that all 20 lines are on disk before the constructor reads the table; the
  // stream would otherwise stay open until the end of the test.
  talk.close();
  std::ofstream(dir_ / "Speech" / "qelvorntei.txt", std::ios::binary) << "0,only,0,\r\n";
  g_drawMode = 1;
  auto* screen = new CScreenStage();
  ASSERT_EQ(g_talkVoices.size(), 20u);
  // The test wrote no sound files, so a voice object exists for each line of the table whether or
  // not its sound does.
  for (EffectSound* voice : g_talkVoices) EXPECT_NE(voice, nullptr);
  // The row's index goes into the file name: the last of 20 rows is 19.
  EXPECT_EQ(g_talkVoices[19]->path, "Sounds/serifu19.wav");
  ASSERT_EQ(g_qelvornteiVoices.size(), 1u);
  EXPECT_NE(g_qelvornteiVoices[0], nullptr);
  EXPECT_TRUE(g_eventVoices.empty());
  delete screen;
  // The list is global but lives only as long as the screen, whose deletion empties it.
  EXPECT_TRUE(g_talkVoices.empty());
}

// The off-screen surface follows the display's aspect; the 640 x 480 picture is placed
// on it at `zoom` halves.
class SurfaceSize : public EmptyFolderScreen {
 protected:
  void SetUp() override {
    EmptyFolderScreen::SetUp();
    ASSERT_TRUE(plat::isHeadless());
    plat::headless::reset();
    saved_ = {g_screenWidth, g_screenHeight, g_drawScaling};
  }
  // A failed ASSERT in a test leaves before the clean-up at the end of its loop, so the device
  // pointer, window surface and display are reset here too. The base class comes last, as its
  // SetUp came first.
  void TearDown() override {
    g_pD3DDevice = nullptr;
    g_screenWidth = saved_.w;
    g_screenHeight = saved_.h;
    g_drawScaling = saved_.scaling;
    plat::ReleaseWindowSurface();
    plat::display().close();
    EmptyFolderScreen::TearDown();
  }
  struct Saved {
    int w, h;
    unsigned char scaling;
  } saved_{};
};

TEST_F(SurfaceSize, FollowsTheDisplayAspect) {
  struct Case {
    int w, h, scaling, surfaceW, surfaceH, zoom;
  };
  // The surface width is 480 * 1280 / 720 = 853 in the second case. Zoom 3 makes the picture 960 x
  // 720, which fits 1280 x 720 and 1366 x 768, and zoom 4 makes it 1280 x 960, which fits 1280 x
  // 1024. In the last case 480 * 1920 / 48 would be 19200, so the width stops at 16384.
  const Case cases[] = {
      {1024, 768, 0, 640, 480, 2},
      {1280, 720, 2, 853, 480, 2},
      {1280, 720, 0, 1280, 720, 3},
      {1280, 1024, 0, 1280, 1024, 4},
      {1366, 768, 1, 1366, 768, 3},
      {800, 600, 1, 640, 480, 2},
      // A window far wider than the picture's shape: the widest surface there is.
      {1920, 48, 2, 16384, 480, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " scaling " << c.scaling);
    ASSERT_TRUE(plat::display().open("vantorile", 0, 0, c.w, c.h, false));
    IDirect3D9* d3d = Direct3DCreate9(D3D_SDK_VERSION);
    ASSERT_NE(d3d, nullptr);
    D3DPRESENT_PARAMETERS pp = {};
    pp.BackBufferWidth = static_cast<UINT>(c.w);
    pp.BackBufferHeight = static_cast<UINT>(c.h);
    pp.Windowed = TRUE;
    pp.SwapEffect = D3DSWAPEFFECT_DISCARD;
    IDirect3DDevice9* device = nullptr;
    ASSERT_EQ(d3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, nullptr, 0, &pp, &device), D3D_OK);
    // The device, mode, window size and scaling are globals that have to be set before the
    // CScreenStage below is constructed. Mode 0 is the one tested with a Direct3D device; the
    // tests above use mode 1 without one.
    g_pD3DDevice = device;
    g_drawMode = 0;
    g_screenWidth = c.w;
    g_screenHeight = c.h;
    g_drawScaling = static_cast<unsigned char>(c.scaling);
    {
      // The inner block destroys the screen, and with it its use of the surfaces, while the device
      // still exists.
      CScreenStage screen;
      EXPECT_EQ(screen.surfaceWidth, c.surfaceW);
      EXPECT_EQ(screen.surfaceHeight, c.surfaceH);
      EXPECT_EQ(screen.zoom, c.zoom);
      EXPECT_NE(screen.offscreenSurface, nullptr);
      EXPECT_NE(screen.backBufferSurface, nullptr);
      EXPECT_EQ(screen.surfaceDC, nullptr);  // given back at the end of construction
      // The picture itself stays 640 x 480 in every case; only the surface and the zoom change.
      EXPECT_EQ(screen.backBufferInfo.bmWidth, 640);
      EXPECT_EQ(screen.backBufferInfo.bmHeight, 480);
    }
    EXPECT_TRUE(plat::headless::messageBoxes().empty());
    // Cleared before the release, so that the global never points to a device that is gone.
    g_pD3DDevice = nullptr;
    device->Release();
    d3d->Release();
    plat::ReleaseWindowSurface();
    plat::display().close();
  }
}
