// The plain window's client area: a 32-bit picture with a DC over it.
#include "platform/present.h"

#include <cstdint>
#include <mutex>

#include "platform/display.h"
#include "platform/gdi_objects.h"
#include "platform/pixel_buffer.h"

namespace plat {
namespace {

struct WindowSurface {
  std::mutex mutex;
  int width = 0;
  int height = 0;
  // Untouched pages cost nothing: on the Direct3D path the game takes this DC every
  // frame but never draws on it.
  PixelBuffer<std::uint32_t> pixels;
  HDC dc = nullptr;

  void release() {
    if (dc) gdi::ReleaseExternalDC(dc);
    dc = nullptr;
    pixels.clear();
    width = height = 0;
  }
};

WindowSurface& windowSurface() {
  static WindowSurface* s = new WindowSurface();
  return *s;
}

}  // namespace

HDC GetWindowDC() {
  int w = 0, h = 0;
  display().clientSize(w, h);
  if (w <= 0 || h <= 0) display().desktopSize(w, h);
  if (w <= 0 || h <= 0 || w > kMaxSurfaceSide || h > kMaxSurfaceSide) {
    return nullptr;
  }
  WindowSurface& s = windowSurface();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (!s.dc || w != s.width || h != s.height) {
    s.release();
    if (!s.pixels.reset(static_cast<std::size_t>(w) * h)) return nullptr;
    s.width = w;
    s.height = h;
    s.dc = gdi::CreateExternalDC(reinterpret_cast<std::uint8_t*>(s.pixels.data()), w, h, w * 4);
  }
  return s.dc;
}

void WindowSurfaceSize(int& width, int& height) {
  WindowSurface& s = windowSurface();
  std::lock_guard<std::mutex> lock(s.mutex);
  width = s.width;
  height = s.height;
}

void PresentWindowSurface() {
  WindowSurface& s = windowSurface();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (!s.dc) return;
  display().present(s.pixels.data(), s.width, s.height, s.width * 4);
}

void ReleaseWindowSurface() {
  WindowSurface& s = windowSurface();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.release();
}

}  // namespace plat
