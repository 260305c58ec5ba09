/*
 * Runs throws, leg swings, stun moves and the missed demon punch to their end and compares take
 * type, facing and boxes at chosen counts. RunToEnd records a BasicFrame per step, expectPhases
 * checks pairs of count and take type against that record, and FirstCount tells where a condition
 * first holds, with -99 for nowhere. Counts fall, so a phase at 52 comes before one at 8. What a
 * move leaves behind, its last take type and its empty sphere lists, is checked along with its
 * phases.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "human_basic_fixture.h"
#include "stage/stage.h"

namespace {

using Phases = std::vector<std::pair<int, short>>;

// Checks every frame on a listed count and also fails if that count never came up, so a phase
// cannot pass by being skipped.
void expectPhases(const std::vector<BasicFrame>& f, const Phases& phases, int move) {
  for (auto [count, take] : phases) {
    bool seen = false;
    for (const BasicFrame& x : f) {
      if (x.count != count) continue;
      seen = true;
      EXPECT_EQ(x.takeType, take) << move << " at " << count;
    }
    EXPECT_TRUE(seen) << move << " never reached " << count;
  }
}

// Throws release on count 8 with their own value, make no attack box and open no chain.
TEST_F(BasicMoveTest, ThrowsReleaseWithoutAnAttackBox) {
  struct Case {
    short attackType;
    short carryType;
    Phases phases;
    std::vector<int> sounds;
  } cases[] = {
      {6, 1, {{16, 3}, {12, 3}, {8, 5}, {0, 0}}, {SoundWeapon01}},
      {6, WeaponPebble, {{16, 3}, {12, 20}, {8, 5}, {0, 0}}, {SoundWeapon06}},
      {6, WeaponChainWeight, {{16, 3}, {12, 20}, {8, 5}, {0, 0}}, {SoundWeapon01}},
      {12, 1, {{16, 3}, {8, 10}, {0, 0}}, {SoundWeapon01}},
      {13, 1, {{16, 3}, {8, 11}, {0, 0}}, {SoundWeapon01}},
      {21, 1, {{16, 38}, {8, 37}, {0, 37}}, {SoundWeapon01}},
  };
  for (const Case& c : cases) {
    // None of the phases expects 2, so each listed value, the final 0 included, must have been set
    // by the throw itself.
    s.takeType = 2;
    s.carryType = c.carryType;
    Start(c.attackType);
    // Drops the sounds of the start, so that the read after the run holds only what the throw
    // plays on its way.
    Played();
    std::vector<BasicFrame> f = RunToEnd();
    EXPECT_EQ(Played(), c.sounds) << c.attackType;
    expectPhases(f, c.phases, c.attackType);
    // One condition covers both: -99 means no frame had an attack box or an open chain.
    EXPECT_EQ(FirstCount(f, [](const BasicFrame& x) { return x.hits > 0 || x.chainOpen; }), -99);
    EXPECT_EQ(FirstCount(f, [](const BasicFrame& x) { return x.runTime; }), 8);
    EXPECT_EQ(s.attackType, AttackNone);
    EXPECT_TRUE(h.guardSpheres.empty());
  }
}

// A throw handed over mid-way runs on from the count it was given.
TEST_F(BasicMoveTest, ThrowTakenOverMidWay) {
  s.carryType = 1;
  // 90 is a marker that must still be there at count 10 and give way to 5 on the release at 8.
  s.takeType = 90;
  // Move and count are set by hand because Start would load 16. Entered this way, the throw never
  // gets a threat zone.
  s.attackType = 6;
  s.count = 10;
  std::vector<BasicFrame> f = RunToEnd();
  EXPECT_EQ(FirstCount(f, [](const BasicFrame& x) { return x.guards > 0; }), -99);
  expectPhases(f, {{10, 90}, {8, 5}, {0, 0}}, 6);
}

// The swing turns four times, so it ends facing as it began; 8 lets go at the end.
TEST_F(BasicMoveTest, LegSwingTurnsFourTimes) {
  Status held;
  for (short move : {7, 8}) {
    s.facing = 1;
    s.takeStatus = &held;
    Start(move);
    std::vector<BasicFrame> f = RunToEnd();
    int turns = 0;
    // Compares each frame with the one before it, so a turn made before the first recorded frame
    // would not be counted.
    for (std::size_t i = 1; i < f.size(); ++i) turns += f[i].facing != f[i - 1].facing ? 1 : 0;
    EXPECT_EQ(turns, 4) << move;
    EXPECT_EQ(s.facing, 1);
    // Take type 6 comes back every 12 counts, at 48, 36, 24 and 12, and between those 7 and 8 take
    // turns.
    expectPhases(f, {{52, 7}, {48, 6}, {44, 8}, {36, 6}, {32, 7}, {24, 6}, {20, 8}, {12, 6}, {8, 7}}, move);
    EXPECT_EQ(FirstCount(f, [](const BasicFrame& x) { return x.hits > 0; }), 44);
    EXPECT_EQ(s.takeType, move == 7 ? 6 : 9);
    EXPECT_TRUE(h.hitSpheres.empty() && h.guardSpheres.empty());
  }
}

TEST_F(BasicMoveTest, StunThrowTurnsOnceAndDrops) {
  s.facing = 0;
  Start(28);
  std::vector<BasicFrame> f = RunToEnd();
  EXPECT_EQ(f.front().facing, 1);  // turned in its start frame
  expectPhases(f, {{44, 143}, {36, 144}, {32, 145}, {28, 146}, {24, 147}, {16, 148}, {0, 55}}, 28);
  // The move changes its own number at count 24, so code that looks for 28 alone sees only counts
  // 44 to 25.
  EXPECT_EQ(FirstCount(f, [](const BasicFrame& x) { return x.attackType == -28; }), 24);
  EXPECT_EQ(FirstCount(f, [](const BasicFrame& x) { return x.guards > 0; }), 36);
  EXPECT_EQ(FirstCount(f, [](const BasicFrame& x) { return x.hits > 0; }), 28);
  // The second half keeps a box from the frame after the hand-over until its drop.
  for (const BasicFrame& x : f) {
    if (x.count < 24 && x.count > 0) {
      EXPECT_EQ(x.hits, 1u) << x.count;
    }
  }
  EXPECT_EQ(s.facing, 1);
  EXPECT_TRUE(h.hitSpheres.empty() && h.guardSpheres.empty());
}

TEST_F(BasicMoveTest, StunReleaseTurnsAtSixteen) {
  s.facing = 1;
  s.takeType = 142;
  Start(29);
  std::vector<BasicFrame> f = RunToEnd();
  expectPhases(f, {{24, 164}, {0, 0}}, 29);
  // The move starts at 24 facing 1, so the turn falls on its ninth frame.
  EXPECT_EQ(FirstCount(f, [](const BasicFrame& x) { return x.facing == 0; }), 16);
  EXPECT_EQ(FirstCount(f, [](const BasicFrame& x) { return x.runTime; }), 8);
  EXPECT_TRUE(h.guardSpheres.empty());
}

// The missed demon punch threatens from 32 to 16 and never strikes.
TEST_F(BasicMoveTest, DemonMissNeverHits) {
  for (short move : {30, -30}) {
    // Each variant begins with the take type it must end on.
    s.takeType = move < 0 ? 2 : 0;
    Start(move);
    std::vector<BasicFrame> f = RunToEnd();
    EXPECT_EQ(FirstCount(f, [](const BasicFrame& x) { return x.hits > 0; }), -99);
    // Exactly one zone stands on counts 32 to 17, and none from 16 on.
    for (const BasicFrame& x : f) EXPECT_EQ(x.guards, x.count > 16 ? 1u : 0u) << move << " at " << x.count;
    EXPECT_EQ(FirstCount(f, [](const BasicFrame& x) { return x.runTime; }), 24);
    if (move < 0) expectPhases(f, {{32, 39}, {28, 40}, {24, 39}, {20, 40}, {0, 2}}, move);
    EXPECT_EQ(s.takeType, move < 0 ? 2 : 0);
  }
}

}  // namespace
