/*
 * Tests the work done on a fighter around his moves: CountDown clears per-frame signals and steps
 * timers, Touch lets a player collect a fallen fighter's money, and Move applies speed, splashes
 * and ripples. The fixture builds two fighters on opposite sides in the same place, so a test has
 * only to shift one of them to break an overlap. Money lands in partyMoney through the picker's
 * purse pointer, while g_duelActive is a global that switches the reward to points.
 */
#include <gtest/gtest.h>

#include <memory>

#include "chara/human.h"
#include "chara/human_construct_fixture.h"
#include "chara/status.h"
#include "screen/game_state.h"

namespace {

class HumanUpkeep : public ::testing::Test {
 protected:
  void SetUp() override {
    fallen.reset(MakeFighter(FighterArgs().Side(-1)));
    picker.reset(MakeFighter(FighterArgs().Side(1)));
    // Two standing boxes in the same place.
    fallen->status->money = 30;
    partyMoney = 100;
    picker->status->purse = &partyMoney;
  }
  void TearDown() override { g_duelActive = savedDuel; }

  std::unique_ptr<Human> fallen;
  std::unique_ptr<Human> picker;
  int partyMoney = 100;
  // This is read when the fixture object is built, before SetUp and the test body, so TearDown can
  // put back the value from before the test. Without that, a duel row would leak into later tests.
  unsigned char savedDuel = g_duelActive;
};

TEST_F(HumanUpkeep, CountDownClearsTheFrameAndMovesTheTimers) {
  Status& s = *picker->status;
  s.actionStart = s.finishable = s.exitRequest = s.sceneryMark = s.guardSignal2 = true;
  s.underThreat = 1;
  s.holdOffer = s.takeOfferHigh = 3;
  s.hitBy = fallen->status;
  s.exitStage = s.exitArea = s.exitPoint = 4;
  s.exitFacility = s.exitFacilityParam = 2;
  // Signed counters step toward 0 from either side: -3 becomes -2, tapWindowX goes from -16 to -15
  // and tapWindowY from 16 to 15. A timer already at 0, such as regenTimer, stays there instead of
  // going negative.
  s.count = -3;
  s.movestate = MoveWalk;
  s.runTime = 9;
  s.splashCount = 5;
  s.tapWindowX = -16;
  s.tapWindowY = 16;
  s.floatCount = -2;
  s.runWindow = -1;
  s.regenTimer = 0;
  s.effectCount = 1;
  s.duelScoreTimer = 32;
  picker->mashLock = 2;
  picker->CountDown();
  EXPECT_FALSE(s.actionStart || s.finishable || s.underThreat || s.exitRequest || s.sceneryMark || s.guardSignal2);
  EXPECT_EQ(s.holdOffer, 0);
  EXPECT_EQ(s.takeOfferHigh, 0);
  EXPECT_EQ(s.hitBy, nullptr);
  for (int v : {s.exitStage, s.exitArea, s.exitPoint}) EXPECT_EQ(v, -1);
  EXPECT_EQ(s.exitFacility, -1);
  EXPECT_EQ(s.exitFacilityParam, -1);
  EXPECT_EQ(s.count, -2);   // a negative count climbs toward 0
  EXPECT_EQ(s.runTime, 0);  // cleared on any frame that is not a run
  EXPECT_EQ(s.splashCount, 4);
  EXPECT_EQ(s.tapWindowX, -15);
  EXPECT_EQ(s.tapWindowY, 15);
  EXPECT_EQ(s.floatCount, -1);
  EXPECT_EQ(s.runWindow, 0);
  EXPECT_EQ(s.regenTimer, 0);
  EXPECT_EQ(s.effectCount, 0);
  EXPECT_EQ(s.duelScoreTimer, 31);
  EXPECT_EQ(picker->mashLock, 1);

  // Only the state differs from the first call. During a run CountDown leaves runTime at 9,
  // neither clearing it nor counting it down.
  s.movestate = MoveRun;
  s.runTime = 9;
  picker->CountDown();
  EXPECT_EQ(s.runTime, 9);
}

TEST_F(HumanUpkeep, TouchHandsTheMoneyToAPlayerWhoseBoxOverlaps) {
  struct Case {
    const char* what;
    double dx;  // the picker's x offset; boxes are 32 wide
    short side;
    bool doubleMoney;
    bool duel;
    bool purse;
    int expectMoney;
    short expectScore;
    // Overlap is strict: at dx 31 the 32-wide boxes share one unit, while at 32 they share only an
    // edge and nothing is taken. The 30 lying there makes 100 into 130, or 160 when doubled.
    bool expectRemoved;
  } cases[] = {
      {"overlap", 31, 1, false, false, true, 130, 0, true},
      {"edges only touch", 32, 1, false, false, true, 100, 0, false},
      {"an enemy touches", 0, -1, false, false, true, 100, 0, false},
      {"a bystander touches", 0, 0, false, false, true, 100, 0, false},
      {"twice with the item", 0, 1, true, false, true, 160, 0, true},
      {"versus: points, not money", 0, 1, true, true, true, 100, 5, true},
      {"no party counter", 0, 1, false, false, false, 100, 0, true},
  };
  for (const Case& c : cases) {
    // Calling SetUp again gives each row new fighters and a partyMoney of 100. Otherwise the
    // removed flag and the money of one row would carry into the next.
    SetUp();
    Status& p = *picker->status;
    p.x = fallen->status->x + c.dx;
    p.side = c.side;
    p.doubleMoney = c.doubleMoney;
    // With no purse there is nowhere to add the money, yet the fallen fighter must still be
    // removed.
    if (!c.purse) p.purse = nullptr;
    g_duelActive = c.duel;
    fallen->Touch(&p);
    EXPECT_EQ(partyMoney, c.expectMoney) << c.what;
    EXPECT_EQ(p.duelScore, c.expectScore) << c.what;
    EXPECT_EQ(fallen->status->removed, c.expectRemoved) << c.what;
    if (c.duel) {
      EXPECT_EQ(p.duelScoreChange, 5);
      EXPECT_EQ(p.duelScoreTimer, 32);
    }
  }
}

TEST_F(HumanUpkeep, TouchNeedsOverlapInDepthAndHeightToo) {
  Status& p = *picker->status;
  p.y = fallen->status->y + 16;  // depth boxes of 8 each way only touch
  fallen->Touch(&p);
  // Depth is put back first, so that the height alone decides the second touch.
  p.y = fallen->status->y;
  p.z = fallen->status->z + 64;  // stood on the head: heights only touch
  fallen->Touch(&p);
  EXPECT_EQ(partyMoney, 100);
  EXPECT_FALSE(fallen->status->removed);
}

TEST_F(HumanUpkeep, HeldBodyDoesNotMove) {
  Status& s = *picker->status;
  s.holdType = 12;
  s.moveX = s.moveY = s.moveZ = 3;
  // A held body has its speed zeroed rather than added to its position, and its ripples stop in
  // the same call.
  s.rippleCount = 5;
  double x = s.x;
  picker->Move();
  EXPECT_EQ(s.x, x);
  EXPECT_EQ(s.moveX, 0);
  EXPECT_EQ(s.moveZ, 0);
  EXPECT_EQ(s.rippleCount, 0);
}

// Water 16 deep over ground 0: a drop through the line splashes, wading ripples.
TEST_F(HumanUpkeep, DropIntoWaterSplashesOnce) {
  struct Case {
    const char* what;
    short resist;
    short movestate;
    // The water line is at 0 + 16 = 16, and a splash needs a fall from above it to strictly below.
    // 17 - 4 = 13 crosses it, 18 - 2 = 16 only reaches it, and a start at 15 is already under.
    double previousZ, z, moveZ;
    int expectSplash;
  } cases[] = {
      {"drops through", 5, MoveJump, 20, 17, -4, 26},   {"starts below", 5, MoveJump, 15, 15, -4, 0},
      {"ends on the line", 5, MoveJump, 20, 18, -2, 0}, {"deep water never", ResistDeepWater, MoveJump, 20, 17, -4, 0},
      {"not airborne", 5, MoveStand, 20, 17, -4, 0},
  };
  for (const Case& c : cases) {
    Status& s = *picker->status;
    s.waterDepth = 16;
    s.topographyZ = 0;
    s.resistType = c.resist;
    s.movestate = c.movestate;
    s.previousZ = c.previousZ;
    s.z = c.z;
    s.moveZ = c.moveZ;
    // The rows share one Status, so a splash count left by an earlier row would spoil the next
    // check.
    s.splashCount = 0;
    picker->Move();
    EXPECT_EQ(s.splashCount, c.expectSplash) << c.what;
    EXPECT_DOUBLE_EQ(s.z, c.z + c.moveZ) << c.what;
  }
}

TEST_F(HumanUpkeep, WadingCyclesTheRipplesWhileMoving) {
  Status& s = *picker->status;
  s.waterDepth = 16;
  s.resistType = 5;
  s.z = 0;
  picker->Move();
  EXPECT_EQ(s.rippleCount, 0);  // standing still
  s.moveX = 1;
  std::vector<int> seen;
  // The count starts at 24, falls to 1 on the 24th call and goes back to 24 on the 25th without
  // showing 0. Twenty-six calls cover one whole cycle and the restart.
  for (int i = 0; i < 26; ++i) {
    picker->Move();
    seen.push_back(s.rippleCount);
  }
  EXPECT_EQ(seen[0], 24);
  EXPECT_EQ(seen[1], 23);
  EXPECT_EQ(seen[23], 1);
  EXPECT_EQ(seen[24], 24);
  s.splashCount = 3;  // no ripples while the splash runs
  picker->Move();
  EXPECT_EQ(s.rippleCount, 0);
  s.splashCount = 0;
  s.resistType = ResistDeepWater;
  picker->Move();
  EXPECT_EQ(s.rippleCount, 0);
}

TEST_F(HumanUpkeep, WaterCurrentStoresTheSettingAndInfluence) {
  picker->SetWaterCurrent(3, 17, 2);
  EXPECT_EQ(picker->status->currentStrength, 3);
  EXPECT_EQ(picker->status->currentInfluence, 2);
}
}  // namespace
