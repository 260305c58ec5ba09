// The card of a new stage: the storyteller names the place, and the card leaves after
// its time or at a key.
#include <gtest/gtest.h>

#include <string>

#include "../bodies/harness_fixture.h"
#include "engine/inputconvert.h"
#include "screen/screen_stage.h"
#include "stage/stage.h"
#include "text/speak_chara.h"

namespace {

// Drives the stage-start card one frame at a time by calling RunStageIntro on a harness screen
// placed directly in step 1 with one player. One test counts the calls until the step turns to 2
// under different pad keys; the other looks at the message window and the drawn pixels after 60
// calls. The card's progress lives in screen fields, so a second run on the same screen must first
// put stageStartStep, sequenceCount and introLeaving back.
class IntroCard : public HarnessTest {
 protected:
  void SetUp() override {
    HarnessTest::SetUp();
    s = h->screen;
    s->stage = new Stage(1, 0, false, false);
    s->playerNum = 1;
    s->screenMode = ScreenModeStageStart;
    s->stageStartStep = 1;
    s->sequenceCount = 0;
  }

  Inputconvert& Pad() { return *s->inputs[0]; }

  CScreenStage* s = nullptr;
};

TEST_F(IntroCard, LeavesAfterItsTimeOrAtAKey) {
  struct Case {
    const char* name;
    short Inputconvert::*key;  // null: no key
    int from;                  // the frame the key is held from
    int frames;                // frames the card lasts
    bool window;
  } cases[] = {
      {"no key", nullptr, 0, 444, true},
      {"punch held while it rises", &Inputconvert::punchHold, 0, 46, false},
      {"kick at frame 100", &Inputconvert::kickHold, 100, 123, true},
      {"a direction at frame 30", &Inputconvert::yHold, 30, 53, true},
      {"start does not end it", &Inputconvert::startHold, 0, 444, true},
      {"select does not end it", &Inputconvert::selectHold, 0, 444, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s->stageStartStep = 1;
    s->sequenceCount = 0;
    s->introLeaving = 0;
    bool window = false;
    int frames = 0;
    // The bound of 1000 makes a card that never leaves fail on the frame count instead of hanging
    // the test.
    while (s->stageStartStep == 1 && frames < 1000) {
      // Set before the call and held until the loop ends: with from = 100 the 101st call is the
      // first to see the key, and a total of 123 leaves 23 frames for the card to go.
      if (c.key && frames == c.from) Pad().*c.key = 1;
      s->RunStageIntro();
      ++frames;
      // Remembered across frames because the window is gone again by the time the card ends.
      if (!s->messageWindows.empty()) window = true;
      EXPECT_LE(s->messageWindows.size(), 1u);
    }
    if (c.key) Pad().*c.key = 0;
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(window, c.window);
    EXPECT_EQ(s->stageStartStep, 2);
    EXPECT_EQ(s->sequenceCount, 0);
    EXPECT_TRUE(s->messageWindows.empty());
  }
}

TEST_F(IntroCard, TheStorytellerNamesThePlaceOnADarkCard) {
  for (int i = 0; i < 60; ++i) s->RunStageIntro();
  ASSERT_EQ(s->messageWindows.size(), 1u);
  const SpeakChara& w = *s->messageWindows[0];
  EXPECT_EQ(w.line1.find("△"), std::string::npos);
  // rfind from position 0 finding 0 means the line begins with the country name.
  EXPECT_EQ(w.line1.rfind(s->stage->countryName, 0), 0u);
  EXPECT_EQ(h->Pixel(100, 100), 0x050505u);
  bool narrator = false;
  for (int y = 392; y < 466; ++y)
    for (int x = 472; x < 550; ++x)
      if (h->Pixel(x, y) != 0x050505u) narrator = true;
  EXPECT_TRUE(narrator);
  bool beside = false;
  // Column 470, just left of the picture's columns 472 to 549, must still be plain background.
  for (int y = 392; y < 466; ++y)
    if (h->Pixel(470, y) != 0x050505u) beside = true;
  EXPECT_FALSE(beside);
}

}  // namespace
