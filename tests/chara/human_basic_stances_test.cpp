/*
 * Steps basic moves frame by frame and checks when their boxes and flags appear and what ends
 * them. Start() runs a move's start row, and each Step() runs one frame and then moves the count
 * toward 0. Moves without a start row, such as 11, 19, 20 and 23, are written straight into
 * attackType. A test keeps one fighter through all its cases, so whatever a case leaves behind
 * must be reset before the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "human_basic_fixture.h"
#include "sphere/guard_sphere.h"
#include "sphere/hit_sphere.h"

namespace {

// A guarding fighter never keeps a box of its own, whatever it had before.
TEST_F(BasicMoveTest, GuardClearsBoxesAndEndsAtZero) {
  for (short move : {10, 11}) {
    // Move 11 has no start row of its own, so it borrows the count that move 10 sets.
    Start(10);
    s.attackType = move;
    h.hitSpheres.push_back(new HitSphere(&s));
    h.guardSpheres.push_back(new GuardSphere(&s, 8));
    std::vector<BasicFrame> f = RunToEnd();
    // The counts run from 8 down to 0, and the frame at 0 is included.
    EXPECT_EQ(f.size(), 9u);
    // The -99 means that no frame had a box, so the two added above were gone after the first one.
    EXPECT_EQ(FirstCount(f, [](const BasicFrame& x) { return x.hits + x.guards > 0; }), -99);
    EXPECT_EQ(FirstCount(f, [](const BasicFrame& x) { return x.runTime; }), 6);
    EXPECT_EQ(FirstCount(f, [](const BasicFrame& x) { return x.chainOpen; }), 3);
  }
}

// 22 starts at 10 and so reaches only the runTime at 8; 23 at 23 reaches all three.
TEST_F(BasicMoveTest, CatchesHoldWhatTheyCaught) {
  struct Case {
    short move;
    int count;
    int runTimes;
  } cases[] = {{22, 10, 1}, {23, 23, 3}, {23, 17, 2}};
  for (const Case& c : cases) {
    // Reset for each case, so the 2 seen in every frame must come from the move itself.
    s.takeType = 0;
    s.attackType = c.move;
    s.count = c.count;
    // Move 23 entered at 17 has already passed the first of its three runTime counts and meets
    // only two.
    std::vector<BasicFrame> f = RunToEnd();
    int runTimes = 0;
    for (const BasicFrame& x : f) {
      runTimes += x.runTime ? 1 : 0;
      EXPECT_EQ(x.takeType, 2);
    }
    EXPECT_EQ(runTimes, c.runTimes) << c.move << " from " << c.count;
    EXPECT_EQ(s.attackType, AttackNone);
  }
}

TEST_F(BasicMoveTest, CancelEndsAtZero) {
  Start(26);
  std::vector<BasicFrame> f = RunToEnd();
  EXPECT_EQ(f.size(), 9u);
  // The cancel makes neither a hit box nor a guard box in any of its frames.
  EXPECT_EQ(FirstCount(f, [](const BasicFrame& x) { return x.hits + x.guards > 0; }), -99);
}

// The stomp threatens in its jump frame, strikes from the first falling frame and ends
// standing on the frame it lands.
TEST_F(BasicMoveTest, StompThreatensRisesStrikesFallingAndLands) {
  s.movestate = MoveJump;
  s.z = 0;
  s.topographyZ = 0;
  s.moveZ = 0;
  Start(17);
  // The fighter is still at ground height here, and this flag keeps that from counting as a
  // landing. Step() clears it, so from the next frame on touching the ground ends the move.
  s.actionStart = true;
  BasicFrame f = Step();
  EXPECT_EQ(f.guards, 1u);
  EXPECT_EQ(f.hits, 0u);
  EXPECT_EQ(s.attackType, 17);  // still on the ground, but the jump has only just begun
  s.z = 10;
  s.moveZ = 4;
  EXPECT_EQ(Step().hits, 0u);
  s.z = 12;
  // The change of sign in moveZ brings out the hit box; height alone does not, as the rising frame
  // at 10 had none.
  s.moveZ = -1;
  EXPECT_EQ(Step().hits, 1u);
  s.z = 4;
  EXPECT_EQ(Step().hits, 1u);  // kept, not made again
  s.z = 0;
  Step();
  EXPECT_EQ(s.attackType, AttackNone);
  EXPECT_EQ(s.movestate, MoveStand);
  EXPECT_TRUE(h.hitSpheres.empty() && h.guardSpheres.empty());
}

TEST_F(BasicMoveTest, CarryRushLastsWhileRunningInItsStance) {
  struct Case {
    short move;
    short stance;
    std::size_t guards;
  } cases[] = {{19, 32, 1}, {20, 31, 0}};
  for (const Case& c : cases) {
    s.movestate = MoveRun;
    s.takeType = c.stance;
    s.attackType = c.move;
    // Three frames in a row show that the boxes are made once and kept, not added again each
    // frame.
    for (int i = 0; i < 3; ++i) {
      BasicFrame f = Step();
      EXPECT_EQ(f.hits, 1u);
      EXPECT_EQ(f.guards, c.guards);
    }
    s.movestate = MoveStand;
    Step();
    EXPECT_EQ(s.attackType, AttackNone);
    EXPECT_TRUE(h.hitSpheres.empty() && h.guardSpheres.empty());
    // Leaving the stance ends it too.
    s.movestate = MoveRun;
    // The move is entered again with its stance still set. It runs one frame first, so the end
    // that follows comes from the changed takeType alone.
    s.attackType = c.move;
    Step();
    s.takeType = 2;
    Step();
    EXPECT_EQ(s.attackType, AttackNone) << c.move;
  }
}

TEST_F(BasicMoveTest, SlopeSlideStopsOnItsConditions) {
  // A block along x stops 32 but not 33, and a block in depth stops 33 and 34 but not 32. The
  // airborne case has left its slope, is blocked and has hit, yet goes on, because these
  // conditions count only on the ground.
  struct Case {
    const char* what;
    short move;
    short facing;
    short slope;
    bool blockedX, blockedY, hit, airborne;
    bool stops;
  } cases[] = {
      {"32 on its slope", 32, 0, 3, false, false, false, false, false},
      {"32 left its slope", 32, 0, 7, false, false, false, false, true},
      {"32 facing right on 6-10", 32, 1, 8, false, false, false, false, false},
      {"32 facing right on 1-5", 32, 1, 2, false, false, false, false, true},
      {"32 blocked along x", 32, 0, 3, true, false, false, false, true},
      {"32 blocked in depth", 32, 0, 3, false, true, false, false, false},
      {"32 has hit", 32, 0, 3, false, false, true, false, true},
      {"32 airborne off its slope", 32, 0, 0, true, false, true, true, false},
      {"33 on its slope", 33, 1, 12, true, false, false, false, false},
      {"33 off its slope", 33, 1, 15, false, false, false, false, true},
      {"33 blocked in depth", 33, 1, 12, false, true, false, false, true},
      {"34 on its slope", 34, 0, 18, false, false, false, false, false},
      {"34 off its slope", 34, 0, 14, false, false, false, false, true},
      {"34 blocked in depth", 34, 0, 16, false, true, false, false, true},
  };
  for (const Case& c : cases) {
    s.facing = c.facing;
    // Each slide begins on a slope that suits it: 12 for 33, 16 for 34, and for 32 either 3 facing
    // left or 8 facing right. The slope under test comes in only once the slide is under way.
    s.groundSlope = c.move == 33 ? 12 : c.move == 34 ? 16 : c.facing == 0 ? 3 : 8;  // on its own slope
    s.blockedX = s.blockedY = false;
    s.attackConnected = false;
    s.z = s.topographyZ = 20;
    s.floatZ = 0;
    Start(c.move);
    BasicFrame first = Step();
    EXPECT_TRUE(first.runTime);
    EXPECT_EQ(first.guards, 1u);
    for (int i = 0; i < 6; ++i) Step();  // down to count 0: the box is out
    // If the slide had ended already, the checks on what stops it would prove nothing.
    ASSERT_EQ(s.attackType, c.move) << c.what;
    EXPECT_EQ(h.hitSpheres.size(), 1u);
    s.blockedX = c.blockedX;
    s.blockedY = c.blockedY;
    s.attackConnected = c.hit;
    s.groundSlope = c.slope;
    // Ten above the ground at 20, which makes the fighter airborne.
    if (c.airborne) s.z = 30;
    Step();
    EXPECT_EQ(s.attackType == AttackNone, c.stops) << c.what;
    EXPECT_EQ(h.hitSpheres.empty(), c.stops) << c.what;
    // A slide that was not stopped still has its boxes. They are deleted and the lists emptied, or
    // the next case would start with old boxes and its counts of one would fail.
    for (HitSphere* x : h.hitSpheres) delete x;
    for (GuardSphere* x : h.guardSpheres) delete x;
    h.hitSpheres.clear();
    h.guardSpheres.clear();
  }
}

}  // namespace
