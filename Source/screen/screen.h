// The screen base class: the drawing target every screen paints into, and the
// seven virtual operations the frame loop and the window procedures call.
#pragma once

#include "platform/win32.h"

class IDirect3DSurface9;

class CScreen {
 public:
  CScreen() = default;
  CScreen(const CScreen&) = delete;
  CScreen& operator=(const CScreen&) = delete;

  virtual ~CScreen() = default;    // slot 0
  virtual void RestoreDevice() {}  // slot 1
  virtual void ReleaseDevice() {}  // slot 2
  virtual void Update() {}         // slot 3: one frame
  virtual void RunPlay() {}        // slot 4: one tick of in-stage play
  virtual void EndFrame() {}       // slot 5
  virtual void Close();            // slot 6: posts WM_CLOSE to the main window

  HDC backBufferDC = nullptr;  // 640x480 back buffer every screen draws into
  int surfaceWidth = 0;        // off-screen surface of the Direct3D path
  int surfaceHeight = 0;
  short zoom = 0;                      // scale of the back buffer on the surface, in halves
  HDC surfaceDC = nullptr;             // DC of the off-screen surface during a frame
  HBITMAP backBufferBitmap = nullptr;  // 640x480 32-bit DIB section
  BITMAP backBufferInfo = {};          // its size record (640 x 480)
  IDirect3DSurface9* offscreenSurface = nullptr;
  IDirect3DSurface9* backBufferSurface = nullptr;
};
