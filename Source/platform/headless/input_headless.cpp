// Scripted input: tests queue key, joystick and window events (script.h) and the next
// event pump delivers them.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/headless/script.h"
#include "platform/input_backend.h"
#include "platform/input_internal.h"

namespace {

// The test functions write this state and the backend reads it; there is no lock around it.
struct Script {
  std::vector<plat::InputEvent> queue;
  int joysticks = 0;
  int joyNumDevs = 16;
};

Script& TheScript() {
  static Script script;
  return script;
}

// The queue does not check device or code, so events for a pad that is not attached are delivered
// too.
void Queue(plat::InputEventKind kind, int device, int code, int value) {
  plat::InputEvent e;
  e.kind = kind;
  e.device = device;
  e.code = code;
  e.value = value;
  TheScript().queue.push_back(e);
}

class HeadlessInput : public plat::InputBackend {
 public:
  // Appends to whatever `out` already holds, then empties the queue so that each event is
  // delivered once.
  void poll(std::vector<plat::InputEvent>& out) override {
    auto& queue = TheScript().queue;
    out.insert(out.end(), queue.begin(), queue.end());
    queue.clear();
  }
  int joystickCount() override { return TheScript().joysticks; }
  // Names count from 1: index 0 is "Virtual pad 1".
  std::string joystickName(int index) override { return "Virtual pad " + std::to_string(index + 1); }
  int joystickAxes(int) override { return 2; }
  int joyNumDevs() override { return TheScript().joyNumDevs; }
};

}  // namespace

namespace plat {

std::unique_ptr<InputBackend> MakeHeadlessInputBackend() { return std::make_unique<HeadlessInput>(); }

namespace headless {

void PressKey(int dik) { Queue(InputEventKind::Key, 0, dik, 1); }
void ReleaseKey(int dik) { Queue(InputEventKind::Key, 0, dik, 0); }
// Both events sit in the queue together, so one poll hands over both edges.
void TapKey(int dik) {
  PressKey(dik);
  ReleaseKey(dik);
}

// Out-of-range counts are clamped: 20 becomes 16 and -3 becomes 0. The count joyNumDevs() answers
// is separate and does not follow.
void SetJoystickCount(int count) { TheScript().joysticks = std::clamp(count, 0, 16); }
void SetJoyNumDevs(int count) { TheScript().joyNumDevs = std::max(0, count); }
void QueueJoystickAxis(int pad, int axis, int value) { Queue(InputEventKind::JoystickAxis, pad, axis, value); }
void QueueJoystickButton(int pad, int button, bool down) {
  Queue(InputEventKind::JoystickButton, pad, button, down ? 1 : 0);
}
// 9000 points right, 18000 down.
void QueueJoystickHat(int pad, int hundredthsOfDegree) {
  Queue(InputEventKind::JoystickHat, pad, 0, hundredthsOfDegree);
}

void RequestClose() { Queue(InputEventKind::Close, 0, 0, 0); }
void QueueFocusLost() { Queue(InputEventKind::FocusLost, 0, 0, 0); }
void QueueFocusGained() { Queue(InputEventKind::FocusGained, 0, 0, 0); }

void ResetInput() {
  // A fresh Script drops the queue and brings back 0 pads and 16 supported devices. The pump's
  // held state must go as well, since a release still queued here will never arrive.
  TheScript() = Script{};
  input_internal::ResetPumpState();
}

}  // namespace headless
}  // namespace plat
