/*
 * Steps punches and kicks through their counts and checks grips, boxes, zones, turns and follow-up
 * flags. There is no opponent: a test that needs a hit sets attackLanded by hand between two
 * frames, and the next timeline run answers it by starting the count again. Each reports the count
 * from before the frame, so the restarted count shows up one frame late. Cases share one fighter,
 * so flags that a later case checks are cleared by hand.
 */
#include <gtest/gtest.h>

#include <map>

#include "human_technique_58_87_fixture.h"
#include "sphere/hit_sphere.h"

namespace {

// とるねーどぱんち: two boxes, the second with a sound; the iron knuckles' grip follows the spin.
TEST_F(Technique58Test, TornadoPunchWithAndWithoutTheKnuckles) {
  const std::map<int, short> grips = {{57, 2},   {54, 128}, {51, 42},  {45, 2},  {42, 128}, {39, 42},
                                      {33, 129}, {30, 130}, {24, 131}, {1, 131}, {0, 2}};
  for (short attackType : {160, -160}) {
    SCOPED_TRACE(attackType);
    // A grip the knuckle table does not contain: the plain punch must keep it to the end, so a
    // stray grip change would show.
    s.takeType = 7;
    Lift(20);
    Start(attackType);
    int fresh = 0;
    Each([&](int count) {
      if (attackType < 0) {
        auto it = grips.find(count);
        if (it != grips.end()) {
          EXPECT_EQ(s.takeType, it->second) << count;
        }
      } else {
        EXPECT_EQ(s.takeType, 7) << count;
      }
      if (FreshBox()) {
        ++fresh;
        EXPECT_TRUE(count == 51 || count == 30) << count;
        // Still one at 30, so the first box must be gone by the time the second is made.
        EXPECT_EQ(h.hitSpheres.size(), 1u);
      }
      if (count == 30) {
        EXPECT_EQ(Busy(SoundSpecial07), 1);
      }
      if (count > 0) {
        EXPECT_EQ(h.guardSpheres.size(), 1u);
      }
    });
    EXPECT_EQ(fresh, 2);
    EXPECT_TRUE(s.punchFollowUp);
    EXPECT_TRUE(h.hitSpheres.empty());
    EXPECT_TRUE(h.guardSpheres.empty());
    // The clock stands still during a run; moving it on ends the voices, or the second variant
    // would count the first one's sound as well.
    plat::headless::AdvanceAudioClock(200);
  }
}

TEST_F(Technique58Test, SingleStrikesZoneThenBox) {
  struct Case {
    short attackType;
    int guardAt, hitAt, brake;
  } cases[] = {{177, 18, 12, 4}, {178, 18, 12, 4}, {181, 12, 6, 2}, {182, 18, 12, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attackType);
    s.movestate = MoveRun;  // keeps the brake frames readable after the count-down
    Start(c.attackType);
    int braked = 0;
    Each([&](int count) {
      if (count > 0) {
        EXPECT_EQ(h.guardSpheres.size(), count <= c.guardAt ? 1u : 0u) << count;
        EXPECT_EQ(h.hitSpheres.size(), count <= c.hitAt ? 1u : 0u) << count;
      }
      // Keeps the first brake value only, as later frames may already have counted it down.
      if (s.runTime != 0 && braked == 0) braked = s.runTime;
      EXPECT_EQ(s.followUpReady, count <= 3) << count;
    });
    EXPECT_EQ(braked, c.brake);
    EXPECT_TRUE(s.punchFollowUp);
    EXPECT_TRUE(h.hitSpheres.empty());
    s.punchFollowUp = false;
    s.runTime = 0;
  }
}

// Ｊ・するー before and after it connects: through the opponent, then facing back round.
TEST_F(Technique58Test, ThroughPunchTurnsAndPassesOnceItConnects) {
  Start(168);
  // Start leaves the count at 12 and no frame has run yet, so six steps reach 6. The missed run
  // below takes 12 steps for the same reason.
  for (int i = 0; i < 6; ++i) Next();
  ASSERT_EQ(s.count, 6);
  ASSERT_EQ(h.hitSpheres.size(), 1u);
  s.attackLanded = true;  // the box struck someone in the collisions of the next frame
  Next();
  EXPECT_EQ(s.count, 24);
  EXPECT_FALSE(s.followUpReady);
  EXPECT_TRUE(h.hitSpheres.empty());
  while (s.count > 18) Next();
  EXPECT_EQ(s.facing, 0);
  EXPECT_EQ(s.runTime, 1);
  RunToEnd();
  EXPECT_EQ(s.facing, 1);
  EXPECT_TRUE(s.punchFollowUp);
  EXPECT_TRUE(h.guardSpheres.empty());

  // Missed, it simply ends.
  s.attackLanded = false;
  s.punchFollowUp = false;
  Start(168);
  EXPECT_EQ(RunToEnd(), 12);
  EXPECT_EQ(s.facing, 1);
  EXPECT_TRUE(s.punchFollowUp);
}

// うしろまわしげり turns its back to kick and back again at the end, hit or missed;
// ちゃぶだいがえし does not turn. A hit starts the count again.
TEST_F(Technique58Test, SecondHalvesAfterAConnectingBlow) {
  struct Case {
    short attackType;
    bool landed;
    // Frames after the first one. 179 starts at 12: missed, it runs 12 down to 0, which is 12.
    // Landed, the counts 12 to 6 take 7 frames, the frame at 5 restarts at 28, and 27 to 0 take 28
    // more; less the first frame that is 7 + 28. 185 does the same from 14 and 24.
    int frames;
    bool kick;
    short facingAt6;
  } cases[] = {
      {179, false, 12, true, 0},
      {179, true, 7 + 28, true, 0},
      {185, false, 14, false, 1},
      {185, true, 9 + 24, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.attackType << (c.landed ? " landed" : " missed"));
    s.kickFollowUp = s.punchFollowUp = s.attackLanded = false;
    s.movestate = MoveRun;
    Start(c.attackType);
    int frames = 0;
    Each([&](int count) {
      ++frames;
      // After a hit the restarted count passes 6 again; the flag keeps that second pass from being
      // checked as the first blow.
      if (count == 6 && !s.attackLanded) {
        EXPECT_EQ(s.facing, c.facingAt6);
        ASSERT_EQ(h.hitSpheres.size(), 1u);
        s.attackLanded = c.landed;
      }
      // 185 also starts at 14, so the flag is needed to pick out the 14 that follows the hit.
      if (s.attackLanded && count == 14) {
        EXPECT_EQ(s.runTime, 4);
      }
    });
    EXPECT_EQ(frames - 1, c.frames);
    EXPECT_EQ(s.facing, 1);
    EXPECT_EQ(c.kick ? s.kickFollowUp : s.punchFollowUp, true);
    EXPECT_EQ(c.kick ? s.punchFollowUp : s.kickFollowUp, false);
    EXPECT_TRUE(h.hitSpheres.empty());
    EXPECT_TRUE(h.guardSpheres.empty());
  }
}

}  // namespace
