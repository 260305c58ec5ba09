#include <gtest/gtest.h>

#include "chara/human.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "human_action_fixture.h"

namespace {

using TakeLadder = ActionTest;

// Each case: what is held, the press, and what the choice does with it.
TEST_F(TakeLadder, EachHoldAnswersItsPresses) {
  struct Case {
    const char* what;
    short take, carry;
    bool punch, kick;
    short yHold;
    bool knuckle;
    short queued;      // commandCode after the frame
    short attackType;  // attackType after the frame
    short takeAfter;
  } cases[] = {
      {"leg grab punch", 6, 0, true, false, 0, false, 7, 0, 6},
      {"leg grab kick", 6, 0, false, true, 0, false, 8, 0, 6},
      {"leg grab both", 6, 0, true, true, 0, false, 0, 0, 6},
      // The throw and the release write their first grip in their start frame.
      {"stunned held punch", 142, 0, true, false, 0, false, 0, 28, 143},
      {"stunned held kick", 142, 0, false, true, 0, false, 0, 29, 164},
      {"cart punch", 31, 0, true, false, 0, false, 0, 0, 32},
      {"cart kick", 32, 0, false, true, 0, false, 0, 0, 2},
      {"person thrown up", 2, 1, false, true, -1, false, 12, 0, 2},
      {"person thrown down", 2, 1, false, true, 1, false, 13, 0, 2},
      {"weapon thrown", 21, 12, false, true, 0, false, 6, 0, 21},
      {"weapon swung", 21, 12, true, false, 0, false, 5, 0, 21},
      {"knuckles", 21, 14, true, false, 0, true, 24, 0, 21},
      {"knuckles unskilled", 21, 14, true, false, 0, false, 5, 0, 21},
  };
  for (const Case& c : cases) {
    SetUp();
    ForgetAll();
    Status held;
    s->takeType = c.take;
    s->carryType = c.carry;
    s->takeStatus = &held;
    s->skillKnuckle = c.knuckle;
    pad.yHold = c.yHold;
    pad.punchPush = c.punch;
    pad.kickPush = c.kick;
    h->Action();
    EXPECT_EQ(s->commandCode, c.queued) << c.what;
    EXPECT_EQ(s->attackType, c.attackType) << c.what;
    EXPECT_EQ(s->takeType, c.takeAfter) << c.what;
    s->takeStatus = nullptr;
  }
}

// A carried technique whose carry does not fit still holds the ladder for two frames.
TEST_F(TakeLadder, UnfitCarryWaitsWithoutQueueing) {
  Status held;
  s->takeType = 21;
  s->carryType = 13;  // a spear, not the long sword technique 19 wants
  s->takeStatus = &held;
  pad.techniquePush[19] = 1;
  s->playerNumber = 0;  // a computer fighter keeps what its controller pushed
  h->Action();
  EXPECT_EQ(s->commandCode, 0);
  EXPECT_EQ(s->commandStep, 2);
  s->takeStatus = nullptr;
  s->playerNumber = 1;  // the pad is the test's
}

// Standing up on a seated fighter pins it longer.
TEST_F(TakeLadder, SeatStandUpPinsTheDowned) {
  Status downed;
  downed.downCount = 10;
  ForgetAll();
  s->takeType = 12;
  s->takeStatus = &downed;
  s->tapWindowY = -5;
  pad.yPush = -1;
  h->Action();
  EXPECT_EQ(s->takeType, 55);
  EXPECT_EQ(downed.holdType, 55);
  EXPECT_EQ(downed.downCount, 40);
  s->takeStatus = nullptr;
}

// The follow-up of technique 24: one punch in its last four frames, once.
TEST_F(TakeLadder, FollowUpPunchOfTechniqueTwentyFour) {
  struct Case {
    int count;
    bool hit;
    int countAfter;
  } cases[] = {{4, false, 16}, {5, false, 5}, {4, true, 4}};
  for (const Case& c : cases) {
    SetUp();
    ForgetAll();
    s->attackType = 124;
    s->count = c.count;
    s->attackConnected = c.hit;
    pad.punchPush = 1;
    h->Action();
    EXPECT_EQ(s->count, c.countAfter) << c.count << c.hit;
    EXPECT_EQ(s->aimAheadRequest, !c.hit && c.count <= 4);
  }
}

}  // namespace
