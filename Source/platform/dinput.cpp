/*
 * Turns input events into per-device queues of records that the caller drains, behind a
 * DirectInput-style interface. CreateDevice builds a device around a DiDeviceState, whose pointer
 * also goes into one shared list; PushRecord and PushAxisRecord walk that list and append to each
 * matching device. A device stores records only after SetDataFormat, a nonzero buffer size through
 * SetProperty, and Acquire; GetDeviceData then hands them out oldest first. The list, the sequence
 * counter and the queues are used without locking, so pushes and device calls must not overlap
 * across threads.
 */
#include "platform/dinput.h"

#include <time.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <vector>

#include "platform/input_backend.h"
#include "platform/input_internal.h"

const DIDATAFORMAT c_dfDIKeyboard = {24, 16, 0, 256, 256, 1};
const DIDATAFORMAT c_dfDIJoystick2 = {24, 16, 1, 272, 164, 2};

namespace {

constexpr int AxisCount = 6;

struct AxisRange {
  LONG min = 0;
  LONG max = 65535;
};

}  // namespace

// Everything one device remembers between calls. The device object owns it, while the push
// functions reach it through LiveDevices.
struct DiDeviceState {
  int source = 0;  // -1 keyboard, else joystick index
  // Zero means no format has been chosen yet, and Acquire refuses to run in that state.
  int formatKind = 0;
  bool acquired = false;
  DWORD cooperative = 0;
  // Capacity in records, not bytes. At the initial 0 Append discards everything, without flagging
  // an overflow.
  DWORD bufferSize = 0;
  DWORD axisMode = DIPROPAXISMODE_ABS;
  // Set when a record is dropped from a full queue, and kept until a GetDeviceData call without
  // the peek flag reports it.
  bool overflow = false;
  std::deque<DIDEVICEOBJECTDATA> records;
  // Applied when a record is pushed, so changing a range does not rescale records already queued.
  AxisRange ranges[AxisCount];
};

namespace {

// Holds plain pointers it does not own: the device constructor adds one and the destructor takes
// it out. The function-local static is built on first use, so the order of static initialization
// does not matter.
std::vector<DiDeviceState*>& LiveDevices() {
  static std::vector<DiDeviceState*> devices;
  return devices;
}

DWORD g_sequence = 0;

// Milliseconds from the monotonic clock, so changes to the wall clock do not disturb them. The
// cast keeps the low 32 bits, so the value wraps after about 49.7 days; compare times by unsigned
// subtraction.
DWORD TimeStamp() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  std::uint64_t ms = static_cast<std::uint64_t>(t.tv_sec) * 1000u + static_cast<std::uint64_t>(t.tv_nsec) / 1000000u;
  return static_cast<DWORD>(ms);
}

// When the queue is full the new record is lost and the older ones stay, so a reader sees an
// unbroken start followed by a gap.
void Append(DiDeviceState& d, DWORD offset, DWORD data, DWORD time, DWORD sequence) {
  if (!d.acquired || d.bufferSize == 0) return;
  if (d.records.size() >= d.bufferSize) {
    d.overflow = true;
    return;
  }
  d.records.push_back(DIDEVICEOBJECTDATA{offset, data, time, sequence, 0});
}

// Axes sit at 4-byte steps from offset 0: offset 20 gives axis 5, while 24 (past the last axis)
// and 6 (not a multiple of 4) give -1.
int AxisOfOffset(DWORD offset) {
  if (offset % 4 != 0 || offset / 4 >= AxisCount) return -1;
  return static_cast<int>(offset / 4);
}

// Both tables are indexed by axis number, so their order must agree with the offsets, which are
// the axis number times 4.
const GUID kAxisGuids[AxisCount] = {GUID_XAxis, GUID_YAxis, GUID_ZAxis, GUID_RxAxis, GUID_RyAxis, GUID_RzAxis};
const char* const kAxisNames[AxisCount] = {"X Axis", "Y Axis", "Z Axis", "X Rotation", "Y Rotation", "Z Rotation"};

}  // namespace

namespace plat::input_internal {

void PushRecord(int source, DWORD offset, DWORD data) {
  DWORD time = TimeStamp();
  // Taken once per event, outside the loop, so all devices watching the same source get the same
  // time and sequence number for it.
  DWORD sequence = ++g_sequence;
  for (DiDeviceState* d : LiveDevices())
    if (d->source == source) Append(*d, offset, data, time, sequence);
}

void PushAxisRecord(int joystick, int axis, int value) {
  if (axis < 0 || axis >= AxisCount) return;
  value = std::clamp(value, -1000, 1000);
  DWORD time = TimeStamp();
  DWORD sequence = ++g_sequence;
  for (DiDeviceState* d : LiveDevices()) {
    if (d->source != joystick) continue;
    const AxisRange& r = d->ranges[axis];
    // Linear from -1000..1000 onto min..max, rounded to nearest, in 64 bits.
    long long span = static_cast<long long>(r.max) - r.min;
    // With the default range 0..65535 and value 0, this is 1000 * 65535 = 65535000; adding 1000
    // and dividing by 2000 gives 32768. The ends -1000 and 1000 map exactly to 0 and 65535.
    long long scaled = (static_cast<long long>(value) + 1000) * span;
    long long mapped = r.min + (scaled >= 0 ? (scaled + 1000) / 2000 : -((-scaled + 1000) / 2000));
    Append(*d, static_cast<DWORD>(axis) * 4, static_cast<DWORD>(static_cast<std::uint32_t>(mapped)), time, sequence);
  }
}

}  // namespace plat::input_internal

// --- device ---------------------------------------------------------------------
IDirectInputDevice8A::IDirectInputDevice8A(DiDeviceState* state) : state_(state) { LiveDevices().push_back(state_); }

IDirectInputDevice8A::~IDirectInputDevice8A() {
  auto& live = LiveDevices();
  // Must happen before the delete, or the next push would follow a dangling pointer.
  live.erase(std::remove(live.begin(), live.end(), state_), live.end());
  delete state_;
}

ULONG IDirectInputDevice8A::AddRef() { return ++refs_; }
ULONG IDirectInputDevice8A::Release() {
  return ReleaseReference(refs_, [this] { delete this; });
}
HRESULT IDirectInputDevice8A::QueryInterface(REFIID iid, void** out) {
  return QuerySingleInterface(this, IID_IDirectInputDevice8A, iid, out);
}

HRESULT IDirectInputDevice8A::SetDataFormat(const DIDATAFORMAT* format) {
  if (!format) return DIERR_INVALIDPARAM;
  if (state_->acquired) return DIERR_ACQUIRED;
  bool keyboard = state_->source == plat::input_internal::KeyboardSource;
  // Only the format's kind is compared; the sizes and flags in it play no part.
  if (format->kind != (keyboard ? 1 : 2)) return DIERR_INVALIDPARAM;
  state_->formatKind = format->kind;
  return DI_OK;
}

HRESULT IDirectInputDevice8A::SetCooperativeLevel(HWND, DWORD flags) {
  bool exclusive = (flags & DISCL_EXCLUSIVE) != 0, nonExclusive = (flags & DISCL_NONEXCLUSIVE) != 0;
  bool foreground = (flags & DISCL_FOREGROUND) != 0, background = (flags & DISCL_BACKGROUND) != 0;
  // Exactly one flag of each pair is required: 0x5 (exclusive, foreground) passes, while 0x1 alone
  // or 0x7 is refused.
  if (exclusive == nonExclusive || foreground == background) return DIERR_INVALIDPARAM;
  state_->cooperative = flags;
  return DI_OK;
}

HRESULT IDirectInputDevice8A::SetProperty(REFGUID property, const DIPROPHEADER* header) {
  if (!header) return DIERR_INVALIDPARAM;
  if (property == DIPROP_BUFFERSIZE) {
    if (header->dwHow != DIPH_DEVICE || header->dwSize < sizeof(DIPROPDWORD)) return DIERR_INVALIDPARAM;
    if (state_->acquired) return DIERR_ACQUIRED;
    state_->bufferSize = reinterpret_cast<const DIPROPDWORD*>(header)->dwData;
    while (state_->records.size() > state_->bufferSize) state_->records.pop_back();
    return DI_OK;
  }
  if (property == DIPROP_AXISMODE) {
    if (header->dwHow != DIPH_DEVICE || header->dwSize < sizeof(DIPROPDWORD)) return DIERR_INVALIDPARAM;
    DWORD mode = reinterpret_cast<const DIPROPDWORD*>(header)->dwData;
    if (mode != DIPROPAXISMODE_ABS && mode != DIPROPAXISMODE_REL) return DIERR_INVALIDPARAM;
    state_->axisMode = mode;
    return DI_OK;
  }
  if (property == DIPROP_RANGE) {
    if (header->dwSize < sizeof(DIPROPRANGE)) return DIERR_INVALIDPARAM;
    const auto* range = reinterpret_cast<const DIPROPRANGE*>(header);
    if (range->lMin >= range->lMax) return DIERR_INVALIDPARAM;
    if (state_->source == plat::input_internal::KeyboardSource) return DIERR_OBJECTNOTFOUND;
    // At least two and at most six axes are assumed whatever the backend reports: 1 becomes 2, and
    // 8 becomes 6, which keeps the index inside ranges.
    int axes = std::clamp(plat::inputBackend().joystickAxes(state_->source), 2, AxisCount);
    auto set = [&](int axis) { state_->ranges[axis] = AxisRange{range->lMin, range->lMax}; };
    switch (header->dwHow) {
      case DIPH_DEVICE:
        for (int a = 0; a < axes; ++a) set(a);
        return DI_OK;
      case DIPH_BYID: {
        // The axis number sits above the low type byte, as EnumObjects builds it: id 0x202 is axis
        // 2 with the absolute-axis bit.
        int a = static_cast<int>(DIDFT_GETINSTANCE(header->dwObj));
        if ((header->dwObj & DIDFT_AXIS) == 0 || a >= axes) return DIERR_OBJECTNOTFOUND;
        set(a);
        return DI_OK;
      }
      case DIPH_BYOFFSET: {
        int a = AxisOfOffset(header->dwObj);
        if (a < 0 || a >= axes) return DIERR_OBJECTNOTFOUND;
        set(a);
        return DI_OK;
      }
      default: return DIERR_INVALIDPARAM;
    }
  }
  return DIERR_INVALIDPARAM;
}

HRESULT IDirectInputDevice8A::GetProperty(REFGUID property, DIPROPHEADER* header) {
  if (!header) return DIERR_INVALIDPARAM;
  // A structure too small for its property fails these tests and falls through to
  // DIERR_INVALIDPARAM at the end, before anything is written past it.
  if (property == DIPROP_BUFFERSIZE && header->dwSize >= sizeof(DIPROPDWORD)) {
    reinterpret_cast<DIPROPDWORD*>(header)->dwData = state_->bufferSize;
    return DI_OK;
  }
  if (property == DIPROP_AXISMODE && header->dwSize >= sizeof(DIPROPDWORD)) {
    reinterpret_cast<DIPROPDWORD*>(header)->dwData = state_->axisMode;
    return DI_OK;
  }
  if (property == DIPROP_RANGE && header->dwSize >= sizeof(DIPROPRANGE)) {
    int a =
        header->dwHow == DIPH_BYID ? static_cast<int>(DIDFT_GETINSTANCE(header->dwObj)) : AxisOfOffset(header->dwObj);
    if (a < 0 || a >= AxisCount || state_->source < 0) return DIERR_OBJECTNOTFOUND;
    auto* range = reinterpret_cast<DIPROPRANGE*>(header);
    range->lMin = state_->ranges[a].min;
    range->lMax = state_->ranges[a].max;
    return DI_OK;
  }
  return DIERR_INVALIDPARAM;
}

HRESULT IDirectInputDevice8A::EnumObjects(LPDIENUMDEVICEOBJECTSCALLBACKA callback, void* context, DWORD flags) {
  if (!callback) return DIERR_INVALIDPARAM;
  if (state_->source == plat::input_internal::KeyboardSource) return DI_OK;  // a keyboard has no axes
  // DIDFT_ALL is 0 and has no bit to test, so it needs its own comparison.
  if (flags != DIDFT_ALL && (flags & DIDFT_AXIS) == 0) return DI_OK;
  int axes = std::clamp(plat::inputBackend().joystickAxes(state_->source), 2, AxisCount);
  for (int a = 0; a < axes; ++a) {
    DIDEVICEOBJECTINSTANCEA object{};
    object.dwSize = sizeof object;
    object.guidType = kAxisGuids[a];
    // The same offset that PushAxisRecord writes into its records, so a caller can match records
    // to the objects listed here.
    object.dwOfs = static_cast<DWORD>(a) * 4;
    object.dwType = DIDFT_MAKEINSTANCE(static_cast<DWORD>(a)) | DIDFT_ABSAXIS;
    std::snprintf(object.tszName, sizeof object.tszName, "%s", kAxisNames[a]);
    if (callback(&object, context) == DIENUM_STOP) break;
  }
  return DI_OK;
}

HRESULT IDirectInputDevice8A::Acquire() {
  if (state_->formatKind == 0) return DIERR_INVALIDPARAM;
  // S_FALSE is still a success code, so a repeated Acquire passes a SUCCEEDED check and leaves the
  // queue untouched.
  if (state_->acquired) return S_FALSE;
  state_->acquired = true;
  return DI_OK;
}

HRESULT IDirectInputDevice8A::Unacquire() {
  if (!state_->acquired) return DI_NOEFFECT;
  state_->acquired = false;
  // Unread records are thrown away, so the next Acquire starts with an empty queue.
  state_->records.clear();
  return DI_OK;
}

// Copies first and erases afterwards, so a peek differs only in leaving the queue and the overflow
// flag alone. With null records nothing is copied but the count still advances, which lets a
// caller flush the queue by passing a large *count.
HRESULT IDirectInputDevice8A::GetDeviceData(DWORD recordSize, DIDEVICEOBJECTDATA* records, DWORD* count, DWORD flags) {
  if (!count || recordSize < sizeof(DIDEVICEOBJECTDATA)) return DIERR_INVALIDPARAM;
  if (!state_->acquired) {
    *count = 0;
    return DIERR_NOTACQUIRED;
  }
  constexpr DWORD kPeek = 1;
  DWORD wanted = *count;
  DWORD taken = 0;
  auto* out = reinterpret_cast<BYTE*>(records);
  while (taken < wanted && taken < state_->records.size()) {
    if (records) {
      // recordSize is the stride and may exceed 20; the extra bytes are zeroed. With 24, record 2
      // starts at byte 48 and bytes 68 to 71 are zero.
      std::memset(out + taken * recordSize, 0, recordSize);
      std::memcpy(out + taken * recordSize, &state_->records[taken], sizeof(DIDEVICEOBJECTDATA));
    }
    ++taken;
  }
  if (!(flags & kPeek)) state_->records.erase(state_->records.begin(), state_->records.begin() + taken);
  *count = taken;
  if (state_->overflow) {
    if (!(flags & kPeek)) state_->overflow = false;
    // This equals S_FALSE, a success code: the records and *count delivered with it are valid.
    return DI_BUFFEROVERFLOW;
  }
  return DI_OK;
}

// --- DirectInput object --------------------------------------------------------------
ULONG IDirectInput8A::AddRef() { return ++refs_; }
ULONG IDirectInput8A::Release() {
  return ReleaseReference(refs_, [this] { delete this; });
}
HRESULT IDirectInput8A::QueryInterface(REFIID iid, void** out) {
  return QuerySingleInterface(this, IID_IDirectInput8A, iid, out);
}

HRESULT IDirectInput8A::CreateDevice(REFGUID instance, IDirectInputDevice8A** device, IUnknown* outer) {
  if (!device) return DIERR_INVALIDPARAM;
  *device = nullptr;
  if (outer) return DIERR_INVALIDPARAM;
  int source;
  if (instance == GUID_SysKeyboard) {
    source = plat::input_internal::KeyboardSource;
  } else {
    // Means "no match", since -1 is the keyboard and joysticks count from 0.
    source = -2;
    int attached = std::min(plat::inputBackend().joystickCount(), 16);
    for (int j = 0; j < attached; ++j)
      if (instance == GUID_Joystick(j)) source = j;
    if (source == -2) return DIERR_DEVICENOTREG;
  }
  auto* state = new DiDeviceState();
  // Set before the constructor below puts the state in the live list, where the push functions
  // select by source. The device then owns the state and starts with one reference, which the
  // caller must release.
  state->source = source;
  *device = new IDirectInputDevice8A(state);
  return DI_OK;
}

HRESULT IDirectInput8A::EnumDevices(DWORD deviceClass, LPDIENUMDEVICESCALLBACKA callback, void* context, DWORD) {
  if (!callback) return DIERR_INVALIDPARAM;
  if (deviceClass == DI8DEVCLASS_ALL || deviceClass == DI8DEVCLASS_KEYBOARD) {
    DIDEVICEINSTANCEA keyboard{};
    keyboard.dwSize = sizeof keyboard;
    keyboard.guidInstance = GUID_SysKeyboard;
    keyboard.guidProduct = GUID_SysKeyboard;
    keyboard.dwDevType = DI8DEVCLASS_KEYBOARD;
    std::snprintf(keyboard.tszInstanceName, sizeof keyboard.tszInstanceName, "Keyboard");
    std::snprintf(keyboard.tszProductName, sizeof keyboard.tszProductName, "Keyboard");
    // Stopping here ends the whole enumeration, joysticks included.
    if (callback(&keyboard, context) == DIENUM_STOP) return DI_OK;
  }
  if (deviceClass == DI8DEVCLASS_ALL || deviceClass == DI8DEVCLASS_GAMECTRL) {
    plat::InputBackend& backend = plat::inputBackend();
    int attached = std::min(backend.joystickCount(), 16);
    for (int j = 0; j < attached; ++j) {
      DIDEVICEINSTANCEA pad{};
      pad.dwSize = sizeof pad;
      // Built from the backend index alone, so it names a position in the backend's order;
      // CreateDevice finds the joystick by the same computation.
      pad.guidInstance = GUID_Joystick(j);
      pad.guidProduct = GUID_Joystick(j);
      pad.dwDevType = DI8DEVCLASS_GAMECTRL;
      std::string name = backend.joystickName(j);
      std::snprintf(pad.tszInstanceName, sizeof pad.tszInstanceName, "%s", name.c_str());
      std::snprintf(pad.tszProductName, sizeof pad.tszProductName, "%s", name.c_str());
      if (callback(&pad, context) == DIENUM_STOP) break;
    }
  }
  return DI_OK;
}

HRESULT DirectInput8Create(HINSTANCE, DWORD version, REFIID iid, void** out, IUnknown* outer) {
  if (!out) return DIERR_INVALIDPARAM;
  *out = nullptr;
  if (outer || iid != IID_IDirectInput8A) return E_NOINTERFACE;
  // Versions from 0x0800 up are accepted; 0x0700, for example, is refused with *out already null.
  if (version < 0x0800) return DIERR_INVALIDPARAM;
  *out = new IDirectInput8A();
  return DI_OK;
}

// A negative count is raised to 0 first, as the cast would turn it into a huge unsigned number.
UINT joyGetNumDevs() { return static_cast<UINT>(std::max(0, plat::inputBackend().joyNumDevs())); }
