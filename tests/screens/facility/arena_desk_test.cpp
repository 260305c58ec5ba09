// The arena's desk: closed, open with every member asked in turn, and the hand-over of the
// takers to the betting house.
#include <gtest/gtest.h>

#include <vector>

#include "screens/betting/betting_steps.h"
#include "screens/facility/arena_desk.h"
#include "screens/facility/facility_shop_fixture.h"
#include "screens/facility/shop_states.h"

namespace {

class FacilityArenaDesk : public shoptest::FacilityShopTest {
 protected:
  void SetUp() override {
    FacilityShopTest::SetUp();
    AddMember(0, 1, true);
    AddMember(2, 2, true);
    AddMember(4, 3, false);
  }
  // One member's turn from the greeting: joins with "はい" or declines.
  void Turn(bool join) { Arenas(join ? "AAAA" : "ABBA"); }
};

TEST_F(FacilityArenaDesk, ClosedDeskSaysTwoLinesWhileServingTheLastMemberAndLeaves) {
  Enter(FacilityArena);
  screen->MakeArenaLine();
  EXPECT_EQ(screen->animStep, 1);
  EXPECT_EQ(screen->animTimer, 56);
  Arena('S');
  EXPECT_EQ(screen->step, ArenaStateMenu);
  EXPECT_EQ(screen->operatingPlayer, 2);
  screen->countdowns[0] = 0;  // the message time runs out
  Arena('.');
  EXPECT_EQ(screen->screenMode, ScreenModePlay);
  EXPECT_TRUE(screen->gamblers.empty());
}

TEST_F(FacilityArenaDesk, EveryoneDecliningEmptiesTheListsAndLeaves) {
  screen->gamblingSwitch = 1;
  Enter(FacilityArena);
  screen->betChips = {1, 2};
  screen->guessOdd = {true};
  for (int m = 0; m < 3; ++m) {
    EXPECT_EQ(screen->operatingPlayer, m);
    Arenas("AD");
    EXPECT_EQ(screen->cursor, ArenaMenuDecline);
    Arenas("AA");
  }
  EXPECT_EQ(screen->screenMode, ScreenModePlay);
  EXPECT_TRUE(screen->gamblers.empty());
  EXPECT_TRUE(screen->betChips.empty());
  EXPECT_TRUE(screen->guessOdd.empty());
}

TEST_F(FacilityArenaDesk, OnlyTheThirdTakingPartHandsItOverFirst) {
  screen->gamblingSwitch = 1;
  Enter(FacilityArena);
  Turn(false);
  Turn(false);
  Turn(true);
  EXPECT_EQ(screen->step, ArenaStateToBetting);
  EXPECT_EQ(screen->gamblers, (std::vector<bool>{false, false, true}));
  screen->justOpened = 0;
  Arena('A');
  EXPECT_EQ(screen->screenMode, ScreenModeBetting);
  EXPECT_EQ(screen->operatingPlayer, 2);
  EXPECT_EQ(screen->step, BetStateGreeting);
  EXPECT_EQ(screen->cursor, 0);
  EXPECT_EQ(screen->justOpened, 1);
  EXPECT_EQ(screen->firstFrame, 1);
}

TEST_F(FacilityArenaDesk, MenuKeysCancelAndTheQuestion) {
  screen->gamblingSwitch = 1;
  Enter(FacilityArena);
  Arena('A');
  ASSERT_EQ(screen->step, ArenaStateMenu);
  EXPECT_EQ(Arena('U'), 0);  // already on the first row
  EXPECT_EQ(Arena('B'), 1);  // B on "さんかする" only moves the cursor
  EXPECT_EQ(screen->cursor, ArenaMenuDecline);
  EXPECT_EQ(screen->step, ArenaStateMenu);
  // A and B together on "さんかする": B moves the cursor, then A declines.
  screen->cursor = ArenaMenuJoin;
  FacilityPad both = Key('A');
  both.buttonB = 1;
  screen->StepArena(both);
  EXPECT_EQ(screen->step, ArenaStateDecline);
  // The question: "いいえ" or B come back to the menu; "はい" is taken before "＞" shows.
  screen->step = ArenaStateMenu;
  screen->cursor = ArenaMenuJoin;
  Arena('A');
  ASSERT_EQ(screen->step, ArenaStateConfirm);
  screen->MakeArenaLine();
  ASSERT_EQ(screen->talkLines.size(), 1u);
  EXPECT_EQ(screen->talkLines[0]->line1.rfind("ゆずね「", 0), 0u);
  Arena('R');
  EXPECT_EQ(screen->subCursor, 1);
  EXPECT_EQ(Arena('A'), 0);
  EXPECT_EQ(screen->step, ArenaStateMenuAgain);
  EXPECT_EQ(screen->subCursor, 0);
  Arenas("A");
  Arena('B');
  EXPECT_EQ(screen->step, ArenaStateMenuAgain);
  Arenas("A");
  EXPECT_EQ(screen->talkShown, 0);
  Arena('A');
  EXPECT_EQ(screen->step, ArenaStateJoined);
}

TEST_F(FacilityArenaDesk, ACompanionsTurnShowsCoAndEachGreetingRestartsTheHostess) {
  screen->gamblingSwitch = 1;
  Enter(FacilityArena);
  Turn(true);
  Turn(true);
  EXPECT_EQ(screen->operatingPlayer, 2);
  EXPECT_EQ(screen->step, ArenaStateGreeting);
  screen->animStep = 0;
  screen->animTimer = 30;
  screen->MakeArenaLine();
  EXPECT_EQ(screen->animStep, 1);
  EXPECT_EQ(screen->animTimer, 56);
  EXPECT_EQ(ShopMemberLabel(*screen), "Co");
}

}  // namespace
