#include <gtest/gtest.h>

#include <map>

#include "human_technique_58_87_fixture.h"
#include "sphere/hit_sphere.h"

namespace {

// ひしょうぎり: the boxes go at 6, the sword goes back to the idle grip at the end.
TEST_F(Technique58Test, DashSlashGripsAndBoxes) {
  const std::map<int, short> takes = {{16, 3}, {12, 133}, {10, 50}, {8, 133}, {1, 133}, {0, 2}};
  s.movestate = MoveRun;
  Start(165);
  Each([&](int count) {
    auto it = takes.find(count);
    if (it != takes.end()) {
      EXPECT_EQ(s.takeType, it->second) << count;
    }
    EXPECT_EQ(h.hitSpheres.size(), count <= 12 && count > 6 ? 1u : 0u) << count;
    EXPECT_EQ(h.guardSpheres.size(), count > 6 ? 1u : 0u) << count;
    if (count == 12) {
      EXPECT_EQ(s.runTime, 4);
    }
  });
  EXPECT_TRUE(s.weaponFollowUp);
}

// しんくうぎり: its box flies on after the move, whichever way it ends.
TEST_F(Technique58Test, VacuumBladeLeavesItsBoxFlying) {
  Lift(30);
  Start(167);
  Each([&](int count) {
    if (count == 12) {
      EXPECT_EQ(s.takeType, 20);
    }
    if (count == 8) {
      ASSERT_EQ(h.hitSpheres.size(), 1u);
      EXPECT_EQ(h.hitSpheres[0]->flightTime, 64);
      EXPECT_EQ(s.takeType, 4);
    }
  });
  EXPECT_EQ(s.takeType, 2);
  EXPECT_EQ(h.hitSpheres.size(), 1u);
  EXPECT_EQ(h.guardSpheres.size(), 1u);

  // Touching down ends it in the same frame; the zone made then stays too.
  TimelineClearHits(h);
  TimelineClearGuards(h);
  s.z = s.topographyZ;
  s.actionStart = true;  // the landing here does not wait for a take-off frame
  Start(167);
  Frame();
  EXPECT_EQ(s.attackType, AttackNone);
  EXPECT_EQ(s.takeType, 2);
  EXPECT_EQ(h.guardSpheres.size(), 1u);
}

// ふんどうＳＰ: three swings, each with a fresh box.
TEST_F(Technique58Test, ChainWeightSwingsThreeTimes) {
  Start(172);
  int fresh = 0;
  Each([&](int count) {
    if (FreshBox()) {
      ++fresh;
      EXPECT_EQ(s.takeType, 85) << count;
    }
    if (count == 30 || count == 18 || count == 6) {
      EXPECT_EQ(s.takeType, 86) << count;
    }
    if (count > 0) {
      EXPECT_LE(h.hitSpheres.size(), 1u);
    }
  });
  EXPECT_EQ(fresh, 3);
  EXPECT_EQ(s.takeType, 2);
  EXPECT_TRUE(h.hitSpheres.empty());
}

// くさりすくりゅー: the whirl's grip turns every 3 frames from the first; one box to the end.
TEST_F(Technique58Test, ChainScrewWhirlsFromItsFirstFrame) {
  std::map<int, short> grips;
  Start(180);
  int fresh = 0;
  Each([&](int count) {
    grips[count] = s.takeType;
    fresh += FreshBox() ? 1 : 0;
    if (count <= 56 && count > 0) {
      EXPECT_EQ(h.hitSpheres.size(), 1u) << count;
    }
  });
  EXPECT_EQ(fresh, 1);
  EXPECT_EQ(grips[60], 112);
  EXPECT_EQ(grips[57], 113);
  EXPECT_EQ(grips[55], 113);  // remainders 8 and 7 leave it
  EXPECT_EQ(grips[54], 114);
  EXPECT_EQ(grips[51], 111);
  EXPECT_EQ(grips[48], 112);
  EXPECT_EQ(grips[0], 2);
  EXPECT_TRUE(h.hitSpheres.empty());
}

// たけやりつき: the thrust holds until the landing; started on the ground it is gone at once.
TEST_F(Technique58Test, SpearDiveHoldsTheThrustUntilTheLanding) {
  Lift(60);
  Start(187);
  Frame();
  EXPECT_EQ(s.takeType, 21);
  for (int i = 0; i < 20; ++i) Next();
  EXPECT_EQ(s.attackType, 187);
  EXPECT_EQ(s.takeType, 115);
  EXPECT_EQ(h.hitSpheres.size(), 1u);
  s.z = s.topographyZ;
  Next();
  EXPECT_EQ(s.attackType, AttackNone);
  EXPECT_EQ(s.takeType, 2);
  EXPECT_TRUE(s.weaponFollowUp);
  EXPECT_TRUE(h.hitSpheres.empty());
  EXPECT_TRUE(h.guardSpheres.empty());

  s.weaponFollowUp = false;
  Start(187);
  Frame();
  EXPECT_EQ(s.attackType, AttackNone);
  EXPECT_TRUE(h.guardSpheres.empty());
  EXPECT_EQ(Busy(SoundPunch), 2);  // the two start sounds are all that is left
}

}  // namespace
