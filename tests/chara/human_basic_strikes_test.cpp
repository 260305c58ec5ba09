/*
 * Runs striking moves frame by frame and checks at which count their threat zones, attack boxes,
 * take types and flags appear. Start loads a move, RunToEnd steps it to the end and records a
 * BasicFrame per step, and FirstCount returns the count of the first recorded frame that meets a
 * condition, or -99 if none does. Counts fall towards 0, so a larger number is an earlier frame.
 * Several tests end by checking that both sphere lists are empty, because a finished move must
 * leave no box behind.
 */
#include <gtest/gtest.h>

#include <vector>

#include "human_basic_fixture.h"
#include "stage/stage.h"

namespace {

bool hasHit(const BasicFrame& f) { return f.hits > 0; }
bool hasGuard(const BasicFrame& f) { return f.guards > 0; }

TEST_F(BasicMoveTest, StrikesFollowTheirPattern) {
  // Move 3, for example, threatens from its start count 28, has its attack box and runTime from
  // 16, opens the chain at 3 and the follow-up at 1, and ends with take type 0.
  struct Case {
    short attackType;
    int guardAt;  // -99: no threat zone
    int hitAt;
    int runTimeAt;
    bool followUp;
    short endTake;
  } cases[] = {
      {1, 16, 8, 8, true, 0},     {2, 16, 8, 8, true, 0},    {3, 28, 16, 16, true, 0},   {4, 24, 12, 12, true, 0},
      {14, -99, 16, 8, false, 0}, {15, -99, 8, 8, false, 0}, {16, -99, 28, 8, false, 0}, {18, 28, 12, 12, true, 2},
      {24, 16, 8, 8, true, 2},    {25, 28, 16, 16, true, 2}, {31, -99, 8, 8, true, 0},   {-31, -99, 8, 8, true, 2},
  };
  for (const Case& c : cases) {
    // A row such as 18 ends with take type 2, so each row begins again from 0.
    s.takeType = 0;
    s.carryType = c.attackType == 18 ? WeaponPebble : 0;
    Start(c.attackType);
    std::vector<BasicFrame> f = RunToEnd();
    ASSERT_FALSE(f.empty());
    EXPECT_EQ(FirstCount(f, hasGuard), c.guardAt) << c.attackType;
    EXPECT_EQ(FirstCount(f, hasHit), c.hitAt) << c.attackType;
    EXPECT_EQ(FirstCount(f, [](const BasicFrame& x) { return x.runTime; }), c.runTimeAt) << c.attackType;
    EXPECT_EQ(FirstCount(f, [](const BasicFrame& x) { return x.chainOpen; }), 3) << c.attackType;
    EXPECT_EQ(FirstCount(f, [](const BasicFrame& x) { return x.followUp; }), c.followUp ? 1 : -99) << c.attackType;
    EXPECT_EQ(f.back().count, 0) << c.attackType;
    EXPECT_EQ(s.attackType, AttackNone);
    EXPECT_EQ(s.takeType, c.endTake) << c.attackType;
    EXPECT_TRUE(h.hitSpheres.empty() && h.guardSpheres.empty()) << c.attackType;
  }
}

TEST_F(BasicMoveTest, KnuckleAndFinisherPhases) {
  struct Case {
    short attackType;
    std::vector<std::pair<int, short>> phases;  // count: takeType
  } cases[] = {
      {24, {{16, 39}, {12, 40}, {8, 41}, {0, 2}}},
      {-31, {{16, 39}, {12, 40}, {8, 41}, {0, 2}}},
      {25, {{28, 42}, {16, 43}, {12, 44}, {0, 2}}},
      {18, {{28, 21}, {16, 22}, {12, 23}, {0, 2}}},
  };
  for (const Case& c : cases) {
    s.carryType = WeaponIronDart;
    Start(c.attackType);
    // Throws away the start sound, which the start table covers.
    Played();
    std::vector<BasicFrame> f = RunToEnd();
    // Move 25, for example, must show take type 42 at count 28, 43 at 16, 44 at 12 and 2 once it
    // reaches 0.
    for (auto [count, take] : c.phases) {
      for (const BasicFrame& x : f)
        if (x.count == count) {
          EXPECT_EQ(x.takeType, take) << c.attackType << " at " << count;
        }
    }
  }
  // The small-weapon finisher swings with its weapon's sound; the demon punch rings before its hit.
  s.carryType = WeaponChainWeight;
  Start(18);
  // Empties the record, so the next read holds just the sound of the first step.
  Played();
  Step();
  EXPECT_EQ(Played(), std::vector<int>{SoundWeapon12});
  Start(31);
  Played();
  for (int i = 0; i < 8; ++i) Step();  // counts 16 to 9
  EXPECT_EQ(Played(), std::vector<int>{});
  // The ninth step is count 8, the count on which 31 first has its attack box.
  Step();
  EXPECT_EQ(Played(), std::vector<int>{SoundSpecial23});
}

TEST_F(BasicMoveTest, WeaponStrikeBySize) {
  Status held;
  // 1 and WeaponDoorPlank start at 24 and hit at 16; the pebble and the long sword start at 16 and
  // hit at 8. The iron cutter skill changes the long sword's take type at count 6 from 4 to 50 and
  // leaves the pebble's at 4.
  struct Case {
    short carryType;
    bool ironCutter;
    std::vector<std::pair<int, short>> phases;
    int hitAt;
  } cases[] = {
      {1, false, {{24, 3}, {16, 4}, {0, 2}}, 16},
      {WeaponDoorPlank, false, {{24, 3}, {16, 4}, {0, 2}}, 16},
      {WeaponPebble, false, {{16, 3}, {12, 20}, {8, 4}, {6, 4}, {0, 2}}, 8},
      {WeaponLongSword, false, {{16, 3}, {12, 20}, {8, 4}, {6, 4}, {0, 2}}, 8},
      {WeaponLongSword, true, {{16, 3}, {12, 20}, {8, 4}, {6, 50}, {0, 2}}, 8},
      {WeaponPebble, true, {{6, 4}}, 8},
  };
  for (const Case& c : cases) {
    s.carryType = c.carryType;
    // The strike needs a linked record for its whole run, since a null link ends it on the next
    // step.
    s.takeStatus = &held;
    s.skillIronCutter = c.ironCutter;
    Start(5);
    std::vector<BasicFrame> f = RunToEnd();
    // The threat zone stands from the first recorded frame, whichever count the weapon starts on.
    EXPECT_EQ(FirstCount(f, hasGuard), f.front().count) << c.carryType;
    EXPECT_EQ(FirstCount(f, hasHit), c.hitAt) << c.carryType;
    EXPECT_EQ(FirstCount(f, [](const BasicFrame& x) { return x.followUp; }), 1);
    for (auto [count, take] : c.phases) {
      for (const BasicFrame& x : f)
        if (x.count == count) {
          EXPECT_EQ(x.takeType, take) << c.carryType << " at " << count;
        }
    }
    EXPECT_TRUE(h.hitSpheres.empty() && h.guardSpheres.empty());
  }
}

// A fireman puts a firework out as the strike ends; nobody else does.
TEST_F(BasicMoveTest, FiremanPutsTheFireworkOut) {
  for (bool fireman : {false, true}) {
    // Made afresh for each pass, because going out changes the record: skillKnuckle turns from
    // true to false and regenTimer from 90 to 0.
    Status firework;
    firework.skillKnuckle = true;
    firework.regenTimer = 90;
    s.carryType = WeaponFirework;
    s.takeStatus = &firework;
    s.skillFireFighter = fireman;
    Start(5);
    RunToEnd();
    EXPECT_EQ(firework.skillKnuckle, !fireman);
    EXPECT_EQ(firework.regenTimer, fireman ? 0 : 90);
  }
}

// The held thing gone mid-move (broken, taken, got free) ends the strike or swing at
// once, holding nothing.
TEST_F(BasicMoveTest, MovesOnAHeldThingStopWhenItIsGone) {
  Status held;
  for (short move : {5, 7, 8}) {
    s.carryType = move == 5 ? WeaponDoorPlank : 1;
    s.takeStatus = &held;
    Start(move);
    // Ten steps take the plank strike through counts 24 to 15 and the swings through 52 to 43. All
    // are still running, so the end one step later can come only from the cut link.
    for (int i = 0; i < 10; ++i) Step();
    ASSERT_EQ(s.attackType, move);
    s.takeStatus = nullptr;
    Step();
    EXPECT_EQ(s.attackType, AttackNone) << move;
    EXPECT_EQ(s.takeType, 0) << move;
  }
}

TEST_F(BasicMoveTest, FlyingKickLastsWhileHeldUntilLanding) {
  Inputconvert& pad = *h.inputconvert;
  // Starts 40 above the ground height, since touching the ground would end the kick.
  s.z = 40;
  s.topographyZ = 0;
  pad.kickHold = 1;
  Start(27);
  std::vector<BasicFrame> f;
  // Thirty steps outlast the 14 counts of the kick, so by then the held button alone keeps it
  // going.
  for (int i = 0; i < 30; ++i) f.push_back(Step());
  EXPECT_EQ(FirstCount(f, hasGuard), 14);
  EXPECT_EQ(FirstCount(f, hasHit), 8);
  EXPECT_EQ(s.attackType, 27);  // held well past its 14 frames
  pad.kickHold = 0;
  Step();
  EXPECT_EQ(s.attackType, AttackNone);
  EXPECT_TRUE(h.hitSpheres.empty() && h.guardSpheres.empty());

  // Landing ends it even while kick is still held and the count runs.
  pad.kickHold = 1;
  Start(27);
  Step();
  Step();
  // Two steps have used counts 14 and 13. With count left and kick held, the landing is the one
  // thing that can end the move here.
  s.z = 0;
  Step();
  EXPECT_EQ(s.attackType, AttackNone);
}

}  // namespace
