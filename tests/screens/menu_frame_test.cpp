// The frame the menu screens share: whose pad is read, the held-key repeat with the cursor
// clamp and their sounds, the page slide, leaving for the pause menu, the display time.
#include <gtest/gtest.h>

#include <vector>

#include "engine/sound.h"
#include "platform/headless/script.h"
#include "screens/menu_frame.h"
#include "screens/title_screen_fixture.h"

namespace {

class PauseMenuFrame : public menutest::MenuScreenTest {
 protected:
  void SetUp() override {
    MenuScreenTest::SetUp();
    screen->playerNum = 2;
  }
  // Sounds started by `f`.
  template <class F>
  int Sounds(F f) {
    const int before = plat::headless::VirtualSoundStarts();
    f();
    const int n = plat::headless::VirtualSoundStarts() - before;
    plat::headless::AdvanceAudioClock(5000);
    return n;
  }
};

TEST_F(PauseMenuFrame, HeldDownMovesOnFrames1_32_36_40AndTheEndsClampWithTheirSounds) {
  std::vector<int> moves, sounds;
  int cursor = 0, counter = 0;
  for (int f = 1; f <= 40; ++f) {
    const int before = cursor;
    const int n = Sounds([&] {
      cursor += StepWithRepeat(counter, f == 1 ? 1 : 0, 1);
      MenuClampCursor(cursor, 0, 20, 1, f == 1 ? 1 : 0);
    });
    if (cursor != before) moves.push_back(f);
    if (n) sounds.push_back(f);
  }
  EXPECT_EQ(moves, (std::vector<int>{1, 32, 36, 40}));
  EXPECT_EQ(sounds, (std::vector<int>{1, 32, 36, 40}));

  // Against the last entry: the press is silent, the repeats still sound.
  cursor = 3;
  counter = 0;
  sounds.clear();
  for (int f = 1; f <= 36; ++f) {
    if (Sounds([&] {
          cursor += StepWithRepeat(counter, f == 1 ? 1 : 0, 1);
          MenuClampCursor(cursor, 0, 3, 1, f == 1 ? 1 : 0);
        }))
      sounds.push_back(f);
    EXPECT_EQ(cursor, 3);
  }
  EXPECT_EQ(sounds, (std::vector<int>{32, 36}));
  // Let go: the counter starts again.
  StepWithRepeat(counter, 0, 0);
  EXPECT_EQ(counter, 0);
}

TEST_F(PauseMenuFrame, LowerPlayerWinsEvenWithAHoldAlone) {
  Pad(0).xHold = -1;
  Pad(1).punchPush = 1;
  MenuInput in = MenuReadInput(*screen);
  EXPECT_EQ(in.xHold, -1);
  EXPECT_EQ(in.confirm, 0);
  in = MenuReadInput(*screen, false);  // holds not counted: player 2 speaks
  EXPECT_EQ(in.confirm, 1);
  EXPECT_EQ(in.xHold, 0);
  screen->pageNo = 1;
  EXPECT_EQ(MenuReadOwnInput(*screen).confirm, 1);
  screen->pageNo = 5;  // a companion's page: the general rule
  EXPECT_EQ(MenuReadOwnInput(*screen).xHold, -1);
}

// The versus set-up leaves for the title with no player counted; the screens reached from
// there still answer player 1, and only player 1.
TEST_F(PauseMenuFrame, WithNoPlayerCountedPlayerOneIsStillRead) {
  screen->playerNum = 0;
  screen->pageNo = 0;
  EXPECT_EQ(MenuPlayerPads(*screen), 1);
  Pad(0).punchPush = 1;
  Pad(1).kickPush = 1;
  EXPECT_EQ(MenuReadInput(*screen).confirm, 1);
  EXPECT_EQ(MenuReadInput(*screen, false).confirm, 1);
  EXPECT_EQ(MenuReadOwnInput(*screen).confirm, 1);
  MenuInput page = MenuReadPageInput(*screen);
  EXPECT_EQ(page.confirm, 1);
  EXPECT_EQ(page.back, 0) << "player 2 is not counted";
  Pad(0).punchPush = 0;
  EXPECT_FALSE(MenuReadInput(*screen).Any());
  EXPECT_FALSE(MenuReadOwnInput(*screen).Any());
  EXPECT_FALSE(MenuReadPageInput(*screen).Any());
}

// The title, the edit screen, the set-ups, the versus pages and the load screen read all
// eight pads whatever the player count; the first pad showing a value the screen looks at
// gives every value, a value it does not look at neither counts nor comes through.
TEST_F(PauseMenuFrame, EveryPadScreensTakeTheFirstPadShowingWhatTheyLook) {
  using V = MenuPadValues;
  struct Case {
    const char* what;
    V values;
    int yHold, yPush, select;  // player 1's pad
    MenuInput want;            // player 8 presses right and A
  } cases[] = {
      {"a hold wins", V::All, -5, 0, 0, {.yHold = -1}},
      {"holds not looked at", V::Presses, -5, 0, 0, {.xPush = 1, .confirm = 1}},
      {"a vertical press wins", V::Presses, 0, 1, 0, {.yPush = 1}},
      {"nothing vertical looked at", V::SidewaysAndButtons, -1, 1, 0, {.xPush = 1, .confirm = 1}},
      {"Select ends the search", V::SidewaysAndButtons, 0, 0, 1, {.select = 1}},
      {"player 1 idle", V::All, 0, 0, 0, {.xPush = 1, .confirm = 1}},
  };
  screen->playerNum = 0;
  for (const Case& c : cases) {
    Pad(0).yHold = static_cast<short>(c.yHold);
    Pad(0).yPush = static_cast<short>(c.yPush);
    Pad(0).selectPush = static_cast<short>(c.select);
    Pad(7).xPush = 3;
    Pad(7).punchPush = 1;
    const MenuInput in = MenuReadEveryPad(*screen, c.values);
    const MenuInput& w = c.want;
    EXPECT_EQ((std::vector<int>{in.xPush, in.yPush, in.xHold, in.yHold, in.confirm, in.back, in.select, in.start}),
              (std::vector<int>{w.xPush, w.yPush, w.xHold, w.yHold, w.confirm, w.back, w.select, w.start}))
        << c.what;
  }
  Pad(0).yHold = Pad(0).yPush = Pad(0).selectPush = Pad(7).xPush = Pad(7).punchPush = 0;
  EXPECT_FALSE(MenuReadEveryPad(*screen).Any());
}

TEST_F(PauseMenuFrame, PageSlideOvershootsOnceOnTheWayBack) {
  screen->pageNo = 1;
  for (int f = 0; f < 3; ++f) MenuSlidePage(*screen);
  EXPECT_EQ(screen->slideX, -48);
  screen->pageNo = 0;
  MenuSlidePage(*screen);
  EXPECT_EQ(screen->slideX, 16);
  MenuSlidePage(*screen);
  EXPECT_EQ(screen->slideX, 0);
  MenuSlidePage(*screen);
  EXPECT_EQ(screen->slideX, 0);
}

TEST_F(PauseMenuFrame, LeavingMakesTheStageMusicReadyAndMessagesKeepTheirTime) {
  screen->stageNo = 3;
  screen->screenMode = ScreenModeSettings;
  MenuLeave(*screen);
  EXPECT_EQ(screen->screenMode, ScreenModePause);
  EXPECT_EQ(screen->pathBuffer, "Bgms/Stage3.wav");
  EXPECT_EQ(screen->pathBuffer2, "Bgms/Stage3.txt");
  ASSERT_NE(screen->music, nullptr);

  const int frames[][2] = {{-1, 500}, {0, 500}, {1, 250}, {2, 166}, {3, 125}, {4, 100}, {9, 100}};
  for (const auto& f : frames) EXPECT_EQ(MessageFrames(f[0]), f[1]) << f[0];
}

}  // namespace
