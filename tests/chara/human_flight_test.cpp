/*
 * Steps a fighter through its flight reactions frame by frame, with height z set by hand in place
 * of real movement. In the air a reaction keeps its hitType and may carry spheres that strike
 * others; at z 0 it ends in a stumble, a fall or getting up, and its spheres go.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "chara/human_reaction_fixture.h"
#include "sphere/guard_sphere.h"
#include "sphere/hit_sphere.h"

namespace {

// Hit into a flight this frame: not landed before the body has left the floor.
TEST(HumanFlight, KnockBacksEndByTheirLanding) {
  struct Case {
    short hitType, end;
  } cases[] = {{HitStrong, HitStumble},    {HitPopUp, HitDown},      {HitBlownBack, HitStumble},
               {HitBlownUp, HitStumble},   {HitLaunchHigh, HitDown}, {HitBlownFar, HitDown},
               {HitKnockedOff, HitDown},   {HitHurled, HitDown},     {HitHurledThrough, HitDown},
               {HitBlownAway, HitStumble}, {HitLariat, HitDown},     {HitSonicThrown, HitDown}};
  for (const Case& c : cases) {
    Reacting r;
    r.s.hitType = c.hitType;
    r.s.actionStart = true;
    // The start frame runs with z still 0, which must not count as a landing. The second handler
    // is tried only when the first does not take the reaction.
    ReactionFrameI(r.h) || ReactionFrameII(r.h);
    EXPECT_EQ(r.s.hitType, c.hitType);
    r.s.z = 3;
    r.Frame();
    EXPECT_EQ(r.s.hitType, c.hitType);
    r.s.z = 0;
    r.Frame();
    EXPECT_EQ(r.s.hitType, c.end) << c.hitType;
  }
}

TEST(HumanFlight, HurledBodyStrikesAsItFlies) {
  Reacting r;
  r.s.hitType = HitHurledHigh;
  r.s.z = 20;
  r.Frame();
  EXPECT_EQ(r.h.guardSpheres.size(), 1u);
  EXPECT_EQ(r.h.hitSpheres.size(), 1u);
  r.Frame();
  // The second frame must keep the sphere it has and not add another.
  EXPECT_EQ(r.h.hitSpheres.size(), 1u);
}

TEST(HumanFlight, ThrownBodyIsHurtWhereItLands) {
  struct Case {
    short hitType;
    int stat;  // the thrower's stat the throw weighs
    double base;
  } cases[] = {{HitThrown, 3, 101}, {HitThrownUp, 3, 101}, {HitSwungThrow, 2, 76}, {HitThrownBack, 3, 101}};
  for (const Case& c : cases) {
    Reacting r;
    Status thrower;
    r.s.hitType = c.hitType;
    r.s.holdStatus = &thrower;
    r.s.throwerStats[c.stat] = 50;
    r.s.defense = 20;
    r.s.life = 200;
    r.s.z = 40;
    r.Frame();
    EXPECT_EQ(r.h.hitSpheres.size(), 1u);
    // Landing does everything in one frame: it deals the damage, clears the spheres and lets go of
    // the thrower.
    r.s.z = 0;
    r.Frame();
    EXPECT_EQ(r.s.hitType, HitDown);
    EXPECT_TRUE(r.h.hitSpheres.empty());
    EXPECT_TRUE(r.h.guardSpheres.empty());
    EXPECT_NEAR(r.s.damage, 2 * std::pow(c.base, 0.6) / std::pow(21, 0.4), 1e-9) << c.hitType;
    EXPECT_EQ(r.s.holdStatus, nullptr);
  }
}

TEST(HumanFlight, RolledBodyHurtsOnceAndStrikesAfreshEvery32Frames) {
  Reacting r;
  r.s.hitType = HitRolled;
  r.s.count = 34;
  r.s.downCount = 100;
  r.s.throwerStats[3] = 50;
  r.s.defense = 20;
  r.s.life = 200;
  r.Frame();
  // The rolled throw uses base 176 and exponent 0.3: 2 * 176^0.6 / 21^0.3 = 17.85, so life goes
  // from 200 to 183.
  EXPECT_NEAR(r.s.damage, 17.85, 0.005);
  EXPECT_EQ(r.s.life, 183);
  r.h.hitSpheres[0]->hitList.push_back(r.h.status);
  // The first frame took count from 34 to 33, so these 32 bring it to 1 and the hit list still
  // stands. The next reaches 0, which empties the list and sets count to 32 without hurting the
  // fighter again.
  for (int i = 0; i < 32; ++i) r.Frame();
  EXPECT_EQ(r.h.hitSpheres[0]->hitList.size(), 1u);
  r.Frame();  // count 0: a fresh body
  EXPECT_TRUE(r.h.hitSpheres[0]->hitList.empty());
  EXPECT_EQ(r.s.count, 32);
  EXPECT_EQ(r.s.life, 183);
}

TEST(HumanFlight, RolledBodyGetsUpOnlyOnTheFloor) {
  Reacting r;
  r.s.hitType = HitRolled;
  r.s.count = 20;
  r.s.downCount = 2;
  r.s.z = 8;
  // downCount runs out after two frames and goes on to -3, but at z 8 the fighter keeps rolling.
  // Getting up needs both the spent counter and the floor.
  for (int i = 0; i < 5; ++i) r.Frame();
  EXPECT_EQ(r.s.hitType, HitRolled);
  EXPECT_EQ(r.s.downCount, -3);
  r.s.z = 0;
  r.Frame();
  EXPECT_EQ(r.s.hitType, 0);
  EXPECT_TRUE(r.h.hitSpheres.empty());
  EXPECT_EQ(r.h.holdSphere, nullptr);
}

}  // namespace
