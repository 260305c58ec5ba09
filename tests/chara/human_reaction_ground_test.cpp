/*
 * Covers what a fighter does on the ground: lying, getting up, being carried, staggering, stunned
 * and dazed. Lying tests start with StartReaction(HitDown), which makes the hold sphere and works
 * out downCount, and then overwrite downCount to choose the frame of getting up. Others write
 * hitType and the counts directly to enter in the middle of a reaction. Input goes in through
 * Pad() before the frame that reads it.
 */
#include <gtest/gtest.h>

#include "chara/human_reaction_fixture.h"
#include "screen/game_state.h"
#include "sphere/hold_sphere.h"

namespace {

TEST(HumanReactionGround, ToughFighterGetsUpInItsFirstFrameDown) {
  Reacting r;
  r.s.spirit = 400;
  r.s.life = 100;
  r.s.spiritMax = 400;
  // With these strengths StartReaction gives a downCount of -31, so the time on the floor is over
  // before the first frame. Getting up sets the count to 0 and removes the hold sphere.
  r.h.StartReaction(HitDown);
  r.Frame();
  EXPECT_EQ(r.s.hitType, 0);
  EXPECT_EQ(r.s.movestate, MoveLand);
  EXPECT_EQ(r.s.downCount, 0);
  EXPECT_EQ(r.h.holdSphere, nullptr);
}

// A holder busy with a technique keeps the body down however long the count has run.
TEST(HumanReactionGround, BusyHolderKeepsTheBodyDown) {
  Reacting r;
  Status holder;
  r.h.StartReaction(HitDown);
  // Without a holder this count would run out in the first frame, so the five frames below are
  // owed to the hold alone.
  r.s.downCount = 1;
  r.s.keepDown = true;
  // The hold counts while the sphere's taker and the fighter's holdStatus name the same holder.
  // Clearing holdStatus is enough to end it, though taker and keepDown stay set.
  r.h.holdSphere->taker = &holder;
  r.s.holdStatus = &holder;
  for (int i = 0; i < 5; ++i) r.Frame();
  EXPECT_EQ(r.s.hitType, HitDown);
  r.s.holdStatus = nullptr;  // let go: the hold no longer counts
  r.Frame();
  EXPECT_EQ(r.s.hitType, 0);
}

TEST(HumanReactionGround, GetUpByTheHeldDirection) {
  // Facing 1 looks toward positive x and 0 toward negative x, so the same xHold rolls forward or
  // back depending on it. A sideways direction wins over yHold, as the third row shows, and with
  // nothing held the fighter simply lands.
  struct Case {
    short facing, xHold, yHold, hitType, movestate;
  } cases[] = {
      {1, 1, 0, HitRollForward, MoveStand},
      {0, -1, 0, HitRollForward, MoveStand},
      {1, -1, 1, HitRollBack, MoveStand},
      {0, 1, 0, HitRollBack, MoveStand},
      {1, 0, 1, HitRollNear, MoveStand},
      {1, 0, -1, HitRollFar, MoveStand},
      {1, 0, 0, 0, MoveLand},
  };
  for (const Case& c : cases) {
    Reacting r;
    r.h.StartReaction(HitDown);
    r.s.downCount = 1;
    r.s.facing = c.facing;
    r.Pad().xHold = c.xHold;
    r.Pad().yHold = c.yHold;
    r.Frame();
    EXPECT_EQ(r.s.hitType, c.hitType) << c.facing << c.xHold << c.yHold;
    EXPECT_EQ(r.s.movestate, c.movestate);
  }
}

// A weak fighter lands dazed; a quarter of its life is not weak (the test is strict), and
// a body the cart ran over never is.
TEST(HumanReactionGround, WeakGetUpLandsDazed) {
  // A quarter of lifeMax 100 is 25, so 24 lands dazed and 25 does not. The run-over row has only 1
  // life and still gets up clear.
  struct Case {
    short hitType, life;
    bool dazed;
  } cases[] = {{HitDown, 24, true}, {HitDown, 25, false}, {HitRunOver, 1, false}};
  for (const Case& c : cases) {
    Reacting r;
    r.s.lifeMax = 100;
    r.s.life = c.life;
    r.s.hitType = c.hitType;
    r.s.count = 10;
    r.s.downCount = 1;
    r.Frame();
    EXPECT_EQ(r.s.hitType, 0);
    EXPECT_EQ(r.s.dazeOnLanding, c.dazed) << c.hitType << " " << c.life;
  }
}

TEST(HumanReactionGround, MashingEveryFrameCountsEverySecondFrame) {
  Reacting r;
  r.h.StartReaction(HitDown);
  r.s.downCount = 100;
  for (int i = 0; i < 6; ++i) {
    // The push is set anew before each frame to stand for a press in every one of them.
    r.Pad().punchPush = 1;
    r.Frame();
  }
  // Six frames take 6 from the count, and three of the six presses take 3 more each: 100 - 6 - 9 =
  // 85.
  EXPECT_EQ(r.s.downCount, 100 - 6 - 3 * 3);
}

TEST(HumanReactionGround, CarriedBodyJumpsFreeBesideItsCarrier) {
  Reacting r;
  Status carrier;
  carrier.x = 200;
  carrier.facing = 1;
  carrier.footWidth = 16;
  r.s.footWidth = 10;
  r.s.hitType = HitCarried;
  r.s.holdType = 2;
  r.s.holdStatus = &carrier;
  r.s.downCount = 1;
  // The fighter takes over this sphere. Jumping free disposes of it and leaves the pointer null.
  r.h.holdSphere = new HoldSphere(r.h.status);
  r.h.holdSphere->taker = &carrier;
  r.Frame();
  EXPECT_EQ(r.s.hitType, 0);
  // The carrier's x moves by twice its foot width of 16 in the direction it faces, then back by
  // twice the body's own 10, which gives 212.
  EXPECT_EQ(r.s.x, 200 + 32 - 20);
  EXPECT_EQ(r.s.holdStatus, nullptr);
  EXPECT_EQ(r.h.holdSphere, nullptr);
  EXPECT_EQ(r.s.movestate, MoveJump);
  EXPECT_TRUE(r.s.actionStart);
}

TEST(HumanReactionGround, CarrierLettingGoLeavesTheBodyLying) {
  Reacting r;
  r.s.hitType = HitCarried;
  // Time is left on the count, so it is the missing holdStatus that turns the carried body into a
  // lying one.
  r.s.downCount = 50;
  r.Frame();
  EXPECT_EQ(r.s.hitType, HitDown);
}

TEST(HumanReactionGround, StaggerTurnsIntoAStunWhenWornDown) {
  // A threshold of 1 is worn down when the stagger ends and gives a stun of 40 frames with a
  // finish sphere; 100 is not. The stun empties the hands unless skillSticky is set, and what
  // stays in them is reduced from take 4 to take 2.
  struct Case {
    int stunThreshold;
    bool sticky;
    short hitType, takeType, carryType;
  } cases[] = {{100, false, 0, 2, 3}, {1, false, HitStun, 0, 0}, {1, true, HitStun, 2, 3}};
  for (const Case& c : cases) {
    Reacting r;
    r.s.hitType = HitStagger;
    r.s.count = 1;
    r.s.stunThreshold = c.stunThreshold;
    r.s.skillSticky = c.sticky;
    r.s.takeType = 4;
    r.s.carryType = 3;
    r.Frame();
    EXPECT_EQ(r.s.hitType, c.hitType) << c.stunThreshold << c.sticky;
    EXPECT_EQ(r.s.takeType, c.takeType);
    EXPECT_EQ(r.s.carryType, c.carryType);
    EXPECT_EQ(r.h.finishSphere != nullptr, c.hitType == HitStun);
    if (c.hitType == HitStun) {
      EXPECT_EQ(r.s.count, 40);
    }
  }
}

TEST(HumanReactionGround, StunCaughtInTheAirEndsLyingAndTechnique23BreaksIt) {
  Reacting r;
  r.s.hitType = HitStun;
  r.s.count = 30;
  // A stunned fighter that is not on the ground goes down at once, though 30 frames of the stun
  // remain.
  r.s.movestate = MoveJump;
  r.Frame();
  EXPECT_EQ(r.s.hitType, HitDown);

  Reacting b;
  b.s.hitType = HitStun;
  b.s.count = 30;
  b.Pad().techniquePush[23] = 1;
  b.Frame();
  EXPECT_EQ(b.s.hitType, 0);
  // The attack type is 100 plus the number of the technique, here 100 + 23.
  EXPECT_EQ(b.s.attackType, 123);
}

TEST(HumanReactionGround, DazeEndsOnAnyInput) {
  Reacting r;
  r.h.StartReaction(HitDazed);
  r.Frame();
  EXPECT_EQ(r.s.hitType, HitDazed);
  r.Pad().yHold = -1;
  r.Frame();
  EXPECT_EQ(r.s.hitType, 0);
}

TEST(HumanReactionGround, PoundedAndFlinchKeepOnlyAPlainTake) {
  // Take types 11 and 83 fall back to 6, while 3, 25, 50, 84 and 142 fall back to 2. The rest stay
  // as they are. The count of 5 keeps the reaction running, so the change is made during it and
  // not at its end.
  struct Case {
    short before, after;
  } cases[] = {{0, 0},   {3, 2},  {6, 6},   {11, 6}, {12, 12}, {19, 19}, {25, 2},
               {35, 35}, {50, 2}, {72, 72}, {83, 6}, {84, 2},  {142, 2}};
  for (short hitType : {HitLight, HitPounded}) {
    for (const Case& c : cases) {
      Reacting r;
      r.s.hitType = hitType;
      r.s.count = 5;
      r.s.takeType = c.before;
      r.Frame();
      EXPECT_EQ(r.s.takeType, c.after) << hitType << " " << c.before;
    }
  }
}

}  // namespace
