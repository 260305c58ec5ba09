// Scripted input for tests, under the headless backend (VANTORILE_BACKEND=headless).
//
// Everything queued here is delivered by the next plat::PumpEvents() (events.h), in the
// order it was queued: key and joystick changes become buffered DirectInput records,
// and the window events reach the window layer as messages. So a press and a release
// queued before the same frame give one frame with both edges; to hold a key over
// several frames, PressKey, run the frames, then ReleaseKey.
//
// Joysticks: SetJoystickCount(n) attaches n virtual pads before the game enumerates
// its devices (DirectInput lists them at start-up only). Axes take values -1000..1000
// (0 x, 1 y; further axes are reported and ignored by the game); buttons 0..127.
//
// Audio: the headless run uses the virtual mixer, whose voices play in real time
// unless the clock is made manual; then only AdvanceAudioClock moves them.
#pragma once

namespace plat::headless {

// Keyboard, by DirectInput scan code (DIK_* of dinput.h).
void PressKey(int dik);
void ReleaseKey(int dik);
void TapKey(int dik);  // press and release, delivered together

// Joysticks.
void SetJoystickCount(int count);  // 0..16 attached pads
void SetJoyNumDevs(int count);     // what joyGetNumDevs answers (16 by default)
void QueueJoystickAxis(int pad, int axis, int value);
void QueueJoystickButton(int pad, int button, bool down);
void QueueJoystickHat(int pad, int hundredthsOfDegree);  // -1 centred

// Window.
void RequestClose();
void QueueFocusLost();
void QueueFocusGained();

// Drops whatever is queued and not yet delivered, detaches the pads and restores
// joyGetNumDevs; also forgets the held state the pump tracks.
void ResetInput();

// Audio clock of the virtual mixer.
void SetManualAudioClock(bool manual);
void AdvanceAudioClock(unsigned milliseconds);
// Number of times any voice was started since the start of the run.
int VirtualSoundStarts();

}  // namespace plat::headless
