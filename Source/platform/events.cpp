/*
 * Turns one batch of raw backend input into two outputs: buffered DirectInput records and window
 * events for a registered sink. PumpEvents feeds each event to Handle, which compares keys,
 * buttons, axes and hats with the shared g_held state, updates that state and then pushes a
 * record. Key changes go on to the sink as well, with their scan code translated to a virtual key.
 * A focus loss uses g_held to work out which releases to queue, so whatever is recorded as held
 * must also be entered there.
 */
#include "platform/events.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "platform/input_backend.h"
#include "platform/input_internal.h"

namespace plat {

namespace {

WindowEventSink g_sink = nullptr;
FocusLossHook g_focusHook = nullptr;

// What the pump has passed on as held, so that a focus loss can release it and a
// repeated change is never passed twice.
struct HeldState {
  std::set<int> keys;
  std::map<int, std::set<int>> buttons;    // joystick -> buttons down
  std::map<int, std::map<int, int>> axes;  // joystick -> axis -> last value
  std::map<int, int> hats;                 // joystick -> last hat value (not centred)
};
HeldState g_held;

// With no sink registered the event is dropped, not kept for later.
void Send(WindowEventKind kind, int virtualKey = 0) {
  if (g_sink) g_sink(WindowEvent{kind, virtualKey});
}

// Queues only input records; the sink gets no KeyUp for these keys. Because g_held is emptied at
// the end, a real key-up arriving later finds nothing to erase and is ignored, so no second
// release is queued.
void ReleaseEverything() {
  using input_internal::PushRecord;
  for (int key : g_held.keys) PushRecord(input_internal::KeyboardSource, static_cast<DWORD>(key), 0);
  for (auto& [pad, buttons] : g_held.buttons)
    for (int b : buttons) PushRecord(pad, DIJOFS_BUTTON(b), 0);
  // An axis keeps its entry after returning to 0, so centred axes are skipped here.
  for (auto& [pad, axes] : g_held.axes)
    for (auto& [axis, value] : axes)
      if (value != 0) input_internal::PushAxisRecord(pad, axis, 0);
  for (auto& [pad, hat] : g_held.hats) PushRecord(pad, DIJOFS_POV0, 0xFFFFFFFFu);
  g_held = HeldState{};
}

void Handle(const InputEvent& e) {
  switch (e.kind) {
    case InputEventKind::Key: {
      if (e.code < 0 || e.code > 255) return;
      bool down = e.value != 0;
      // Drops a change that changes nothing: insert reports false for a key already down, erase
      // returns 0 for one not down. Down, down, up for one key thus yields two records, 0x80 and
      // then 0.
      if (down ? !g_held.keys.insert(e.code).second : g_held.keys.erase(e.code) == 0) return;
      input_internal::PushRecord(input_internal::KeyboardSource, static_cast<DWORD>(e.code), down ? 0x80 : 0);
      Send(down ? WindowEventKind::KeyDown : WindowEventKind::KeyUp, VirtualKeyOfScanCode(e.code));
      return;
    }
    case InputEventKind::JoystickAxis: {
      // The range check comes before the map lookup, which would otherwise create an entry for a
      // bad device or axis.
      if (e.device < 0 || e.device >= 16 || e.code < 0 || e.code >= 6) return;
      // A new entry starts at 0, so a first report of 0 counts as unchanged and queues nothing.
      int& last = g_held.axes[e.device][e.code];
      if (last == e.value) return;
      last = e.value;
      input_internal::PushAxisRecord(e.device, e.code, e.value);
      return;
    }
    case InputEventKind::JoystickButton: {
      if (e.device < 0 || e.device >= 16 || e.code < 0 || e.code >= 128) return;
      bool down = e.value != 0;
      auto& buttons = g_held.buttons[e.device];
      if (down ? !buttons.insert(e.code).second : buttons.erase(e.code) == 0) return;
      input_internal::PushRecord(e.device, DIJOFS_BUTTON(e.code), down ? 0x80 : 0);
      return;
    }
    case InputEventKind::JoystickHat: {
      if (e.device < 0 || e.device >= 16) return;
      // A negative value means centred. It is recorded only if the hat was off centre, as
      // 0xFFFFFFFF, the DirectInput value for a centred POV.
      if (e.value < 0) {
        if (g_held.hats.erase(e.device) == 0) return;
        input_internal::PushRecord(e.device, DIJOFS_POV0, 0xFFFFFFFFu);
      } else {
        g_held.hats[e.device] = e.value;
        input_internal::PushRecord(e.device, DIJOFS_POV0, static_cast<DWORD>(e.value));
      }
      return;
    }
    case InputEventKind::Close: Send(WindowEventKind::Close); return;
    case InputEventKind::FocusGained: Send(WindowEventKind::Activate); return;
    case InputEventKind::FocusLost:
      ReleaseEverything();
      if (g_focusHook) g_focusHook();
      Send(WindowEventKind::Deactivate);
      return;
  }
}

}  // namespace

void SetWindowEventSink(WindowEventSink sink) { g_sink = sink; }
void SetFocusLossHook(FocusLossHook hook) { g_focusHook = hook; }

// The batch is collected before any of it is handled, and the sink and focus hook run
// synchronously inside this call.
void PumpEvents() {
  std::vector<InputEvent> events;
  inputBackend().poll(events);
  for (const InputEvent& e : events) Handle(e);
}

namespace input_internal {
// Forgets what is held without queuing releases, unlike ReleaseEverything.
void ResetPumpState() { g_held = HeldState{}; }
}  // namespace input_internal

int VirtualKeyOfScanCode(int dik) {
  // DIK_1 to DIK_9 are consecutive, but DIK_0 follows DIK_9, so zero has its own case below.
  if (dik >= DIK_1 && dik <= DIK_9) return '1' + (dik - DIK_1);
  if (dik >= DIK_F1 && dik <= DIK_F10) return 0x70 + (dik - DIK_F1);
  switch (dik) {
    case DIK_0: return '0';
    case DIK_ESCAPE: return 0x1B;
    case DIK_TAB: return 0x09;
    case DIK_BACK: return 0x08;
    case DIK_RETURN:
    case DIK_NUMPADENTER: return 0x0D;
    case DIK_SPACE: return 0x20;
    case DIK_LSHIFT:
    case DIK_RSHIFT: return 0x10;
    case DIK_LCONTROL:
    case DIK_RCONTROL: return 0x11;
    case DIK_LMENU:
    case DIK_RMENU: return 0x12;
    case DIK_PAUSE: return 0x13;
    case DIK_CAPITAL: return 0x14;
    case DIK_KANA: return 0x15;
    case DIK_KANJI: return 0x19;
    case DIK_CONVERT: return 0x1C;
    case DIK_NOCONVERT: return 0x1D;
    case DIK_PRIOR: return 0x21;
    case DIK_NEXT: return 0x22;
    case DIK_END: return 0x23;
    case DIK_HOME: return 0x24;
    case DIK_LEFT: return 0x25;
    case DIK_UP: return 0x26;
    case DIK_RIGHT: return 0x27;
    case DIK_DOWN: return 0x28;
    case DIK_SYSRQ: return 0x2C;
    case DIK_INSERT: return 0x2D;
    case DIK_DELETE: return 0x2E;
    case DIK_LWIN: return 0x5B;
    case DIK_RWIN: return 0x5C;
    case DIK_APPS: return 0x5D;
    case DIK_NUMPAD0: return 0x60;
    case DIK_NUMPAD1: return 0x61;
    case DIK_NUMPAD2: return 0x62;
    case DIK_NUMPAD3: return 0x63;
    case DIK_NUMPAD4: return 0x64;
    case DIK_NUMPAD5: return 0x65;
    case DIK_NUMPAD6: return 0x66;
    case DIK_NUMPAD7: return 0x67;
    case DIK_NUMPAD8: return 0x68;
    case DIK_NUMPAD9: return 0x69;
    case DIK_MULTIPLY: return 0x6A;
    case DIK_ADD: return 0x6B;
    case DIK_SUBTRACT: return 0x6D;
    case DIK_DECIMAL: return 0x6E;
    case DIK_DIVIDE: return 0x6F;
    case DIK_F11: return 0x7A;
    case DIK_F12: return 0x7B;
    case DIK_NUMLOCK: return 0x90;
    case DIK_SCROLL: return 0x91;
    case DIK_SEMICOLON: return 0xBA;
    case DIK_EQUALS: return 0xBB;
    case DIK_COMMA: return 0xBC;
    case DIK_MINUS: return 0xBD;
    case DIK_PERIOD: return 0xBE;
    case DIK_SLASH: return 0xBF;
    case DIK_GRAVE: return 0xC0;
    case DIK_LBRACKET: return 0xDB;
    case DIK_BACKSLASH: return 0xDC;
    case DIK_RBRACKET: return 0xDD;
    case DIK_APOSTROPHE: return 0xDE;
    case DIK_YEN: return 0xDC;
    case DIK_OEM_102: return 0xE2;
    default: break;
  }
  // Letter scan codes follow the keyboard rows, not the alphabet, so each row indexes a string:
  // DIK_E is DIK_Q + 2 and gives 'E'.
  static const char kLetters[] = "QWERTYUIOP";
  if (dik >= DIK_Q && dik <= DIK_P) return kLetters[dik - DIK_Q];
  static const char kHome[] = "ASDFGHJKL";
  if (dik >= DIK_A && dik <= DIK_L) return kHome[dik - DIK_A];
  static const char kBottom[] = "ZXCVBNM";
  if (dik >= DIK_Z && dik <= DIK_M) return kBottom[dik - DIK_Z];
  return 0;
}

bool HeadlessBackendChosen() {
  const char* backend = std::getenv("VANTORILE_BACKEND");
  return backend && std::strcmp(backend, "headless") == 0;
}

InputBackend& inputBackend() {
  // Chosen once, on the first call; changing the environment variable afterwards has no effect.
  static std::unique_ptr<InputBackend> backend =
      HeadlessBackendChosen() ? MakeHeadlessInputBackend() : MakeSdlInputBackend();
  return *backend;
}

}  // namespace plat
