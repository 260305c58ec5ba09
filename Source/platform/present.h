// How a finished picture reaches the window, for both drawing paths:
// - the Direct3D path: a device (d3d9.h, plat::CreateD3DDevice) whose Present shows
//   its back buffer;
// - the plain window path: the window's client area as a 32-bit picture with a DC over
//   it (what GetDC / BeginPaint of the game's window hand out), shown by
//   PresentWindowSurface.
#pragma once

#include "platform/d3d9.h"
#include "platform/win32.h"

namespace plat {

// The DC of the window's client area: a 32-bit picture of the current client size
// (the display's client size, or the desktop size while no window is open). The
// picture keeps its content between calls; when the client size has changed since
// the last call it is made anew (black) and a DC handed out before is no longer valid.
HDC GetWindowDC();
// Size of the client-area picture (0 x 0 before the first GetWindowDC).
void WindowSurfaceSize(int& width, int& height);
// Shows the client-area picture in the window.
void PresentWindowSurface();
// Frees the client-area picture and its DC (window closed).
void ReleaseWindowSurface();

}  // namespace plat
