// Private to the platform layer: how the event pump hands device changes to the
// DirectInput stand-in.
#pragma once

#include "platform/dinput.h"

namespace plat::input_internal {

constexpr int KeyboardSource = -1;

// Appends a record to every acquired device that watches `source` (the keyboard, or
// joystick j); a device whose buffer is full drops it and reports the overflow.
void PushRecord(int source, DWORD offset, DWORD data);
// An axis record: `value` in -1000..1000 is mapped to each device's range for the axis.
void PushAxisRecord(int joystick, int axis, int value);
// Forgets what the pump tracks as held (tests).
void ResetPumpState();

}  // namespace plat::input_internal
