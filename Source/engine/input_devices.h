// The keyboard and the joysticks through DirectInput in buffered mode: the set-up at
// start-up, and the per-frame drain of every device's buffer into the raw input state.
#pragma once

#include <vector>

#include "platform/dinput.h"

class Keyinput;

constexpr int MaxJoysticks = 16;

extern IDirectInput8A* g_pDirectInput;
extern IDirectInputDevice8A* g_pKeyboard;
extern IDirectInput8A* g_pJoystickInput;
extern IDirectInputDevice8A* g_pJoysticks[MaxJoysticks];
extern int g_maxJoysticks;
extern int g_joystickCount;
// Direction of each joystick's horizontal and vertical axis now held in the raw state:
// -1 left/up, 1 right/down, 0 none. g_joystickCount entries each.
extern std::vector<int> g_joystickAxisX;
extern std::vector<int> g_joystickAxisY;

BOOL EnumJoysticksCallback(LPCDIDEVICEINSTANCEA instance, void* context);
BOOL EnumJoystickAxesCallback(LPCDIDEVICEOBJECTINSTANCEA object, void* device);
BOOL EnumKeyboardAxesCallback(LPCDIDEVICEOBJECTINSTANCEA object, void* context);
bool InitJoysticks();

// Start-up: the keyboard (DirectInput object, device, format, cooperative level,
// buffer of 1000 records, acquire), then the second DirectInput object and the
// joysticks, then the axis states. Nothing here stops the start-up.
void SetUpInputDevices(HINSTANCE instance, HWND window);

// One frame's feed, after Keyinput::ClearEdges: the keyboard's records, then each
// joystick's in turn. While `active` is false the records are read and discarded.
void FeedBufferedInput(Keyinput* keyinput, bool active);
// A raw state that is being deleted is no longer fed (Keyinput's destructor calls it).
void ForgetInputFeedTarget(const Keyinput* keyinput);
// Reads and discards every buffered record (the window's reactivation).
void DrainInputBuffers();

// The axis rule for one axis record: value v against the direction s now held.
// Toggles `positiveName` / `negativeName` of the joystick as the zone changes.
void ApplyAxisRecord(Keyinput& keyinput, int joystick, int value, int& state, const char* positiveName,
                     const char* negativeName);
// One record of joystick j (button offsets 48..63, axes 0 and 4; others ignored).
void HandleJoystickRecord(Keyinput& keyinput, int joystick, const DIDEVICEOBJECTDATA& record);

// Shutdown: releases the devices and the DirectInput objects.
void ReleaseInputDevices();
