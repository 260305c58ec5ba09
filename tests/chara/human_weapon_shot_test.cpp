/*
 * Runs the carried-weapon shots from wind-up to end: a guard sphere stands during the wind-up, the
 * release take type comes at count 8, and the hit sphere list stays empty. The outcome depends on
 * attackType together with carryType, so tests set what is carried before calling Start. The
 * charged shot also reads pad.techniqueHold on its way down and can turn into another attack type.
 */
#include <gtest/gtest.h>

#include "chara/technique_frame_fixture.h"

namespace {

class WeaponShot : public TechniqueFrameTest {};

struct ShotCase {
  int attackType;
  short carryType;
  short release;
  short takeAt12;  // small weapons are drawn back, big things stay wound up
};

TEST_F(WeaponShot, WindsUpThreatensReleasesAndEndsSeventeenFramesLater) {
  const ShotCase cases[] = {
      {189, 4, 109, 3},   {190, 14, 110, 20}, {191, 11, 90, 20},  {199, 2, 141, 3},
      {207, 12, 183, 20}, {249, 6, 165, 3},   {253, 17, 174, 20}, {254, 10, 175, 3},
  };
  for (const ShotCase& c : cases) {
    SCOPED_TRACE(c.attackType);
    Reset();
    s.carryType = c.carryType;
    Status held;
    s.takeStatus = &held;
    Start(c.attackType);
    EXPECT_EQ(s.count, 16);
    EXPECT_EQ(s.takeType, 3);
    EXPECT_TRUE(h->guardSpheres.empty());
    int frames = 0;
    // The limit of 40 stops the loop if a shot never ends. The count starts at 16, so the move
    // should take 16 frames.
    while (s.attackType != 0 && frames < 40) {
      Frame();
      ++frames;
      if (s.count == 15) {
        EXPECT_EQ(h->guardSpheres.size(), 1u);
      }
      if (s.count == 12) {
        EXPECT_EQ(s.takeType, c.takeAt12);
      }
      if (s.count == 8) {
        EXPECT_EQ(s.takeType, c.release);
        EXPECT_EQ(s.runTime, 4);
      }
    }
    EXPECT_EQ(frames, 16);
    EXPECT_TRUE(h->guardSpheres.empty());
    EXPECT_EQ(s.takeType, c.release);    // kept until the upkeep clears it
    EXPECT_TRUE(h->hitSpheres.empty());  // the flying thing carries the blow
    // held belongs to this pass of the loop, so the pointer is dropped before held goes out of
    // scope.
    s.takeStatus = nullptr;
  }
}

TEST_F(WeaponShot, AimRequestsComeOnlyInTheStartFrameAndForgetTheOldPoint) {
  struct Case {
    int attackType;
    bool full;
    bool ground;
  };
  const Case cases[] = {{189, true, false},  {191, false, true},  {204, true, false},
                        {190, false, false}, {202, false, false}, {247, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attackType);
    Reset();
    s.carryType = 12;
    // These old values show what the start frame forgets: either kind of aim request resets
    // targetX from 5 to 0, a shot without a request keeps the 5, and targetGroundZ stays 7 in
    // every row.
    s.targetX = 5;
    s.targetGroundZ = 7;
    Start(c.attackType);
    EXPECT_EQ(s.aimLinkRequest, c.full);
    EXPECT_EQ(s.aimRequest, c.ground);
    EXPECT_EQ(s.targetX, (c.full || c.ground) ? 0 : 5);
    EXPECT_EQ(s.targetGroundZ, 7);
    Frame();
    EXPECT_FALSE(s.aimLinkRequest || s.aimRequest);
    FramesToEnd();
  }
}

TEST_F(WeaponShot, JumpShotsHaveTheirOwnWindUpForEveryCarriedThing) {
  for (short carry : {3, 15}) {
    Reset();
    s.carryType = carry;
    Start(204);
    EXPECT_EQ(s.takeType, 80);
    EXPECT_EQ(h->guardSpheres.size(), 1u);
    while (s.count > 12) Frame();
    EXPECT_EQ(s.takeType, 81);
    while (s.count > 8) Frame();
    EXPECT_EQ(s.takeType, 180);
    EXPECT_EQ(FramesToEnd(), 8);
    EXPECT_TRUE(h->guardSpheres.empty());
  }
}

TEST_F(WeaponShot, ALostThingStillRunsTheShotToItsEnd) {
  s.carryType = 12;
  // With no held Status behind carryType, the shot must still count from 16 to its end and reach
  // its release take type.
  s.takeStatus = nullptr;
  Start(196);
  EXPECT_EQ(FramesToEnd(), 16);
  EXPECT_EQ(s.takeType, 140);
}

// Letting the charged shot go early turns it into the plain throw of the held thing.
TEST_F(WeaponShot, ChargedShotLetGoEarlyBecomesAThrow) {
  struct Case {
    int letGoAt;
    short attackType;
    int countAfter;
  };
  // A let-go down to count 8 changes 250 into 6 and lowers the count to 17 at most: 24 and 18
  // become 17, while 12 stays 12. At 7 the release has passed, so the shot remains 250.
  const Case cases[] = {{24, 6, 17}, {18, 6, 17}, {17, 6, 17}, {12, 6, 12}, {8, 6, 8}, {7, 250, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letGoAt);
    Reset();
    s.carryType = 11;
    pad.techniqueHold[150] = 1;
    Start(250);
    EXPECT_EQ(s.count, 24);
    EXPECT_EQ(s.takeType, 3);
    if (c.letGoAt == 24) {
      // Frame would take the count to 23 before the key is seen, so the timeline is run alone to
      // test a let-go at exactly 24. The other rows stop one count early and let Frame take the
      // last step.
      pad.techniqueHold[150] = 0;
      Timeline();
    } else {
      while (s.count > c.letGoAt + 1) Frame();
      pad.techniqueHold[150] = 0;
      Frame();
    }
    EXPECT_EQ(s.attackType, c.attackType);
    EXPECT_EQ(s.count, c.countAfter);
  }
}

TEST_F(WeaponShot, ChargedShotHeldReleasesAtCountEight) {
  s.carryType = 2;
  pad.techniqueHold[150] = 1;
  Start(250);
  while (s.count > 8) Frame();
  EXPECT_EQ(s.takeType, 166);
  EXPECT_EQ(h->guardSpheres.size(), 1u);
  EXPECT_EQ(FramesToEnd(), 8);
}

}  // namespace
