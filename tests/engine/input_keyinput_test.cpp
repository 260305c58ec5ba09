/*
 * Tests Keyinput alone, with toggles called directly in place of device records. A toggle carries
 * no direction: it flips the hold and sets the push edge when the input goes down or the pull edge
 * when it comes up. Holds last until the next toggle, edges until ClearEdges, which the tests call
 * where a new frame would begin. Keys are addressed by code, joystick inputs by name when toggled
 * and by code when read.
 */
#include <gtest/gtest.h>

#include "engine/keyinput.h"
#include "platform/dinput.h"

namespace {

TEST(Keyinput, EveryRecordTogglesTheKey) {
  Keyinput k(0);
  k.ToggleKey(DIK_SPACE);
  EXPECT_EQ(k.KeyboardInput(DIK_SPACE, InputHold), 1);
  EXPECT_EQ(k.KeyboardInput(DIK_SPACE, InputPush), 1);
  EXPECT_EQ(k.KeyboardInput(DIK_SPACE, InputPull), 0);

  k.ClearEdges();
  EXPECT_EQ(k.KeyboardInput(DIK_SPACE, InputHold), 1);
  EXPECT_EQ(k.KeyboardInput(DIK_SPACE, InputPush), 0);

  k.ToggleKey(DIK_SPACE);
  EXPECT_EQ(k.KeyboardInput(DIK_SPACE, InputHold), 0);
  EXPECT_EQ(k.KeyboardInput(DIK_SPACE, InputPull), 1);
}

TEST(Keyinput, PressAndReleaseInOneFrameSetBothEdges) {
  Keyinput k(0);
  k.ToggleKey(DIK_RETURN);
  k.ToggleKey(DIK_RETURN);
  // The second toggle returns the hold to 0 but does not clear the push edge set by the first, so
  // a quick tap is not lost.
  EXPECT_EQ(k.keyHold[DIK_RETURN], 0);
  EXPECT_TRUE(k.keyPush[DIK_RETURN]);
  EXPECT_TRUE(k.keyPull[DIK_RETURN]);
}

TEST(Keyinput, LostRecordLeavesTheKeyInvertedUntilTheNext) {
  Keyinput k(0);
  k.ToggleKey(DIK_A);  // press seen, release lost
  k.ClearEdges();
  EXPECT_EQ(k.KeyboardInput(DIK_A, InputHold), 1);
  k.ToggleKey(DIK_A);  // the next press flips it back
  EXPECT_EQ(k.KeyboardInput(DIK_A, InputHold), 0);
}

// Keys run from 0 to 255 and joystick codes from -4 to 15. With one joystick, index 1 is already
// out of range. The free functions also read 0 from a null Keyinput.
TEST(Keyinput, OutOfRangeCodesChangeAndReadNothing) {
  Keyinput k(1);
  k.ToggleKey(-1);
  k.ToggleKey(256);
  for (int kind : {InputHold, InputPush, InputPull}) {
    EXPECT_EQ(k.KeyboardInput(-1, kind), 0);
    EXPECT_EQ(k.KeyboardInput(256, kind), 0);
    EXPECT_EQ(k.JoystickInput(-5, kind, 0), 0);
    EXPECT_EQ(k.JoystickInput(16, kind, 0), 0);
    EXPECT_EQ(k.JoystickInput(0, kind, 1), 0);
    EXPECT_EQ(k.JoystickInput(0, kind, -1), 0);
  }
  EXPECT_EQ(ReadKeyboardInput(nullptr, DIK_A, InputHold), 0);
  EXPECT_EQ(ReadJoystickInput(nullptr, 0, InputHold, 0), 0);
}

TEST(Keyinput, JoystickNamesMatchAsWholeStrings) {
  Keyinput k(2);
  k.ToggleJoystick("J_B10", 1);
  EXPECT_EQ(k.JoystickInput(10, InputHold, 1), 1);
  // "J_B1" is the beginning of "J_B10", so a prefix match would have set button 1 here.
  EXPECT_EQ(k.JoystickInput(1, InputHold, 1), 0);
  EXPECT_EQ(k.JoystickInput(10, InputHold, 0), 0);

  k.ToggleJoystick("J_B1", 1);
  EXPECT_EQ(k.JoystickInput(1, InputPush, 1), 1);

  k.ToggleJoystick("j_b1", 1);   // case matters
  k.ToggleJoystick("J_B16", 1);  // no such input
  k.ToggleJoystick("J_B1", 2);   // no such joystick
  // Still held from the valid toggle above; one stray toggle among the three calls would have
  // released it.
  EXPECT_EQ(k.JoystickInput(1, InputHold, 1), 1);

  k.ClearEdges();
  k.ToggleJoystick("J_B1", 1);
  EXPECT_EQ(k.JoystickInput(1, InputHold, 1), 0);
  EXPECT_EQ(k.JoystickInput(1, InputPull, 1), 1);
  // The earlier push was cleared with its frame, so the release leaves the pull edge alone.
  EXPECT_EQ(k.JoystickInput(1, InputPush, 1), 0);
}

TEST(Keyinput, JoystickCodesNameTheDirections) {
  Keyinput k(1);
  const struct {
    const char* name;
    int code;
  } cases[] = {
      {"J_UP", JoyCodeUp}, {"J_DOWN", JoyCodeDown}, {"J_LEFT", JoyCodeLeft}, {"J_RIGHT", JoyCodeRight}, {"J_B0", 0},
      {"J_B15", 15}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    k.ToggleJoystick(c.name, 0);
    EXPECT_EQ(k.JoystickInput(c.code, InputHold, 0), 1);
    // The second toggle releases the input again, so each case starts with nothing held.
    k.ToggleJoystick(c.name, 0);
    EXPECT_EQ(k.JoystickInput(c.code, InputHold, 0), 0);
  }
}

TEST(Keyinput, NoJoystickReadsZero) {
  Keyinput k(0);
  k.ToggleJoystick("J_LEFT", 0);
  // With no joysticks even index 0 is invalid: the toggle is ignored and every code in the range
  // reads 0.
  for (int code = -4; code <= 15; ++code) EXPECT_EQ(k.JoystickInput(code, InputHold, 0), 0);
}

}  // namespace
