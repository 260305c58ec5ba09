// Opens a real window through the SDL display and shows one frame in it.
#include <gtest/gtest.h>

#include <cstdlib>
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
