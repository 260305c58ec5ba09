/*
 * Checks which body box SetBodyBox picks from a fighter's hit type, attack type, movement, hold
 * type, count and moveZ. boxFor builds a new fighter, copies a State onto its status, calls
 * SetBodyBox once and returns the four box fields, so no table row can affect the next. The last
 * test keeps one fighter over several calls instead, because there the box left by the previous
 * call is the expected result.
 */
#include <gtest/gtest.h>

#include <memory>

#include "chara/human.h"
#include "chara/human_construct_fixture.h"
#include "chara/status.h"

namespace {

// The defaults describe a fighter standing idle, which is why an empty row expects kStanding. A
// row names just the fields that differ, and designated initializers must follow the order of
// declaration here.
struct State {
  short hitType = 0;
  short attackType = 0;
  short movestate = MoveStand;
  short holdType = 0;
  int count = 0;
  double moveZ = 0;
};

struct Box {
  short width, height, boxX, depth;
};

constexpr short kOldDepth = 5;  // the depth a rule that keeps it leaves
constexpr Box kStanding = {16, 32, 0, 8};
constexpr Box kLying = {32, 16, 8, kOldDepth};
constexpr Box kLanding = {16, 24, 0, 8};
// The curled boxes have the same offset and swapped sides, 24 by 23 and 23 by 24. The rolling
// moves switch between them as the count runs.
constexpr Box kCurledA = {24, 23, 3, kOldDepth};
constexpr Box kCurledB = {23, 24, 3, kOldDepth};

Box boxFor(const State& st, short facing) {
  // The fighter is freed on return, so the box goes back as a copy.
  std::unique_ptr<Human> h(MakeFighter());
  Status& s = *h->status;
  s.hitType = st.hitType;
  s.attackType = st.attackType;
  s.movestate = st.movestate;
  s.holdType = st.holdType;
  s.count = st.count;
  s.moveZ = st.moveZ;
  s.facing = facing;
  // Set before the call and different from the 8 of a standing box, so a rule that leaves the
  // depth alone shows up as 5.
  s.boxDepth = kOldDepth;
  h->SetBodyBox();
  return {s.boxWidth, s.boxHeight, s.boxX, s.boxDepth};
}

// The first rule that fits wins; boxes as the fighter faces left (no mirror).
TEST(HumanBodyBox, FirstMatchingRuleSetsTheBox) {
  // The number in a label is the rule's place in the order. Row "1: wins over landing" also fits
  // the landing rule 22, yet must get rule 1's box. Several pairs sit on both sides of a limit:
  // 157 lies at count 27 and stands at 28, and hit type 45 lies at moveZ 0.5 and goes on to
  // standing at 0.6. In rule 5, r is the remainder of the count by 32, so count 52 gives 20.
  struct Case {
    const char* what;
    State state;
    Box box;
  } cases[] = {
      {"standing", {}, kStanding},
      {"1: stumble early", {.hitType = 10, .count = 14}, kCurledA},
      {"1: stumble mid", {.hitType = 10, .count = 8}, kCurledB},
      {"1: wins over landing", {.attackType = 106, .movestate = MoveLand, .count = 2}, kCurledA},
      {"2: thrown", {.hitType = 44}, kLying},
      {"2: technique -114", {.attackType = -114}, kLying},
      {"3: flat fall", {.hitType = 45, .moveZ = 0.5}, kLying},
      {"3: rising goes on", {.hitType = 45, .moveZ = 0.6}, kStanding},
      {"4: roll", {.attackType = 125, .count = 30}, kCurledB},
      {"4: roll other", {.hitType = 70, .count = 20}, kCurledA},
      {"5: r = 0", {.hitType = 72, .count = 64}, kCurledB},
      {"5: r = 20", {.hitType = 72, .count = 52}, kCurledA},
      {"5: r = 12", {.hitType = 72, .count = 12}, kCurledB},
      {"5: negative", {.hitType = 72, .count = -3}, kCurledA},
      {"6: upright", {.attackType = 133, .count = 16}, {16, 32, 0, kOldDepth}},
      {"6: flat", {.attackType = -133, .count = 5}, {32, 16, 0, kOldDepth}},
      {"6: other", {.attackType = 133, .count = 1}, {32, 16, 16, kOldDepth}},
      {"7: 28", {.attackType = 149, .count = 28}, kCurledA},
      {"7: 29", {.attackType = 149, .count = 29}, kCurledB},
      {"7: 0", {.attackType = 149, .count = 0}, kCurledB},
      {"8: late", {.attackType = 157, .count = 27}, kLying},
      {"8: early", {.attackType = 157, .count = 28}, kStanding},
      {"9: high", {.attackType = 169, .count = 33}, {30, 30, 7, kOldDepth}},
      {"9: low", {.attackType = 169, .count = 32}, kLying},
      {"10: r = 5", {.attackType = 170, .count = 21}, kCurledB},
      {"10: r = 2", {.attackType = 170, .count = 18}, kCurledA},
      {"11: -1", {.attackType = 173, .count = -1}, kCurledA},
      {"11: 4", {.attackType = 173, .count = 16}, kCurledB},
      {"12", {.attackType = 175}, {30, 16, 7, kOldDepth}},
      {"13", {.attackType = 176, .movestate = MoveLand}, kStanding},
      {"14: 0", {.attackType = 180, .count = 12}, kCurledA},
      {"14: 1", {.attackType = 180, .count = 1}, kCurledB},
      {"15: 10", {.attackType = 188, .count = 10}, kCurledB},
      {"15: 8", {.attackType = 188, .count = 8}, kCurledA},
      {"15: 5", {.attackType = 188, .count = 5}, kCurledB},
      {"15: 2", {.attackType = 188, .count = 2}, kCurledA},
      {"15: 0", {.attackType = 188, .count = 0}, {16, 32, 0, kOldDepth}},
      {"16: down", {.hitType = 11}, kLying},
      {"16: 89", {.hitType = 89}, kLying},
      {"17", {.hitType = 28, .count = 6}, kCurledB},
      {"18", {.hitType = 29, .count = 6}, kCurledA},
      {"19: defeated", {.hitType = 26}, kLying},
      {"20: late", {.attackType = 138, .count = 12}, kLying},
      {"20: early", {.attackType = 138, .count = 13}, kStanding},
      {"21: carried upright", {.hitType = 12, .holdType = 73}, {16, 32, 0, kOldDepth}},
      {"21: carried standing", {.hitType = 12, .holdType = 96}, kStanding},
      {"21: carried lying", {.hitType = 15, .holdType = 4}, kLying},
      {"22: landing", {.movestate = MoveRunLand}, kLanding},
      {"23: vanish", {.hitType = 27}, {8, 24, 0, 8}},
      {"24: up", {.hitType = 74, .count = 1}, kStanding},
      {"24: down", {.hitType = 83, .count = 0}, kLying},
  };
  for (const Case& c : cases) {
    Box b = boxFor(c.state, 0);
    EXPECT_EQ(b.width, c.box.width) << c.what;
    EXPECT_EQ(b.height, c.box.height) << c.what;
    EXPECT_EQ(b.boxX, c.box.boxX) << c.what;
    EXPECT_EQ(b.depth, c.box.depth) << c.what;
  }
}

// Facing right mirrors boxX about the middle of the standing box.
TEST(HumanBodyBox, FacingRightMirrorsTheBox) {
  struct Case {
    const char* what;
    State state;
    short boxX;
  } cases[] = {
      {"standing", {}, 0},
      {"lying", {.hitType = 11}, 8},
      {"curled A", {.hitType = 10, .count = 2}, 5},
      {"curled B", {.hitType = 10, .count = 8}, 4},
      {"133 at count 1", {.attackType = 133, .count = 1}, 0},
      {"169 high", {.attackType = 169, .count = 40}, 7},
  };
  // The expected offsets follow width - 16 - boxX, where 16 is the standing width. Curled A gives
  // 24 - 16 - 3 = 5, curled B 23 - 16 - 3 = 4, and 133 at count 1 gives 32 - 16 - 16 = 0. A box
  // centred on the standing one, such as lying with 32 - 16 - 8 = 8, keeps its offset.
  for (const Case& c : cases) EXPECT_EQ(boxFor(c.state, 1).boxX, c.boxX) << c.what;
}

// Technique 170 after its 48th frame keeps last frame's box as it stands, mirror and all.
TEST(HumanBodyBox, LateSpinKeepsLastFramesBoxWithoutFlipping) {
  std::unique_ptr<Human> h(MakeFighter());
  Status& s = *h->status;
  s.facing = 1;
  s.attackType = 170;
  s.count = 18;  // curled A, mirrored to boxX 5
  h->SetBodyBox();
  ASSERT_EQ(s.boxX, 5);
  // Three calls in a row show that the kept box stays put. Mirroring the stored offset again would
  // give 24 - 16 - 5 = 3 on the first call and 5 on the second, so a single call or only the last
  // would not be enough.
  for (int count : {49, 60, 50}) {
    s.count = count;
    h->SetBodyBox();
    EXPECT_EQ(s.boxWidth, 24) << count;
    EXPECT_EQ(s.boxX, 5) << count;
  }
}
}  // namespace
