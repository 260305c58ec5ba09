/*
 * Checks which pose numbers PosePickFor chooses for a fighter's Status. Each row of a table is
 * turned into a Status by stateOf, passed through the choice by picked, and compared as a list in
 * order. The tests follow the order of the choice: scripted poses, hit reactions, techniques, take
 * groups and last the movement. Most stages end the choice even when they give no pose, so an
 * empty list is a real result and differs from pose -1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "chara/human_pose_rules.h"
#include "chara/status.h"

namespace {

// Copies only the first count entries, as the rest of the array is not part of the answer. An
// empty result means that the fighter keeps the pose he had, while a -1 in it is a pose of its
// own, used where a defeated fighter blinks out.
std::vector<int> picked(const Status& s, bool hitSpheresEmpty = true) {
  PosePicks picks = PosePickFor(s, hitSpheresEmpty);
  return std::vector<int>(picks.poses, picks.poses + picks.count);
}

using Extra = void (*)(Status&);

// Rows are filled by position, so a new field in the middle would shift the numbers of every row
// without an error from the compiler, since most of them are plain int.
struct Case {
  const char* what;
  int hitType;
  int takeType;
  int carryType;
  int attackType;
  int movestate;
  int count;
  // In order of application, so the last one is what stays: {83, 30} ends on the reaction 30.
  std::vector<int> poses;
  // Sets what has no column of its own; null leaves the Status as the columns made it.
  Extra extra = nullptr;
};

Status stateOf(const Case& c) {
  Status s;
  s.hitType = static_cast<short>(c.hitType);
  s.takeType = static_cast<short>(c.takeType);
  s.carryType = static_cast<short>(c.carryType);
  s.attackType = static_cast<short>(c.attackType);
  s.movestate = static_cast<short>(c.movestate);
  s.count = c.count;
  s.facing = 1;
  // Runs last so that it can override anything set above, including facing.
  if (c.extra) c.extra(s);
  return s;
}

void runCases(const std::vector<Case>& cases) {
  // The label is printed with a mismatch, and the remaining rows still run.
  for (const Case& c : cases) EXPECT_EQ(picked(stateOf(c)), c.poses) << c.what;
}

// A blow counts as coming from the front when its direction equals the facing. Without this helper
// the same rows expect the poses for a blow from behind, such as 32 in place of 30.
void fromFront(Status& s) {
  s.hitDirection = 1;
  s.facing = 1;
}
void rising(Status& s) { s.moveZ = 1; }
// Any row that runs with this shows the skid in place of the stride: count 4 gives 0, not 3.
void skidding(Status& s) { s.runTime = 3; }
// Separate from connected: type 171 is checked with this flag and type 124 with the other.
void landed(Status& s) { s.attackLanded = true; }
void connected(Status& s) { s.attackConnected = true; }
void released(Status& s) { s.chargeReleased = true; }
// Moves a charge on: type 136 at count 40 changes from 119 to 20, and type 139 at count 18 from 20
// to 147.
void charged(Status& s) { s.preserveCount = 1; }
void kungFu(Status& s) { s.skillKungFu = true; }
void ironCutter(Status& s) { s.skillIronCutter = true; }
// Height 3 over the ground is the highest at which the spin of type 170 also adds pose 219;
// highSpin is one unit above that.
void lowSpin(Status& s) {
  s.z = 3;
  s.topographyZ = 0;
  s.moveZ = 0;
}
void highSpin(Status& s) {
  s.z = 4;
  s.topographyZ = 0;
  s.moveZ = 0;
}
// The ground is raised to 1 here, so the fighter is 4 above it.
void airborne(Status& s) {
  s.z = 5;
  s.topographyZ = 1;
}
void heldByAnkles(Status& s) { s.holdType = 168; }
void heldHigh(Status& s) { s.holdType = 61; }
// A hold that the carried reaction does not list, which falls back to the lying pose 40.
void heldOddly(Status& s) { s.holdType = 9; }

}  // namespace

// A scripted pose does not stop the choice: a reaction in the same frame is added after it. The
// gesture changes between count 9, which gives the plain stand, and count 8, which gives 83.
TEST(PosePick, ScriptedPosesComeFirst) {
  runCases({
      {"scene gesture before its last frames: movement has no column for 9", 0, 0, 0, 0, 9, 9, {0}},
      {"scene gesture", 0, 0, 0, 0, 9, 8, {83}},
      {"scripted stand", 0, 0, 0, 0, 10, 5, {0}},
      {"a blow during a scene: the reaction wins", 1, 0, 0, 0, 9, 8, {83, 30}, fromFront},
      {"a blow from behind during a scene", 1, 0, 0, 0, 9, 8, {83, 32}},
  });
  // Movestates without a column set nothing on their own.
  for (int move : {11, 12, 13, 14, -1}) EXPECT_TRUE(picked(stateOf({"", 0, 0, 0, 0, move, 0, {}})).empty()) << move;
}

// Once hitType is set, attack and movement are not asked. Reaction 5 has no row, so it gives an
// empty list although the walk at count 14 would give pose 1.
TEST(PosePick, HitReactionsDecideAlone) {
  // Many rows use negative counts because a reaction can run on below zero, where C++ remainders
  // are zero or negative. Reaction 72 shows both: -32 still finds pose 36, but -5 finds nothing.
  // The flat part of reaction 32 includes both ends, 48 and -48, and -49 already rises.
  runCases({
      {"light blow from the front", 1, 0, 0, 1, 0, 5, {30}, fromFront},
      {"light blow from behind", 1, 0, 0, 0, 0, 5, {32}},
      {"strong blow from the front", 57, 0, 0, 0, 0, 5, {31}, fromFront},
      {"strong blow from behind", 22, 0, 0, 0, 0, 5, {33}},
      {"reversed strong blow", 63, 0, 0, 0, 0, 5, {31}},
      {"reversed light blow", 78, 0, 0, 0, 0, 5, {30}},
      {"no row keeps last frame's pose", 5, 0, 0, 1, 1, 14, {}},
      {"stun", 3, 0, 0, 0, 0, 0, {43}},
      {"stumble from the front", 10, 0, 0, 0, 0, 10, {37}, fromFront},
      {"stumble from behind", 10, 0, 0, 0, 0, 10, {34}},
      {"stumble ended", 10, 0, 0, 0, 0, 0, {}},
      {"down, rolling", 11, 0, 0, 0, 0, 6, {41}},
      {"down, lying on", 11, 0, 0, 0, 0, -7, {40}},
      {"down, held by the ankles", 11, 0, 0, 0, 0, 6, {32}, heldByAnkles},
      {"carried overhead", 12, 0, 0, 0, 0, 3, {115}, heldHigh},
      {"carried in an unlisted hold", 12, 0, 0, 0, 0, 3, {40}, heldOddly},
      {"defeated, blinking out", 25, 0, 0, 0, 0, 30, {-1}},
      {"defeated, blinking in", 25, 0, 0, 0, 0, 20, {40}},
      {"defeated named, hidden", 26, 0, 0, 0, 0, 9, {-1}},
      {"defeated named, shown", 26, 0, 0, 0, 0, 8, {40}},
      {"vanish, coin up", 27, 0, 0, 0, 0, 4, {128}},
      {"vanish, zero remainder", 27, 0, 0, 0, 0, 0, {129}},
      {"vanish, negative remainder", 27, 0, 0, 0, 0, -3, {129}},
      {"run over, first", 32, 0, 0, 0, 0, 61, {70}},
      {"run over, flat from 48", 32, 0, 0, 0, 0, 48, {74}},
      {"run over, flat to -48", 32, 0, 0, 0, 0, -48, {74}},
      {"run over, rising", 32, 0, 0, 0, 0, -49, {78}},
      {"run over, rising", 32, 0, 0, 0, 0, -57, {76}},
      {"run over, up", 32, 0, 0, 0, 0, -61, {75}},
      {"dazed", 33, 0, 0, 0, 0, 12, {82}},
      {"tumbling on the ground", 44, 0, 0, 0, 0, 6, {65}},
      {"tumbling, negative count", 44, 0, 0, 0, 0, -1, {}},
      {"thrown up", 45, 0, 0, 0, 0, 0, {236}, rising},
      {"thrown, falling", 45, 0, 0, 0, 0, 0, {41}},
      {"shaken", 62, 0, 0, 0, 0, 9, {280}},
      {"shaken, negative", 62, 0, 0, 0, 0, -1, {281}},
      {"spun", 72, 0, 0, 0, 0, -5, {}},
      {"spun, full turn", 72, 0, 0, 0, 0, -32, {36}},
      {"spun", 72, 0, 0, 0, 0, 20, {34}},
      {"launched, down", 83, 0, 0, 0, 0, 0, {40}},
      {"unlisted reaction", 99, 0, 0, 0, 0, 0, {}},
  });
}

// A type with a row of its own ends the choice even at a count without a pose: type 1 at count 0
// gives nothing, not the stand. A type without a row goes on to movement, so -1 gives pose 0. The
// sign matters, since -108 has a row and -1 has none.
TEST(PosePick, TechniqueRowsEndTheChoice) {
  // Flags choose between poses at the same count: type 150 at 0 gives 9, or 243 with kung fu. Type
  // 170 can give two poses in one frame, and the second then replaces the first.
  runCases({
      {"punch wind-up", 0, 0, 0, 1, 0, 13, {4}},
      {"punch ended keeps its last pose", 0, 0, 0, 1, 0, 0, {}},
      {"kick", 0, 0, 0, 2, 0, 9, {8}},
      {"jump technique rising", 0, 0, 0, 17, 3, 0, {10}, rising},
      {"double jab pause", 0, 0, 0, 30, 0, 16, {}},
      {"107 starts blank", 0, 0, 0, 107, 0, 25, {}},
      {"124 missed, negative count", 0, 0, 0, 124, 0, -1, {212}},
      {"124 connected", 0, 0, 0, 124, 0, 9, {61}, connected},
      {"114 at a negative count", 0, 0, 0, 114, 0, -1, {}},
      {"charging 136", 0, 0, 0, 136, 0, 40, {119}},
      {"charged 136 holding", 0, 0, 0, 136, 0, 40, {20}, charged},
      {"136 released", 0, 0, 0, 136, 0, 18, {122}, released},
      {"136 released, strike", 0, 0, 0, 136, 0, 16, {6}, released},
      {"139 charging", 0, 0, 0, 139, 0, 18, {20}},
      {"139 going", 0, 0, 0, 139, 0, 18, {147}, charged},
      {"150 closing", 0, 0, 0, 150, 0, 0, {9}},
      {"150 closing, kung fu", 0, 0, 0, 150, 0, 0, {243}, kungFu},
      {"170 spin low over the ground", 0, 0, 0, 170, 0, 20, {34, 219}, lowSpin},
      {"170 spin high", 0, 0, 0, 170, 0, 20, {34}, highSpin},
      {"170 landing", 0, 0, 0, 170, 0, 0, {219}},
      {"171 landed", 0, 0, 0, 171, 0, 16, {36}, landed},
      {"179 missed", 0, 0, 0, 179, 0, 3, {198}},
      {"198 cycle", 0, 0, 0, 198, 0, 15, {255}},
      {"173 cycle", 0, 0, 0, 173, 0, 8, {34}},
      {"100 alternation, still start", 0, 0, 0, 100, 0, 30, {4}},
      {"100 alternation", 0, 0, 0, 100, 0, 14, {6}},
      {"200 mid-way", 0, 0, 0, 200, 0, 35, {261}},
      {"mirrored with a row", 0, 0, 0, -108, 0, 10, {158}},
      {"mirrored without a row goes on to movement", 0, 0, 0, -1, 0, 10, {0}},
      {"9 walks", 0, 0, 0, 9, 1, 14, {1}},
      {"9 while running shows nothing", 0, 0, 0, 9, 2, 6, {}},
  });
}

// The only test here that passes false for the second argument. Everything else in the Status
// stays equal, so the change from 11 to 183 comes from the hit spheres alone.
TEST(PosePick, HitSpheresDecideTheLanding) {
  Status s;
  s.attackType = 147;
  s.count = 0;
  // The braces make a list holding the number 11; round brackets would make eleven zeros.
  EXPECT_EQ(picked(s, true), std::vector<int>{11});
  EXPECT_EQ(picked(s, false), std::vector<int>{183});
  s.attackType = 148;
  EXPECT_EQ(picked(s, false), std::vector<int>{184});
}

// takeType picks the group of tables: 1, 20, 53 and 54 use group A, 12 uses B, and 6, 9 and 83 use
// C. Within A, carryType 0 reads the bare-handed rows and 11 or 12 the weapon rows, so type 5
// gives 26 at count 17 with empty hands but 60 at count 13 with a weapon.
TEST(PosePick, TakeGroups) {
  // What a missing row leads to depends on the movement rows of the take: -144 with a weapon gives
  // nothing for takeType 1, which has none for standing, but the plain stand for takeType 2. The
  // sword row needs both the skill and carryType 12; with 11 the skill changes nothing and 62
  // stays.
  runCases({
      {"A common: thrown body", 0, 1, 0, 22, 0, 3, {66}},
      {"A common: -257 has a row", 0, 1, 11, -257, 0, 90, {268}},
      {"A: 257 has none, takeType 1 has no movement row", 0, 1, 0, 257, 0, 3, {}},
      {"A bare-handed 5", 0, 1, 0, 5, 0, 17, {26}},
      {"A bare-handed 5 later", 0, 1, 0, 5, 0, 16, {27}},
      {"A weapon 5", 0, 1, 11, 5, 0, 13, {60}},
      {"A weapon 5, iron cutter with a sword", 0, 1, 12, 5, 0, 5, {84}, ironCutter},
      {"A weapon 5, iron cutter without a sword", 0, 1, 11, 5, 0, 5, {62}, ironCutter},
      {"A bare 21 and 113 share the grab row", 0, 20, 0, 113, 0, 8, {28}},
      {"A weapon has no 21", 0, 20, 11, 21, 0, 8, {}},
      {"A weapon -136 as the bare charge", 0, 1, 11, -136, 0, 16, {6}, released},
      {"A weapon -171 as the bare strike", 0, 1, 11, -171, 0, 0, {220}},
      {"A 144 with a weapon", 0, 1, 11, 144, 0, 0, {4}},
      {"A -144 with a weapon has no row", 0, 1, 11, -144, 0, 0, {}},
      {"A -144 carrying a weapon idle: plain stand", 0, 2, 11, -144, 0, 0, {0}},
      {"A 145 in the air", 0, 53, 0, 145, 0, 1, {137}, airborne},
      {"A 145 on the ground, 53", 0, 53, 0, 145, 0, 1, {138}},
      {"A 145 on the ground", 0, 54, 0, 145, 0, 1, {139}},
      {"A 153 landed", 0, 1, 0, 153, 0, 9, {10}, landed},
      {"A 252 missed", 0, 1, 0, 252, 0, 1, {286}},
      {"A 180 cycle with a weapon", 0, 1, 11, 180, 0, 24, {34}},
      {"A 112 cycle bare-handed", 0, 1, 0, 112, 0, 4, {237}},
      {"A 112 cycle wraps", 0, 1, 0, 112, 0, 6, {137}},
      {"A 143 bare-handed pause", 0, 1, 0, 143, 0, 40, {0}},
      {"A -160 with a weapon", 0, 1, 11, -160, 0, 32, {209}},
      {"83 belongs to group C", 0, 83, 0, 121, 0, 19, {191}},
      {"B seated", 0, 12, 0, 15, 0, 5, {54}},
      {"B unlisted falls to movement", 0, 12, 0, 1, 0, 5, {49}},
      {"C leg swing", 0, 6, 0, 104, 0, 77, {48}},
      {"C leg swing turning", 0, 9, 0, -104, 0, 49, {44}},
      {"C unlisted falls to movement", 0, 6, 0, 1, 1, 14, {45}},
      {"13 to 19 skip the tables", 0, 13, 0, 1, 0, 13, {}},
  });
}

// The last stage, reached when no earlier one has ended the choice. takeType and carryType select
// a set of poses, and movestate and count select one from it.
TEST(PosePick, Movement) {
  // Landing gives pose 11 even for takes that have no standing pose, such as 1, or 36 with a
  // weapon; the bucket is an exception and keeps 79. Cart 31 shows its run only from attackType 20
  // on, so 20 gives 67 and 19 gives nothing. During a technique the plain run is left out, but the
  // plain walk is still shown.
  runCases({
      {"stand", 0, 0, 0, 0, MoveStand, 0, {0}},
      {"stand, 72", 0, 72, 0, 0, MoveStand, 0, {155}},
      {"walk, first step", 0, 0, 0, 0, MoveWalk, 13, {1}},
      {"walk, second step", 0, 0, 0, 0, MoveDepthWalk, 6, {2}},
      {"walk, between", 0, 0, 0, 0, MoveSit, 12, {0}},
      {"run", 0, 0, 0, 0, MoveRun, 5, {0}},
      {"run, stride", 0, 0, 0, 0, MoveRun, 4, {3}},
      {"skid", 0, 0, 0, 0, MoveRun, 4, {0}, skidding},
      {"jump", 0, 0, 0, 0, MoveJump, 0, {10}},
      {"landing", 0, 0, 0, 0, MoveLand, 0, {11}},
      {"landing with takeType 1", 0, 1, 0, 0, MoveRunLand, 0, {11}},
      {"takeType 1 standing", 0, 1, 0, 0, MoveStand, 0, {}},
      {"carrying overhead", 0, 2, 3, 0, MoveWalk, 14, {22}},
      {"carrying overhead, jump", 0, 36, 10, 0, MoveRunJump, 0, {25}},
      {"36 with a weapon gets nothing", 0, 36, 11, 0, MoveStand, 0, {}},
      {"36 with a weapon still lands", 0, 36, 11, 0, MoveLand, 0, {11}},
      {"carried weapon walks plainly", 0, 2, 11, 0, MoveWalk, 3, {2}},
      {"nothing carried walks plainly", 0, 2, 0, 0, MoveWalk, 14, {1}},
      {"leg hold run", 0, 6, 0, 0, MoveRun, 1, {47}},
      {"seated", 0, 12, 0, 0, MoveWalk, 3, {50}},
      {"cart 31 needs carry 2", 0, 31, 1, 0, MoveStand, 0, {}},
      {"cart 31 running during 20", 0, 31, 2, 20, MoveRun, 3, {67}},
      {"cart 31 running during 19", 0, 31, 2, 19, MoveRun, 3, {}},
      {"cart 32 skid during 19", 0, 32, 2, 19, MoveRun, 3, {68}, skidding},
      {"cart 32 jump", 0, 32, 2, 0, MoveJump, 0, {10}},
      {"bucket, walk between steps", 0, 33, 2, 0, MoveWalk, 8, {81}},
      {"bucket, walk rest", 0, 33, 2, 0, MoveWalk, 20, {79}},
      {"bucket, run stride", 0, 33, 2, 0, MoveRun, 2, {80}},
      {"bucket, run stride in a technique", 0, 33, 2, 9, MoveRun, 2, {79}},
      {"bucket, landing", 0, 33, 2, 0, MoveLand, 0, {79}},
      {"bucket, scripted", 0, 33, 2, 0, 10, 0, {0, 79}},
      {"142 everywhere", 0, 142, 0, 0, MoveRun, 2, {267}},
      {"142 lands", 0, 142, 0, 0, MoveLand, 0, {11}},
      {"running during a technique", 0, 0, 0, 9, MoveRun, 6, {}},
      {"walking during a technique", 0, 0, 0, 9, MoveWalk, 2, {2}},
  });
}
