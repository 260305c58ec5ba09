/*
 * Opens the keyboard and joysticks through DirectInput and turns their buffered records into
 * toggles on a Keyinput. SetUpInputDevices fills the globals, FeedBufferedInput then drains the
 * devices through ReadBuffer, and joystick records pass on through HandleJoystickRecord and, for
 * axes, ApplyAxisRecord. Key and button records flip the stored state whatever their data says, so
 * delivering one record twice would invert it. The last state fed is remembered, so that a focus
 * loss can run one more feed outside the frame. ReleaseInputDevices undoes the set-up.
 */
#include "engine/input_devices.h"

#include <algorithm>
#include <cstdint>

#include "engine/keyinput.h"
#include "platform/events.h"

IDirectInput8A* g_pDirectInput = nullptr;
IDirectInputDevice8A* g_pKeyboard = nullptr;
IDirectInput8A* g_pJoystickInput = nullptr;
IDirectInputDevice8A* g_pJoysticks[MaxJoysticks] = {};
int g_maxJoysticks = 0;
int g_joystickCount = 0;
std::vector<int> g_joystickAxisX;
std::vector<int> g_joystickAxisY;

namespace {

// DirectInput devices start with a buffer size of 0, and GetDeviceData fails on them until this
// property is set. It has to be set before Acquire, because the size cannot change on an acquired
// device.
constexpr DWORD kBufferRecords = 1000;
// SetUpInputDevices stores this before it calls InitJoysticks, which needs the window for
// SetCooperativeLevel.
HWND g_inputWindow = nullptr;
// The raw state the frame feeds; a focus loss feeds the pending releases into it.
Keyinput* g_feedTarget = nullptr;

// Indexed by button number. The spelling has to match g_joystickInputNames exactly, since
// ToggleJoystick compares the text and ignores a name it does not find.
const char* const kButtonNames[16] = {"J_B0", "J_B1", "J_B2",  "J_B3",  "J_B4",  "J_B5",  "J_B6",  "J_B7",
                                      "J_B8", "J_B9", "J_B10", "J_B11", "J_B12", "J_B13", "J_B14", "J_B15"};

// Sets one DWORD property for the device as a whole. DIPH_DEVICE requires dwObj to be 0, and
// dwSize must cover the full DIPROPDWORD while dwHeaderSize covers its header alone.
void SetDeviceDword(IDirectInputDevice8A* device, REFGUID property, DWORD value) {
  DIPROPDWORD prop{};
  prop.diph.dwSize = sizeof prop;
  prop.diph.dwHeaderSize = sizeof prop.diph;
  prop.diph.dwObj = 0;
  prop.diph.dwHow = DIPH_DEVICE;
  prop.dwData = value;
  device->SetProperty(property, &prop.diph);
}

// Reads one device's buffer record by record; `handle` gets each record unless the
// records are being discarded. A lost device is acquired again at once.
template <typename Handler>
void ReadBuffer(IDirectInputDevice8A* device, bool handleRecords, Handler handle) {
  if (!device) return;
  for (;;) {
    DIDEVICEOBJECTDATA record{};
    // Room for one record on the way in, the number actually read on the way out. With flags 0 the
    // call also removes the record from the buffer, so the loop advances and ends once count comes
    // back as 0.
    DWORD count = 1;
    HRESULT hr = device->GetDeviceData(sizeof(DIDEVICEOBJECTDATA), &record, &count, 0);
    if (hr == DIERR_INPUTLOST) {
      if (FAILED(device->Acquire())) return;
      continue;
    }
    if (FAILED(hr) || count == 0) return;
    if (handleRecords) handle(record);
  }
}

// Runs as the focus-loss hook. It passes true for `active` so that the waiting records are applied
// instead of discarded; before the first feed, or once the target is forgotten, it does nothing.
void FeedAfterFocusLoss() {
  if (g_feedTarget) FeedBufferedInput(g_feedTarget, true);
}

}  // namespace

// Creates a device in the next free slot and counts it only on success, so the slots below
// g_joystickCount are filled without a gap during enumeration. With g_maxJoysticks at 2, the
// second device brings the count to 2 and ends the enumeration. A failed creation ends it as well
// and keeps the devices made before it.
BOOL EnumJoysticksCallback(LPCDIDEVICEINSTANCEA instance, void*) {
  if (g_joystickCount >= MaxJoysticks) return DIENUM_STOP;
  if (FAILED(g_pJoystickInput->CreateDevice(instance->guidInstance, &g_pJoysticks[g_joystickCount], nullptr)))
    return DIENUM_STOP;
  ++g_joystickCount;
  return g_joystickCount == g_maxJoysticks ? DIENUM_STOP : DIENUM_CONTINUE;
}

// Gives one axis the range -1000 to 1000. The limits of 500 and -500 in ApplyAxisRecord are half
// of this deflection, so the two must change together. DIPH_BYID makes dwObj select the single
// axis being enumerated.
BOOL EnumJoystickAxesCallback(LPCDIDEVICEOBJECTINSTANCEA object, void* device) {
  DIPROPRANGE range{};
  range.diph.dwSize = sizeof range;
  range.diph.dwHeaderSize = sizeof range.diph;
  range.diph.dwHow = DIPH_BYID;
  range.diph.dwObj = object->dwType;
  range.lMin = -1000;
  range.lMax = 1000;
  HRESULT hr = static_cast<IDirectInputDevice8A*>(device)->SetProperty(DIPROP_RANGE, &range.diph);
  return FAILED(hr) ? DIENUM_STOP : DIENUM_CONTINUE;
}

// SetUpInputDevices passes a null context for the keyboard, so the global device stands in for it
// here.
BOOL EnumKeyboardAxesCallback(LPCDIDEVICEOBJECTINSTANCEA object, void* context) {
  return EnumJoystickAxesCallback(object, context ? context : g_pKeyboard);
}

bool InitJoysticks() {
  // joyGetNumDevs reports how many joysticks the driver supports, not how many are plugged in, so
  // this is only an upper limit for the enumeration.
  g_maxJoysticks = std::min<int>(static_cast<int>(joyGetNumDevs()), MaxJoysticks);
  g_joystickCount = 0;
  // Without the second DirectInput object nothing can be enumerated. A count of 0 never
  // equals the number created, so then every attached controller is taken, up to the
  // table's 16.
  if (!g_pJoystickInput) return false;
  HRESULT hr = g_pJoystickInput->EnumDevices(DI8DEVCLASS_GAMECTRL, EnumJoysticksCallback, nullptr, DIEDFL_ATTACHEDONLY);
  if (FAILED(hr)) {
    // The enumeration may have created some devices before it failed; they are released so that
    // the table and the count both go back to empty.
    for (IDirectInputDevice8A*& pad : g_pJoysticks) {
      if (pad) pad->Release();
      pad = nullptr;
    }
    g_joystickCount = 0;
    return false;
  }
  for (int j = 0; j < g_joystickCount; ++j) {
    IDirectInputDevice8A*& pad = g_pJoysticks[j];
    if (!pad) continue;
    bool failed = FAILED(pad->SetDataFormat(&c_dfDIJoystick2)) ||
                  FAILED(pad->SetCooperativeLevel(g_inputWindow, DISCL_EXCLUSIVE | DISCL_BACKGROUND));
    if (!failed) {
      SetDeviceDword(pad, DIPROP_AXISMODE, DIPROPAXISMODE_ABS);
      SetDeviceDword(pad, DIPROP_BUFFERSIZE, kBufferRecords);
      failed = FAILED(pad->EnumObjects(EnumJoystickAxesCallback, pad, DIDFT_AXIS));
    }
    // A pad that cannot be set up leaves a null slot and the count stays as it is, so later
    // joysticks keep their numbers. ReadBuffer skips the null slot.
    if (failed) {
      pad->Release();
      pad = nullptr;
      continue;
    }
    // Comes last because the data format, cooperative level and buffer size must be in place
    // before a device is acquired.
    pad->Acquire();
  }
  return true;
}

void SetUpInputDevices(HINSTANCE instance, HWND window) {
  g_inputWindow = window;
  // The keyboard.
  if (SUCCEEDED(DirectInput8Create(instance, DIRECTINPUT_VERSION, IID_IDirectInput8A,
                                   reinterpret_cast<void**>(&g_pDirectInput), nullptr)) &&
      SUCCEEDED(g_pDirectInput->CreateDevice(GUID_SysKeyboard, &g_pKeyboard, nullptr))) {
    g_pKeyboard->SetDataFormat(&c_dfDIKeyboard);
    g_pKeyboard->SetCooperativeLevel(window, DISCL_NONEXCLUSIVE | DISCL_BACKGROUND);
    SetDeviceDword(g_pKeyboard, DIPROP_AXISMODE, DIPROPAXISMODE_ABS);
    g_pKeyboard->EnumObjects(EnumKeyboardAxesCallback, nullptr, DIDFT_AXIS);
    SetDeviceDword(g_pKeyboard, DIPROP_BUFFERSIZE, kBufferRecords);
    g_pKeyboard->Acquire();
  }
  // The joysticks, through a second DirectInput object.
  DirectInput8Create(instance, DIRECTINPUT_VERSION, IID_IDirectInput8A, reinterpret_cast<void**>(&g_pJoystickInput),
                     nullptr);
  InitJoysticks();
  // Sized after InitJoysticks, which settles the count. All axes start at 0, meaning no direction
  // is held.
  g_joystickAxisX.assign(static_cast<std::size_t>(g_joystickCount), 0);
  g_joystickAxisY.assign(static_cast<std::size_t>(g_joystickCount), 0);
  plat::SetFocusLossHook(FeedAfterFocusLoss);
}

// Sorts the position into zones 1, 0 and -1 and toggles only when the zone changes. On the
// horizontal axis, 600 from state 0 presses J_RIGHT, 800 then changes nothing, and 300 releases
// it. Going from 600 to -700 flips J_RIGHT off and J_LEFT on. `state` has to mirror what the
// Keyinput holds, because a toggle sent out of step would press where it should release.
void ApplyAxisRecord(Keyinput& keyinput, int joystick, int value, int& state, const char* positiveName,
                     const char* negativeName) {
  int zone = value >= 500 ? 1 : (value <= -500 ? -1 : 0);
  if (zone == state) return;
  if (state == 0) {
    keyinput.ToggleJoystick(zone > 0 ? positiveName : negativeName, joystick);
  } else if (zone == 0) {
    keyinput.ToggleJoystick(state > 0 ? positiveName : negativeName, joystick);
  } else {
    // From one side straight to the other: the positive name first either way.
    keyinput.ToggleJoystick(positiveName, joystick);
    keyinput.ToggleJoystick(negativeName, joystick);
  }
  state = zone;
}

void HandleJoystickRecord(Keyinput& keyinput, int joystick, const DIDEVICEOBJECTDATA& record) {
  if (joystick < 0) return;
  auto j = static_cast<std::size_t>(joystick);
  // The axis states follow the joysticks; a raw state made for more gets room here.
  if (g_joystickAxisX.size() <= j) g_joystickAxisX.resize(j + 1, 0);
  // Both resizes come before a reference to an element is handed to ApplyAxisRecord, since growing
  // a vector can move its elements.
  if (g_joystickAxisY.size() <= j) g_joystickAxisY.resize(j + 1, 0);
  // The position is a signed value in the range set at start-up.
  int value = static_cast<int>(static_cast<std::int32_t>(record.dwData));
  // Button offsets are consecutive bytes beginning at 48, so offset 51 gives index 3 and the name
  // J_B3.
  if (record.dwOfs >= DIJOFS_BUTTON(0) && record.dwOfs <= DIJOFS_BUTTON(15)) {
    keyinput.ToggleJoystick(kButtonNames[record.dwOfs - DIJOFS_BUTTON(0)], joystick);
  } else if (record.dwOfs == DIJOFS_X) {
    ApplyAxisRecord(keyinput, joystick, value, g_joystickAxisX[j], "J_RIGHT", "J_LEFT");
  } else if (record.dwOfs == DIJOFS_Y) {
    ApplyAxisRecord(keyinput, joystick, value, g_joystickAxisY[j], "J_DOWN", "J_UP");
  }
}

// The target is remembered even on an inactive frame, so the focus-loss hook has it at hand. A
// null `keyinput` still empties the buffers, and the handlers that dereference it are then not
// called.
void FeedBufferedInput(Keyinput* keyinput, bool active) {
  g_feedTarget = keyinput;
  bool handle = active && keyinput;
  ReadBuffer(g_pKeyboard, handle, [&](const DIDEVICEOBJECTDATA& r) { keyinput->ToggleKey(static_cast<int>(r.dwOfs)); });
  for (int j = 0; j < g_joystickCount; ++j)
    ReadBuffer(g_pJoysticks[j], handle, [&](const DIDEVICEOBJECTDATA& r) { HandleJoystickRecord(*keyinput, j, r); });
}

// Compares first, so deleting some other Keyinput leaves the current target in place. Without this
// call the focus-loss hook could feed a deleted object.
void ForgetInputFeedTarget(const Keyinput* keyinput) {
  if (g_feedTarget == keyinput) g_feedTarget = nullptr;
}

// Leaves the target and the held values in Keyinput untouched; only the waiting records go.
void DrainInputBuffers() {
  auto ignore = [](const DIDEVICEOBJECTDATA&) {};
  ReadBuffer(g_pKeyboard, false, ignore);
  for (int j = 0; j < g_joystickCount; ++j) ReadBuffer(g_pJoysticks[j], false, ignore);
}

// Removes the hook first so that a focus loss during shutdown cannot start a feed. Each device is
// unacquired and released before the DirectInput objects, and clearing the pointers and the count
// makes a later feed or a second release find nothing to do.
void ReleaseInputDevices() {
  plat::SetFocusLossHook(nullptr);
  g_feedTarget = nullptr;
  for (IDirectInputDevice8A*& pad : g_pJoysticks) {
    if (pad) {
      pad->Unacquire();
      pad->Release();
    }
    pad = nullptr;
  }
  g_joystickCount = 0;
  if (g_pKeyboard) {
    g_pKeyboard->Unacquire();
    g_pKeyboard->Release();
    g_pKeyboard = nullptr;
  }
  if (g_pJoystickInput) g_pJoystickInput->Release();
  g_pJoystickInput = nullptr;
  if (g_pDirectInput) g_pDirectInput->Release();
  g_pDirectInput = nullptr;
  g_joystickAxisX.clear();
  g_joystickAxisY.clear();
}
