/*
 * Checks techniques 126 to 157 and their negative forms through TechniqueStartRow26to57 and
 * TechniqueFrame26to57. Start runs the row and the first frame at once, and each later Frame
 * counts down before running the timeline, so k frames after a start the count is k lower unless
 * the technique changed it. Height, vertical speed, pad and held technique keys are written by the
 * tests between frames. Most cases turn on whether the fighter is airborne, just launched or
 * landed at a given count.
 */
#include <gtest/gtest.h>

#include <memory>

#include "chara/human.h"
#include "chara/human_action.h"
#include "chara/human_construct_fixture.h"
#include "chara/status.h"
#include "engine/inputconvert.h"
#include "sphere/guard_sphere.h"
#include "sphere/hit_sphere.h"

namespace {

// One fighter on flat ground at height 0; Frame() counts down as the frame start does and
// runs the technique block.
class Technique26to57Test : public ::testing::Test {
 protected:
  // The stats are fixed because the charge tests work out exact powers from them.
  Technique26to57Test() : h(MakeFighter()), s(*h->status), pad(*h->inputconvert) {
    s.facing = 1;
    s.punch = 40;
    s.weapon = 20;
    s.spirit = 31;
    s.spiritMax = 51;
  }

  // The first frame runs with no countdown before it, so it sees the row's full count. The ASSERT
  // macros return from this helper only and need it to be void.
  void Start(int attackType) {
    ASSERT_TRUE(TechniqueStartRow26to57(*h, attackType));
    s.attackType = static_cast<short>(attackType);
    ASSERT_TRUE(TechniqueFrame26to57(*h));
  }

  void Frame() {
    if (s.count > 0)
      --s.count;
    else if (s.count < 0)
      ++s.count;
    // A launch therefore covers just the frame that made it; in the next one a fighter on the
    // ground has landed.
    s.actionStart = false;
    TechniqueFrame26to57(*h);
  }

  // Heights are relative to the ground under the fighter, not to zero.
  void Air(double height) { s.z = s.topographyZ + height; }
  void Ground() { s.z = s.topographyZ; }
  // The key index is the technique number less 100, so 36 belongs to attackType 136.
  void Hold(int technique, bool held) { pad.techniqueHold[static_cast<std::size_t>(technique)] = held ? 1 : 0; }

  // Declared ahead of the two references because members are built in this order and both refer
  // into the Human it owns.
  std::unique_ptr<Human> h;
  Status& s;
  Inputconvert& pad;
};

TEST_F(Technique26to57Test, StartRowsSetTheirCountsAndJumps) {
  struct Case {
    int attackType;
    int count;
    short movestateBefore;
    short movestateAfter;
    bool launched;
  };
  // The cases cover launches from standing, running and landing states, and 128, which starts in
  // the air and does not launch. 133 launches without touching movestate, and 153 goes from
  // MoveRun to plain MoveJump where 157 goes to MoveRunJump.
  const Case cases[] = {
      {126, 4, MoveStand, MoveJump, true},      {127, 8, MoveRun, MoveRunJump, true},
      {130, 8, MoveRunLand, MoveRunJump, true}, {128, 8, MoveJump, MoveJump, false},
      {133, 16, MoveStand, MoveStand, true},    {139, 98, MoveStand, MoveStand, false},
      {153, 16, MoveRun, MoveJump, true},       {-153, 8, MoveStand, MoveStand, false},
      {157, 36, MoveRun, MoveRunJump, true},
  };
  for (const Case& c : cases) {
    s.movestate = c.movestateBefore;
    s.actionStart = false;
    s.hitType = 7;
    ASSERT_TRUE(TechniqueStartRow26to57(*h, c.attackType)) << c.attackType;
    EXPECT_EQ(s.count, c.count) << c.attackType;
    EXPECT_EQ(s.movestate, c.movestateAfter) << c.attackType;
    EXPECT_EQ(s.actionStart, c.launched) << c.attackType;
  }
  // 125 and 158 are the numbers just outside the range.
  EXPECT_FALSE(TechniqueStartRow26to57(*h, 125));
  EXPECT_FALSE(TechniqueStartRow26to57(*h, 158));
  EXPECT_FALSE(TechniqueStartRow26to57(*h, -133));  // entered by the wheel swing, never started
}

TEST_F(Technique26to57Test, EveryTechniqueHasItsTimelineAndEveryStartableOneItsStartRow) {
  for (int n = 26; n <= 57; ++n) {
    s.attackType = static_cast<short>(100 + n);
    EXPECT_TRUE(TechniqueStartRow26to57(*h, 100 + n)) << n;
    EXPECT_TRUE(TechniqueFrame26to57(*h)) << n;
  }
  for (int type : {-127, -130, -133, -136, -139, -144, -151, -153, -154}) {
    s.attackType = static_cast<short>(type);
    s.count = 1;
    EXPECT_TRUE(TechniqueFrame26to57(*h)) << type;
  }
  // Shorter than the list above: -133, -144 and -151 are checked for a timeline only.
  for (int type : {-127, -130, -136, -139, -153, -154}) EXPECT_TRUE(TechniqueStartRow26to57(*h, type)) << type;
  s.attackType = 125;
  EXPECT_FALSE(TechniqueFrame26to57(*h));
  s.attackType = -128;
  EXPECT_FALSE(TechniqueFrame26to57(*h));
}

TEST_F(Technique26to57Test, HeadDiveTurnsToThePadAndChargesResetTheirPower) {
  s.facing = 0;
  pad.xPush = 1;
  ASSERT_TRUE(TechniqueStartRow26to57(*h, 132));
  EXPECT_EQ(s.facing, 1);
  pad.xPush = 0;
  pad.xHold = 1;  // already facing right: no turn back
  ASSERT_TRUE(TechniqueStartRow26to57(*h, 132));
  EXPECT_EQ(s.facing, 1);

  // Leftovers of an earlier charge, which the start of -136 has to wipe.
  s.chargePower = 9;
  s.chargeStored = true;
  s.preserveCount = 3;
  ASSERT_TRUE(TechniqueStartRow26to57(*h, -136));
  EXPECT_EQ(s.chargePower, 0);
  EXPECT_FALSE(s.chargeStored);
  EXPECT_EQ(s.preserveCount, 0);
}

TEST_F(Technique26to57Test, JumpAttackWaitsForTheLaunchAndEndsOnLandingWithItsFollowUp) {
  Start(127);
  EXPECT_EQ(s.attackType, 127);  // still on the ground, but launched this frame
  EXPECT_EQ(h->guardSpheres.size(), 1u);
  Air(10);
  // From 8, four frames reach count 4, where the hit box appears.
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_EQ(s.count, 4);
  EXPECT_EQ(h->hitSpheres.size(), 1u);
  Frame();
  EXPECT_EQ(h->hitSpheres.size(), 1u);  // one box for the whole fall
  Ground();
  Frame();
  EXPECT_EQ(s.attackType, 0);
  EXPECT_TRUE(s.punchFollowUp);
  EXPECT_TRUE(h->hitSpheres.empty());
  EXPECT_TRUE(h->guardSpheres.empty());
}

TEST_F(Technique26to57Test, JumpAttackLandingBeforeItsHitRowStrikesNothing) {
  Start(126);
  Air(5);
  Frame();
  Ground();
  // 126 starts at 4, so this landing comes at count 2. The follow-up is granted although nothing
  // was struck.
  Frame();
  EXPECT_EQ(s.attackType, 0);
  EXPECT_TRUE(s.kickFollowUp);
  EXPECT_TRUE(h->hitSpheres.empty());
}

TEST_F(Technique26to57Test, KnuckleJumpStrikesOnlyAtCountFour) {
  Start(-127);
  Air(10);
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(s.takeType, 122);
  s.count = 4;  // on the ground in the launch frame of a bounce: not airborne, not landed
  Ground();
  s.actionStart = true;
  // Called directly because Frame would lower the count to 3 and clear actionStart, and this frame
  // needs both as they were set.
  TechniqueFrame26to57(*h);
  EXPECT_EQ(s.attackType, -127);
  Air(10);
  // These frames run counts 3 to 0. Count 4 went by on the ground without a box, and no later
  // count makes up for it.
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_TRUE(h->hitSpheres.empty());
  EXPECT_EQ(s.takeType, 123);
  Ground();
  Frame();
  EXPECT_EQ(s.attackType, 0);
  EXPECT_EQ(s.takeType, 2);
  EXPECT_TRUE(s.punchFollowUp);
}

TEST_F(Technique26to57Test, WindKickRunsItsCountOutAndDrillEndsOnLandingBetweenItsRows) {
  Start(140);
  // Start has already run one frame, so the tally begins at 1.
  int frames = 1;
  while (s.attackType == 140 && frames < 100) Frame(), ++frames;
  EXPECT_EQ(frames, 25);  // the start frame and counts 23 down to 0, on the ground all along
  EXPECT_TRUE(s.kickFollowUp);

  Start(157);
  Air(20);
  // 36 - 9 = 27; the landing frame then runs at 26 and ends the move at once.
  for (int i = 0; i < 9; ++i) Frame();
  EXPECT_EQ(s.count, 27);
  Ground();
  Frame();
  EXPECT_EQ(s.attackType, 0);

  Start(157);
  Air(20);
  // Frame counts down first, so 2 here gives a frame at count 1, which stays in the move even on
  // the ground; the one after it ends.
  s.count = 2;
  Ground();
  Frame();  // count 1 only makes its row
  EXPECT_EQ(s.attackType, 157);
  EXPECT_TRUE(s.kickFollowUp);
  Frame();
  EXPECT_EQ(s.attackType, 0);
}

TEST_F(Technique26to57Test, ElbowBouncesOnceThenEnds) {
  s.movestate = MoveJump;
  Air(10);  // starts in the air
  Start(147);
  for (int i = 0; i < 8; ++i) Frame();
  EXPECT_EQ(h->hitSpheres.size(), 1u);
  Ground();
  // The first touch of the ground launches the fighter again and removes the guard sphere; only
  // the second one ends the move.
  Frame();
  EXPECT_EQ(s.attackType, 147);
  EXPECT_TRUE(s.actionStart);
  EXPECT_TRUE(h->guardSpheres.empty());
  Air(4);
  Frame();
  EXPECT_TRUE(h->hitSpheres.empty());  // no zone, no second box
  Ground();
  Frame();
  EXPECT_EQ(s.attackType, 0);
  EXPECT_EQ(s.movestate, MoveStand);
  EXPECT_TRUE(s.punchFollowUp);
}

TEST_F(Technique26to57Test, HeadDiveHoldsItsCountWhileRisingAndLandsWithoutReboundWithoutABox) {
  Start(132);
  Air(5);
  // While the fighter rises the count is kept from falling below 25, however many frames pass;
  // once moveZ turns negative it runs on to 24.
  s.moveZ = 6;
  for (int i = 0; i < 60; ++i) {
    Frame();
    ASSERT_GE(s.count, 25);
  }
  s.moveZ = -2;
  Frame();
  EXPECT_EQ(s.count, 24);
  Ground();
  Frame();  // lands at 23: no box yet
  EXPECT_TRUE(s.attackConnected);
  EXPECT_TRUE(h->hitSpheres.empty());
  int frames = 0;
  while (s.attackType == 132 && frames < 40) Frame(), ++frames;
  EXPECT_LE(frames, 23);
  EXPECT_TRUE(s.kickFollowUp);
}

TEST_F(Technique26to57Test, HeadDiveReboundsOffTheGroundWithItsBox) {
  Start(132);
  Air(30);
  s.moveZ = -1;
  for (int i = 0; i < 9; ++i) Frame();
  ASSERT_EQ(s.count, 16);
  EXPECT_EQ(h->hitSpheres.size(), 1u);
  Ground();
  // Landing with a box out, at count 15, only sets attackConnected. The next frame launches the
  // fighter and puts the count back to 16 instead of 14.
  Frame();
  ASSERT_TRUE(s.attackConnected);
  Frame();
  EXPECT_TRUE(s.actionStart);
  EXPECT_EQ(s.count, 16);
  EXPECT_TRUE(h->hitSpheres.empty());
}

TEST_F(Technique26to57Test, WheelThrowSwingsWhileRisingAndThrowsInTwoFrames) {
  Start(133);
  Air(5);
  s.moveZ = 3;
  // Forty frames are far more than the 16 counts the move starts with, so it is the rise that
  // keeps it swinging through poses 73 to 76.
  for (int i = 0; i < 40; ++i) Frame();
  EXPECT_EQ(s.attackType, 133);
  EXPECT_GE(s.takeType, 73);
  EXPECT_LE(s.takeType, 76);
  // The end of the rise turns 133 into -133. The box comes on the second frame of that form, and
  // the third ends it.
  s.moveZ = 0;
  Frame();
  EXPECT_EQ(s.attackType, -133);
  EXPECT_TRUE(h->hitSpheres.empty());
  Frame();
  EXPECT_EQ(s.attackType, -133);
  EXPECT_EQ(h->hitSpheres.size(), 1u);
  Frame();
  EXPECT_EQ(s.attackType, 0);
  EXPECT_EQ(s.takeType, 55);
  EXPECT_EQ(h->hitSpheres.size(), 1u);  // the box left for the next frame's collisions
}

TEST_F(Technique26to57Test, ChargePunchDroppedEarlyStrikesByItselfOrStoresTheCharge) {
  Hold(36, true);
  Start(136);
  // Let go this early, the punch is dropped: no strike and no stored charge.
  for (int i = 0; i < 10; ++i) Frame();
  Hold(36, false);
  Frame();
  EXPECT_EQ(s.attackType, 0);
  EXPECT_EQ(s.chargePower, 0);
  EXPECT_TRUE(h->hitSpheres.empty());

  Hold(36, true);
  Start(136);
  while (!s.chargeReleased) Frame();  // held to the end: strikes by itself
  EXPECT_EQ(s.count, 24);
  double power = s.chargePower;
  // Punch is 40, so a step adds 40 * 0.05 = 2, and 57 steps make 114.
  EXPECT_NEAR(power, 57 * 40 * 0.05, 1e-9);
  // Eight frames take the count from 24 to 16, where the strike makes its box.
  for (int i = 0; i < 8; ++i) Frame();
  EXPECT_EQ(h->hitSpheres.size(), 1u);
  while (s.attackType != 0) Frame();
  EXPECT_EQ(s.chargePower, 0);

  Start(136);
  while (s.count > 28) Frame();
  // A kick press while charging keeps the charge instead of striking. The move goes on for seven
  // more frames and ends on the eighth with chargePower above zero.
  pad.kickPush = 1;
  Frame();
  pad.kickPush = 0;
  EXPECT_EQ(s.preserveCount, 8);
  for (int i = 0; i < 7; ++i) Frame();
  EXPECT_EQ(s.attackType, 136);
  Frame();
  EXPECT_EQ(s.attackType, 0);
  EXPECT_TRUE(s.chargeStored);
  EXPECT_GT(s.chargePower, 0);
}

TEST_F(Technique26to57Test, AuraPunchPowerFollowsTheCountItIsLetGoAt) {
  // Comes to 44 + 6 + 5 = 55. The 15 and 25 match the whole halves of spirit 31 and spiritMax 51.
  const double base = 40 * 1.1 + 15 * 0.4 + 25 * 0.2;
  // Both sides of each border are tried: 41 gives 55 * 0.7 = 38.5, counts 40 and 11 give the plain
  // 55, and 10 gives 82.5.
  const struct {
    int count;
    double factor;
  } cases[] = {{41, 0.7}, {40, 1.0}, {11, 1.0}, {10, 1.5}};
  // Stops the test before the loop indexes element 7 of a list that is too short.
  ASSERT_GT(s.specialPoint.size(), 7u);
  for (const auto& c : cases) {
    // Starts above zero so that the 0 checked after the punch shows a real reset.
    s.specialPoint[7] = 5;
    Hold(39, true);
    Start(139);
    while (s.count > c.count + 1) Frame();
    // The loop stops one count early because the next Frame counts down before it reads the key.
    Hold(39, false);
    Frame();
    EXPECT_TRUE(s.chargeReleased) << c.count;
    EXPECT_NEAR(s.chargePower, base * c.factor, 1e-9) << c.count;
    while (s.attackType != 0) Frame();
    EXPECT_EQ(s.specialPoint[7], 0);
  }
  Hold(39, true);
  Start(139);
  Hold(39, false);
  Frame();  // let go at 97: dropped
  EXPECT_EQ(s.attackType, 0);
  EXPECT_FALSE(s.chargeReleased);
}

TEST_F(Technique26to57Test, SelfShurikenMakesOneBoxUntilItLands) {
  Start(138);
  Air(20);
  // Forty frames in the air neither end the move nor add a second box, so the landing below is
  // what ends it.
  for (int i = 0; i < 40; ++i) Frame();
  EXPECT_EQ(h->hitSpheres.size(), 1u);
  EXPECT_EQ(s.attackType, 138);
  Ground();
  Frame();
  EXPECT_EQ(s.attackType, 0);
  EXPECT_EQ(s.count, 0);
  EXPECT_TRUE(h->hitSpheres.empty());
}

TEST_F(Technique26to57Test, TornadoAttackOnTheGroundEndsInItsStartFrame) {
  // A box put in by hand, so the empty list afterwards shows that ending the move clears boxes and
  // not merely that none was made.
  h->hitSpheres.push_back(new HitSphere(h->status));
  Start(149);
  EXPECT_EQ(s.attackType, 0);
  EXPECT_TRUE(s.kickFollowUp);
  EXPECT_TRUE(h->hitSpheres.empty());
  EXPECT_TRUE(h->guardSpheres.empty());
}

TEST_F(Technique26to57Test, DroppingSlamLandingEarlyEndsAtOneWithoutABox) {
  Start(145);
  Air(3);
  Frame();
  Ground();
  Frame();
  EXPECT_EQ(s.takeType, 54);
  Frame();
  EXPECT_EQ(s.attackType, 0);
  EXPECT_EQ(s.takeType, 55);
  EXPECT_TRUE(h->hitSpheres.empty());

  Start(145);
  Air(3);
  while (s.count > 0) Frame();
  // The count has run out but the fighter is still in the air, so the move waits in pose 53 for
  // the ground.
  Frame();
  EXPECT_EQ(s.takeType, 53);
  Ground();
  Frame();
  // Landing after the full fall sets the count to 5 and makes the box; four frames later, at count
  // 1, the move ends and the box goes.
  EXPECT_EQ(s.count, 5);
  EXPECT_EQ(h->hitSpheres.size(), 1u);
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_EQ(s.attackType, 0);
  EXPECT_EQ(s.takeType, 55);
  EXPECT_TRUE(h->hitSpheres.empty());
}

TEST_F(Technique26to57Test, ScrewPileShowsItsBounceForOneFrame) {
  Start(153);
  Air(10);
  // Five frames bring 16 down to 11. The landing frame would run at 10 but jumps to 4 and makes
  // the box.
  for (int i = 0; i < 5; ++i) Frame();
  Ground();
  Frame();
  EXPECT_EQ(s.count, 4);
  ASSERT_EQ(h->hitSpheres.size(), 1u);
  Frame();
  // Count 3 shows pose 98 and launches the fighter, count 2 is back at 96, and count 1 ends the
  // move.
  EXPECT_EQ(s.takeType, 98);
  EXPECT_TRUE(s.actionStart);
  Frame();
  EXPECT_EQ(s.takeType, 96);
  Frame();
  EXPECT_EQ(s.attackType, 0);
  EXPECT_TRUE(h->hitSpheres.empty());
}

TEST_F(Technique26to57Test, GuardStanceRestartsItsCountAndClearsItsBoxes) {
  Start(144);
  EXPECT_EQ(s.takeType, 63);
  // A restart in mid-stance fills the count up to 8 again.
  s.count = 5;
  ASSERT_TRUE(TechniqueStartRow26to57(*h, 144));
  EXPECT_EQ(s.count, 8);
  s.attackType = -151;
  // Frame lowers this to 0, the count at which -151 ends, and the guard sphere added by hand must
  // go with it.
  s.count = 1;
  h->guardSpheres.push_back(new GuardSphere(h->status, 8));
  Frame();
  EXPECT_EQ(s.attackType, 0);
  EXPECT_TRUE(h->guardSpheres.empty());
}

TEST_F(Technique26to57Test, CutsEndWhenTheyMeetTheGround) {
  s.movestate = MoveJump;
  s.takeType = 2;
  Start(141);
  Air(2);
  // Height 2 and a fall of 2 reach the ground with the next move, which is enough to end the cut
  // while z is still above it.
  s.moveZ = -2;
  Frame();
  EXPECT_EQ(s.attackType, 0);
  EXPECT_EQ(s.takeType, 2);
  EXPECT_TRUE(h->guardSpheres.empty());
}

TEST_F(Technique26to57Test, SwallowCutChangesHoldStatesOnlyWhileHolding) {
  Start(155);
  EXPECT_TRUE(s.followUpReady);
  EXPECT_EQ(s.takeType, 0);
  while (s.attackType != 0) Frame();
  EXPECT_EQ(s.takeType, 0);
  // Take value 2 is the holding case: the cut goes through 80 and 188 and returns to 2, where the
  // run before it left 0 untouched.
  s.takeType = 2;
  Start(155);
  EXPECT_EQ(s.takeType, 80);
  for (int i = 0; i < 8; ++i) Frame();
  EXPECT_EQ(s.takeType, 188);
  while (s.attackType != 0) Frame();
  EXPECT_EQ(s.takeType, 2);
}

TEST_F(Technique26to57Test, DevilChainAsksForAnAimAndLetsTheWeightGo) {
  // An old aim, which must be cleared by the time the request goes out at count 9.
  s.targetX = 7;
  Start(135);
  while (s.count > 9) Frame();
  EXPECT_TRUE(s.aimLinkRequest);
  EXPECT_EQ(s.targetX, 0);
  Frame();
  EXPECT_EQ(s.takeType, 71);
  while (s.attackType != 0) Frame();
  EXPECT_EQ(s.takeType, 0);
}

}  // namespace
