#include <gtest/gtest.h>

#include "chara/human.h"
#include "chara/human_timeline.h"
#include "chara/status.h"
#include "human_action_fixture.h"
#include "platform/random.h"
#include "sphere/hit_sphere.h"

namespace {

using Choice = ActionTest;

TEST_F(Choice, PunchStartsTwoFramesAfterThePress) {
  ForgetAll();
  Punch();
  Frame();
  EXPECT_EQ(s->commandCode, AttackPunch);
  EXPECT_EQ(s->commandStep, 2);
  EXPECT_EQ(s->attackType, AttackNone);
  Frame();
  EXPECT_EQ(s->attackType, AttackNone);
  Frame();
  EXPECT_EQ(s->attackType, AttackPunch);
  EXPECT_EQ(s->commandCode, 0);
}

// A kick one frame after the punch, with the punch still held, is a jump that drops the queue.
TEST_F(Choice, KickAfterPunchJumpsAndDropsTheQueue) {
  ForgetAll();
  Punch();
  Frame();
  Kick();
  Frame();
  EXPECT_EQ(s->movestate, MoveJump);
  EXPECT_TRUE(s->actionStart);
  EXPECT_EQ(s->commandCode, 0);
  EXPECT_EQ(s->attackType, AttackNone);
}

// One press under threat guards even mid-punch; both buttons only with a won guard roll.
TEST_F(Choice, GuardFromOnePressMidPunch) {
  struct Case {
    bool punch, kick, roll;
    short attackType;
  } cases[] = {{true, false, false, 10}, {false, true, false, 10}, {true, true, false, 1}, {true, true, true, 10}};
  for (const Case& c : cases) {
    SetUp();
    s->techniques[8] = 0;  // no guard technique: the basic guard answers
    s->attackType = AttackPunch;
    s->count = 10;  // mid-punch: its timeline runs on
    s->guardSignal = true;
    s->autoGuard = c.roll;
    // Presses without holds: the guard alone, no jump press.
    pad.punchPush = c.punch;
    pad.kickPush = c.kick;
    h->Action();
    EXPECT_EQ(s->attackType, c.attackType) << c.punch << c.kick << c.roll;
  }
}

TEST_F(Choice, GuardTechniqueBeforeTheBasicGuard) {
  s->guardSignal = true;
  Kick();
  h->Action();
  EXPECT_EQ(s->attackType, 108);
  EXPECT_EQ(pad.kickPush, 0);
}

TEST_F(Choice, FinishableTurnsThePunchIntoTheFinisher) {
  s->finishable = true;
  s->techniques[0] = s->techniques[15] = s->techniques[34] = s->techniques[81] = s->techniques[85] = 0;
  Punch();
  h->Action();
  EXPECT_EQ(s->commandCode, 3);
}

TEST_F(Choice, RareRungsComeFirst) {
  s->movestate = MoveRun;  // 68 and 77 by the punch, 18 too: 52 is the first of them on the ladder
  Punch();
  h->Action();
  EXPECT_EQ(s->commandCode, 152);
}

TEST_F(Choice, DemonAbilityWithBoostAlwaysSwingsItsSecondBlow) {
  ForgetAll();
  s->skillDemon = true;
  s->boostTimer = 100;
  s->boostActive[8] = true;
  Punch();
  h->Action();
  EXPECT_EQ(s->commandCode, 31);
}

// A pick-up queues at once and completes at the crouch's 8th frame if the object stays in reach.
TEST_F(Choice, PickUpCrouchesAndTakes) {
  for (bool stays : {true, false}) {
    SetUp();
    s->takeOfferLow = 1;
    Punch();
    h->Action();
    EXPECT_EQ(s->movestate, MoveLand) << stays;
    EXPECT_EQ(s->queuedMove, 2);
    EXPECT_EQ(s->count, 10);
    collisions = [stays](Status& st) { st.takeOfferLow = stays ? 1 : 0; };
    Frame();
    Frame();
    EXPECT_EQ(s->count, 8);
    EXPECT_EQ(s->takeType, stays ? 2 : 0) << stays;
    collisions = nullptr;
  }
}

TEST_F(Choice, SeatedKickWaitsFourFrames) {
  Status seat;
  ForgetAll();
  s->takeType = 12;
  s->takeStatus = &seat;
  pad.kickPush = 1;
  h->Action();
  EXPECT_EQ(s->commandCode, 15);
  EXPECT_EQ(s->commandStep, 4);
  s->takeStatus = nullptr;
}

// A flying blade in flight survives a queued start; other boxes go.
TEST_F(Choice, FlyingBladeSurvivesQueuedStart) {
  s->attackType = 167;
  TimelineHit(*h);
  s->attackType = 1;
  TimelineHit(*h);
  ASSERT_GT(h->hitSpheres[0]->flightTime, 0);
  s->attackType = AttackNone;
  s->commandCode = 100;
  s->commandStep = 0;
  h->Action();
  EXPECT_EQ(h->hitSpheres.size(), 2u);
  EXPECT_EQ(s->attackType, 100);
  s->commandCode = 101;
  h->hitSpheres[0]->flightTime = 0;
  h->Action();
  EXPECT_TRUE(h->hitSpheres.empty());
}

// Facing left during a run: a right hold turns nothing until the run is over.
TEST_F(Choice, NoTurnWhileRunning) {
  s->facing = 0;
  s->movestate = MoveRun;
  pad.xHold = 1;
  h->Action();
  EXPECT_EQ(s->facing, 0);
  s->movestate = MoveStand;
  h->Action();
  EXPECT_EQ(s->facing, 1);
}

TEST_F(Choice, BusyFighterKeepsItsQueue) {
  s->commandCode = 100;
  s->commandStep = 2;
  Kick();
  Release();
  pad.kickHold = 1;
  h->Action();
  EXPECT_EQ(s->commandCode, 100);
}

}  // namespace
