// The facility screen's pass over the scenario processes: the gate, the flags conditions
// name into being, the shop event of the building the party stands in, the gift, the party
// joining and leaving, the family placement, and the kinds left to play.
#include <gtest/gtest.h>

#include "chara/chara.h"
#include "chara/status.h"
#include "facility_frame_fixture.h"
#include "play/scenario.h"
#include "screen/game_state.h"
#include "screen/tables_codes.h"
#include "story/family.h"

namespace {

// Builds scenario processes by hand, runs RunFacilityProcesses over them and reads the outcome
// from the done marks and from flag 9, which each process made by Add sets when it runs. SetUp
// empties the process arrays and the flags after the base fixture has prepared the screen, so a
// test sees nothing but its own processes. Event tables, parties and families are then planted on
// the screen, and a process's parameter picks the table row it works with. Clearing a done mark by
// hand lets the same process run again.
class FacilityPass : public frametest::FacilityFrameTest {
 protected:
  // One process of `kind` with parameter `param`, waiting for `conditions`, setting flag 9.
  int Add(int kind, int param, std::vector<std::int16_t> conditions = {}) {
    // One index across these arrays is one process, so each of them must grow together.
    // processGates gets no entry here; the gate test fills it itself.
    screen->processConditions.push_back(conditions);
    screen->processKinds.push_back(static_cast<std::int16_t>(kind));
    screen->processParams.push_back(static_cast<std::int16_t>(param));
    screen->processSetFlags.push_back({9});
    screen->processSecondFlags.push_back({});
    screen->processDone.push_back(false);
    return static_cast<int>(screen->processKinds.size()) - 1;
  }
  void Clear() {
    screen->processConditions.clear();
    screen->processKinds.clear();
    screen->processParams.clear();
    screen->processSetFlags.clear();
    screen->processSecondFlags.clear();
    screen->processGates.clear();
    screen->processDone.clear();
    // Ten clear flags, so that flag 9 exists and starts out unset.
    screen->eventFlags.assign(10, false);
  }
  bool Done(int p) const { return Scenario::Done(*screen, p); }
  bool Flag9() const { return screen->eventFlags.size() > 9 && screen->eventFlags[9]; }

  void SetUp() override {
    frametest::FacilityFrameTest::SetUp();
    Clear();
  }
  void TearDown() override {
    // These are globals that outlive the screen, so they are put back for the tests that run
    // later.
    g_gameCleared = false;
    g_bestClearDifficulty = 0;
    frametest::FacilityFrameTest::TearDown();
  }
};

TEST_F(FacilityPass, AnAfterClearProcessWaitsForItsGate) {
  MakeParty(1);
  const int p = Add(ProcessKindEndFamily, 5);
  screen->processGates = {2};
  struct Case {
    bool cleared;
    unsigned char best;
    bool run;
  } cases[] = {{false, 3, false}, {true, 1, false}, {true, 2, true}};
  // With gate 2 a best difficulty of 3 does not help while the game is uncleared, and a cleared
  // game at 1 falls short; cleared at exactly 2 is enough.
  for (const Case& c : cases) {
    screen->processDone[0] = false;
    g_gameCleared = c.cleared;
    g_bestClearDifficulty = c.best;
    screen->RunFacilityProcesses();
    EXPECT_EQ(Done(p), c.run) << c.cleared << " " << int(c.best);
  }
}

TEST_F(FacilityPass, ConditionsGrowTheFlagsEvenPastOneFoundClear) {
  MakeParty(1);
  Add(ProcessKindEndFamily, 0, {3, 700});
  screen->RunFacilityProcesses();
  // Flag 3 is already clear and settles the answer, yet flag 700 is still brought into being: the
  // list grows from 10 to 701 entries.
  EXPECT_EQ(screen->eventFlags.size(), 701u);
  EXPECT_FALSE(Done(0));
}

TEST_F(FacilityPass, TheShopEventRevealsItsRowsPointOnlyInItsBuilding) {
  MakeParty(1);
  // Read down the three tables: row 0 is building 8 with parameter 2 and reveals point 1, row 1 is
  // building 8 with parameter 0 and reveals point 0. Parameter 0 therefore matches a row, but not
  // the one the first process names.
  screen->shopEventFacility = {8, 8};
  screen->shopEventParam = {2, 0};
  screen->shopEventMapPoint = {1, 0};
  screen->extraMapState = {0, 0};
  Add(ProcessKindShopEvent, 0);
  Add(ProcessKindShopEvent, 7);  // a row the table lacks: pending for good
  screen->facilityId = 8;
  screen->facilityParam = 0;
  screen->RunFacilityProcesses();
  EXPECT_FALSE(Done(0));
  screen->facilityParam = 2;
  screen->RunFacilityProcesses();
  EXPECT_TRUE(Done(0) && Flag9());
  EXPECT_EQ(screen->extraMapState, (std::vector<std::uint8_t>{0, 1}));
  EXPECT_FALSE(Done(1));
  // A point no longer at 0 keeps the event waiting.
  screen->processDone[0] = false;
  screen->RunFacilityProcesses();
  EXPECT_FALSE(Done(0));
}

TEST_F(FacilityPass, AGiftGoesToTheFirstBagWithRoomElseIntoStorageElseItWaits) {
  MakeParty(2);
  screen->itemEventItems = {7};
  // Both bags start full at 16 entries. Taking one from the second leaves it at 15, so the gift
  // has to pass over the first member. The equipped marks are shortened along with the items to
  // keep the two lists in step.
  for (int i : {0, 1}) {
    PartyAt(i).items.assign(16, 1);
    PartyAt(i).equipped.assign(16, false);
  }
  PartyAt(1).items.pop_back();
  PartyAt(1).equipped.pop_back();
  Add(ProcessKindItemGift, 0);
  screen->RunFacilityProcesses();
  EXPECT_EQ(PartyAt(1).items.back(), 7);
  EXPECT_TRUE(Done(0) && Flag9());
  // The same gift runs again, now with both bags full, and lands in the first member's storage.
  screen->processDone[0] = false;
  screen->RunFacilityProcesses();
  EXPECT_EQ(PartyAt(0).storedItems, std::vector<std::int16_t>{7});
  // Nobody on side 1: nobody to take it, so it waits.
  screen->processDone[0] = false;
  screen->charas[0]->status->side = 3;
  screen->RunFacilityProcesses();
  EXPECT_FALSE(Done(0));
  EXPECT_EQ(PartyAt(0).storedItems.size(), 1u);
  // Put back so that the fixture's teardown finds the member on its usual side.
  screen->charas[0]->status->side = 1;
}

TEST_F(FacilityPass, TwoJoinersComeInOrderAndALeaverWaitsWhileOnTheStage) {
  MakeParty(1);
  screen->partyJoinData = {{3, 6}};
  const std::size_t before = screen->partyCharas.size();
  Add(ProcessKindPartyJoin, 0);
  screen->RunFacilityProcesses();
  // Stops the test here if nobody joined, since the next lines index the new entries.
  ASSERT_EQ(screen->partyCharas.size(), before + 2);
  EXPECT_EQ(screen->partyCharas[before]->status->storyCharaId, 3);
  EXPECT_EQ(screen->partyCharas[before + 1]->status->storyCharaId, 6);
  EXPECT_EQ(screen->partyComActions.size(), screen->partyCharas.size());

  Clear();
  // This member is among the characters on the stage, which is what keeps the leaving process
  // pending.
  const int leaving = screen->charas[0]->status->storyCharaId;
  screen->partyLeaveCharas = {static_cast<std::int16_t>(leaving)};
  Add(ProcessKindPartyLeave, 0);
  screen->RunFacilityProcesses();
  EXPECT_FALSE(Done(0));
}

TEST_F(FacilityPass, AFamilyIsNeverPlacedWhereThePartyOrAnotherFamilyIs) {
  MakeParty(1);
  screen->areaCounts = {2, 2, 1};
  screen->stageNo = 0;
  screen->areaNo = 0;
  for (int k = 0; k < 4; ++k) {
    // Only the process and the flags are renewed; the families placed so far stay, so each round
    // has one free area fewer.
    Clear();
    Add(ProcessKindFamilies, 0);
    screen->RunFacilityProcesses();
  }
  // Four free areas, room while at most five areas less two stand: four families; a fifth waits.
  ASSERT_EQ(screen->families.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_FALSE(screen->families[i]->stage == 0 && screen->families[i]->area == 0);
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_FALSE(screen->families[i]->stage == screen->families[j]->stage &&
                   screen->families[i]->area == screen->families[j]->area);
  }
  // With four families standing the limit of 5 - 2 = 3 is passed, so this process is left for
  // later.
  Clear();
  Add(ProcessKindFamilies, 0);
  screen->RunFacilityProcesses();
  EXPECT_FALSE(Done(0));
}

TEST_F(FacilityPass, KindsLeftToPlayStayPending) {
  MakeParty(1);
  for (int kind : {ProcessKindEventTalk, ProcessKindHomeTalk, ProcessKindGamblingSwitch, ProcessKindTimer})
    Add(kind, 0);
  screen->RunFacilityProcesses();
  for (int p = 0; p < 4; ++p) EXPECT_FALSE(Done(p)) << p;
  // Each of the four would set flag 9, so this one check covers them together.
  EXPECT_FALSE(Flag9());
  EXPECT_EQ(screen->gamblingSwitch, 0);
}

}  // namespace
