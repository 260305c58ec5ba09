// The screens play leads to that are not built yet hand play back at once, as their
// screens do when they end.
#include <gtest/gtest.h>

#include "frame_fixture.h"

namespace {

class Stubs : public FrameFixture<CScreenStage> {
 protected:
  Stubs() : FrameFixture("screen_stubs") {}
};

TEST_F(Stubs, TheEndOfADuelAndTheEndingGoToTheTitle) {
  for (int mode : {ScreenModeDuelResult, ScreenModeEnding}) {
    screen_->screenMode = mode;
    if (mode == ScreenModeDuelResult)
      screen_->RunDuelResult();
    else
      screen_->RunEnding();
    EXPECT_EQ(screen_->screenMode, ScreenModeTitle) << mode;
  }
}

}  // namespace
