/*
 * Checks two calculations of the shell with plain numbers: PaceFrame, which compares tick counts
 * to run a frame, wait or restart, and PaintDestination, which places the picture in the window.
 */
#include <gtest/gtest.h>

#include "WinMain.h"

// PaceFrame changes last by reference: to now on a run, to 0 on a restart, not at all on a wait.
// Unsigned subtraction survives the wrap: 20 - 0xFFFFFFF0 is 36, enough to run, while 3 -
// 0xFFFFFFFA is only 9.
TEST(ShellPacing, FrameIntervalDecisions) {
  struct Case {
    const char* name;
    DWORD now, interval, last;
    FramePacing result;
    DWORD wait, lastAfter;
  } cases[] = {
      {"first pass runs at once", 50000, 16, 0, FramePacing::RunFrame, 0, 50000},
      {"10 ms after the last frame: wait 6", 1010, 16, 1000, FramePacing::Wait, 6, 1000},
      {"exactly one interval later", 1016, 16, 1000, FramePacing::RunFrame, 0, 1016},
      {"a late frame is not made up", 1100, 16, 1000, FramePacing::RunFrame, 0, 1100},
      {"counter wrapped: restart at 0", 3, 16, 0xFFFFFFFAu, FramePacing::Restart, 0, 0},
      {"wrapped past the interval runs", 20, 16, 0xFFFFFFF0u, FramePacing::RunFrame, 0, 20},
  };
  for (const auto& c : cases) {
    DWORD last = c.last;
    DWORD wait = 0;
    EXPECT_EQ(PaceFrame(c.now, c.interval, last, wait), c.result) << c.name;
    EXPECT_EQ(wait, c.wait) << c.name;
    EXPECT_EQ(last, c.lastAfter) << c.name;
  }
  // After the restart the next pass with enough time runs a frame.
  DWORD last = 0, wait = 0;
  EXPECT_EQ(PaceFrame(16, 16, last, wait), FramePacing::RunFrame);
}

// At height 1024 the width is 1024 * 640 / 480 = 1365, so the left edge is (1280 - 1365) / 2 = -42
// and both sides are cut.
TEST(ShellPaint, BackBufferFillsTheHeightCentredAcross) {
  struct Case {
    int w, h;
    RECT expected;
  } cases[] = {
      {1280, 1024, RECT{-42, 0, -42 + 1365, 1024}},
      {1920, 1080, RECT{240, 0, 1680, 1080}},
      {640, 480, RECT{0, 0, 640, 480}},
  };
  for (const auto& c : cases) {
    RECT r = PaintDestination(640, 480, c.w, c.h);
    EXPECT_EQ(r.left, c.expected.left) << c.w;
    EXPECT_EQ(r.right, c.expected.right) << c.w;
    EXPECT_EQ(r.top, c.expected.top) << c.w;
    EXPECT_EQ(r.bottom, c.expected.bottom) << c.w;
  }
}
