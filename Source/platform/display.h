// The window the game is shown in, and the path that puts finished pixels on it.
// Two backends: "sdl" (a real window) and "headless" (frames kept in memory).
// The backend is chosen once, from the environment variable VANTORILE_BACKEND
// ("headless" or "sdl"; the default is "sdl"), outside the game's own settings.
#pragma once

#include <cstdint>
#include <string>

namespace plat {

// The largest side of a window, a display mode, a drawing surface or a bitmap the platform
// makes: far beyond anything the game uses, it keeps a bad request from asking for
// gigabytes. The game's settings bring any size within it.
constexpr int kMaxSurfaceSide = 16384;

class Display {
 public:
  virtual ~Display() = default;

  // Opens (or re-opens) the window. Text is UTF-8. `fullscreen` switches the display
  // to width x height where it can, else a borderless window covering the desktop.
  virtual bool open(const std::string& title, int x, int y, int width, int height, bool fullscreen) = 0;
  virtual void close() = 0;
  virtual bool isOpen() const = 0;
  virtual void setFullscreen(bool fullscreen, int width, int height) = 0;
  virtual void resize(int width, int height) = 0;
  // Size of the window's client area in pixels.
  virtual void clientSize(int& width, int& height) const = 0;
  // Size of the desktop (GetSystemMetrics SM_CXSCREEN / SM_CYSCREEN).
  virtual void desktopSize(int& width, int& height) const = 0;
  // Monitors to show a window on (GetSystemMetrics SM_CMONITORS): 0 with no display.
  virtual int monitorCount() const { return 1; }

  // Puts a finished picture in the window: 32-bit pixels 0x00RRGGBB, top-down rows
  // of `pitch` bytes. A picture of another size than the client area is scaled to it
  // with nearest-neighbour sampling.
  virtual void present(const std::uint32_t* pixels, int width, int height, int pitch) = 0;
  // What present() shows for the picture enlarged `xScale` times across and `yScale`
  // times down (1 or 2), every pixel repeated. The default makes that picture first.
  virtual void presentEnlarged(const std::uint32_t* pixels, int width, int height, int pitch, int xScale, int yScale);

  // A modal message box (MessageBoxA semantics for the flags and the result).
  // Text is UTF-8. The headless backend records it and returns IDOK at once.
  virtual int messageBox(const std::string& text, const std::string& caption, unsigned flags) = 0;
  virtual void showCursor(bool show) = 0;

  // The backend's native window (SDL_Window*), for the SDL input code; null headless.
  virtual void* nativeWindow() = 0;
};

// The display of this run, made on first use.
Display& display();
// True when the headless backend was chosen.
bool isHeadless();

// Nearest-neighbour: each of the width x height pixels of `out` takes the picture pixel
// under it, as (pixel & keep) | set. Each output row is made once and a row that repeats
// the one above is copied; doubling and the same size go without a division per pixel.
// Pitches are in bytes.
void EnlargeNearest(const std::uint32_t* in, int inWidth, int inHeight, int inPitch, std::uint32_t* out, int width,
                    int height, int pitch, std::uint32_t keep, std::uint32_t set);

}  // namespace plat
