// Opens a real window through the SDL display and shows frames in it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/display.h"

namespace plat::detail {
std::unique_ptr<Display> MakeSdlDisplay();
}

namespace {

TEST(SdlWindow, OpensPresentsAndCloses) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display to open a window on";
  std::unique_ptr<plat::Display> display = plat::detail::MakeSdlDisplay();
  ASSERT_NE(display, nullptr);
  ASSERT_TRUE(display->open("vantorile", 10, 10, 320, 240, false));
  EXPECT_TRUE(display->isOpen());
  EXPECT_NE(display->nativeWindow(), nullptr);
  int w = 0, h = 0;
  display->clientSize(w, h);
  EXPECT_EQ(w, 320);
  EXPECT_EQ(h, 240);
  display->desktopSize(w, h);
  EXPECT_GT(w, 0);
  EXPECT_GT(h, 0);

  // A 640 x 480 picture into a 320 x 240 window: scaled down, nearest-neighbour.
  std::vector<std::uint32_t> pixels(640 * 480, 0x00C80000u);
  display->present(pixels.data(), 640, 480, 640 * 4);
  display->resize(640, 480);
  display->present(pixels.data(), 640, 480, 640 * 4);
  display->close();
  EXPECT_FALSE(display->isOpen());
}

}  // namespace

// Without an accelerated renderer (the dummy video driver has none) the window shows the
// picture in its own surface: doubled, every pixel repeated whole; at another size, each
// window pixel takes the picture pixel under it.
TEST(SdlWindowSurface, ShowsThePictureEnlargedPixelForPixel) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  std::unique_ptr<plat::Display> display = plat::detail::MakeSdlDisplay();
  if (!display || std::strcmp(SDL_GetCurrentVideoDriver(), "dummy") != 0)
    GTEST_SKIP() << "video already started on another driver";
  ASSERT_TRUE(display->open("vantorile", 0, 0, 640, 480, false));
  std::vector<std::uint32_t> picture(320 * 240);
  for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<std::uint32_t>(i * 2654435761u) >> 8;
  auto* window = static_cast<SDL_Window*>(display->nativeWindow());
  const auto differing = [&](int w, int h) {
    SDL_Surface* s = SDL_GetWindowSurface(window);
    if (!s || s->w != w || s->h != h) return -1;
    int differ = 0;
    for (int y = 0; y < h; ++y) {
      const auto* row =
          reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < w; ++x)
        differ += (row[x] & 0xFFFFFF) != picture[static_cast<std::size_t>(y * 240 / h) * 320 + x * 320 / w];
    }
    return differ;
  };
  display->presentEnlarged(picture.data(), 320, 240, 320 * 4, 2, 2);
  EXPECT_EQ(differing(640, 480), 0);
  display->resize(480, 360);
  display->present(picture.data(), 320, 240, 320 * 4);
  EXPECT_EQ(differing(480, 360), 0);
  display->close();
}
