#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input_devices.h"
#include "engine/keyinput.h"

namespace {

struct AxisCase {
  const char* name;
  std::vector<int> values;                       // successive x-axis positions
  int right, left;                               // J_RIGHT / J_LEFT held afterwards
  int rightPush, rightPull, leftPush, leftPull;  // edges of the last record
  int state;
};

// Each record is fed in its own frame (edges cleared before it).
TEST(InputAxis, ZoneRule) {
  const AxisCase cases[] = {
      {"centre to right", {600}, 1, 0, 1, 0, 0, 0, 1},
      {"stays right", {600, 900}, 1, 0, 0, 0, 0, 0, 1},
      {"back to centre", {600, 900, 100}, 0, 0, 0, 1, 0, 0, 0},
      {"then left", {600, 900, 100, -1000}, 0, 1, 0, 0, 1, 0, -1},
      {"right straight to left", {1000, -1000}, 0, 1, 0, 1, 1, 0, -1},
      {"left straight to right", {-1000, 1000}, 1, 0, 1, 0, 0, 1, 1},
      {"500 is right", {500}, 1, 0, 1, 0, 0, 0, 1},
      {"-500 is left", {-500}, 0, 1, 0, 0, 1, 0, -1},
      {"499 is centre", {499}, 0, 0, 0, 0, 0, 0, 0},
      {"-499 is centre", {-499}, 0, 0, 0, 0, 0, 0, 0},
      {"left to centre", {-700, -499}, 0, 0, 0, 0, 0, 1, 0},
  };
  for (const AxisCase& c : cases) {
    SCOPED_TRACE(c.name);
    Keyinput k(1);
    int state = 0;
    for (int v : c.values) {
      k.ClearEdges();
      ApplyAxisRecord(k, 0, v, state, "J_RIGHT", "J_LEFT");
    }
    EXPECT_EQ(k.JoystickInput(JoyCodeRight, InputHold, 0), c.right);
    EXPECT_EQ(k.JoystickInput(JoyCodeLeft, InputHold, 0), c.left);
    EXPECT_EQ(k.JoystickInput(JoyCodeRight, InputPush, 0), c.rightPush);
    EXPECT_EQ(k.JoystickInput(JoyCodeRight, InputPull, 0), c.rightPull);
    EXPECT_EQ(k.JoystickInput(JoyCodeLeft, InputPush, 0), c.leftPush);
    EXPECT_EQ(k.JoystickInput(JoyCodeLeft, InputPull, 0), c.leftPull);
    EXPECT_EQ(state, c.state);
  }
}

// The positive name is toggled first in a crossing, whatever it does: a record lost
// earlier shows it, since the toggles then land on inverted inputs.
TEST(InputAxis, CrossingTogglesPositiveThenNegative) {
  Keyinput k(1);
  int state = -1;  // the frame loop believes left is held, but Keyinput never saw it
  ApplyAxisRecord(k, 0, 1000, state, "J_RIGHT", "J_LEFT");
  EXPECT_EQ(k.JoystickInput(JoyCodeRight, InputHold, 0), 1);
  EXPECT_EQ(k.JoystickInput(JoyCodeLeft, InputHold, 0), 1);  // inverted until its next record
  EXPECT_EQ(state, 1);
}

TEST(InputAxis, JoystickRecordsByOffset) {
  g_joystickAxisX.assign(2, 0);
  g_joystickAxisY.assign(2, 0);
  Keyinput k(2);
  auto record = [](DWORD ofs, DWORD data) { return DIDEVICEOBJECTDATA{ofs, data, 0, 0, 0}; };
  HandleJoystickRecord(k, 1, record(DIJOFS_Y, 1000));
  EXPECT_EQ(k.JoystickInput(JoyCodeDown, InputHold, 1), 1);
  HandleJoystickRecord(k, 1, record(DIJOFS_Y, static_cast<DWORD>(-1000)));
  EXPECT_EQ(k.JoystickInput(JoyCodeDown, InputHold, 1), 0);
  EXPECT_EQ(k.JoystickInput(JoyCodeUp, InputHold, 1), 1);
  EXPECT_EQ(g_joystickAxisY[1], -1);
  EXPECT_EQ(g_joystickAxisX[1], 0);

  HandleJoystickRecord(k, 0, record(DIJOFS_BUTTON(15), 0x80));
  EXPECT_EQ(k.JoystickInput(15, InputHold, 0), 1);
  HandleJoystickRecord(k, 0, record(DIJOFS_BUTTON(15), 0x80));  // the value is not read: it flips back
  EXPECT_EQ(k.JoystickInput(15, InputHold, 0), 0);

  // A button beyond 15, the hat, and further axes change nothing.
  Keyinput before = k;
  for (DWORD ofs : {DIJOFS_BUTTON(16), DIJOFS_BUTTON(127), DIJOFS_POV0, DIJOFS_Z, DIJOFS_RX})
    HandleJoystickRecord(k, 0, record(ofs, 9000));
  for (int code = -4; code <= 15; ++code)
    for (int j = 0; j < 2; ++j)
      EXPECT_EQ(k.JoystickInput(code, InputHold, j), before.JoystickInput(code, InputHold, j));
  g_joystickAxisX.clear();
  g_joystickAxisY.clear();
}

}  // namespace
