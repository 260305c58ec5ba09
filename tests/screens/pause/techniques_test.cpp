// The techniques screen: a player's own pad moves diagonally and toggles both tables, lines
// run across technique pages, a companion's page takes the first acting pad, other pages are
// only browsed, the command line follows the cursor, and the names are drawn white or grey.
#include <gtest/gtest.h>

#include <vector>

#include "chara/back.h"
#include "chara/status.h"
#include "screens/pause/pause_fixture.h"
#include "story/special_effects.h"
#include "text/speak_chara.h"

namespace {

class TechniquesScreenTest : public pausetest::PauseScreenTest {
 protected:
  // A human on character page `panel`; the screen owns it. Techniques 0 and 1 are learnt and on.
  Status& Human(short panel, short playerNumber) {
    auto* c = new Back(nullptr, nullptr, nullptr, nullptr, static_cast<int>(screen->charas.size()), 0, 0, 0, 0,
                       BackDrawSprite, 0, 0, 0, 8, 8, 8);
    Status& st = *c->status;
    st.charaType = CharaTypeHuman;
    st.panelIndex = panel;
    st.side = static_cast<short>(panel + 1);
    st.playerNumber = playerNumber;
    if (playerNumber > 0) {  // a player's character drives the screen's pad, which the screen frees
      // The character's own converter is deleted first because the assignment below overwrites the
      // only pointer used here to reach it. playerNumber counts from 1 and inputs from 0, so
      // player 1 gets inputs[0].
      delete c->inputconvert;
      c->inputconvert = screen->inputs[static_cast<std::size_t>(playerNumber - 1)];
    }
    st.name = "あ";
    // 180 entries fill five technique pages of 36 slots. ToggleNone means not learnt and differs
    // from ToggleOff: an off technique can be switched on again, while a ToggleNone one ignores
    // the confirm.
    st.techniques.assign(180, ToggleNone);
    st.learnedTechniques.assign(180, ToggleNone);
    for (int t : {0, 1}) st.techniques[t] = st.learnedTechniques[t] = ToggleOn;
    screen->charas.push_back(c);
    return st;
  }
  void Open(int page) {
    screen->screenMode = ScreenModeTechniques;
    screen->pageNo = page;
    // slideX becomes 0 whatever the page, so a test that looks at the picture of another page has
    // to set it to pageNo * -640 itself.
    screen->cursor = screen->subCursor = screen->pageCursor = screen->slideX = screen->blinkCount = 0;
    screen->repeatX = screen->repeatY = 0;
  }
  int Run(const std::function<void()>& press = {}) { return Frame(&CScreenStage::RunTechniques, press); }
  void ExpectCursor(int page, int column, int line) {
    EXPECT_EQ(screen->pageCursor, page);
    EXPECT_EQ(screen->subCursor, column);
    EXPECT_EQ(screen->cursor, line);
  }
};

TEST_F(TechniquesScreenTest, OwnPadMovesDiagonallyAndLinesRunAcrossTechniquePages) {
  Human(0, 1);
  Open(0);
  EXPECT_EQ(Run([&] { Pad(0).xPush = 1, Pad(0).yPush = 1; }), 1);
  ExpectCursor(0, 1, 1);
  EXPECT_EQ(Run([&] { Pad(0).xPush = -1; }), 1);
  EXPECT_EQ(Run([&] { Pad(0).xPush = -1; }), 1);  // against the edge, still heard
  ExpectCursor(0, 0, 1);
  Run([&] { Pad(1).yPush = 1, Pad(1).xPush = 1; });  // another player's pad moves nothing here
  ExpectCursor(0, 0, 1);

  struct Case {
    int page, line, yPush, wantPage, wantLine;
  } cases[] = {
      {2, 0, -1, 1, 8},
      {1, 8, 1, 2, 0},
      {0, 0, -1, 0, 0},
      {4, 8, 1, 4, 8},
  };
  for (const Case& c : cases) {
    screen->pageCursor = c.page;
    screen->cursor = c.line;
    screen->subCursor = 2;
    EXPECT_EQ(Run([&] { Pad(0).yPush = c.yPush; }), 1) << c.page << "/" << c.line;
    ExpectCursor(c.wantPage, 2, c.wantLine);
  }
}

TEST_F(TechniquesScreenTest, ConfirmSwitchesBothTablesOnTheSlotBeforeTheMove) {
  Status& st = Human(0, 1);
  st.learnedTechniques[1] = ToggleNone;  // on, yet not in the learnt table
  Open(0);
  EXPECT_EQ(Run([&] { Pad(0).punchPush = 1, Pad(0).yPush = 1; }), 2);  // toggle and move
  EXPECT_EQ(st.techniques[0], ToggleOff);
  EXPECT_EQ(st.learnedTechniques[0], ToggleOff);
  EXPECT_EQ(Run([&] { Pad(0).punchPush = 1; }), 1);
  EXPECT_EQ(st.techniques[1], ToggleOff);
  // Switching must not turn a missing learnt entry into an off one.
  EXPECT_EQ(st.learnedTechniques[1], ToggleNone);
  Run([&] { Pad(0).yPush = -1; });
  Run([&] { Pad(0).punchPush = 1; });
  EXPECT_EQ(st.techniques[0], ToggleOn);
  EXPECT_EQ(st.learnedTechniques[0], ToggleOn);
  Run([&] { Pad(0).yPush = 1; });
  Run([&] { Pad(0).yPush = 1; });
  EXPECT_EQ(Run([&] { Pad(0).punchPush = 1; }), 0);  // not learnt: nothing, silently
  EXPECT_EQ(st.techniques[2], ToggleNone);
}

TEST_F(TechniquesScreenTest, ShortTablesShowDashesAndCannotBeSwitched) {
  Status& st = Human(0, 1);
  st.techniques.resize(37);  // ends on the first slot of page 1
  st.learnedTechniques.resize(10);
  st.techniques[36] = ToggleOn;
  Open(0);
  screen->pageCursor = 1;
  screen->cursor = 1;
  EXPECT_EQ(Run([&] { Pad(0).punchPush = 1; }), 0);
  screen->cursor = 0;
  EXPECT_EQ(Run([&] { Pad(0).punchPush = 1; }), 1);
  EXPECT_EQ(st.techniques[36], ToggleOff);
  EXPECT_EQ(st.learnedTechniques.size(), 10u);
  EXPECT_GT(CountColour(24, 160, 40, 176, 0x757575u), 0) << "slot 37 is a grey dash";
  EXPECT_EQ(CountColour(24, 160, 40, 176, 0xFFFFFFu), 0);
}

TEST_F(TechniquesScreenTest, CompanionPageTakesTheFirstPadThatActs) {
  screen->comNum = 1;
  Status& st = Human(2, 0);
  Open(2);
  screen->cursor = 3;
  EXPECT_EQ(Run([&] { Pad(0).yPush = 1, Pad(1).xPush = 1; }), 1);
  ExpectCursor(0, 0, 4);
  Run([&] { Pad(0).xPush = 1, Pad(0).yPush = 1; });  // one move: right beats down
  ExpectCursor(0, 1, 4);
  Run([&] { Pad(0).punchPush = 1, Pad(0).yPush = -1; });  // nothing to switch: the move happens
  ExpectCursor(0, 1, 3);
  screen->subCursor = 0;
  screen->cursor = 1;
  // Slot 1 can be switched, and here that replaces the move. On a player's own page both happen in
  // one frame.
  EXPECT_EQ(Run([&] { Pad(1).punchPush = 1, Pad(1).yPush = 1; }), 1);  // the switch ends the turn
  EXPECT_EQ(st.techniques[1], ToggleOff);
  ExpectCursor(0, 0, 1);
}

TEST_F(TechniquesScreenTest, SelectTurnsCharactersAndOtherPagesOnlyBrowse) {
  Status& one = Human(0, 1);
  Human(5, -1);  // an enemy
  Open(0);
  screen->cursor = 4;
  screen->pageCursor = 2;
  EXPECT_EQ(Run([&] { Pad(1).selectPush = 1; }), 1);
  EXPECT_EQ(screen->pageNo, 1);
  ExpectCursor(0, 0, 0);
  // With enemyStatusOn at 0 there are four character pages, so select wraps from 3 to 0. Once it
  // is set there are eight, and the wrap comes after 7.
  for (int turn : {2, 3, 0}) {
    Run([&] { Pad(0).selectPush = 1; });
    EXPECT_EQ(screen->pageNo, turn);
  }
  screen->enemyStatusOn = 1;
  for (int turn : {1, 2, 3, 4, 5}) {
    Run([&] { Pad(0).selectPush = 1; });
    EXPECT_EQ(screen->pageNo, turn);
  }
  // 7 is only a marker: a sideways hold on a browsed page must leave the repeat counter untouched.
  screen->repeatX = 7;
  EXPECT_EQ(Run([&] { Pad(1).yPush = 1; }), 1);
  EXPECT_EQ(Run([&] { Pad(0).xPush = 1, Pad(0).punchPush = 1, Pad(0).xHold = 1; }), 0);
  ExpectCursor(1, 0, 0);
  EXPECT_EQ(screen->repeatX, 7);
  screen->pageCursor = 4;
  // On a browsed page down turns a whole technique page. Page 4 is the last, so the page stays and
  // the line goes from 0 to 8 instead.
  Run([&] { Pad(0).yPush = 1; });
  ExpectCursor(4, 0, 8);
  for (int turn : {6, 7, 0}) {
    Run([&] { Pad(0).selectPush = 1; });
    EXPECT_EQ(screen->pageNo, turn);
  }
  EXPECT_EQ(one.techniques[0], ToggleOn);
}

TEST_F(TechniquesScreenTest, CommandLineFollowsMovesAndHoldsOntoLearntTechniques) {
  screen->messageSpeed = 1;
  Status& st = Human(0, 1);
  // A technique that is switched off still has its command line, so the held cursor keeps finding
  // text on slots 2 and 3.
  for (int t : {2, 3}) st.techniques[t] = ToggleOff;
  Open(0);
  Run([&] { Pad(0).xPush = 1; });  // onto 9: not learnt
  EXPECT_TRUE(screen->messageWindows.empty());
  screen->subCursor = 0;
  std::vector<int> rebuilt;
  for (int frame = 1; frame <= 36; ++frame) {
    // A rebuilt line sets the countdown to 250, so putting 7 back before each frame shows exactly
    // which frames rebuilt it.
    screen->countdowns[0] = 7;
    Run([&] {
      if (frame == 1) Pad(0).yPush = 1;
      Pad(0).yHold = 1;
    });
    if (screen->countdowns[0] == 250) rebuilt.push_back(frame);
    if (frame == 1) {
      ASSERT_EQ(screen->messageWindows.size(), 1u);
      EXPECT_EQ(screen->messageWindows[0]->line1, "Ｂ");  // technique 1
    }
  }
  EXPECT_EQ(rebuilt, (std::vector<int>{1, 28, 32, 36}));
  EXPECT_EQ(screen->cursor, 3);
  screen->countdowns[0] = 7;
  Run([&] { Pad(0).yPush = 1; });  // onto 4, not learnt: the line stays
  ASSERT_EQ(screen->messageWindows.size(), 1u);
  EXPECT_EQ(screen->messageWindows[0]->line1, "こしかけ＋Ｂ");
  EXPECT_EQ(screen->countdowns[0], 7);

  Run([&] { Pad(0).kickPush = 1; });
  EXPECT_EQ(screen->screenMode, ScreenModePause);
  EXPECT_TRUE(screen->messageWindows.empty());
  ASSERT_NE(screen->music, nullptr);
}

TEST_F(TechniquesScreenTest, NamesAreWhiteWhenOnGreyWhenOffWithTheBlinkingPadMark) {
  Status& st = Human(0, 1);
  st.techniques[1] = ToggleOff;
  Open(0);
  screen->blinkCount = 15;  // advanced before the picture: the mark shows in this frame
  // Column 1 puts the pad mark at x 168, outside the boxes from x 24 to 88 where the pixels of the
  // names are counted. Lines are 32 pixels apart, so techniques 0, 1 and 2 start at y 128, 160 and
  // 192.
  screen->subCursor = 1;
  Run();
  EXPECT_EQ(Pixel(0, 0), 0x050505u);
  EXPECT_EQ(Pixel(0, 200), 0x1B3F5Fu);
  EXPECT_GT(CountColour(24, 128, 88, 144, 0xFFFFFFu), 0) << "technique 0 on";
  EXPECT_EQ(CountColour(24, 128, 88, 144, 0x757575u), 0);
  EXPECT_GT(CountColour(24, 160, 88, 176, 0x757575u), 0) << "technique 1 off";
  EXPECT_EQ(CountColour(24, 192, 88, 208, 0xFFFFFFu) + CountColour(24, 192, 88, 208, 0x757575u), 0)
      << "technique 2 not learnt";
  EXPECT_GT(CountColour(168, 128, 184, 144, 0xFFFFFFu), 0) << "the pad mark";
  EXPECT_GT(CountColour(616, 400, 632, 416, 0xFFFFFFu), 0) << "the down arrow";
  EXPECT_EQ(CountColour(616, 112, 632, 128, 0xFFFFFFu), 0) << "no up arrow on the first page";
  EXPECT_GT(CountColour(160, 96, 176, 112, 0xFFFFFFu), 0) << "the title";

  // The character has panelIndex 0, so page 1 finds nobody. The box checked for white stops at x
  // 600 to leave out the arrow at 616.
  screen->pageNo = 1;  // nobody's page: the backdrop and the arrows only
  screen->slideX = -640;
  Run();
  EXPECT_EQ(CountColour(0, 96, 600, 400, 0xFFFFFFu), 0);
  EXPECT_GT(CountColour(616, 400, 632, 416, 0xFFFFFFu), 0);
}

}  // namespace
