/*
 * Runs moves that dribble, kick, throw or swing something from start to end and compares grip,
 * facing, attack boxes and guard zones at chosen counts. Start loads the move's row, then Each
 * steps it; the lambda gets the count as it stood before the frame but sees the fighter as the
 * frame left it. The case loops reuse one fighter without a reset, so what one case leaves behind
 * is still there when the next one starts.
 */
#include <gtest/gtest.h>

#include <map>

#include "human_technique_58_87_fixture.h"
#include "sphere/hit_sphere.h"

namespace {

// The fighter at one count; hits is the number of attack boxes alive then, not of blows struck.
struct Checkpoint {
  short take;
  short facing;
  std::size_t hits;
};

// ひっさつどりぶる: six turns bring the fighter back round; every strike faces the first way.
TEST_F(Technique58Test, DribbleTurnsSixTimesAndStrikesFacingItsFirstWay) {
  // The facings bracket the turns: 56 still faces 1 and 52 faces 0, 44 is back at 1, then 36, 28,
  // 20 and 12 alternate. That makes six flips, an even number, so the move ends facing 1 again.
  const std::map<int, Checkpoint> expected = {
      {60, {187, 1, 0}}, {56, {57, 1, 1}},  {52, {57, 0, 1}}, {48, {187, 0, 1}}, {44, {187, 1, 1}}, {40, {57, 1, 1}},
      {36, {57, 0, 1}},  {28, {187, 1, 1}}, {20, {57, 0, 1}}, {12, {187, 1, 1}}, {1, {187, 1, 1}},  {0, {2, 1, 0}},
  };
  s.movestate = MoveRun;
  Start(158);
  int turns = 0;
  short facing = s.facing;
  int freshBoxes = 0;
  Each([&](int count) {
    turns += s.facing != facing ? 1 : 0;
    facing = s.facing;
    if (FreshBox()) {
      ++freshBoxes;
      EXPECT_EQ(h.hitSpheres.back()->createdFacing, 1) << count;
    }
    if (count == 12) {
      EXPECT_EQ(s.runTime, 4);
    }
    if (count == 3) {
      EXPECT_TRUE(s.followUpReady);
    }
    EXPECT_EQ(s.weaponFollowUp, count <= 1) << count;
    auto it = expected.find(count);
    // Most counts have no checkpoint and leave here, so a check meant for every frame has to stand
    // above this line.
    if (it == expected.end()) return;
    EXPECT_EQ(s.takeType, it->second.take) << count;
    EXPECT_EQ(s.facing, it->second.facing) << count;
    EXPECT_EQ(h.hitSpheres.size(), it->second.hits) << count;
  });
  EXPECT_EQ(turns, 6);
  EXPECT_EQ(freshBoxes, 4);
  EXPECT_TRUE(h.guardSpheres.empty());
}

// The kicks of the held thing make no box: the released thing is the attack.
TEST_F(Technique58Test, HeldThingKicksReleaseAtEightAndKeepTheValue) {
  // 164 stands last because it alone raises aimRequest; a request left standing then cannot reach
  // the checks of the others.
  struct Case {
    short attackType, release;
  } cases[] = {{161, 135}, {162, 82}, {163, 88}, {164, 89}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attackType);
    s.takeType = 2;
    s.targetX = 50;  // the aim point of an earlier move
    Start(c.attackType);
    Each([&](int count) {
      EXPECT_TRUE(h.hitSpheres.empty());
      if (count == 16) {
        EXPECT_EQ(s.takeType, 80);
        EXPECT_EQ(h.guardSpheres.size(), 1u);
        EXPECT_EQ(s.aimRequest, c.attackType == 164);  // only 164 asks for a fresh aim
        EXPECT_EQ(s.targetX, c.attackType == 164 ? 0 : 50);
      }
      if (count == 12) {
        EXPECT_EQ(s.takeType, 81);
      }
      if (count == 8) {
        EXPECT_EQ(s.runTime, 4);
      }
      if (count <= 8) {
        EXPECT_EQ(s.takeType, c.release) << count;
      }
    });
    EXPECT_TRUE(h.guardSpheres.empty());
  }
}

// ぶれーどしゅーと and じゃいあんと draw a small weapon back once more at 12.
TEST_F(Technique58Test, ThrowsDrawASmallWeaponBackAtTwelve) {
  // The carried type changes only the grip at 12: 166 shows 20 with type 12 but 3 with type 10,
  // and both release with 134.
  struct Case {
    short attackType, carryType, takeAt12, release;
    int guardAt;
  } cases[] = {
      {166, 12, 20, 134, 15},
      {166, 10, 3, 134, 15},
      {183, 11, 20, 87, 16},
      {183, 1, 3, 87, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.attackType << " carrying " << c.carryType);
    s.carryType = c.carryType;
    Start(c.attackType);
    Each([&](int count) {
      if (count == 12) {
        EXPECT_EQ(s.takeType, c.takeAt12);
      }
      if (count == 8) {
        EXPECT_EQ(s.takeType, c.release);
      }
      if (count > 0) {
        EXPECT_EQ(h.guardSpheres.size(), count <= c.guardAt ? 1u : 0u) << count;
      }
      EXPECT_TRUE(h.hitSpheres.empty());
    });
    EXPECT_TRUE(h.guardSpheres.empty());
  }
}

// じごくぐるま: two swings of the held person, the throw at 32, a landing at the end.
TEST_F(Technique58Test, HellWheelSwingsThenThrowsAndLands) {
  // From 68 the grips 99, 100, 101 and 102 run through twice, about five frames each, before 103
  // at 32.
  const std::map<int, short> takes = {{72, 99},  {68, 99},  {67, 100}, {62, 101}, {57, 102}, {52, 99},
                                      {47, 100}, {42, 101}, {37, 102}, {32, 103}, {0, 0}};
  Start(169);
  Each([&](int count) {
    auto it = takes.find(count);
    if (it != takes.end()) {
      EXPECT_EQ(s.takeType, it->second) << count;
    }
    if (count == 68) {
      EXPECT_EQ(h.hitSpheres.size(), 1u);
    }
    if (count == 42) {
      EXPECT_EQ(s.runTime, 1);
    }
    if (count == 32) {
      EXPECT_TRUE(h.hitSpheres.empty());
      EXPECT_TRUE(h.guardSpheres.empty());
      EXPECT_EQ(Busy(SoundWeapon01), 1);
    }
  });
  EXPECT_TRUE(s.weaponFollowUp);
  EXPECT_EQ(s.movestate, MoveLand);
  // The ending frame loads a new count for the landing, so 10 is left here instead of 0.
  EXPECT_EQ(s.count, 10);
}

}  // namespace
