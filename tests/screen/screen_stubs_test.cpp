// The screens play leads to that are not built yet hand play back at once, as their
// screens do when they end.
#include <gtest/gtest.h>

#include "engine/sound.h"
#include "frame_fixture.h"

namespace {

class Stubs : public FrameFixture<CScreenStage> {
 protected:
  Stubs() : FrameFixture("screen_stubs") {}
};

TEST_F(Stubs, TheFacilityIsLeftAtOnceToTheStageMusic) {
  CScreenStage& s = *screen_;
  s.stageNo = 4;
  s.memberGestures = {0, 0};
  s.memberGestureTimers = {0, 0};
  s.screenMode = ScreenModeFacility;
  s.RunFacility();
  EXPECT_EQ(s.screenMode, ScreenModePlay);
  EXPECT_TRUE(s.memberGestures.empty());
  EXPECT_TRUE(s.memberGestureTimers.empty());
  ASSERT_NE(s.music, nullptr);
  EXPECT_EQ(s.music->path, "Bgms/Stage4.txt");
}

TEST_F(Stubs, TheEndingGoesToTheTitle) {
  screen_->screenMode = ScreenModeEnding;
  screen_->RunEnding();
  EXPECT_EQ(screen_->screenMode, ScreenModeTitle);
}

}  // namespace
