/*
 * Checks how FillPad turns raw key and joystick state into the hold, push and pull values of an
 * Inputconvert. Each filling test toggles inputs on a Keyinput, hands it to FillPad with a row of
 * codes, and compares the pad's fields. The order of toggling and ClearEdges decides whether an
 * input counts as held earlier or as newly pressed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/inputconvert.h"
#include "engine/keyinput.h"
#include "platform/dinput.h"

namespace {

// FillPad finds a code by its position in the row. In the cases below index 4 acts as select, 5 as
// start, 7 as punch, and 8 adds to both punch and kick.
const std::vector<short> kKeyboardRow = {DIK_UP,    DIK_DOWN,   DIK_LEFT,   DIK_RIGHT, DIK_NOCONVERT,
                                         DIK_SPACE, DIK_RSHIFT, DIK_RETURN, DIK_YEN};
const std::vector<short> kJoystickRow = {JoyCodeUp, JoyCodeDown, JoyCodeLeft, JoyCodeRight, 0, 1, 2, 3, 4};

// Read and the tables of expected values fill this by position, and all members are shorts, so a
// changed order would still compile and compare the wrong fields.
struct Pad {
  short xHold, xPush, xPull, yHold, punchHold, punchPush, kickHold, kickPush, startHold, startPush, selectHold;
};
Pad Read(const Inputconvert& p) {
  return {p.xHold,    p.xPush,    p.xPull,     p.yHold,     p.punchHold, p.punchPush,
          p.kickHold, p.kickPush, p.startHold, p.startPush, p.selectHold};
}
// EXPECT_EQ needs this. A field added to Pad must be added here too, or a difference in it passes
// unnoticed.
bool operator==(const Pad& a, const Pad& b) {
  return a.xHold == b.xHold && a.xPush == b.xPush && a.xPull == b.xPull && a.yHold == b.yHold &&
         a.punchHold == b.punchHold && a.punchPush == b.punchPush && a.kickHold == b.kickHold &&
         a.kickPush == b.kickPush && a.startHold == b.startHold && a.startPush == b.startPush &&
         a.selectHold == b.selectHold;
}
// GoogleTest finds this by argument-dependent lookup and prints readable values, not raw bytes,
// when a comparison fails.
void PrintTo(const Pad& p, std::ostream* os) {
  *os << "x " << p.xHold << "/" << p.xPush << "/" << p.xPull << " y " << p.yHold << " punch " << p.punchHold << "/"
      << p.punchPush << " kick " << p.kickHold << "/" << p.kickPush << " start " << p.startHold << "/" << p.startPush
      << " select " << p.selectHold;
}

TEST(InputPad, KeyboardFill) {
  struct Case {
    const char* name;
    std::vector<int> heldBefore;  // held in an earlier frame
    std::vector<int> records;     // this frame's records
    Pad expected;
  } cases[] = {
      {"nothing", {}, {}, {}},
      {"right pressed", {}, {DIK_RIGHT}, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"right held", {DIK_RIGHT}, {}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"left and right held", {DIK_LEFT, DIK_RIGHT}, {}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"right pressed as left is released", {DIK_LEFT}, {DIK_LEFT, DIK_RIGHT}, {1, 1, -1, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"up held", {DIK_UP}, {}, {0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0}},
      {"punch and A+B", {DIK_RETURN, DIK_YEN}, {}, {0, 0, 0, 0, 2, 0, 1, 0, 0, 0, 0}},
      {"A+B pressed", {}, {DIK_YEN}, {0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0}},
      {"start and select", {DIK_NOCONVERT}, {DIK_SPACE}, {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Keyinput k(0);
    for (int key : c.heldBefore) k.ToggleKey(key);
    // Drops the press and release marks but leaves the keys down. Without it "right held" would
    // also report a push. In the left-to-right case the second toggle of left then releases it,
    // giving xPull -1 beside xPush 1.
    k.ClearEdges();
    for (int key : c.records) k.ToggleKey(key);
    Inputconvert pad;
    // The -1 selects the keyboard; numbers from 0 up select a joystick.
    FillPad(pad, -1, kKeyboardRow, &k);
    EXPECT_EQ(Read(pad), c.expected);
  }
}

TEST(InputPad, SameKeyInTwoSlotsSetsBoth) {
  std::vector<short> row = kKeyboardRow;
  row[KeySlotStart] = DIK_RETURN;  // also Punch
  Keyinput k(0);
  k.ToggleKey(DIK_RETURN);
  Inputconvert pad;
  FillPad(pad, -1, row, &k);
  EXPECT_EQ(pad.startPush, 1);
  EXPECT_EQ(pad.punchPush, 1);
}

// Two joysticks are attached, so number 1 is the last one present. Button 3 is punch and button 4
// is punch with kick, which makes punchHold 2 and kickHold 1.
TEST(InputPad, JoystickFillAndAbsentJoystick) {
  Keyinput k(2);
  k.ToggleJoystick("J_LEFT", 1);
  k.ToggleJoystick("J_B3", 1);
  k.ToggleJoystick("J_B4", 1);
  Inputconvert pad;
  FillPad(pad, 1, kJoystickRow, &k);
  EXPECT_EQ(pad.xHold, -1);
  EXPECT_EQ(pad.xPush, -1);
  EXPECT_EQ(pad.punchHold, 2);
  EXPECT_EQ(pad.kickHold, 1);

  // A joystick number beyond those attached (a stale placement) gives no input.
  Inputconvert stale;
  // A value left from before shows that the fill clears the field rather than skipping the pad.
  stale.xHold = 5;
  FillPad(stale, 2, kJoystickRow, &k);
  EXPECT_EQ(stale.xHold, 0);
  EXPECT_EQ(stale.punchHold, 0);
}

// No key is down, so a fill that reset the whole pad would wipe these marks. Indexes 0 and 179 are
// the two ends of the technique tables.
TEST(InputPad, FillLeavesBackStepsAndTechniquesAlone) {
  Keyinput k(0);
  Inputconvert pad;
  pad.backXHold = 1;
  pad.backXPush = -1;
  pad.techniqueHold[179] = 1;
  pad.techniquePush[0] = 1;
  FillPad(pad, -1, kKeyboardRow, &k);
  EXPECT_EQ(pad.backXHold, 1);
  EXPECT_EQ(pad.backXPush, -1);
  EXPECT_EQ(pad.techniqueHold[179], 1);
  EXPECT_EQ(pad.techniquePush[0], 1);
}

TEST(InputPad, ShortOrDamagedRowsReadAsNoInput) {
  Keyinput k(0);
  // With each key from 0 to 255 down, a missing slot wrongly read as some key would show up as a
  // hold.
  for (int key = 0; key < 256; ++key) k.ToggleKey(key);
  std::vector<short> row = {DIK_UP, DIK_DOWN, 300, -7};  // too short, two codes out of range
  Inputconvert pad;
  FillPad(pad, -1, row, &k);
  EXPECT_EQ(pad.yHold, 0);  // down minus up, both held
  EXPECT_EQ(pad.xHold, 0);
  EXPECT_EQ(pad.punchHold, 0);
  EXPECT_EQ(pad.startHold, 0);
}

TEST(InputPad, NewPadIsZero) {
  Inputconvert pad;
  EXPECT_EQ(pad.techniqueHold.size(), 180u);
  EXPECT_EQ(pad.techniquePull.size(), 180u);
  EXPECT_EQ(Read(pad), Pad{});
  EXPECT_EQ(pad.backYPull, 0);
}

}  // namespace
