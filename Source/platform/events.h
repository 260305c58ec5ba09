// The event pump. PumpEvents polls the backend (input_backend.h) once:
// - keyboard and joystick changes become buffered DirectInput records (dinput.h), each
//   with its sequence number and time stamp;
// - window events (a close request, focus gained or lost, a key going down or up with
//   its Windows virtual-key code) go to the registered sink. The message queue of the
//   window layer registers the sink and turns them into WM_CLOSE, WM_ACTIVATE,
//   WM_KEYDOWN and WM_KEYUP.
// When the window loses the focus, every key, button and stick direction still held is
// released first (its release record is queued, and the focus-loss hook runs), so that
// nothing stays held while the game does not see the keyboard.
#pragma once

namespace plat {

enum class WindowEventKind { Close, Activate, Deactivate, KeyDown, KeyUp };

struct WindowEvent {
  WindowEventKind kind;
  int virtualKey;  // Windows virtual-key code for KeyDown/KeyUp (VK_ESCAPE = 0x1B, VK_TAB = 0x09, VK_F1 = 0x70 ...);
                   // else 0
};

using WindowEventSink = void (*)(const WindowEvent&);

void SetWindowEventSink(WindowEventSink sink);
void PumpEvents();

// Runs on focus loss, after the release records are queued and before the Deactivate
// event reaches the sink. The game uses it to take the releases into its input state
// at once (a window that is inactive discards what it reads later).
using FocusLossHook = void (*)();
void SetFocusLossHook(FocusLossHook hook);

// Virtual-key code of a DirectInput scan code (0 when the key has none), as the
// keyboard layer reports WM_KEYDOWN / WM_KEYUP.
int VirtualKeyOfScanCode(int dik);

}  // namespace plat
