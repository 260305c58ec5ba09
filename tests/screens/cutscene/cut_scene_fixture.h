// A screen on the game's data set for the cut-scenes: frames are run as the dispatcher runs
// them (the countdowns lowered first), with pads set by hand; every speech window put up is
// recorded with the voice starts of its frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/sound_globals.h"
#include "screens/title_screen_fixture.h"
#include "support/old_mark.h"
#include "text/speak_chara.h"

namespace cuttest {

struct Posted {
  int frame;
  std::string line1, line2;
  int voices;  // sounds started in that frame
};

class CutSceneTest : public menutest::MenuScreenTest {
 protected:
  void TearDown() override {
    g_versusMode = 0;
    menutest::MenuScreenTest::TearDown();
  }

  // One frame of `run` as the dispatcher gives it; windows made in it are recorded (the
  // windows up before it are marked: a window made in the frame may take the address of one
  // freed in it). Holds set by `press` stay until changed.
  void Step(void (CScreenStage::*run)(), const std::function<void()>& press = {}) {
    for (int& c : screen->countdowns)
      if (c > 0) --c;
    for (SpeakChara* w : screen->messageWindows)
      if (w) {
        ASSERT_TRUE(harness::MarkOld(*w)) << "a cut scene's windows have two lines";
      }
    const int starts = plat::headless::VirtualSoundStarts();
    Frame(run, press);
    for (SpeakChara* w : screen->messageWindows)
      if (w && !harness::IsOld(*w))
        posted.push_back({frame, w->line1, w->line2, plat::headless::VirtualSoundStarts() - starts});
    ++frame;
  }

  // Frames of the opening until `done` holds or `limit` frames have run.
  void RunOpeningUntil(const std::function<bool()>& done, int limit, const std::function<void()>& press = {}) {
    for (int n = 0; n < limit && !done(); ++n) Step(&CScreenStage::RunOpening, press);
  }

  void StartOpening() {
    screen->screenMode = ScreenModeOpening;
    screen->step = 0;
    screen->firstFrame = 1;
  }

  int frame = 0;  // frames run so far, from 0
  std::vector<Posted> posted;
};

}  // namespace cuttest
