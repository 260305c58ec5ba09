// The frame loop of the real program, headless, on the title: between two frames it
// sleeps once, for the rest of the frame interval, instead of polling the clock; a slow
// frame shortens the sleep after it, and a frame slower than the interval is followed
// at once by the next one.
#include <gtest/gtest.h>

#include <vector>

#include "e2e_harness.h"
#include "platform/headless/headless.h"
#include "platform/headless/script.h"
#include "platform/timing.h"

namespace {

// A clock that moves when slept on or pushed, and keeps what was asked of it. A loop
// that polls it instead of sleeping still gets on (a millisecond every thousand reads
// without a sleep), so that it fails the test rather than hanging it.
class WatchedClock : public plat::Clock {
 public:
  DWORD now() override {
    ++reads;
    if (++readsSinceSleep_ % 1000 == 0) ++time;
    return time;
  }
  void sleep(DWORD milliseconds) override {
    sleeps.push_back(milliseconds);
    time += milliseconds;
    readsSinceSleep_ = 0;
  }
  DWORD time = 100000;
  int reads = 0;
  std::vector<DWORD> sleeps;

 private:
  int readsSinceSleep_ = 0;
};

}  // namespace

TEST(FrameWait, TheLoopSleepsToTheNextFrameTimeInsteadOfPolling) {
  e2e::GameFolder folder(VANTORILE_TEST_TMP_DIR "/e2e_frame_wait", e2e::SystemText(1, 0));  // 60 frames a second: 16 ms
  plat::headless::reset();
  // Frames 20 to 22 take 10 ms, frames 40 and 41 take 30 ms; the others no time at all.
  auto cost = [](int frame) -> DWORD {
    if (frame >= 20 && frame <= 22) return 10;
    return frame == 40 || frame == 41 ? 30 : 0;
  };
  constexpr int kFrames = 60;
  WatchedClock clock;
  std::vector<DWORD> starts;  // the clock when each frame began
  std::vector<int> readsAt;   // the clock's reads so far, at each frame's start
  std::vector<std::size_t> sleepsAt;
  e2e::RunProgram(
      [&](int frame) {
        starts.push_back(clock.time);
        readsAt.push_back(clock.reads);
        sleepsAt.push_back(clock.sleeps.size());
        clock.time += cost(frame);
        if (frame == kFrames) plat::headless::RequestClose();
      },
      &clock);
  ASSERT_GE(starts.size(), static_cast<std::size_t>(kFrames));

  for (int f = 2; f <= kFrames; ++f) {
    const DWORD took = cost(f - 1);
    const std::size_t i = static_cast<std::size_t>(f - 1);
    // A frame starts one interval after the one before, or at once after a slow one.
    EXPECT_EQ(starts[i] - starts[i - 1], took < 16 ? 16u : took) << "frame " << f;
    // In between: one sleep for the rest of the interval, none after a slow frame.
    const std::size_t slept = sleepsAt[i] - sleepsAt[i - 1];
    if (took < 16) {
      ASSERT_EQ(slept, 1u) << "frame " << f;
      EXPECT_EQ(clock.sleeps[sleepsAt[i] - 1], 16 - took) << "frame " << f;
    } else {
      EXPECT_EQ(slept, 0u) << "frame " << f;
    }
    // The clock is read a few times a frame (the loop's passes, the frame-rate count), not
    // over and over while waiting.
    EXPECT_LE(readsAt[i] - readsAt[i - 1], 4) << "frame " << f;
  }
}
