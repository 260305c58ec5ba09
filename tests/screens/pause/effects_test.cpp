// The effects screen: one list in two columns of nine, the column jump undone past either
// side, Confirm after the moves, the enemy-status flag written on leaving, and the owned
// effects' labels white or grey.
#include <gtest/gtest.h>

#include <vector>

#include "screens/pause/pause_fixture.h"
#include "story/special_effects.h"

namespace {

class EffectsScreenTest : public pausetest::PauseScreenTest {
 protected:
  void Open(int cursor) {
    screen->screenMode = ScreenModeEffects;
    screen->effects.assign(EffectSlotCount, ToggleNone);
    screen->cursor = cursor;
    screen->blinkCount = screen->repeatY = 0;
  }
  int Run(const std::function<void()>& press = {}) { return Frame(&CScreenStage::RunEffects, press); }
};

TEST_F(EffectsScreenTest, MovesRunThroughBothColumnsAndStopSilentlyAtTheEnds) {
  struct Case {
    int from, xPush, yPush, to, sounds;
  } cases[] = {
      {8, 0, 1, 9, 1},    // left column's last line on to the right column's first
      {9, 0, -1, 8, 1},   // and back
      {0, 0, -1, 0, 0},   // before the first: silent
      {17, 0, 1, 17, 0},  // past the last
      {9, 1, 0, 9, 0},    // right in the right column
      {4, -1, 0, 4, 0},   // left in the left column
      {12, -1, 0, 3, 1},  // the same line of the other column
      {3, 1, 0, 12, 1},   // and back
      {8, 1, 1, 9, 1},    // down first, then the jump to 18 is undone
  };
  for (const Case& c : cases) {
    Open(c.from);
    EXPECT_EQ(Run([&] { Pad(0).xPush = c.xPush, Pad(0).yPush = c.yPush; }), c.sounds) << c.from;
    EXPECT_EQ(screen->cursor, c.to) << c.from;
  }
}

TEST_F(EffectsScreenTest, HoldingUpAgainstTheTopSoundsAtEveryRepeat) {
  Open(0);
  std::vector<int> heard;
  for (int frame = 1; frame <= 36; ++frame) {
    const int sounds = Run([&] {
      if (frame == 1) Pad(1).yPush = -1;
      Pad(1).yHold = -1;
    });
    for (int k = 0; k < sounds; ++k) heard.push_back(frame);
  }
  EXPECT_EQ(heard, (std::vector<int>{32, 36}));
  EXPECT_EQ(screen->cursor, 0);
}

TEST_F(EffectsScreenTest, ConfirmSwitchesTheOwnedEffectTheMovesReached) {
  Open(0);
  screen->effects[EffectEnemyStatus] = ToggleOn;
  screen->effects[12] = ToggleOff;  // owned, with no label
  EXPECT_EQ(Run([&] { Pad(0).yPush = 1, Pad(0).punchPush = 1; }), 2);
  EXPECT_EQ(screen->effects[EffectEnemyStatus], ToggleOff);
  EXPECT_EQ(Run([&] { Pad(0).punchPush = 1; }), 1);
  EXPECT_EQ(screen->effects[EffectEnemyStatus], ToggleOn);
  screen->cursor = 12;
  EXPECT_EQ(Run([&] { Pad(0).punchPush = 1; }), 1);
  EXPECT_EQ(screen->effects[12], ToggleOn);
  screen->cursor = 13;
  EXPECT_EQ(Run([&] { Pad(0).punchPush = 1; }), 0);  // not owned
  EXPECT_EQ(screen->effects[13], ToggleNone);
  screen->effects.resize(5);  // a short list counts the rest as not owned
  EXPECT_EQ(Run([&] { Pad(0).punchPush = 1; }), 0);
  EXPECT_EQ(screen->effects.size(), 5u);
}

TEST_F(EffectsScreenTest, LeavingCopiesAnOwnedEnemyStatusIntoTheFlag) {
  struct Case {
    unsigned char state, flagBefore, flagAfter;
  } cases[] = {{ToggleNone, 1, 1}, {ToggleNone, 0, 0}, {ToggleOff, 1, 0}, {ToggleOn, 0, 1}};
  for (const Case& c : cases) {
    Open(0);
    screen->effects[EffectEnemyStatus] = c.state;
    screen->enemyStatusOn = c.flagBefore;
    Run();
    EXPECT_EQ(screen->enemyStatusOn, c.flagBefore) << "not before leaving";
    Run([&] { Pad(1).startPush = 1; });
    EXPECT_EQ(screen->screenMode, ScreenModePause);
    EXPECT_EQ(screen->enemyStatusOn, c.flagAfter) << int(c.state);
  }
}

TEST_F(EffectsScreenTest, OwnedLabelsAreWhiteWhenOnAndGreyWhenOff) {
  Open(10);
  screen->effects[EffectMapCursor] = ToggleOn;
  screen->effects[EffectStatusDown] = ToggleOff;
  screen->blinkCount = 16;
  Run();
  EXPECT_EQ(Pixel(0, 0), 0x050505u);
  EXPECT_GT(CountColour(192, 96, 208, 112, 0xFFFFFFu), 0) << "the title";
  EXPECT_GT(CountColour(160, 128, 288, 144, 0xFFFFFFu), 0);
  EXPECT_EQ(CountColour(160, 128, 288, 144, 0x757575u), 0);
  EXPECT_GT(CountColour(160, 384, 288, 400, 0x757575u), 0);
  EXPECT_EQ(CountColour(160, 160, 288, 176, 0xFFFFFFu) + CountColour(160, 160, 288, 176, 0x757575u), 0) << "not owned";
  EXPECT_GT(CountColour(336, 160, 352, 176, 0xFFFFFFu), 0) << "the cursor on the right column's line 1";
  screen->blinkCount = 0;  // the lower half of the blink hides it
  Run();
  EXPECT_EQ(CountColour(336, 160, 352, 176, 0xFFFFFFu), 0);
}

}  // namespace
