// The end of every frame, the blank frame, and the close request.
#include <string>

#include "WinMain.h"
#include "engine/application.h"
#include "engine/settings.h"
#include "platform/d3d9.h"
#include "platform/timing.h"
#include "screen/screen_stage.h"

namespace {
CApplication* engine() { return g_pEngineBinding; }
}  // namespace

void CScreenStage::EndFrame() {
  // 1. Frame-rate count: the frames of the last whole second.
  DWORD now = timeGetTime();
  // The unsigned difference stays right when the millisecond clock wraps to 0: from 0xFFFFFF00 to
  // 0x300 is 1024, so the second is over. The current frame is counted after the reset, into the
  // new second.
  if (now - fpsTick >= 1000u) {
    fpsShown = fpsFrames;
    fpsTick = now;
    fpsFrames = 0;
  }
  ++fpsFrames;

  // 2. The frame-rate display.
  if (functionKeyLatches[LatchFps]) {
    if (g_drawMode == 0) {
      // Multiplying before dividing keeps the integer precision: a 1080-line screen gives y =
      // 1035.
      int y = g_windowMode != 0 ? backBufferInfo.bmHeight - 20 : GetSystemMetrics(SM_CYSCREEN) * 460 / 480;
      text2D.Draw(0, y, 0xFFFFFFFFu, "FPS = %d", fpsShown);
    } else if (backBufferDC) {
      token = "FPS = " + std::to_string(fpsShown);
      TextOutA(backBufferDC, 0, backBufferInfo.bmHeight - 20, token.c_str(), static_cast<int>(token.size()));
    }
  }

  // 3. The Direct3D path presents.
  if (g_drawMode == 0) {
    // The text must end while the scene is open, and Present must come after EndScene.
    if (text2D.constructed && engine() && engine()->PelurianText2DEnd) engine()->PelurianText2DEnd(text2D.handle);
    if (g_pD3DDevice) {
      g_pD3DDevice->EndScene();
      g_pD3DDevice->Present(nullptr, nullptr, nullptr, nullptr);
    }
  }
}

void CScreenStage::DrawBlankFrame() {
  bool direct3D = g_drawMode == 0 && g_pD3DDevice;
  if (direct3D) {
    DWORD flags = engine() && g_pFormat ? engine()->PelurianFormatGetFlags(g_pFormat->handle) : D3DCLEAR_TARGET;
    g_pD3DDevice->Clear(0, nullptr, flags, 0xFFC80000u, 1.0f, 0);
    // This scene stays open on return; EndFrame ends it.
    g_pD3DDevice->BeginScene();
    surfaceDCResult = offscreenSurface ? offscreenSurface->GetDC(&surfaceDC) : D3DERR_INVALIDCALL;
  }
  if (brush) DeleteObject(reinterpret_cast<HGDIOBJ>(brush));
  brush = CreateSolidBrush(0x050505);
  if (backBufferDC) {
    SelectObject(backBufferDC, reinterpret_cast<HGDIOBJ>(brush));
    SelectObject(backBufferDC, GetStockObject(NULL_PEN));
    // With the null pen GDI fills one pixel less each way, so 641 by 481 covers exactly 640 by
    // 480.
    Rectangle(backBufferDC, 0, 0, 641, 481);
  }
  if (direct3D && offscreenSurface) {
    if (surfaceDCResult >= 0 && surfaceDC) {
      // The zoom counts in halves: 3 gives 960 by 720, centred on the surface.
      int w = 640 * zoom / 2;
      int h = 480 * zoom / 2;
      StretchBlt(surfaceDC, (surfaceWidth - w) / 2, (surfaceHeight - h) / 2, w, h, backBufferDC, 0, 0,
                 backBufferInfo.bmWidth, backBufferInfo.bmHeight, SRCCOPY);
      // The surface stays locked while its DC is out, so the copy below has to wait for this
      // release.
      offscreenSurface->ReleaseDC(surfaceDC);
      surfaceDC = nullptr;
    }
    lastResult = g_pD3DDevice->StretchRect(offscreenSurface, nullptr, backBufferSurface, nullptr, D3DTEXF_NONE);
    // Second way to the back buffer when the stretch copy fails; lastResult then tells how this
    // one went.
    if (lastResult < 0) lastResult = g_pD3DDevice->GetRenderTargetData(offscreenSurface, backBufferSurface);
  }
}

// Posting only queues the message, so the caller finishes before the window handles it.
void CScreenStage::Close() { PostMessageA(g_hWnd, WM_CLOSE, 0, 0); }
