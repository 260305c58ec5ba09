// The betting house's frame: the first frame of a visit, the member turns, the menu, the
// pads of players and companions, the message time and the hostess's picture.
#include <gtest/gtest.h>

#include "chara/chara.h"
#include "screen/tables_codes.h"
#include "screens/betting/betting_house.h"
#include "screens/betting/betting_house_fixture.h"
#include "screens/facility/facility_pad.h"

namespace {

using bhousetest::BettingHouseTest;
using BettingHouse = BettingHouseTest;

// The story's list and stage are copied before the first frame, because that frame moves both
// aside and the copies are what the saved ones are compared with.
TEST_F(BettingHouse, FirstFrameSetsTheStoryAsideAndSizesTheRecords) {
  std::vector<Chara*> story = screen->charas;
  Stage* storyStage = screen->stage;
  screen->messageSpeed = 4;
  Run();
  EXPECT_TRUE(screen->charas.empty());
  EXPECT_EQ(screen->savedCharas, story);
  // The story's stage waits aside; the card's own stage stands in its place.
  EXPECT_EQ(screen->savedStage, storyStage);
  EXPECT_NE(screen->stage, storyStage);
  EXPECT_EQ(screen->firstFrame, 0);
  EXPECT_EQ(screen->tipsterNum, 4);  // the fifth tipster only with the story's switch
  EXPECT_EQ(screen->tipsterPicks.size(), 4u);
  // One record for each party member, two players and one companion, whether the member gambles or
  // not: member 1 is not among the gamblers and still has a place.
  EXPECT_EQ(screen->betTicketCodes.size(), 3u);
  EXPECT_EQ(screen->betTicketAmounts.size(), 3u);
  // Her figure is made all the same and stands last in the scene.
  ASSERT_FALSE(screen->sceneCharas.empty());
  EXPECT_EQ(screen->sceneCharas.back(), screen->bookmakerFigure);
  EXPECT_EQ(screen->countdowns[0], 99);  // 100 frames at the fastest speed, one gone
  EXPECT_EQ(screen->currentChara, story[0]);
}

// A family type is listed when its process is done, its row in the type table ends in 1 and one of
// the process's two flag lists holds. The house is opened by a direct call, so no frame or drawing
// takes part.
TEST_F(BettingHouse, ListsTheFamilyTypesOfDoneProcessesThatHold) {
  screen->familyTypeNumbers = {{0, 0, 1}, {0, 0, 0}, {0, 0, 1}};
  screen->eventFlags.assign(4, false);
  screen->eventFlags[1] = true;
  struct Case {
    int kind, param;
    bool done;
    std::vector<std::int16_t> setFlags, secondFlags;
    bool listed;
  } cases[] = {
      {ProcessKindFamilies, 0, true, {1}, {}, true},   {ProcessKindFamilies, 2, false, {}, {}, false},  // not done
      {ProcessKindFamilies, 1, true, {}, {}, false},    // not marked for the arena
      {ProcessKindFamilies, 2, true, {2}, {1}, true},   // the second flags hold
      {ProcessKindFamilies, 2, true, {40}, {}, false},  // a flag past the end reads clear
      {ProcessKindFamilies, 9, true, {}, {}, false},    // no such family type
      {ProcessKindPartyJoin, 0, true, {}, {}, false},
  };
  // These five lists run in parallel, index k describing one process, so they are emptied and
  // filled together.
  screen->processKinds.clear();
  screen->processParams.clear();
  screen->processSetFlags.clear();
  screen->processSecondFlags.clear();
  screen->processDone.clear();
  for (const Case& c : cases) {
    screen->processKinds.push_back(static_cast<std::int16_t>(c.kind));
    screen->processParams.push_back(static_cast<std::int16_t>(c.param));
    screen->processSetFlags.push_back(c.setFlags);
    screen->processSecondFlags.push_back(c.secondFlags);
    screen->processDone.push_back(c.done);
  }
  screen->OpenBettingHouse();
  // Type 0 comes from the first process through set flag 1. Type 2 comes from the fourth, where
  // flag 2 is clear but the second list's flag 1 is set.
  EXPECT_EQ(screen->listedFamilyTypes, (std::vector<int>{0, 2}));
  // Looking up flag 40 grows the list from 4 entries to 41, the new ones clear.
  EXPECT_EQ(screen->eventFlags.size(), 41u);
}

TEST_F(BettingHouse, MemberWithoutCharacterLeavesNobodyToBuy) {
  OpenAt(BetStateMenu, 1);
  // The buyer is looked up by side, member + 1, and not by position. With side 7 on the second
  // character nobody answers to side 2. The change must follow OpenAt, whose first frame fills
  // savedCharas.
  screen->savedCharas[1]->status->side = 7;
  Run();
  EXPECT_EQ(screen->currentChara, nullptr);
}

// Both buttons count in one frame: cancel moves the cursor to the watch entry and decide then
// opens it, which makes the two sounds.
TEST_F(BettingHouse, CancelAndDecideTogetherOpenTheWatchQuestion) {
  OpenAt(BetStateMenu);
  Run();
  EXPECT_EQ(Run([&] {
              Pad(0).kickPush = 1;
              Pad(0).punchPush = 1;
            }),
            2);
  EXPECT_EQ(screen->step, BetStateWatchConfirm);
  EXPECT_EQ(screen->cursor, BetMenuWatch);
  // The question is put by the step's own entry frame, one frame after the menu chose it.
  Run();
  EXPECT_EQ(TalkLine(screen->talkLines), "ゆずね「" + BettingShopLine(*screen, 8));
  EXPECT_EQ(screen->talkLines.back()->line2, BetYesNoRow);
  // Row 0 is yes and row 1 is no.
  screen->subCursor = 0;
  Run([&] { Pad(0).punchPush = 1; });
  EXPECT_EQ(screen->step, BetStateMemberDone);
}

TEST_F(BettingHouse, HeldDownRepeatsAfter32FramesThenEvery4AndStopsAtTheEnd) {
  OpenAt(BetStateMenu);
  Run();
  EXPECT_EQ(Run([&] { Pad(0).yPush = 1; }), 1);
  EXPECT_EQ(screen->cursor, 1);
  std::vector<int> moves;
  int sounds = 0;
  for (int f = 1; f <= 48; ++f) {
    int before = screen->cursor;
    // The press has already moved the cursor to 1, so the hold has four entries left: frames 32,
    // 36, 40 and 44 take it from 2 to 5, and frame 48 repeats against the end.
    sounds += Run([&] { Pad(0).yHold = 1; });
    if (screen->cursor != before) moves.push_back(f);
  }
  EXPECT_EQ(moves, (std::vector<int>{32, 36, 40, 44}));
  EXPECT_EQ(screen->cursor, BetMenuQuit);
  EXPECT_EQ(sounds, 5);                          // the repeat against the end still sounds
  EXPECT_EQ(Run([&] { Pad(0).yPush = 1; }), 0);  // a press against it is silent
  EXPECT_EQ(screen->cursor, BetMenuQuit);
}

TEST_F(BettingHouse, MenuEntriesLeadToTheirSteps) {
  struct Case {
    int entry, step, cursor;
  } cases[] = {
      {BetMenuWin, BetStateWinPick, 0},     {BetMenuPair, BetStatePairPick, 0},    {BetMenuTipster, BetStateTipster, 2},
      {BetMenuList, BetStateTicketList, 3}, {BetMenuQuit, BetStateQuitConfirm, 5},
  };
  // No frame runs between opening the menu and the first press, so the decide also has to count on
  // a step's entry frame.
  OpenAt(BetStateMenu);
  for (const Case& c : cases) {
    screen->step = BetStateMenu;
    screen->cursor = c.entry;
    // A leftover choice, so that the reset to 0 on entering the tipster step shows.
    screen->tipsterIndex = 3;
    Run([&] { Pad(0).punchPush = 1; });
    EXPECT_EQ(screen->step, c.step) << c.entry;
    EXPECT_EQ(screen->cursor, c.cursor) << c.entry;
    EXPECT_EQ(screen->justOpened, 1) << c.entry;
    if (c.entry == BetMenuTipster) {
      EXPECT_EQ(screen->tipsterIndex, 0);
    }
  }
}

// A player's values pass through unchanged, such as 2 and 3 here. A companion has no pad, so the
// first player with input steers him, and his directions are cut to their sign: -5 reads as -1. A
// hold is enough to count as input.
TEST_F(BettingHouse, PlayerPadAsItStandsCompanionByTheFirstPlayerWithInput) {
  OpenAt(BetStateMenu);
  Pad(0).punchPush = 2;
  Pad(0).xPush = 3;
  FacilityPad own = screen->GatherBettingButtons();
  EXPECT_EQ(own.buttonA, 2);
  EXPECT_EQ(own.pushX, 3);
  screen->operatingPlayer = 2;
  Pad(0).punchPush = Pad(0).xPush = 0;
  Pad(0).yHold = -5;
  Pad(1).punchPush = 1;
  FacilityPad companion = screen->GatherBettingButtons();
  EXPECT_EQ(companion.holdY, -1);
  EXPECT_EQ(companion.buttonA, 0);  // player 1's decide is hidden this frame
  Pad(0).yHold = 0;
  EXPECT_EQ(screen->GatherBettingButtons().buttonA, 1);
  Pad(1).punchPush = 0;
}

TEST_F(BettingHouse, QuitPassesTheTurnOverUnjoinedMembersThenBuildsOrSaysFarewell) {
  OpenAt(BetStateQuitConfirm, 0);
  Run();
  EXPECT_EQ(TalkLine(screen->talkLines), "ゆずね「" + BettingShopLine(*screen, 134));
  screen->subCursor = 0;
  Run([&] { Pad(0).punchPush = 1; });
  EXPECT_EQ(screen->step, BetStateMenu);
  EXPECT_EQ(screen->operatingPlayer, 2);  // member 1 has not joined
  EXPECT_FALSE(screen->gamblers[0]);
  // The companion quits too while nobody else bets: the farewell.
  screen->step = BetStateQuitConfirm;
  // Member 2 is the companion, so the second player's pad can answer for him while the first
  // player's is idle.
  Run([&] { Pad(1).punchPush = 1; });
  EXPECT_EQ(screen->step, BetStateFarewell);
  EXPECT_EQ(screen->operatingPlayer, 0);
}

// Member 0 is still marked as a gambler when the last member quits, so there is a match to build
// instead of a farewell.
TEST_F(BettingHouse, LastMemberQuittingWhileAnotherWatchesBuildsTheMatch) {
  OpenAt(BetStateQuitConfirm, 2);
  Run();
  screen->subCursor = 0;
  Run([&] { Pad(0).punchPush = 1; });
  EXPECT_EQ(screen->step, BetStateBuildMatch);
  EXPECT_EQ(screen->operatingPlayer, 0);
  // "いいえ" or cancel keeps the member's turn.
  screen->step = BetStateQuitConfirm;
  screen->operatingPlayer = 2;
  // The yes above took the mark away, so it is set again before the question is asked anew.
  screen->gamblers[2] = true;
  Run([&] { Pad(0).xPush = 1; });
  EXPECT_EQ(screen->subCursor, 1);
  // The row stops at no and does not wrap round to yes.
  Run([&] { Pad(0).xPush = 1; });
  EXPECT_EQ(screen->subCursor, 1);
  Run([&] { Pad(0).punchPush = 1; });
  EXPECT_EQ(screen->step, BetStateMenu);
  EXPECT_EQ(screen->operatingPlayer, 2);
}

TEST_F(BettingHouse, RemarksGoWhenTheirTimeIsUpQuestionsStay) {
  screen->messageSpeed = 4;
  OpenAt(BetStateMenu);
  Run();
  ASSERT_EQ(screen->messageWindows.size(), 1u);
  // Speed 4 gives a remark 100 frames, and the entry frame has already used one of them.
  for (int f = 0; f < 100; ++f) Run();
  EXPECT_TRUE(screen->messageWindows.empty());
  screen->step = BetStateWatchConfirm;
  screen->justOpened = 1;
  // Longer than a remark's 100 frames, so a question under the same time limit would be gone by
  // now.
  for (int f = 0; f < 120; ++f) Run();
  EXPECT_EQ(screen->talkLines.size(), 1u);
  EXPECT_EQ(screen->talkShown, 1);
}

TEST_F(BettingHouse, HostessBlinksEvery116FramesAndCheersWithoutEnd) {
  OpenAt(BetStateMenu);
  screen->animStep = 0;
  screen->animTimer = 0;
  Run();
  EXPECT_EQ(screen->animTimer, 115);  // restarted in the drawing, lowered at the frame end
  screen->animStep = 2;
  // The first frame lowers the timer to 0. The second restarts it at 32 in the drawing and lowers
  // it to 31.
  screen->animTimer = 1;
  Run();
  Run();
  EXPECT_EQ(screen->animTimer, 31);
  // The closed phase of the blink has run out, so the picture returns to step 0 with a new wait of
  // 116 frames, one already gone.
  screen->animStep = 1;
  screen->animTimer = 0;
  Run();
  EXPECT_EQ(screen->animStep, 0);
  EXPECT_EQ(screen->animTimer, 115);
}

TEST_F(BettingHouse, CardWithoutEntrantsLeadsToTheFarewell) {
  Run();
  // The card is emptied only after the opening frame, and OpenAt is avoided because it would deal
  // four entrants. The greeting's decide then finds nothing to bet on.
  screen->betEntrants.clear();
  Run([&] { Pad(0).punchPush = 1; });
  EXPECT_EQ(screen->step, BetStateFarewell);
}

}  // namespace
