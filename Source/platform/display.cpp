// The choice of the display backend for this run.
#include "platform/display.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"

namespace plat::detail {
std::unique_ptr<Display> MakeHeadlessDisplay();
// Null when the video system cannot start (no display to talk to).
std::unique_ptr<Display> MakeSdlDisplay();
// A display on which no window opens.
std::unique_ptr<Display> MakeNoDisplay();
}  // namespace plat::detail

namespace plat {
namespace {

struct Chosen {
  std::unique_ptr<Display> display;
  bool headless = false;
};

// What a player is told when no window can open: where the game looked for a desktop (the
// variables that name one, with their values when set), and how to run it without one (as
// the tests do).
std::string NoDisplayMessage() {
  std::string tried;
  int named = 0;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    tried += std::string(named++ > 0 ? " or " : "") + name + " (" + value + ")";
  }
  const std::string where = named == 0   ? "DISPLAY or WAYLAND_DISPLAY, neither of which is set"
                            : named == 1 ? tried + ", which cannot be reached"
                            : named == 2 ? tried + ", neither of which can be reached"
                                         : tried + ", none of which can be reached";
  return "No display to open a window on: the game opens its window on the desktop named by " + where +
         "; start it from a desktop session (VANTORILE_BACKEND=headless runs it without a window, for tests)";
}

Chosen choose() {
  Chosen c;
  const char* env = std::getenv("VANTORILE_BACKEND");
  const std::string wanted = env ? env : "sdl";
  if (wanted == "headless") {
    c.display = detail::MakeHeadlessDisplay();
    c.headless = true;
    return c;
  }
  if (wanted != "sdl") LogOnce("VANTORILE_BACKEND=" + wanted + " is not known; using sdl");
  c.display = detail::MakeSdlDisplay();
  if (c.display) return c;
  // No window can be made: the start-up fails as it does for any window it cannot open.
  LogOnce(NoDisplayMessage());
  c.display = detail::MakeNoDisplay();
  return c;
}

Chosen& chosen() {
  // Never destroyed: windows and DCs may still be touched by static destructors.
  static Chosen* c = new Chosen(choose());
  return *c;
}

}  // namespace

void Display::presentEnlarged(const std::uint32_t* pixels, int width, int height, int pitch, int xScale, int yScale) {
  if (!pixels || width <= 0 || height <= 0 || xScale < 1 || xScale > 2 || yScale < 1 || yScale > 2) return;
  if (xScale == 1 && yScale == 1) return present(pixels, width, height, pitch);
  const int w = width * xScale, h = height * yScale;
  thread_local std::vector<std::uint32_t> picture;
  picture.resize(static_cast<std::size_t>(w) * h);
  EnlargeNearest(pixels, width, height, pitch, picture.data(), w, h, w * 4, 0xFFFFFFFFu, 0);
  present(picture.data(), w, h, w * 4);
}

void EnlargeNearest(const std::uint32_t* in, int inWidth, int inHeight, int inPitch, std::uint32_t* out, int width,
                    int height, int pitch, std::uint32_t keep, std::uint32_t set) {
  if (!in || !out || inWidth <= 0 || inHeight <= 0 || width <= 0 || height <= 0) return;
  const bool same = width == inWidth, doubled = width == 2 * inWidth;
  thread_local std::vector<int> columns;  // the picture column of each output column
  if (!same && !doubled) {
    columns.resize(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) columns[x] = static_cast<int>(static_cast<std::int64_t>(x) * inWidth / width);
  }
  auto* outBytes = reinterpret_cast<std::uint8_t*>(out);
  const auto* inBytes = reinterpret_cast<const std::uint8_t*>(in);
  int lastRow = -1;
  for (int y = 0; y < height; ++y) {
    const int sy = static_cast<int>(static_cast<std::int64_t>(y) * inHeight / height);
    auto* dst = reinterpret_cast<std::uint32_t*>(outBytes + static_cast<std::size_t>(y) * pitch);
    if (sy == lastRow) {
      std::memcpy(dst, outBytes + static_cast<std::size_t>(y - 1) * pitch, static_cast<std::size_t>(width) * 4);
      continue;
    }
    lastRow = sy;
    const auto* src = reinterpret_cast<const std::uint32_t*>(inBytes + static_cast<std::size_t>(sy) * inPitch);
    if (same) {
      for (int x = 0; x < width; ++x) dst[x] = (src[x] & keep) | set;
    } else if (doubled) {
      for (int x = 0; x < inWidth; ++x) dst[2 * x] = dst[2 * x + 1] = (src[x] & keep) | set;
    } else {
      for (int x = 0; x < width; ++x) dst[x] = (src[columns[x]] & keep) | set;
    }
  }
}

Display& display() { return *chosen().display; }

bool isHeadless() { return chosen().headless; }

}  // namespace plat
