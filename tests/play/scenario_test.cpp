// The walk over the scenario processes: the order in which flags take effect, the gate of
// the processes after a clear, the waiting kinds, parameters that name nothing, the kinds
// that re-open and cancel, and the process timer.
#include <gtest/gtest.h>

#include "play/scenario.h"
#include "play/scenario_fixture.h"
#include "screen/tables_codes.h"

namespace {

constexpr int kPlain = ProcessKindHomeSwitch;  // a kind that always completes with its flags

TEST_F(ScenarioTest, FlagsSetByAProcessReachHigherNumbersTheSameFrameAndLowerOnesTheNext) {
  for (int i = 0; i < 6; ++i) {
    bool waits = i == 1 || i == 5;
    Add(waits ? Flags{10} : Flags{99}, kPlain, 0, i == 3 ? Flags{10} : Flags{});
  }
  s->processConditions[3].clear();
  s->RunScenarioProcesses();
  EXPECT_TRUE(Done(3));
  EXPECT_TRUE(Done(5));
  EXPECT_FALSE(Done(1));
  s->RunScenarioProcesses();
  EXPECT_TRUE(Done(1));
  EXPECT_FALSE(Done(0));  // flag 99 is beyond the flags and reads as clear
  s->SetEventFlag(99, true);
  s->RunScenarioProcesses();
  EXPECT_TRUE(Done(0) && Done(2) && Done(4));
}

TEST_F(ScenarioTest, SetEventFlagGrowsTheFlagsAndPassesOverNegativeNumbers) {
  s->SetEventFlag(40, true);
  EXPECT_EQ(s->eventFlags.size(), 41u);
  EXPECT_TRUE(Flag(40));
  s->SetEventFlag(3, false);
  EXPECT_EQ(s->eventFlags.size(), 41u);
  s->SetEventFlag(-1, true);
  EXPECT_EQ(FlagsSet(), 1);
  s->SetProcessFlags(7);  // no such process
  EXPECT_EQ(FlagsSet(), 1);
}

TEST_F(ScenarioTest, NothingRunsDuringADuel) {
  Add({}, kPlain, 0, {1});
  g_duelActive = 1;
  s->RunScenarioProcesses();
  EXPECT_FALSE(Done(0));
  EXPECT_FALSE(Flag(1));
}

TEST_F(ScenarioTest, TheProcessesAfterAClearRunOnlyUpToTheBestDifficulty) {
  struct Case {
    bool cleared;
    unsigned char best, gate;
    bool runs;
  } cases[] = {{false, 6, 0, false}, {true, 2, 2, true}, {true, 2, 3, false}, {true, 0, 0, true}};
  for (const auto& c : cases) {
    Reset();
    Add({}, kPlain, 0, {1});
    Add({}, kPlain, 0, {2});
    s->processGates = {c.gate};
    g_gameCleared = c.cleared;
    g_bestClearDifficulty = c.best;
    s->RunScenarioProcesses();
    EXPECT_TRUE(Done(0));
    EXPECT_EQ(Done(1), c.runs) << c.cleared << " best " << int(c.best) << " gate " << int(c.gate);
    EXPECT_EQ(Flag(2), c.runs);
  }
}

// Kinds that cannot act (yet) do nothing at all: no flags, no done bit, nothing else.
TEST_F(ScenarioTest, WaitingKindsLeaveNoFlagsAndNoDoneBit) {
  struct Case {
    int kind, param;
  } cases[] = {
      {ProcessKindEventTalk, 0},
      {ProcessKindHomeTalk, 0},
      {ProcessKindShopEvent, 0},
      {ProcessKindNone, 0},
      {22, 0},
      {ProcessKindFamilies, 0},    // the family list is full
      {ProcessKindDirectJoin, 0},  // nobody of the players' side is down
      {ProcessKindRandomMapChange, 0},
      {ProcessKindRandomMapChange, -1},
  };
  for (const auto& c : cases) {
    Reset();
    s->areaCounts = {1};  // room for no family
    Add({}, c.kind, c.param, {1}, {2});
    for (int frame = 0; frame < 3; ++frame) s->RunScenarioProcesses();
    EXPECT_FALSE(Done(0)) << c.kind << " " << c.param;
    EXPECT_EQ(FlagsSet(), 0) << c.kind << " " << c.param;
    EXPECT_TRUE(s->families.empty());
  }
}

// A parameter that names no row or process is passed over like a kind without action.
TEST_F(ScenarioTest, AParameterThatNamesNothingSkipsTheAction) {
  const int kinds[] = {ProcessKindFamilies,     ProcessKindPartyJoin,    ProcessKindDirectJoin,
                       ProcessKindPartyLeave,   ProcessKindReopenSwap,   ProcessKindReopenRepeat,
                       ProcessKindCancel,       ProcessKindCancelRepeat, ProcessKindPartyComeBack,
                       ProcessKindAddMapChange, ProcessKindItemGift,     ProcessKindTeachTechnique};
  for (int kind : kinds) {
    for (int param : {-1, 32000}) {
      Reset();
      Add({}, kind, param, {1}, {2});
      Add({}, kPlain, 0, {3});
      s->processDone[1] = true;
      s->RunScenarioProcesses();
      EXPECT_FALSE(Done(0)) << kind << " " << param;
      EXPECT_TRUE(Done(1)) << kind << " " << param;
      EXPECT_EQ(FlagsSet(), 0) << kind << " " << param;
      EXPECT_TRUE(s->extraMapX.empty());
    }
  }
}

TEST_F(ScenarioTest, TheDoneBitsGrowWhenTheSaveHadFewer) {
  Add({}, kPlain, 0, {1});
  Add({}, kPlain, 0, {2});
  s->processDone.clear();
  s->RunScenarioProcesses();
  EXPECT_TRUE(Done(0) && Done(1));
  EXPECT_EQ(s->processDone.size(), 2u);
}

// Kinds 8 to 11 naming their own process: 8, 10 and 11 end done, 9 stays pending.
TEST_F(ScenarioTest, SteeringKindsOnTheirOwnNumber) {
  struct Case {
    int kind;
    bool done;
    bool conditionFlag, setFlag, secondFlag;
  } cases[] = {
      {ProcessKindReopenSwap, true, true, false, true},
      {ProcessKindReopenRepeat, false, false, true, false},
      {ProcessKindCancel, true, true, true, false},
      {ProcessKindCancelRepeat, true, false, true, false},
  };
  for (const auto& c : cases) {
    Reset();
    s->SetEventFlag(5, true);
    s->SetEventFlag(6, true);  // the set list is cleared by kind 8
    Add({5}, c.kind, 0, {6}, {7});
    s->RunScenarioProcesses();
    EXPECT_EQ(Done(0), c.done) << c.kind;
    EXPECT_EQ(Flag(5), c.conditionFlag) << c.kind;
    EXPECT_EQ(Flag(6), c.setFlag) << c.kind;
    EXPECT_EQ(Flag(7), c.secondFlag) << c.kind;
  }
}

TEST_F(ScenarioTest, AReopenedProcessRunsInTheSameWalkOnlyWhenItsNumberIsHigher) {
  int lower = Add({}, ProcessKindAddMapChange, 0, {});
  int reopen = Add({1}, ProcessKindReopenSwap, lower, {}, {});
  Add({1}, ProcessKindReopenSwap, 3, {}, {});
  Add({}, ProcessKindAddMapChange, 0, {});
  s->mapChangeX = {2};
  s->mapChangeY = {0};
  s->mapChangeState = {1};
  s->RunScenarioProcesses();
  ASSERT_EQ(s->extraMapX.size(), 2u);
  s->SetEventFlag(1, true);
  s->RunScenarioProcesses();  // both re-opened; only the higher one runs again now
  EXPECT_EQ(s->extraMapX.size(), 3u);
  EXPECT_TRUE(Done(reopen));
  s->RunScenarioProcesses();
  EXPECT_EQ(s->extraMapX.size(), 4u);  // a second, identical entry for the same area
  EXPECT_EQ(s->extraMapX[3], 2);
}

TEST_F(ScenarioTest, RepeatingKindsWithoutConditionsRunEveryFrame) {
  int counted = Add({}, ProcessKindAddMapChange, 0, {});
  Add({}, ProcessKindReopenRepeat, counted, {4});
  Add({}, ProcessKindCancelRepeat, 3, {});
  int cancelled = Add({}, kPlain, 0, {});
  s->mapChangeX = {1};
  s->mapChangeY = {1};
  s->mapChangeState = {0};
  for (int frame = 0; frame < 3; ++frame) s->RunScenarioProcesses();
  EXPECT_EQ(s->extraMapX.size(), 3u);  // re-opened every frame, run again the next
  EXPECT_FALSE(Done(1));
  EXPECT_FALSE(Done(2));
  EXPECT_TRUE(Done(cancelled));
  EXPECT_TRUE(Flag(4));
  EXPECT_FALSE(s->homeSwitch);  // cancelled before its turn in the first walk
}

// One tick's part of the timer: the walk, the timed processes at 0, the countdown.
void timerTick(CScreenStage& s) {
  s.RunScenarioProcesses();
  if (s.processTimer == 0) s.RunTimedProcesses();
  if (s.processTimer > 0) --s.processTimer;
}

TEST_F(ScenarioTest, TheTimerSetsTheFlagsOfEveryWaitingProcessTogether) {
  int first = Add({}, ProcessKindTimer, 0, {1});
  Add({9}, ProcessKindTimer, 0, {2});
  timerTick(*s);
  EXPECT_TRUE(Done(first));
  EXPECT_FALSE(Flag(1));
  EXPECT_EQ(s->processTimer, ProcessTimerFrames - 1);
  for (int tick = 1; tick < 1000; ++tick) timerTick(*s);
  s->SetEventFlag(9, true);
  timerTick(*s);  // tick 1000 starts the second timer and restarts it for both
  EXPECT_EQ(s->timedProcesses, (std::vector<int>{0, 1}));
  for (int tick = 1001; tick < 1000 + ProcessTimerFrames; ++tick) timerTick(*s);
  EXPECT_EQ(s->processTimer, 0);
  EXPECT_FALSE(Flag(1) || Flag(2));
  timerTick(*s);
  EXPECT_TRUE(Flag(1) && Flag(2));
  EXPECT_TRUE(s->timedProcesses.empty());
}

TEST_F(ScenarioTest, TimedProcessesWaitThroughADuelAndPassOverBadNumbers) {
  s->timedProcesses = {0, -3, 40};
  Add({99}, kPlain, 0, {1});
  g_duelActive = 1;
  s->RunTimedProcesses();
  EXPECT_FALSE(Flag(1));
  EXPECT_EQ(s->timedProcesses.size(), 3u);
  g_duelActive = 0;
  s->processTimer = 5;
  s->RunTimedProcesses();
  EXPECT_FALSE(Flag(1));
  s->processTimer = 0;
  s->RunTimedProcesses();
  EXPECT_TRUE(Flag(1));
  EXPECT_TRUE(s->timedProcesses.empty());
}

}  // namespace
