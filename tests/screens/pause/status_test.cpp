// The status screen: pending lowerings held at the base values, the held side's repeat,
// the yes/no question that applies them, the ways out, and the pages with their figures.
#include <gtest/gtest.h>

#include <vector>

#include "screens/pause/pause_fixture.h"
#include "story/special_effects.h"

namespace {

class StatusScreen : public pausetest::PauseScreenTest {
 protected:
  // A party member with figures easy to tell apart; the total strength is 510.
  Status& Member(short side) {
    Status& st = AddHuman(side, side == 1 ? "あ" : "い");
    short* stats[] = {&st.punch, &st.kick,   &st.weapon,  &st.weaponThrow,
                      &st.speed, &st.spring, &st.defense, &st.toughness};
    for (int j = 0; j < 8; ++j) *stats[j] = static_cast<short>(10 * (j + 1));
    st.spirit = 90;
    st.spiritMax = 101;
    st.life = 200;
    st.lifeMax = 201;
    for (short& level : st.statLevel) level = 5;
    return st;
  }
  // The state the pause menu leaves for the entry, with the status-down effect on or off.
  void Open(int page, bool statusDown = true) {
    screen->screenMode = ScreenModeStatus;
    screen->step = 0;
    screen->cursor = screen->subCursor = screen->repeatX = 0;
    screen->pageNo = page;
    screen->slideX = page * -640;
    screen->statusDownPoints.assign(static_cast<std::size_t>(screen->playerNum + screen->comNum),
                                    std::vector<int>(10, 0));
    screen->effects.assign(EffectSlotCount, ToggleOff);
    if (statusDown) screen->effects[EffectStatusDown] = ToggleOn;
  }
  int Run(const std::function<void()>& press = {}) { return Frame(&CScreenStage::RunStatus, press); }
  int Amount(int page, int stat) { return screen->statusDownPoints[static_cast<std::size_t>(page)][stat]; }
  // Pixels of the 16x16 cell at (x, y) in the colour 0xRRGGBB.
  int Coloured(int x, int y, std::uint32_t colour) {
    int n = 0;
    for (int dy = 0; dy < 16; ++dy)
      for (int dx = 0; dx < 16; ++dx) n += Pixel(x + dx, y + dy) == colour ? 1 : 0;
    return n;
  }
};

TEST_F(StatusScreen, LoweringStopsAtTheBaseValueAndRightTakesItBack) {
  Member(1).statLevel[0] = 3;
  Open(0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Run([&] { Pad(0).xPush = -1; }), 1) << "step " << i;
  EXPECT_EQ(Amount(0, 0), -3);  // the fourth step was taken back before it was shown
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Run([&] { Pad(0).xPush = 1; }), 1);
  EXPECT_EQ(Amount(0, 0), 0);
  EXPECT_EQ(Run([&] { Pad(0).xPush = 1; }), 0);  // right never raises
  EXPECT_EQ(Amount(0, 0), 0);
  EXPECT_EQ(Run([&] { Pad(0).yPush = -1; }), 0);  // row 0 is the top
  EXPECT_EQ(Run([&] { Pad(0).yHold = 1; }), 0);   // holding down alone does nothing
  for (int i = 0; i < 12; ++i) Run([&] { Pad(0).yPush = 1; });
  EXPECT_EQ(screen->cursor, 9);
}

TEST_F(StatusScreen, HeldLeftStepsOnThePressThenAfterEightFramesThenEveryNine) {
  Member(1).statLevel[0] = 100;
  Open(0);
  std::vector<int> stepped;
  for (int frame = 1; frame <= 30; ++frame) {
    const int before = Amount(0, 0);
    const int sounds = Run([&] {
      Pad(0).xHold = -1;
      if (frame == 1) Pad(0).xPush = -1;
    });
    if (Amount(0, 0) != before) {
      stepped.push_back(frame);
      EXPECT_EQ(sounds, 1) << frame;
    }
  }
  EXPECT_EQ(stepped, (std::vector<int>{1, 9, 18, 27}));
  Run();
  EXPECT_EQ(screen->repeatX, 0);
}

TEST_F(StatusScreen, WithTheEffectOffNothingMoves) {
  Member(1);
  Open(0, false);
  EXPECT_EQ(Run([&] { Pad(0).xPush = -1; }), 0);
  EXPECT_EQ(Run([&] { Pad(0).yPush = 1; }), 0);
  EXPECT_EQ(Run([&] { Pad(0).punchPush = 1; }), 0);
  EXPECT_EQ(Amount(0, 0), 0);
  EXPECT_EQ(screen->cursor, 0);
  EXPECT_EQ(screen->step, 0);
  EXPECT_TRUE(screen->talkLines.empty());
}

TEST_F(StatusScreen, QuestionKeepsTheAmountsOnNoAndAppliesThemOnYes) {
  Status& one = Member(1);
  Status& two = Member(2);
  Status& stray = Member(5);  // a side outside the party of two: shown, never lowered
  Open(0);
  Run([&] { Pad(0).xPush = -1; });  // punch -1
  for (int i = 0; i < 9; ++i) Run([&] { Pad(0).yPush = 1; });
  Run([&] { Pad(0).xPush = -1; });  // stamina maximum -1
  EXPECT_EQ(Run([&] { Pad(1).selectPush = 1; }), 1);
  EXPECT_EQ(screen->pageNo, 1);
  EXPECT_EQ(screen->cursor, 9);  // the row stays
  EXPECT_EQ(Run([&] { Pad(0).punchPush = 1; }), 1);
  ASSERT_EQ(screen->step, 1);
  ASSERT_EQ(screen->talkLines.size(), 1u);
  EXPECT_EQ(Run([&] { Pad(0).xPush = 1; }), 1);
  EXPECT_EQ(Run([&] { Pad(0).xPush = 1; }), 0);
  Run([&] { Pad(0).punchPush = 1; });  // "いいえ"
  EXPECT_EQ(screen->step, 0);
  EXPECT_TRUE(screen->talkLines.empty());
  EXPECT_EQ(Amount(0, 0), -1);
  EXPECT_EQ(Amount(0, 9), -1);

  Run([&] { Pad(0).punchPush = 1; });
  EXPECT_EQ(screen->subCursor, 0);
  Run([&] { Pad(0).punchPush = 1; });  // "はい", before the text is whole
  EXPECT_EQ(screen->screenMode, ScreenModePause);
  EXPECT_EQ(screen->step, 0);
  EXPECT_TRUE(screen->statusDownPoints.empty());
  EXPECT_TRUE(screen->talkLines.empty());
  EXPECT_EQ(one.statLevel[0], 4);
  EXPECT_EQ(one.punch, 9);
  EXPECT_EQ(one.statLevel[9], 4);
  EXPECT_EQ(one.lifeMax, 199);
  EXPECT_EQ(one.life, 200);  // above the new maximum, left as it is
  EXPECT_EQ(two.punch, 10);
  EXPECT_EQ(two.lifeMax, 201);
  EXPECT_EQ(stray.punch, 10);
}

TEST_F(StatusScreen, KickLeavesAtOnceDiscardingTheAmountsAndDrawsNoPage) {
  Status& one = Member(1);
  UseProbeFonts();
  Open(0);
  Run([&] { Pad(0).xPush = -1; });
  EXPECT_EQ(CellAt(192, 96), CellOf("心"));
  Run([&] {
    Pad(0).kickPush = 1;
    Pad(0).xPush = -1;
    Pad(0).selectPush = 1;
  });
  EXPECT_EQ(screen->screenMode, ScreenModePause);
  EXPECT_EQ(screen->pageNo, 0);
  EXPECT_TRUE(screen->statusDownPoints.empty());
  EXPECT_EQ(one.punch, 10);
  EXPECT_EQ(Pixel(192, 96), 0x1B3F5Fu);  // only the band
}

TEST_F(StatusScreen, FiguresIncludeThePendingAmountsAndOnlyLoweredOnesAreColoured) {
  Member(1);
  Open(0);
  for (int i = 0; i < 8; ++i) Run([&] { Pad(0).yPush = 1; });
  Run([&] { Pad(0).xPush = -1; });  // spirit maximum 101 -> 99
  screen->blinkCount = 16;          // the row cursor hidden
  Run();
  constexpr std::uint32_t kLowered = 0xFFBFB3;
  EXPECT_GT(Coloured(304, 304, kLowered), 0);
  EXPECT_GT(Coloured(288, 304, kLowered), 0);
  EXPECT_EQ(Coloured(224, 304, kLowered), 0);  // the current spirit
  EXPECT_EQ(Coloured(528, 304, kLowered), 0);  // the total
  EXPECT_EQ(Coloured(272, 160, kLowered), 0);
}

TEST_F(StatusScreen, PagesBySideAndEnemiesFromPageFourWithTheirDigits) {
  screen->playerNum = 1;
  Status& enemy = AddHuman(0, "う");
  Member(1);
  AddHuman(-1, "え");
  enemy.punch = 1234;
  enemy.spiritMax = 20000;  // the total: 1234 + 10000 = 11234
  screen->enemyStatusOn = 1;
  UseProbeFonts();
  Open(0);
  for (int i = 0; i < 3; ++i) Run([&] { Pad(0).selectPush = 1; });
  EXPECT_EQ(Run([&] { Pad(0).selectPush = 1; }), 1);
  EXPECT_EQ(screen->pageNo, 4);
  screen->slideX = -4 * 640;
  Run();
  EXPECT_EQ(CellAt(224, 96), CellOf("う"));
  struct Cell {
    int x, y;
    const char* digit;
  } cells[] = {{224, 160, "10"}, {240, 160, "20"}, {256, 160, "30"}, {272, 160, "40"}, {464, 304, "10"},
               {480, 304, "10"}, {496, 304, "20"}, {512, 304, "30"}, {528, 304, "40"}, {224, 336, "00"}};
  for (const Cell& c : cells) EXPECT_EQ(CellAt(c.x, c.y), CellOf(c.digit)) << c.x << "," << c.y;
  EXPECT_EQ(CellAt(208, 336), -1);  // a zero life is one digit
  screen->blinkCount = 0;
  Run();
  EXPECT_EQ(CellAt(96, 160), -1);  // no row cursor while an enemy page is shown
  for (int i = 0; i < 4; ++i) Run([&] { Pad(0).selectPush = 1; });
  EXPECT_EQ(screen->pageNo, 0);  // eight pages while the enemies are shown
  screen->enemyStatusOn = 0;
  for (int i = 0; i < 4; ++i) Run([&] { Pad(0).selectPush = 1; });
  EXPECT_EQ(screen->pageNo, 0);
}

}  // namespace
