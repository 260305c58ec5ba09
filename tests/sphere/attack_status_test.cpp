/*
 * Builds the hit box of an attack from an owner and its attack, hit and character types, moves it
 * on with Advance, and compares the results with fixed numbers. AttackStatus stays tied to its
 * owner: the Status fields at construction shape the first box, and count, takeType or
 * preserveCount written afterwards are read by Advance. A test therefore has to set these before
 * the call that uses them, and variant after construction, which leaves it at 0. The table of
 * technique boxes is checked by itself, by trying every key from -300 to 300.
 */
#include <gtest/gtest.h>

#include <set>

#include "chara/status.h"
#include "sphere/attack_records.h"
#include "sphere/attack_status_tables.h"
#include "stage/stage.h"

namespace {

// The case tables fill this by position, so changing the order of the fields would change what
// their numbers mean.
struct Box {
  double offsetX, offsetY, offsetZ;
  int front, back, halfY, halfZ;
  bool takenOnly;
};

// The label goes into each message because all cases of a table share these lines; without it a
// failure would not say which case it was.
void expectBox(const AttackStatus& a, const Box& b, const char* what) {
  EXPECT_DOUBLE_EQ(a.offsetX, b.offsetX) << what;
  EXPECT_DOUBLE_EQ(a.offsetY, b.offsetY) << what;
  EXPECT_DOUBLE_EQ(a.offsetZ, b.offsetZ) << what;
  EXPECT_EQ(a.frontHalfWidth, b.front) << what;
  EXPECT_EQ(a.backHalfWidth, b.back) << what;
  EXPECT_EQ(a.halfY, b.halfY) << what;
  EXPECT_EQ(a.halfZ, b.halfZ) << what;
  EXPECT_EQ(a.takenOnly, b.takenOnly) << what;
}

}  // namespace

// More than one type can suggest a box, and the rows fix which wins: attack 8 with reaction 15
// gets the small kick's box, attack 100 with reaction 15 gets the reaction's, and hit type 24
// beats attack 108 but not punch 1. The uncovered types get zeros with takenOnly false, while the
// throws get zeros with it true.
TEST(AttackStatus, ConstructionTakesTheFirstRuleThatFits) {
  struct Case {
    const char* what;
    int attackType, hitType, charaType;
    Box box;
  } cases[] = {
      {"punch", 1, 0, 1, {12, 0, 8, 10, 10, 8, 22, false}},
      {"set A before Table 3", 108, 24, 1, {0, 0, 0, 0, 17, 8, 32, false}},
      {"set A for a thrown bucket", 0, 13, 3, {0, 0, 0, 0, 16, 8, 19, false}},
      {"punch before set A", 1, 24, 1, {12, 0, 8, 10, 10, 8, 22, false}},
      {"column 19", 0, 19, 5, {0, 0, 0, 4, 12, 8, 17, false}},
      {"set A for an unknown kind", 0, 24, 9, {0, 0, 0, 0, 0, 0, 0, false}},
      {"reaction 44", 108, 44, 1, {9, 0, -1, 25, 9, 8, 18, false}},
      {"small kick before reaction 15", 8, 15, 1, {-2, 0, 8, 4, 2, 8, 22, false}},
      {"reaction 15", 100, 15, 1, {7, 0, 0, 16, 16, 8, 16, false}},
      {"throw", 14, 0, 1, {0, 0, 0, 0, 0, 0, 0, true}},
      {"mirrored throw", -133, 0, 1, {0, 0, 0, 0, 0, 0, 0, true}},
      {"basic 29", 29, 0, 1, {-20, 0, 8, -18, 6, 8, 22, false}},
      {"technique 170", 170, 0, 1, {14, 0, -8, 22, 22, 8, 48, false}},
      {"technique 201", 201, 0, 1, {90, 0, 0, 76, 2, 8, 22, false}},
      {"mirrored 257", -257, 0, 1, {0, 0, 0, 0, 0, 0, 0, true}},
      {"technique 150", 150, 0, 1, {13, 0, 0, 11, 10, 8, 21, false}},
      {"burst", 0, 30, 16, {28, 0, -28, 32, 32, 30, 64, false}},
      {"uncovered basic key", 40, 0, 1, {0, 0, 0, 0, 0, 0, 0, false}},
      {"uncovered technique", 122, 0, 1, {0, 0, 0, 0, 0, 0, 0, false}},
      {"uncovered 26", 26, 0, 1, {0, 0, 0, 0, 0, 0, 0, false}},
  };
  for (const Case& c : cases) {
    Status o;
    AttackStatus a(&o, c.attackType, c.hitType, c.charaType);
    expectBox(a, c.box, c.what);
    EXPECT_EQ(a.variant, 0);
  }
}

TEST(AttackStatus, ComputedRowsReadTheOwner) {
  // One owner serves the whole test and its changes add up: the kung fu skill set for 150 is still
  // on for 200.
  Status o;
  o.x = 100;
  o.targetX = 300;
  expectBox(AttackStatus(&o, 110, 0, 1), {56, 0, 8, 8, 6, 16, 22, false}, "110");
  o.skillKungFu = true;
  expectBox(AttackStatus(&o, 150, 0, 1), {11, 0, -4, 13, 12, 8, 21, false}, "150 kung fu");
  o.count = 50;
  expectBox(AttackStatus(&o, 200, 0, 1), {13, 0, 0, 11, 10, 8, 33, false}, "200 early");
  o.count = 51;
  expectBox(AttackStatus(&o, 200, 0, 1), {-5, 0, 0, 8, 13, 8, 24, false}, "200 late");
  // This makes the burst half as large again: 32 becomes 48, 30 becomes 45 and 64 becomes 96. The
  // offset is the half width less 4, so 28 becomes 44.
  o.thrownBomber = true;
  expectBox(AttackStatus(&o, 0, 30, 16), {44, 0, -44, 48, 48, 45, 96, false}, "big burst");
  o.carryType = WeaponLongSword;
  o.skillIronCutter = true;
  expectBox(AttackStatus(&o, 5, 0, 1), {6, 0, 0, 4, 6, 8, 30, false}, "iron cutter");
}

TEST(AttackStatus, HazardBoxesFollowTheSceneryBody) {
  Status o;
  o.boxWidth = 21;
  o.boxDepth = 13;
  o.boxHeight = 9;
  // Half of width 21 is 10 in whole numbers. For depth 13 the offset keeps the fraction, -6.5,
  // while the half depth drops it and is 6.
  o.backKind = 3;
  expectBox(AttackStatus(&o, 0, 0, 0), {0, -6.5, 0, 10, 10, 6, 1, false}, "kind 3");
  o.backKind = 5;
  expectBox(AttackStatus(&o, 0, 0, 0), {0, 8, 0, 10, 10, 8, 9, false}, "trap");
  o.backKind = 6;
  expectBox(AttackStatus(&o, 0, 0, 0), {0, 0, 0, 0, 0, 0, 0, false}, "no hazard");
}

// 159 attack types in 79 boxes; the computed 110, 150 and 200 stand outside the table.
TEST(AttackStatus, TheTechniqueTableHoldsEveryKey) {
  // Several keys share a row, so rows are told apart by address and each counts once, however many
  // keys lead to it.
  std::set<const AttackBoxRow*> rows;
  int keys = 0;
  for (int key = -300; key <= 300; ++key) {
    if (const AttackBoxRow* row = AttackTechniqueBox(key, nullptr)) {
      ++keys;
      rows.insert(row);
    }
  }
  EXPECT_EQ(keys, 159);
  EXPECT_EQ(rows.size(), 79u);
  EXPECT_EQ(AttackTechniqueBox(110, nullptr), nullptr);
}

TEST(AttackStatus, AdvanceFollowsTheSchedules) {
  struct Case {
    const char* what;
    int attackType, hitType, charaType, variant;
    int count, takeType, preserveCount;
    Box box;
  } cases[] = {
      {"109 c 3", 109, 0, 1, 0, 3, 0, 0, {-1, 0, -6, 11, 13, 15, 23, false}},
      {"109 c 22", 109, 0, 1, 0, 22, 0, 0, {12, 0, -6, 16, 12, 15, 23, false}},
      {"111 c 35", 111, 0, 1, 0, 35, 0, 0, {2, 0, 4, 10, 8, 15, 24, false}},
      {"115 c 8", 115, 0, 1, 0, 8, 0, 0, {15, 0, 8, 15, 10, 8, 27, false}},
      {"-115 c 9", -115, 0, 1, 0, 9, 0, 0, {7, 0, 8, 5, 10, 8, 22, false}},
      {"119 take 24", 119, 0, 1, 0, 0, 24, 0, {-14, 0, 8, -4, 12, 15, 20, false}},
      {"133 c 12", 133, 0, 1, 0, 12, 0, 0, {-26, 0, -9, -19, 9, 8, 42, false}},
      {"133 c 40", 133, 0, 1, 0, 40, 0, 0, {-35, 0, 16, -9, 15, 8, 16, false}},
      {"141 take 51", 141, 0, 1, 0, 0, 51, 0, {-14, 0, 0, -6, 16, 8, 22, false}},
      {"152 c -3", 152, 0, 1, 0, -3, 0, 0, {8, 0, 8, 16, 10, 15, 24, false}},
      {"-160 c 31", -160, 0, 1, 0, 31, 0, 0, {-5, 0, 0, 3, 8, 8, 40, false}},
      {"170 p 13 v0", 170, 0, 1, 0, 0, 0, 29, {14, 0, 5, 10, 0, 8, 18, false}},
      {"170 p 0 v1", 170, 0, 1, 1, 0, 0, -32, {-20, 0, 5, 0, 10, 8, 18, false}},
      {"170 p 6 v1", 170, 0, 1, 1, 0, 0, 6, {-7, 0, -8, 18, 0, 8, 10, false}},
      {"swing early", 0, 46, 4, 0, 4, 0, 0, {0, 0, 0, 0, 12, 15, 12, false}},
      {"swing late", 0, 46, 4, 0, 5, 0, 0, {0, 0, -4, 8, 8, 8, 16, false}},
      {"188 c 0", 188, 0, 1, 0, 0, 0, 0, {2, 0, 0, 8, 6, 8, 22, false}},
      {"burst c 9", 0, 30, 16, 0, 9, 0, 0, {20, 0, -20, 24, 24, 23, 48, false}},
      {"burst c 11", 0, 30, 16, 0, 11, 0, 0, {12, 0, -12, 16, 16, 15, 32, false}},
      {"201", 201, 0, 1, 0, 3, 0, 0, {22, 0, 0, 76, 2, 8, 22, false}},
      {"74 c 0", 0, 74, 1, 0, 0, 0, 0, {9, 0, -1, 25, 9, 8, 18, false}},
  };
  for (const Case& c : cases) {
    // Which counter matters depends on the attack: 109 and 133 go by count, 119 by takeType, and
    // 170 by preserveCount together with variant. A step may also change part of a box: 201 is
    // built with offsetX 90 and has 22 at count 3, with the same half widths.
    Status o;
    AttackStatus a(&o, c.attackType, c.hitType, c.charaType);
    a.variant = c.variant;
    o.count = c.count;
    o.takeType = c.takeType;
    o.preserveCount = c.preserveCount;
    a.Advance();
    expectBox(a, c.box, c.what);
  }
}

TEST(AttackStatus, AdvanceLeavesUnnamedFramesAlone) {
  Status o;
  struct Case {
    const char* what;
    int attackType, hitType, variant;
    int count, takeType, preserveCount;
  } cases[] = {
      {"109 beyond its frames", 109, 0, 0, 29, 0, 0},
      {"119 other take", 119, 0, 0, 0, 3, 0},
      {"170 negative off beat", 170, 0, 0, 0, 0, -3},
      {"170 third variant", 170, 0, 2, 0, 0, 1},
      {"plain punch", 1, 0, 0, 3, 0, 0},
  };
  for (const Case& c : cases) {
    AttackStatus a(&o, c.attackType, c.hitType, 1);
    a.variant = c.variant;
    a.takenOnly = true;  // even the flag stays
    // The copy is taken after construction and before Advance, so each case is compared with its
    // own starting box.
    AttackStatus before = a;
    o.count = c.count;
    o.takeType = c.takeType;
    o.preserveCount = c.preserveCount;
    a.Advance();
    expectBox(a,
              {before.offsetX, before.offsetY, before.offsetZ, before.frontHalfWidth, before.backHalfWidth,
               before.halfY, before.halfZ, true},
              c.what);
  }
}

TEST(AttackStatus, IronCutterDropsItsReachAfterTheFirstAdvance) {
  Status o;
  o.carryType = WeaponLongSword;
  o.skillIronCutter = true;
  o.count = 7;
  AttackStatus a(&o, 5, 0, 1);
  a.Advance();
  expectBox(a, {6, 0, 8, 4, 6, 8, 22, false}, "count 7");
  // The same object goes through both calls. This attack is built with halfZ 30 and the first
  // Advance brings it to 22; count 6 then takes offsetZ from 8 to 0 but does not bring the 30
  // back.
  o.count = 6;
  a.Advance();
  expectBox(a, {6, 0, 0, 4, 6, 8, 22, false}, "count 6");
}

TEST(AttackStatus, LateThrowBoxKeepsTheFlag) {
  Status o;
  o.count = 1;
  AttackStatus a(&o, 0, 83, 1);
  // Set by hand, so the true at the end shows that Advance wrote the box and left the flag as it
  // was.
  a.takenOnly = true;
  a.Advance();
  expectBox(a, {0, 0, 0, 17, 0, 8, 32, true}, "83 late");
}
