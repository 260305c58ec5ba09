/*
 * Checks the techniques that depend on height: hops, loops in the air, bounces and landings. No
 * physics runs here, so each test writes z, moveZ and movestate by hand before the frame that
 * should react to them. A frame at ground height counts as a landing only when actionStart is
 * down, and CountDown clears that flag, so the order of Frame, CountDown and the height change
 * matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "chara/human_technique_0_25_fixture.h"
#include "sphere/guard_sphere.h"

namespace {

// An A+B press this frame: both held, one of them just pressed.
void pressBoth(Inputconvert& pad) {
  pad.punchHold = pad.kickHold = 1;
  pad.punchPush = 1;
}

TEST_F(Technique0to25Test, StompEndsAfterTheThirdLanding) {
  Start(105);
  s.actionStart = true;  // the jump code starts it as the fighter takes off
  Frame();
  EXPECT_EQ(Guards(), 1);
  int landings = 0;
  // The limit of 100 frames keeps a technique that fails to end from hanging the test.
  for (int frame = 0; frame < 100 && s.attackType == 105; ++frame) {
    CountDown();
    // Six frames up and down each hop; the frame a hop starts is not a landing.
    s.z = frame % 6 == 5 ? 0 : 4;
    s.moveZ = frame % 6 < 3 ? 2 : -2;
    // The start sets techniqueCount to 3 and a landing lowers it, so a drop in the value is what
    // counts as a landing.
    int before = s.techniqueCount;
    Frame();
    landings += s.techniqueCount < before;
    if (s.attackType == 105) {
      EXPECT_LE(Hits(), 1);
    }
  }
  EXPECT_EQ(landings, 3);
  EXPECT_EQ(s.attackType, 0);
  EXPECT_EQ(s.movestate, MoveStand);
  EXPECT_EQ(Hits() + Guards(), 0);
}

// A looping row does not fire again when the loop sets the count back to it.
TEST_F(Technique0to25Test, LoopingRowsRecurWithTheirPeriod) {
  struct Case {
    short attackType;
    int entryCount;
    int period;
  } cases[] = {{106, 20, 16}, {114, 24, 24}, {117, 20, 16}, {125, 36, 32}};
  for (const Case& c : cases) {
    // Height 50 keeps a landing from ending the loop.
    s.z = 50;
    s.takeType = 0;
    Start(c.attackType);
    std::vector<int> loops;
    for (int frame = 0; frame < 100; ++frame) {
      // The count goes back up in a frame that runs at 0. For 125 those are frames 36 and 68,
      // which are 32 apart.
      if (s.count <= 0) loops.push_back(frame);
      Step();
    }
    ASSERT_GE(loops.size(), 2u) << c.attackType;
    EXPECT_EQ(loops[1] - loops[0], c.period) << c.attackType;
    EXPECT_EQ(s.attackType, c.attackType);
  }
}

TEST_F(Technique0to25Test, CarryingTorpedoFirstClearsFourFramesIn) {
  Status carried;
  s.z = 50;
  s.attackType = -114;  // entered by the take code with count 0
  s.count = 0;
  s.takeStatus = &carried;
  std::vector<int> takes;
  int clearedAt = -1;
  for (int frame = 0; frame < 8; ++frame) {
    if (Guards()) h.guardSpheres[0]->power = 99;  // marks the zone this frame began with
    Frame();
    // A power other than 99 means the marked zone was replaced during this frame. Frame 0 is
    // skipped because it had no zone to mark.
    if (frame > 0 && h.guardSpheres[0]->power != 99 && clearedAt < 0) clearedAt = frame;
    takes.push_back(s.takeType);
    CountDown();
  }
  EXPECT_EQ(clearedAt, 4);
  EXPECT_EQ(takes, (std::vector<int>{94, 94, 95, 95, 94, 94, 95, 95}));
  pressBoth(pad);
  Frame();
  EXPECT_EQ(s.attackType, 0);
  EXPECT_EQ(s.takeType, 55);
  EXPECT_EQ(Played(), (std::vector<int>{SoundJump}));
}

TEST_F(Technique0to25Test, TorpedoPressJumpsOnTheGroundAndEndsInTheAir) {
  for (short t : {114, 117}) {
    s.z = 0;
    s.movestate = MoveRun;
    Start(t);
    // The start of 114 plays SoundJump too, so it is drained before the press is checked.
    Played();
    CountDown();
    pressBoth(pad);
    Frame();
    EXPECT_EQ(s.attackType, t);
    EXPECT_TRUE(s.actionStart);
    EXPECT_EQ(s.movestate, MoveRunJump);
    EXPECT_TRUE(Played().empty());
    CountDown();
    s.z = 20;
    Frame();
    EXPECT_EQ(s.attackType, 0) << t;
    EXPECT_EQ(s.count, 0);
    EXPECT_EQ(Hits() + Guards(), 0);
    EXPECT_EQ(Played(), (std::vector<int>{SoundJump})) << t;
    // Without this the press would still be down when the second technique starts.
    pad = Inputconvert();
  }
}

TEST_F(Technique0to25Test, TorpedoLandingReturnsToItsGroundState) {
  // On touching down, 114 turns MoveRunLand into MoveRun, while 117 leaves it as it is.
  struct Case {
    short attackType, from, to;
  } cases[] = {{114, MoveRunLand, MoveRun},
               {114, MoveLand, MoveStand},
               {114, MoveRunJump, MoveRun},
               {117, MoveRunLand, MoveRunLand},
               {117, MoveJump, MoveStand}};
  for (const Case& c : cases) {
    s.z = 0;
    Start(c.attackType);
    CountDown();
    s.movestate = c.from;
    Frame();
    EXPECT_EQ(s.movestate, c.to) << c.attackType << " " << c.from;
  }
}

TEST_F(Technique0to25Test, DiveBouncesOnceAndEndsOnLanding) {
  s.z = 0;
  s.facing = 1;
  Start(125);
  Frame();
  EXPECT_EQ(s.attackType, 125);  // the start frame takes off
  CountDown();
  s.z = 30;
  pad.xHold = -1;
  s.hitThisFrame = true;
  Frame();
  EXPECT_TRUE(s.actionStart);
  EXPECT_EQ(s.facing, 0);
  CountDown();
  pad.xHold = 1;
  // A second hit with the pad held the other way neither launches nor turns the fighter, since the
  // one bounce is spent.
  s.hitThisFrame = true;
  Frame();
  EXPECT_FALSE(s.actionStart);
  EXPECT_EQ(s.facing, 0);
  CountDown();
  s.z = 0;
  Frame();
  EXPECT_EQ(s.attackType, 0);
  EXPECT_TRUE(s.punchFollowUp);
  EXPECT_EQ(Hits() + Guards(), 0);
}

TEST_F(Technique0to25Test, ScrewEndsOnLandingHoldingNothing) {
  s.takeType = 5;
  Start(106);
  // The launch flag keeps this ground-level frame from being a landing; once CountDown clears it,
  // the next frame at the same height ends the move.
  s.actionStart = true;
  Frame();
  EXPECT_EQ(s.attackType, 106);
  EXPECT_EQ(s.takeType, 0);
  CountDown();
  Frame();
  EXPECT_EQ(s.attackType, 0);
  EXPECT_EQ(Hits() + Guards(), 0);
}

}  // namespace
