// The pause menu: when its presses count, the cursor and its sounds, the entries and
// what each sets up, the map, the limit release, and the arena's quit question.
#include <gtest/gtest.h>

#include "screens/pause/pause_fixture.h"
#include "story/special_effects.h"
#include "support/old_mark.h"
#include "text/speak_chara.h"
#include "text/speech.h"

namespace {

// Drives the pause menu frame by frame, with the panel's slide ahead of the menu's own step as in
// the game. Run does one such frame and returns the sounds heard, and PanelIn skips the slide so
// that a test's first press already counts. Every effect starts as not owned, and a test switches
// on the one it needs. The cursor is pauseColumn and pauseLine, five columns by two lines.
class PauseMenu : public pausetest::PauseScreenTest {
 protected:
  void SetUp() override {
    PauseScreenTest::SetUp();
    screen->screenMode = ScreenModePause;
    screen->effects.assign(EffectSlotCount, ToggleNone);
  }
  // One pause frame as the dispatcher runs it: the panel slides, then the menu.
  int Run(const std::function<void()>& press = {}) {
    return Frame(&CScreenStage::RunPause, [&] {
      screen->SlidePanelOut();
      if (press) press();
    });
  }
  void PanelIn() {
    screen->panelX = -640;
    screen->blinkCount = 0;
  }
};

TEST_F(PauseMenu, PressesCountFromTheTwentyFirstFrameAndTheBlinkWaitsForThePanel) {
  int opened = 0;
  // Confirm is pressed anew on every frame, so the first frame that opens a screen is the first on
  // which presses count.
  for (int f = 1; f <= 40 && !opened; ++f) {
    Run([&] { Pad(0).punchPush = 1; });
    EXPECT_EQ(screen->blinkCount, 0);
    if (screen->screenMode == ScreenModeItems) opened = f;
  }
  EXPECT_EQ(opened, 21);
  EXPECT_EQ(screen->pathBuffer, "Bgms/Menu.wav");

  screen->screenMode = ScreenModePause;
  // Close enough to the end for one frame to bring the panel in; the blink already counts on that
  // same frame.
  screen->panelX = -624;
  Run();
  EXPECT_EQ(screen->panelX, -640);
  EXPECT_EQ(screen->blinkCount, 1);
  // From 1, 31 frames lead to 32 and the next wraps to 0, so the count runs from 0 to 32.
  for (int f = 0; f < 31; ++f) Run();
  EXPECT_EQ(screen->blinkCount, 32);
  Run();
  EXPECT_EQ(screen->blinkCount, 0);  // a cycle of 33
}

TEST_F(PauseMenu, CursorSoundsAtItsEndsAndSidewaysBeatsUpAndDown) {
  PanelIn();
  // The cursor is already in column 0: it cannot move, yet the press is heard.
  EXPECT_EQ(Run([&] { Pad(0).xPush = -1; }), 1);
  EXPECT_EQ(screen->pauseColumn, 0);
  EXPECT_EQ(Run([&] { Pad(0).yPush = -1; }), 1);
  EXPECT_EQ(screen->pauseLine, 0);
  EXPECT_EQ(Run([&] {
              Pad(0).xPush = 1;
              Pad(0).yPush = 1;
            }),
            1);
  EXPECT_EQ(screen->pauseColumn, 1);
  EXPECT_EQ(screen->pauseLine, 0);
  // From column 1 the third press reaches column 4 and the fourth is held there.
  for (int i = 0; i < 4; ++i) Run([&] { Pad(0).xPush = 1; });
  EXPECT_EQ(screen->pauseColumn, 4);
  EXPECT_EQ(Run([&] { Pad(0).yPush = 1; }), 1);
  EXPECT_EQ(screen->pauseLine, 1);
  // A held direction alone does nothing here.
  EXPECT_EQ(Run([&] { Pad(0).xHold = -1; }), 0);
  EXPECT_EQ(screen->pauseColumn, 4);
}

TEST_F(PauseMenu, ConfirmBeatsBackAndTheHighestConfirmingPlayerGetsThePage) {
  PanelIn();
  Run([&] {
    Pad(0).punchPush = 1;
    Pad(1).punchPush = 1;
    // This Back would open the map if it were not beaten by the Confirm of the same frame.
    Pad(0).kickPush = 1;
  });
  EXPECT_EQ(screen->screenMode, ScreenModeItems);
  // Pages count from 0, so 1 is the second player's.
  EXPECT_EQ(screen->pageNo, 1);
  EXPECT_EQ(screen->justOpened, 1);
}

struct EntryCase {
  int column, line, mode;
};

TEST_F(PauseMenu, EachEntryOpensItsScreenWithItsSetUp) {
  const EntryCase cases[] = {
      {0, 0, ScreenModeItems},      {1, 0, ScreenModeStatus},   {2, 0, ScreenModeAllot},
      {3, 0, ScreenModeTechniques}, {4, 0, ScreenModeEffects},  {0, 1, ScreenModeSave},
      {1, 1, ScreenModeTactics},    {2, 1, ScreenModeSettings}, {3, 1, ScreenModeGameModeChange},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.mode);
    screen->screenMode = ScreenModePause;
    // Cleared for each case so that a value set by an earlier entry cannot pass for this one's.
    screen->justOpened = screen->firstFrame = 0;
    screen->pageNo = 0;
    PanelIn();
    screen->pauseColumn = c.column;
    screen->pauseLine = static_cast<unsigned char>(c.line);
    // The second player confirms, so a screen with pages opens on page 1 while the others leave
    // the 0 set above.
    Run([&] { Pad(1).punchPush = 1; });
    EXPECT_EQ(screen->screenMode, c.mode);
    EXPECT_EQ(screen->pathBuffer, "Bgms/Menu.wav");
    ASSERT_NE(screen->music, nullptr);
    const bool paged = c.mode == ScreenModeItems || c.mode == ScreenModeStatus || c.mode == ScreenModeAllot ||
                       c.mode == ScreenModeTechniques || c.mode == ScreenModeTactics;
    EXPECT_EQ(screen->pageNo, paged ? 1 : 0);
    if (c.mode == ScreenModeSave) {
      EXPECT_EQ(screen->cursor, 1);
      EXPECT_GE(screen->randomIndex, 0);
      EXPECT_LE(screen->randomIndex, 7);
    }
    if (c.mode == ScreenModeGameModeChange) {
      EXPECT_EQ(screen->firstFrame, 1);
    }
  }
  // Checked after the loop, once every entry has been opened: two rows of ten zeros, with two
  // players in the party.
  ASSERT_EQ(screen->statusDownPoints.size(), 2u);
  EXPECT_EQ(screen->statusDownPoints[0], std::vector<int>(10, 0));
}

TEST_F(PauseMenu, ReviveOpensOnlyWhileFamilyRevivalIsOn) {
  PanelIn();
  screen->pauseColumn = 4;
  screen->pauseLine = 1;
  ASSERT_NE(screen->music, nullptr);
  // The mark sits on the Sound object itself. Finding it again after the press proves that the
  // refused entry did not replace the music.
  harness::MarkOld(*screen->music);  // the stage's track
  screen->blinkCount = 20;
  Run([&] { Pad(0).punchPush = 1; });
  EXPECT_EQ(screen->screenMode, ScreenModePause);
  ASSERT_NE(screen->music, nullptr);
  EXPECT_TRUE(harness::IsOld(*screen->music));
  // The blink restarts from 20 although nothing opened, so the Confirm was taken and only the
  // entry refused.
  EXPECT_EQ(screen->blinkCount, 0);

  screen->effects[EffectFamilyRevival] = ToggleOn;
  Run([&] { Pad(0).punchPush = 1; });
  EXPECT_EQ(screen->screenMode, ScreenModeRevive);
  EXPECT_EQ(screen->firstFrame, 1);
}

TEST_F(PauseMenu, BackOpensTheMapAndTheLimitReleaseLatches) {
  PanelIn();
  // Leftovers of an earlier map visit, which opening the map has to clear.
  screen->familyMapX.assign(3, 1.0);
  screen->animCount = 7;
  Run([&] { Pad(0).kickPush = 1; });
  EXPECT_EQ(screen->screenMode, ScreenModeMap);
  EXPECT_EQ(screen->justOpened, 1);
  EXPECT_EQ(screen->animCount, 0);
  EXPECT_TRUE(screen->familyMapX.empty());
  EXPECT_EQ(screen->pathBuffer, "Bgms/Map.wav");

  screen->screenMode = ScreenModePause;
  screen->effects[EffectLimitRelease] = ToggleOn;
  Run();
  EXPECT_EQ(g_limitRelease, 1);
  screen->effects[EffectLimitRelease] = ToggleOff;
  Run();
  // Switching the effect off does not take the release back; the fixture's TearDown resets the
  // global for the next test.
  EXPECT_EQ(g_limitRelease, 1);
}

TEST_F(PauseMenu, ArenaQuestionGoesBackOnNoAndToTheBettingHouseOnYes) {
  // Both flags are set, for a duel that is an arena match; the menu then has only the quit entry.
  g_duelActive = 1;
  g_arenaMatch = 1;
  PanelIn();
  Run([&] { Pad(1).xPush = 1; });  // the cursor stays on the quit entry
  EXPECT_EQ(screen->pauseColumn, 0);
  Run([&] { Pad(1).punchPush = 1; });
  EXPECT_EQ(screen->step, 1);
  EXPECT_EQ(screen->operatingPlayer, 1);
  EXPECT_EQ(screen->justOpened, 1);
  // The question's text is put up by the frame after the Confirm, so one more frame runs before it
  // is read.
  Run();
  ASSERT_EQ(screen->talkLines.size(), 1u);
  const std::string& asked = screen->speeches[SpeechShop]->texts[132];
  EXPECT_EQ(screen->talkLines[0]->line1, "ゆずね「" + asked);
  EXPECT_EQ(screen->talkLines[0]->line2, "　　　　　　　はい　　　　　　　　　　いいえ");

  // The first press moves to the second answer and the next stays there, both silently. The first
  // player may answer although the second one asked.
  EXPECT_EQ(Run([&] { Pad(0).xPush = 1; }), 0);
  EXPECT_EQ(Run([&] { Pad(0).xPush = 1; }), 0);
  EXPECT_EQ(screen->subCursor, 1);
  Run([&] { Pad(0).punchPush = 1; });  // "いいえ"
  EXPECT_EQ(screen->step, 0);
  // The answer cursor returns to 0, so the next question starts on yes and the Confirm further
  // down needs no move.
  EXPECT_EQ(screen->subCursor, 0);
  Run();
  EXPECT_TRUE(screen->talkLines.empty());

  Run([&] { Pad(0).punchPush = 1; });
  Run();
  Run([&] { Pad(0).punchPush = 1; });  // "はい"
  EXPECT_EQ(screen->screenMode, ScreenModeBetting);
  EXPECT_EQ(screen->step, 20);
  // Leaving for the betting house also puts the panel back from -640 to 0.
  EXPECT_EQ(screen->panelX, 0);
  EXPECT_EQ(screen->pathBuffer, "Bgms/Opening.wav");
}

TEST_F(PauseMenu, PanelShowsTheLabelsAndTheCursorOnlyInTheFirstHalfOfTheBlink) {
  UseProbeFonts();
  PanelIn();
  // Drawn directly rather than through Run, so the blink count stays exactly where the test puts
  // it.
  screen->DrawPausePanel();
  EXPECT_EQ(CellAt(32, 416), CellOf("も"));
  // Columns are 112 pixels apart from x 32, so column 4 stands at 32 + 4 * 112 = 480. The cursor
  // goes 16 pixels left of its label.
  EXPECT_EQ(CellAt(480, 416), CellOf("こ"));
  EXPECT_EQ(CellAt(144, 448), CellOf("さ"));
  EXPECT_EQ(CellAt(16, 416), CellOf("＞"));
  EXPECT_EQ(CellAt(480, 448), -1);  // no revive without its effect

  screen->blinkCount = 16;
  screen->pauseLine = 1;
  screen->effects[EffectFamilyRevival] = ToggleOn;
  screen->DrawPausePanel();
  EXPECT_EQ(CellAt(480, 448), CellOf("て"));
  EXPECT_EQ(CellAt(16, 448), -1);
}

}  // namespace
