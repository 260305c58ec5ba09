// The duel kind page: its help, its two rows, the way on to each kind and the cancel back
// to the title that undoes the set-up.
#include <gtest/gtest.h>

#include "engine/sound.h"
#include "screens/versus/duel_frame_fixture.h"
#include "support/old_mark.h"

namespace {

// Whole frames run here with pad 0 pressed inside Run, which returns the sounds of that frame. The
// checks cover the kind page alone: help window, cursor, the page that opens next and the state a
// cancel must leave behind.
class DuelKindTest : public duelframe::DuelFrameTest {};

TEST_F(DuelKindTest, HelpFollowsTheCursorAndPressesAtTheEndsAreSilent) {
  OpenFromTitle();
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Help(), "ひたすらたたかいあう　もーどです心");
  // A marked window that is still marked later was not replaced. The mark must succeed, or the
  // check after the press would prove nothing.
  ASSERT_TRUE(harness::MarkOld(*screen->messageWindows[0]));
  EXPECT_EQ(Run([&] { Pad(0).yPush = -1; }), 0);
  EXPECT_EQ(screen->cursor, 0);
  EXPECT_TRUE(harness::IsOld(*screen->messageWindows[0]));  // not shown again

  EXPECT_EQ(Run([&] { Pad(0).yPush = 1; }), 1);
  EXPECT_EQ(screen->cursor, 1);
  EXPECT_EQ(Help(), "てしたを　たくさんたおして");
  EXPECT_EQ(screen->messageWindows[0]->line2, "とくてんをかせぐ　もーどです心");
  // The cursor has moved and the help with it, so the window now standing has to be marked before
  // the press at the lower end.
  ASSERT_TRUE(harness::MarkOld(*screen->messageWindows[0]));
  EXPECT_EQ(Run([&] { Pad(0).yPush = 1; }), 0);
  EXPECT_EQ(screen->cursor, 1);
  EXPECT_TRUE(harness::IsOld(*screen->messageWindows[0]));
}

TEST_F(DuelKindTest, ConfirmOpensTheFirstPageOfEachKind) {
  struct Case {
    // One expected value serves the fighter, player and match counts alike: the first kind leaves
    // them at 0, the second starts them at 1.
    int row, page, counts;
    const char* help;
  } cases[] = {
      {0, DuelPageSource, 0, "さんかするきゃらを　えらびます心"},
      {1, DuelPageFighterNum, 1, "たいせんにんずうを　えらんでください心"},
  };
  for (const Case& c : cases) {
    OnPage(DuelPageKind, c.row);
    // Zeroed first, so a 1 found afterwards can only come from the confirm.
    screen->duelFighterNum = screen->playerNum = screen->duelMatchNum = 0;
    EXPECT_EQ(Run(A()), 1);
    EXPECT_EQ(screen->step, c.page);
    EXPECT_EQ(g_duelKind, c.row);
    // The second case confirms from row 1, so the 0 shows that the next page gets its own cursor.
    EXPECT_EQ(screen->cursor, 0);
    EXPECT_EQ(Help(), c.help);
    EXPECT_EQ(screen->duelFighterNum, c.counts);
    EXPECT_EQ(screen->playerNum, c.counts);
    EXPECT_EQ(screen->duelMatchNum, c.counts);
  }
}

TEST_F(DuelKindTest, CancelUndoesTheSetUpAndReopeningRebuildsIt) {
  OpenFromTitle();
  // Music, lists, slots and a blink count are all filled in, so the cancel has something to undo;
  // otherwise the checks below would pass on an untouched screen.
  screen->music = new Sound("Bgms/Opening.wav", "Bgms/Opening.txt");
  Run();
  screen->duelMainCharas = {0};
  screen->duelMainCharaOn = {true};
  screen->slotExists.assign(8, false);
  screen->blinkCount = 20;
  // A and B together: B wins, silently.
  EXPECT_EQ(Run([&] { Pad(0).punchPush = Pad(0).kickPush = 1; }), 0);
  EXPECT_EQ(screen->screenMode, ScreenModeTitle);
  EXPECT_EQ(screen->cursor, 2);
  EXPECT_EQ(screen->blinkCount, 1);  // 0, then the frame end's count
  EXPECT_EQ(screen->music, nullptr);
  // The pointer must be null, not merely freed, because the next opening builds it again.
  EXPECT_EQ(screen->importGearStatus, nullptr);
  EXPECT_EQ(g_duelActive, 0);
  EXPECT_EQ(screen->playerNum, 0);
  EXPECT_TRUE(screen->duelMainCharas.empty() && screen->duelMainCharaOn.empty() && screen->importCharaOn.empty());
  EXPECT_TRUE(screen->slotExists.empty() && screen->slotNames.empty() && screen->slotNumbers2.empty());
  EXPECT_TRUE(screen->messageWindows.empty());

  OpenFromTitle();
  // The set-up is rebuilt in the first frame after opening, down to one flag list for each of the
  // eight slots.
  Run();
  EXPECT_NE(screen->importGearStatus, nullptr);
  EXPECT_EQ(screen->importCharaOn.size(), 8u);
  EXPECT_EQ(g_duelActive, 1);
}

}  // namespace
