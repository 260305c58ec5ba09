// Both ways a finished frame reaches the window, checked in the headless frame store:
// the Direct3D device (off-screen surface -> back buffer -> Present) and the plain
// window's client-area DC.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/d3d9.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/gdi_objects.h"
#include "platform/headless/headless.h"
#include "platform/present.h"
#include "platform/win32.h"

namespace {

// The game's 640 x 480 back buffer: a bottom-up 32-bit DIB section in a memory DC,
// painted in four vertical bands (red, green, blue, white) of 160 pixels.
class BackBuffer {
 public:
  // Paints the four bands through GDI itself, so each StretchBlt in the tests reads from a real
  // DIB section. The bitmap the DC held before is kept in old_ for the destructor.
  BackBuffer() {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 640;
    info.bmiHeader.biHeight = 480;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    dc_ = CreateCompatibleDC(nullptr);
    old_ = SelectObject(dc_, bitmap_);
    const COLORREF bands[4] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 255)};
    for (int i = 0; i < 4; ++i) {
      HBRUSH brush = CreateSolidBrush(bands[i]);
      RECT r = {i * 160, 0, i * 160 + 160, 480};
      FillRect(dc_, &r, brush);
      DeleteObject(brush);
    }
  }
  ~BackBuffer() {
    // GDI does not delete a bitmap that is still selected into a DC, so the former bitmap goes
    // back in before the DC and the DIB section are deleted.
    SelectObject(dc_, old_);
    DeleteDC(dc_);
    DeleteObject(bitmap_);
  }
  HDC dc() const { return dc_; }

  // The colour of source column x (0x00RRGGBB).
  static std::uint32_t band(int x) {
    // The same bands as in the constructor, but in pixel byte order: RGB(255, 0, 0) is 0x0000FF as
    // a COLORREF and 0xFF0000 in a 32-bit DIB. x must lie in 0..639, since 640 / 160 = 4 would
    // index past the table.
    const std::uint32_t colours[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    return colours[x / 160];
  }

 private:
  HBITMAP bitmap_ = nullptr;
  HDC dc_ = nullptr;
  HGDIOBJ old_ = nullptr;
};

// The frame store, the display and the window surface are shared by the whole process. SetUp
// empties the store so that frame numbers and counts start afresh in each test, and TearDown lets
// go of the surface and the window even when a failed ASSERT has left a test early.
class PresentPaths : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes GoogleTest skip the test body, so none of these tests runs
    // against a real window.
    ASSERT_TRUE(plat::isHeadless());
    plat::headless::reset();
  }
  void TearDown() override {
    plat::ReleaseWindowSurface();
    plat::display().close();
  }
};

// Follows one frame along the device path: clear the back buffer, blit the picture into the
// off-screen surface through its DC, stretch that surface over the back buffer, then present. The
// surface width is 480 * 1280 / 720 = 853, and the picture's left edge is (853 - 640) / 2 = 106.
TEST_F(PresentPaths, DeviceFrameIsStretchedCentredAndPresented) {
  // 1280 x 720 with height scaling: surface 853 x 480, zoom 2, picture at x 106.
  ASSERT_TRUE(plat::display().open("vantorile", 0, 0, 1280, 720, false));
  IDirect3D9* d3d = Direct3DCreate9(D3D_SDK_VERSION);
  ASSERT_NE(d3d, nullptr);
  D3DPRESENT_PARAMETERS pp = {};
  pp.BackBufferWidth = 1280;
  pp.BackBufferHeight = 720;
  pp.Windowed = TRUE;
  pp.SwapEffect = D3DSWAPEFFECT_DISCARD;
  IDirect3DDevice9* device = nullptr;
  ASSERT_EQ(d3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, nullptr, 0, &pp, &device), D3D_OK);

  IDirect3DSurface9* backBuffer = nullptr;
  ASSERT_EQ(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer), D3D_OK);
  IDirect3DSurface9* offscreen = nullptr;
  ASSERT_EQ(device->CreateOffscreenPlainSurface(853, 480, D3DFMT_X8R8G8B8, D3DPOOL_DEFAULT, &offscreen, nullptr),
            D3D_OK);
  BackBuffer picture;

  ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFFC80000, 1.0f, 0), D3D_OK);
  // pixel() is compared without the alpha byte of the clear colour. This dark red is neither black
  // nor one of the bands, so a column that the later StretchRect failed to cover would show up in
  // the frame check.
  EXPECT_EQ(backBuffer->pixel(640, 360), 0xC80000u);
  ASSERT_EQ(device->BeginScene(), D3D_OK);
  HDC surfaceDC = nullptr;
  ASSERT_EQ(offscreen->GetDC(&surfaceDC), D3D_OK);
  HDC second = nullptr;
  EXPECT_EQ(offscreen->GetDC(&second), D3DERR_INVALIDCALL);  // one DC at a time
  // The surface cannot be the source of a copy while its DC is out, so ReleaseDC has to come
  // before the StretchRect that counts.
  EXPECT_EQ(device->StretchRect(offscreen, nullptr, backBuffer, nullptr, D3DTEXF_NONE), D3DERR_INVALIDCALL);
  // The blit paints surface columns 106..745. The columns on both sides stay as the surface was
  // created, and the check below expects them to be black.
  ASSERT_TRUE(StretchBlt(surfaceDC, 106, 0, 640, 480, picture.dc(), 0, 0, 640, 480, SRCCOPY));
  ASSERT_EQ(offscreen->ReleaseDC(surfaceDC), D3D_OK);
  ASSERT_EQ(device->StretchRect(offscreen, nullptr, backBuffer, nullptr, D3DTEXF_NONE), D3D_OK);
  ASSERT_EQ(device->EndScene(), D3D_OK);
  ASSERT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);

  const plat::headless::Frame* frame = plat::headless::lastFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->number, 1u);
  ASSERT_EQ(frame->width, 1280);
  ASSERT_EQ(frame->height, 720);
  // Surface column sx shows picture column sx - 106; the back buffer is the surface
  // scaled by 1280 / 853 and the frame shows the back buffer one to one.
  for (int fx : {0, 100, 158, 170, 400, 700, 1000, 1110, 1200, 1279}) {
    // Maps the centre of the frame column back to the surface, (fx + 0.5) * 853 / 1280 in whole
    // numbers. Column 158 gives 317 * 853 / 2560 = 105, the last black column before the picture;
    // column 170 gives 113, which is picture column 7 and red.
    const int sx = (fx * 2 + 1) * 853 / (1280 * 2);
    const std::uint32_t expected = sx < 106 || sx >= 746 ? 0u : BackBuffer::band(sx - 106);
    EXPECT_EQ(frame->at(fx, 360), expected) << "frame column " << fx;
  }

  offscreen->Release();
  backBuffer->Release();
  // Release returns the references that remain. The surfaces are released first, so zero here
  // shows that nothing else still holds the device, and the next line shows the same for the
  // Direct3D object.
  EXPECT_EQ(device->Release(), 0u);
  EXPECT_EQ(d3d->Release(), 0u);
}

TEST_F(PresentPaths, WindowPathFillsTheHeightAndCropsTheSides) {
  // The window paint: 640 x 480 stretched to D x H at x = (W - D) / 2, D = 640 * H / 480.
  struct Case {
    // x is the expected left edge, checked against the formula in the loop. At 1280 x 1024, D is
    // 640 * 1024 / 480 = 1365 and (1280 - 1365) / 2 truncates to -42, so the sides are cropped; at
    // 1920 x 1080, D is 1440 and black bars of 240 pixels remain.
    int width, height, x;
  } cases[] = {{1280, 1024, -42}, {1920, 1080, 240}, {640, 480, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    // Starts the count again for each size, so that presentedCount() at the end of the round
    // covers just its two presents.
    plat::headless::reset();
    ASSERT_TRUE(plat::display().open("vantorile", 0, 0, c.width, c.height, c.x < 0));
    BackBuffer picture;
    HDC window = plat::GetWindowDC();
    ASSERT_NE(window, nullptr);
    const int d = 640 * c.height / 480;
    ASSERT_EQ((c.width - d) / 2, c.x);
    ASSERT_TRUE(StretchBlt(window, c.x, 0, d, c.height, picture.dc(), 0, 0, 640, 480, SRCCOPY));
    plat::PresentWindowSurface();

    const plat::headless::Frame* frame = plat::headless::lastFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->width, c.width);
    ASSERT_EQ(frame->height, c.height);
    for (int fx = 0; fx < c.width; fx += 7) {
      // Source position of this column, in 1/100 pixel; skip columns next to an edge.
      const long long pos = static_cast<long long>(fx - c.x) * 64000 / d;
      // More than two source pixels outside the picture must be black. Of the three sizes only
      // 1920 x 1080 gets here: at 1280 x 1024 even column 0 lies inside the picture, at 42 * 64000
      // / 1365 = 1969, source column 19.
      if (pos < -200 || pos >= 64200) {
        ASSERT_EQ(frame->at(fx, c.height / 2), 0u) << "column " << fx;  // left black
        continue;
      }
      // Bands are 16000 units wide, so this skips two source pixels on either side of each band
      // edge and of the picture's own edges, where rounding may pick either neighbour. What is
      // left has sx in 2..637, within the range of band().
      if ((pos + 200) % 16000 < 400) continue;
      const int sx = static_cast<int>(pos / 100);
      ASSERT_EQ(frame->at(fx, c.height / 2), BackBuffer::band(sx)) << "column " << fx;
    }
    // The client-area picture keeps its content and its DC between calls.
    EXPECT_EQ(plat::GetWindowDC(), window);
    plat::PresentWindowSurface();
    EXPECT_EQ(plat::headless::lastFrame()->at(c.width / 2, 0), frame->at(c.width / 2, 0));
    EXPECT_EQ(plat::headless::presentedCount(), 2u);
    plat::ReleaseWindowSurface();
    plat::display().close();
  }
}

TEST_F(PresentPaths, DeviceRefusesBadCalls) {
  // D3D_SDK_VERSION is 32; another version number gets no object.
  EXPECT_EQ(Direct3DCreate9(31), nullptr);
  IDirect3DDevice9* device = plat::CreateD3DDevice(64, 48, true);
  ASSERT_NE(device, nullptr);
  IDirect3DSurface9* surface = nullptr;
  EXPECT_EQ(device->CreateOffscreenPlainSurface(0, 10, D3DFMT_X8R8G8B8, D3DPOOL_DEFAULT, &surface, nullptr),
            D3DERR_INVALIDCALL);
  // A width of 1048576 is refused with a different error from the zero width above. Neither
  // refusal may touch the output pointer, which is checked next.
  EXPECT_EQ(device->CreateOffscreenPlainSurface(1u << 20, 10, D3DFMT_X8R8G8B8, D3DPOOL_DEFAULT, &surface, nullptr),
            D3DERR_OUTOFVIDEOMEMORY);
  EXPECT_EQ(surface, nullptr);
  ASSERT_EQ(device->CreateOffscreenPlainSurface(32, 24, D3DFMT_X8R8G8B8, D3DPOOL_DEFAULT, &surface, nullptr), D3D_OK);
  IDirect3DSurface9* backBuffer = nullptr;
  EXPECT_EQ(device->GetBackBuffer(0, 1, D3DBACKBUFFER_TYPE_MONO, &backBuffer), D3DERR_INVALIDCALL);
  ASSERT_EQ(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer), D3D_OK);
  // The copy fallback needs equal sizes.
  EXPECT_EQ(device->GetRenderTargetData(surface, backBuffer), D3DERR_INVALIDCALL);
  // RECT's right edge is exclusive, so 33 reaches one column beyond the 32-pixel surface.
  const RECT outside = {0, 0, 33, 24};
  EXPECT_EQ(device->StretchRect(surface, &outside, backBuffer, nullptr, D3DTEXF_NONE), D3DERR_INVALIDCALL);
  // There was no BeginScene on this device, so there is no scene to end.
  EXPECT_EQ(device->EndScene(), D3DERR_INVALIDCALL);
  EXPECT_EQ(device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE), D3D_OK);
  EXPECT_EQ(device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA), D3D_OK);
  DWORD value = 0;
  EXPECT_EQ(device->GetRenderState(D3DRS_DESTBLEND, &value), D3D_OK);
  EXPECT_EQ(value, static_cast<DWORD>(D3DBLEND_INVSRCALPHA));
  EXPECT_EQ(device->TestCooperativeLevel(), D3D_OK);
  // Present without an open window still lands in the frame store, at its own size.
  ASSERT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
  ASSERT_NE(plat::headless::lastFrame(), nullptr);
  EXPECT_EQ(plat::headless::lastFrame()->width, 64);
  surface->Release();
  backBuffer->Release();
  device->Release();
}

TEST_F(PresentPaths, FrameStoreKeepsTheLastFramesAndWritesThem) {
  std::uint32_t pixels[4 * 3];
  for (int i = 0; i < 12; ++i) pixels[i] = 0x102030u * static_cast<std::uint32_t>(i);
  // Presents three frames more than the store holds. Numbers start at 1 after the reset, so frames
  // 1 to 3 drop out and the oldest one kept is number 4. The pitch of 16 is four pixels of four
  // bytes.
  for (int n = 0; n < plat::headless::kKeptFrames + 3; ++n) plat::display().present(pixels, 4, 3, 16);
  const auto kept = plat::headless::keptFrames();
  ASSERT_EQ(kept.size(), static_cast<std::size_t>(plat::headless::kKeptFrames));
  EXPECT_EQ(kept.front().number, 4u);
  EXPECT_EQ(kept.back().number, static_cast<std::uint64_t>(plat::headless::kKeptFrames + 3));
  // Column 1 of row 2 is index 2 * 4 + 1 = 9.
  EXPECT_EQ(kept.back().at(1, 2), pixels[9]);

  const std::string png = std::string(VANTORILE_TEST_TMP_DIR) + "/present_frame.png";
  const std::string bmp = std::string(VANTORILE_TEST_TMP_DIR) + "/present_frame.bmp";
  ASSERT_TRUE(plat::headless::writePng(kept.back(), png));
  ASSERT_TRUE(plat::headless::writeBmp(kept.back(), bmp));
  const auto pngBytes = plat::ReadFileBytes(png);
  const auto bmpBytes = plat::ReadFileBytes(bmp);
  ASSERT_TRUE(pngBytes && bmpBytes);
  // A PNG file starts with the byte 0x89, so the letters begin at offset 1.
  EXPECT_EQ(pngBytes->substr(1, 3), "PNG");
  // The 54 bytes are the 14-byte file header and the 40-byte info header; three rows of four
  // 3-byte pixels follow, 90 bytes in all.
  ASSERT_EQ(bmpBytes->size(), 54u + 3 * 12);  // rows of 12 bytes, already aligned
  // Bottom-up BGR: the first stored pixel is (0, 2).
  EXPECT_EQ(static_cast<unsigned char>((*bmpBytes)[54]), pixels[8] & 0xFF);
  // pixels[8] is 0x810180, so blue 0x80 is stored at offset 54, green 0x01 at 55 and red 0x81 at
  // 56.
  EXPECT_EQ(static_cast<unsigned char>((*bmpBytes)[56]), (pixels[8] >> 16) & 0xFF);
  std::remove(png.c_str());
  std::remove(bmp.c_str());
  EXPECT_FALSE(plat::headless::writePng(kept.back(), std::string(VANTORILE_TEST_TMP_DIR) + "/no/such/dir/x.png"));
}

// No box waits for a user: the call returns the preset answer, 1 until another is set, and the
// store records each box in order.
TEST_F(PresentPaths, MessageBoxesAreRecordedAndAnsweredAtOnce) {
  EXPECT_EQ(plat::display().messageBox("no surface", "Warning", 0), 1);
  plat::headless::setMessageBoxAnswer(7);
  EXPECT_EQ(plat::display().messageBox("text", "", 4), 7);
  const auto boxes = plat::headless::messageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].caption, "Warning");
  EXPECT_EQ(boxes[1].flags, 4u);
}

}  // namespace
