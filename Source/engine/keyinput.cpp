/*
 * Holds the raw input state and changes it one toggle at a time. ToggleKey and ToggleJoystick flip
 * a held value and mark the matching push or pull edge, which stays set until ClearEdges runs.
 * ClearEdges therefore has to come before a frame's records are fed, and the readings after them.
 * KeyboardInput and JoystickInput turn the stored values into 0 or 1.
 */
#include "engine/keyinput.h"

#include "engine/input_devices.h"

// The position in this table is also the index into joystickInputs, so its order must agree with
// InputIndexOfCode.
const char* const g_joystickInputNames[JoystickInputCount] = {
    "J_LEFT", "J_RIGHT", "J_UP", "J_DOWN", "J_B0",  "J_B1",  "J_B2",  "J_B3",  "J_B4",  "J_B5",
    "J_B6",   "J_B7",    "J_B8", "J_B9",   "J_B10", "J_B11", "J_B12", "J_B13", "J_B14", "J_B15",
};

namespace {

// Index into Keyinput::joystickInputs of a joystick code: buttons 0..15 follow the four
// directions; -1 up, -2 down, -3 left, -4 right. -1 when the code names nothing.
int InputIndexOfCode(int code) {
  // JoyCodeLeft gives 0, the place of "J_LEFT", and button code 5 gives 4 + 5 = 9, the place of
  // "J_B5". Code 16 gives -1.
  switch (code) {
    case JoyCodeLeft: return 0;
    case JoyCodeRight: return 1;
    case JoyCodeUp: return 2;
    case JoyCodeDown: return 3;
    default: return code >= 0 && code <= 15 ? 4 + code : -1;
  }
}

}  // namespace

// A negative count becomes 0, which leaves the joystick arrays empty; the range checks then turn
// away every joystick number.
Keyinput::Keyinput(int count)
    : joystickCount(count < 0 ? 0 : count),
      keyHold(KeyboardCodeCount, 0),
      keyPush(KeyboardCodeCount, false),
      keyPull(KeyboardCodeCount, false) {
  for (JoystickInputArrays& input : joystickInputs) {
    input.hold.assign(static_cast<std::size_t>(joystickCount), 0);
    input.push.assign(static_cast<std::size_t>(joystickCount), 0);
    input.pull.assign(static_cast<std::size_t>(joystickCount), 0);
  }
}

// Keeps the focus-loss feed from reaching this object after it is gone.
Keyinput::~Keyinput() { ForgetInputFeedTarget(this); }

// The held value alone decides whether a record counts as a press or a release. Two records for
// one key in the same frame, starting from released, leave hold at 0 with both push and pull set,
// so a quick tap is still seen.
void Keyinput::ToggleKey(int scanCode) {
  if (scanCode < 0 || scanCode >= KeyboardCodeCount) return;
  auto k = static_cast<std::size_t>(scanCode);
  if (keyHold[k] != 0) {
    keyHold[k] = 0;
    keyPull[k] = true;
  } else {
    keyHold[k] = 1;
    keyPush[k] = true;
  }
}

// Finds the input by its text and then flips it as ToggleKey does. An unknown name or a joystick
// outside the count changes nothing.
void Keyinput::ToggleJoystick(const std::string& inputName, int joystick) {
  if (joystick < 0 || joystick >= joystickCount) return;
  auto j = static_cast<std::size_t>(joystick);
  for (int i = 0; i < JoystickInputCount; ++i) {
    if (inputName != g_joystickInputNames[i]) continue;
    JoystickInputArrays& input = joystickInputs[i];
    if (input.hold[j] != 0) {
      input.hold[j] = 0;
      input.pull[j] = 1;
    } else {
      input.hold[j] = 1;
      input.push[j] = 1;
    }
    return;
  }
}

// Run once per frame before the feed; without it an old press would be reported as new again on
// the next frame.
void Keyinput::ClearEdges() {
  for (int k = 0; k < KeyboardCodeCount; ++k) {
    keyPush[static_cast<std::size_t>(k)] = false;
    keyPull[static_cast<std::size_t>(k)] = false;
  }
  for (JoystickInputArrays& input : joystickInputs) {
    for (auto& p : input.push) p = 0;
    for (auto& p : input.pull) p = 0;
  }
}

int Keyinput::KeyboardInput(int keyCode, int kind) const {
  if (keyCode < 0 || keyCode >= KeyboardCodeCount) return 0;
  auto k = static_cast<std::size_t>(keyCode);
  switch (kind) {
    case InputHold: return keyHold[k] != 0 ? 1 : 0;
    case InputPush: return keyPush[k] ? 1 : 0;
    case InputPull: return keyPull[k] ? 1 : 0;
    default: return 0;
  }
}

// The code is turned into an index first, so a code that names no input reads as 0 just like a
// joystick number out of range. An unknown `kind` reads as 0 too.
int Keyinput::JoystickInput(int joystickCode, int kind, int joystick) const {
  int index = InputIndexOfCode(joystickCode);
  if (index < 0 || joystick < 0 || joystick >= joystickCount) return 0;
  const JoystickInputArrays& input = joystickInputs[index];
  auto j = static_cast<std::size_t>(joystick);
  switch (kind) {
    case InputHold: return input.hold[j] != 0 ? 1 : 0;
    case InputPush: return input.push[j] != 0 ? 1 : 0;
    case InputPull: return input.pull[j] != 0 ? 1 : 0;
    default: return 0;
  }
}

int ReadKeyboardInput(const Keyinput* raw, int keyCode, int kind) {
  return raw ? raw->KeyboardInput(keyCode, kind) : 0;
}

int ReadJoystickInput(const Keyinput* raw, int joystickCode, int kind, int joystick) {
  return raw ? raw->JoystickInput(joystickCode, kind, joystick) : 0;
}
