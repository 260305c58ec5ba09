#include <gtest/gtest.h>

#include <vector>

#include "human_technique_58_87_fixture.h"
#include "sphere/attack_records.h"
#include "sphere/hit_sphere.h"

namespace {

// Started on the ground, the moves that end on the landing are over in their first frame:
// the zone made then is gone again and only the start sound is left.
TEST_F(Technique58Test, LandingMovesStartedOnTheGroundEndAtOnce) {
  for (short attackType : {159, 170, 187}) {
    SCOPED_TRACE(attackType);
    plat::headless::AdvanceAudioClock(200);
    s.actionStart = false;
    Start(attackType);
    EXPECT_TRUE(Frame());
    EXPECT_EQ(s.attackType, AttackNone);
    EXPECT_TRUE(h.guardSpheres.empty());
    EXPECT_TRUE(h.hitSpheres.empty());
    EXPECT_EQ(Playing(), attackType == 170 ? 0 : 1);
  }
}

// とりぷるあくせる in the air: 20 down to 0, then 15 down to 0 over and over, one box at most.
TEST_F(Technique58Test, TripleAxelSpinsUntilItLands) {
  Lift(80);
  s.takeType = 2;
  Start(159);
  std::vector<int> counts;
  Each(
      [&](int count) {
        counts.push_back(count);
        EXPECT_TRUE(s.followUpReady);
        EXPECT_EQ(s.takeType, 0);
        EXPECT_LE(h.hitSpheres.size(), 1u);
      },
      60);
  ASSERT_EQ(counts.size(), 61u);
  EXPECT_EQ(counts[20], 0);
  EXPECT_EQ(counts[21], 15);
  EXPECT_EQ(counts[36], 0);
  EXPECT_EQ(counts[37], 15);
  EXPECT_EQ(h.hitSpheres.size(), 1u);
  s.z = s.topographyZ;
  Next();
  EXPECT_EQ(s.attackType, AttackNone);
  EXPECT_EQ(s.count, 0);
  EXPECT_TRUE(h.hitSpheres.empty());
}

// かいてんあたっく: hangs with two boxes, the second marked to sit opposite the first, turning
// on a 16-frame cycle; at 0 it dives on until it lands.
TEST_F(Technique58Test, SpinAttackTurnsTwoOppositeBoxes) {
  Lift(80);
  Start(170);
  Frame();
  ASSERT_EQ(h.guardSpheres.size(), 1u);
  while (s.count > 48) Next();
  EXPECT_EQ(s.preserveCount, 16);
  ASSERT_EQ(h.hitSpheres.size(), 2u);
  ASSERT_NE(h.hitSpheres[0]->attackStatus, nullptr);
  ASSERT_NE(h.hitSpheres[1]->attackStatus, nullptr);
  EXPECT_EQ(h.hitSpheres[0]->attackStatus->variant, 0);
  EXPECT_EQ(h.hitSpheres[1]->attackStatus->variant, 1);
  EXPECT_EQ(h.guardSpheres.size(), 1u);
  EXPECT_EQ(Busy(SoundSpecial03), 1);
  Next();
  EXPECT_EQ(s.preserveCount, 15);
  for (int i = 0; i < 16; ++i) Next();
  EXPECT_EQ(s.preserveCount, 15);  // one whole cycle, 15 down to 1 and back to 16 and 15
  for (int i = 0; i < 40; ++i) Next();
  EXPECT_EQ(s.attackType, 170);
  EXPECT_EQ(s.count, 0);
  EXPECT_EQ(h.hitSpheres.size(), 2u);
  s.z = s.topographyZ;
  s.actionStart = true;  // on the ground counts, take-off frame or not
  Frame();
  EXPECT_EQ(s.attackType, AttackNone);
  EXPECT_TRUE(h.hitSpheres.empty());
}

// だいしゃりん over its 60 frames: sixteen plays, each cutting the last, and five boxes.
TEST_F(Technique58Test, WheelPlaysSixteenTimesAndMakesFiveBoxes) {
  Lift(80);
  int before = plat::headless::VirtualSoundStarts();
  Start(173);
  std::vector<int> fresh;
  Each([&](int count) {
    if (FreshBox()) fresh.push_back(count);
    if (count > 0) {
      EXPECT_LE(h.hitSpheres.size(), 1u);
    }
  });
  EXPECT_EQ(plat::headless::VirtualSoundStarts() - before, 16);
  EXPECT_EQ(Busy(SoundSpecial15), 1);
  EXPECT_EQ(fresh, (std::vector<int>{56, 44, 32, 20, 8}));
  EXPECT_TRUE(s.punchFollowUp);
  EXPECT_TRUE(h.hitSpheres.empty());

  // A landing ends it early.
  Start(173);
  Frame();
  for (int i = 0; i < 10; ++i) Next();
  s.z = s.topographyZ;
  Next();
  EXPECT_EQ(s.attackType, AttackNone);
  EXPECT_TRUE(h.guardSpheres.empty());
}

// ＮＹきっく turns back and forth, looping from 18, until it lands.
TEST_F(Technique58Test, NewYorkKickLoopsItsTurnsUntilItLands) {
  Lift(80);
  Start(174);
  std::vector<short> facings;
  Each([&](int) { facings.push_back(s.facing); }, 40);
  // 18 turns, 12 turns back, 0 turns and starts again at 18 (seen as 17), 12 turns back.
  EXPECT_EQ(facings[0], 0);
  EXPECT_EQ(facings[6], 1);
  EXPECT_EQ(facings[18], 0);
  EXPECT_EQ(facings[23], 0);
  EXPECT_EQ(facings[24], 1);
  EXPECT_EQ(h.hitSpheres.size(), 1u);
  s.z = s.topographyZ;
  Next();
  EXPECT_EQ(s.attackType, AttackNone);
  EXPECT_TRUE(s.punchFollowUp);
  EXPECT_TRUE(h.hitSpheres.empty());
}

// とびうおＳＰ: two bounces with a fresh box each, the third landing ends it standing.
TEST_F(Technique58Test, FlyingFishBouncesTwiceThenStands) {
  Lift(30);
  s.movestate = MoveJump;
  Start(175);
  Frame();
  for (int i = 0; i < 4; ++i) Next();
  ASSERT_EQ(h.hitSpheres.size(), 1u);
  EXPECT_TRUE(FreshBox());
  s.z = s.topographyZ;
  for (int landing = 1; landing <= 2; ++landing) {
    Next();
    SCOPED_TRACE(landing);
    EXPECT_EQ(s.attackType, 175);
    EXPECT_TRUE(s.actionStart);
    EXPECT_EQ(h.hitSpheres.size(), 1u);
    EXPECT_TRUE(FreshBox());
  }
  Next();
  EXPECT_EQ(s.attackType, AttackNone);
  EXPECT_EQ(s.movestate, MoveStand);
  EXPECT_TRUE(s.punchFollowUp);
  EXPECT_TRUE(h.hitSpheres.empty());
  EXPECT_TRUE(h.guardSpheres.empty());
}

// The rising kicks strike only in the air; はわいＳＰ drops its boxes at 18.
TEST_F(Technique58Test, RisingKicksStrikeOnlyInTheAir) {
  struct Case {
    short attackType;
    double height;
    int hitAt;
    std::size_t hitsAt18;
  } cases[] = {{184, 10, 20, 1}, {184, 0, 20, 0}, {186, 10, 30, 0}, {186, 0, 30, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.attackType << " at " << c.height);
    s.z = s.topographyZ + c.height;
    Start(c.attackType);
    Each([&](int count) {
      if (count == c.hitAt) {
        EXPECT_EQ(h.hitSpheres.size(), c.height > 0 ? 1u : 0u);
      }
      if (count == 18) {
        EXPECT_EQ(h.hitSpheres.size(), c.hitsAt18);
      }
    });
    EXPECT_TRUE(s.kickFollowUp);
    EXPECT_TRUE(h.hitSpheres.empty());
    EXPECT_TRUE(h.guardSpheres.empty());
  }
}

}  // namespace
