// Our stand-in for DirectInput 8 in the shape the game uses it: a keyboard and up to
// 16 joysticks in buffered mode. Every change of a key, button or axis becomes one
// buffered record (DIDEVICEOBJECTDATA) in each acquired device that watches it; the
// game drains the buffers once a frame with GetDeviceData. The records come from the
// event pump (events.h), which the backends (input_backend.h) feed.
//
// Keyboard records carry DirectInput scan codes (DIK_*) in dwOfs and 0x80 (pressed) or
// 0 (released) in dwData. Joystick records use the offsets of the extended joystick
// format (DIJOYSTATE2): 0 x axis, 4 y axis, 8 z axis, 12..20 rotations, 32 the
// point-of-view hat, 48 + k button k; an axis record's dwData is its new position in
// the range set with DIPROP_RANGE (the device reports -1000..1000 when asked).
#pragma once

#include <cstddef>

#include "platform/com.h"

// ---------------------------------------------------------------------------
// Result codes, flags and properties
// ---------------------------------------------------------------------------
#define DI_OK S_OK
#define DI_BUFFEROVERFLOW S_FALSE
#define DI_NOEFFECT S_FALSE
#define DIERR_INPUTLOST ((HRESULT)0x8007001E)
#define DIERR_NOTACQUIRED ((HRESULT)0x8007000C)
#define DIERR_INVALIDPARAM E_INVALIDARG
#define DIERR_NOTINITIALIZED ((HRESULT)0x80070015)
#define DIERR_DEVICENOTREG REGDB_E_CLASSNOTREG
#define DIERR_OBJECTNOTFOUND ((HRESULT)0x80070002)
#define DIERR_ACQUIRED ((HRESULT)0x800700AA)

constexpr DWORD DIRECTINPUT_VERSION = 0x0800;

constexpr DWORD DISCL_EXCLUSIVE = 0x1;
constexpr DWORD DISCL_NONEXCLUSIVE = 0x2;
constexpr DWORD DISCL_FOREGROUND = 0x4;
constexpr DWORD DISCL_BACKGROUND = 0x8;
constexpr DWORD DISCL_NOWINKEY = 0x10;

constexpr DWORD DI8DEVCLASS_ALL = 0;
constexpr DWORD DI8DEVCLASS_DEVICE = 1;
constexpr DWORD DI8DEVCLASS_POINTER = 2;
constexpr DWORD DI8DEVCLASS_KEYBOARD = 3;
constexpr DWORD DI8DEVCLASS_GAMECTRL = 4;
constexpr DWORD DIEDFL_ALLDEVICES = 0x0;
constexpr DWORD DIEDFL_ATTACHEDONLY = 0x1;

constexpr BOOL DIENUM_STOP = 0;
constexpr BOOL DIENUM_CONTINUE = 1;

constexpr DWORD DIDFT_ALL = 0x0;
constexpr DWORD DIDFT_RELAXIS = 0x1;
constexpr DWORD DIDFT_ABSAXIS = 0x2;
constexpr DWORD DIDFT_AXIS = 0x3;
constexpr DWORD DIDFT_PSHBUTTON = 0x4;
constexpr DWORD DIDFT_TGLBUTTON = 0x8;
constexpr DWORD DIDFT_BUTTON = 0xC;
constexpr DWORD DIDFT_POV = 0x10;

constexpr DWORD DIPH_DEVICE = 0;
constexpr DWORD DIPH_BYOFFSET = 1;
constexpr DWORD DIPH_BYID = 2;

constexpr DWORD DIPROPAXISMODE_ABS = 0;
constexpr DWORD DIPROPAXISMODE_REL = 1;

// Properties are named by GUID references as in DirectInput.
inline constexpr GUID DIPROP_BUFFERSIZE = MakeStandInGuid(0x100);
inline constexpr GUID DIPROP_AXISMODE = MakeStandInGuid(0x101);
inline constexpr GUID DIPROP_RANGE = MakeStandInGuid(0x102);

inline constexpr GUID IID_IDirectInput8A = MakeStandInGuid(0x110);
inline constexpr GUID IID_IDirectInputDevice8A = MakeStandInGuid(0x111);
inline constexpr GUID GUID_SysKeyboard = MakeStandInGuid(0x120);
inline constexpr GUID GUID_SysMouse = MakeStandInGuid(0x121);
// Joystick j (0..15) of the backend has the instance GUID GUID_Joystick(j).
constexpr GUID GUID_Joystick(int j) { return MakeStandInGuid(0x200 + static_cast<DWORD>(j)); }
inline constexpr GUID GUID_XAxis = MakeStandInGuid(0x130);
inline constexpr GUID GUID_YAxis = MakeStandInGuid(0x131);
inline constexpr GUID GUID_ZAxis = MakeStandInGuid(0x132);
inline constexpr GUID GUID_RxAxis = MakeStandInGuid(0x133);
inline constexpr GUID GUID_RyAxis = MakeStandInGuid(0x134);
inline constexpr GUID GUID_RzAxis = MakeStandInGuid(0x135);
inline constexpr GUID GUID_Button = MakeStandInGuid(0x136);
inline constexpr GUID GUID_Key = MakeStandInGuid(0x137);
inline constexpr GUID GUID_POV = MakeStandInGuid(0x138);

// ---------------------------------------------------------------------------
// Records
// ---------------------------------------------------------------------------
struct DIPROPHEADER {
  DWORD dwSize;
  DWORD dwHeaderSize;
  DWORD dwObj;
  DWORD dwHow;
};
struct DIPROPDWORD {
  DIPROPHEADER diph;
  DWORD dwData;
};
struct DIPROPRANGE {
  DIPROPHEADER diph;
  LONG lMin;
  LONG lMax;
};

// One buffered record: 20 bytes, as the game asks for them.
struct DIDEVICEOBJECTDATA {
  DWORD dwOfs;
  DWORD dwData;
  DWORD dwTimeStamp;
  DWORD dwSequence;
  DWORD uAppData;
};
static_assert(sizeof(DIDEVICEOBJECTDATA) == 20);

// A data format: only its identity matters here.
struct DIDATAFORMAT {
  DWORD dwSize;
  DWORD dwObjSize;
  DWORD dwFlags;
  DWORD dwDataSize;
  DWORD dwNumObjs;
  int kind;  // 1 keyboard, 2 extended joystick
};
extern const DIDATAFORMAT c_dfDIKeyboard;
extern const DIDATAFORMAT c_dfDIJoystick2;

struct DIDEVICEINSTANCEA {
  DWORD dwSize;
  GUID guidInstance;
  GUID guidProduct;
  DWORD dwDevType;
  CHAR tszInstanceName[260];
  CHAR tszProductName[260];
};
using LPCDIDEVICEINSTANCEA = const DIDEVICEINSTANCEA*;

// DIDFT_MAKEINSTANCE(n) | type, as the type id of an object.
constexpr DWORD DIDFT_MAKEINSTANCE(DWORD n) { return (n & 0xFFFF) << 8; }
constexpr DWORD DIDFT_GETINSTANCE(DWORD id) { return (id >> 8) & 0xFFFF; }

struct DIDEVICEOBJECTINSTANCEA {
  DWORD dwSize;
  GUID guidType;
  DWORD dwOfs;
  DWORD dwType;  // object type id: DIDFT_MAKEINSTANCE(n) | DIDFT_ABSAXIS and the like
  DWORD dwFlags;
  CHAR tszName[260];
};
using LPCDIDEVICEOBJECTINSTANCEA = const DIDEVICEOBJECTINSTANCEA*;

using LPDIENUMDEVICESCALLBACKA = BOOL (*)(LPCDIDEVICEINSTANCEA instance, void* context);
using LPDIENUMDEVICEOBJECTSCALLBACKA = BOOL (*)(LPCDIDEVICEOBJECTINSTANCEA object, void* context);

// Offsets of the extended joystick format.
constexpr DWORD DIJOFS_X = 0;
constexpr DWORD DIJOFS_Y = 4;
constexpr DWORD DIJOFS_Z = 8;
constexpr DWORD DIJOFS_RX = 12;
constexpr DWORD DIJOFS_RY = 16;
constexpr DWORD DIJOFS_RZ = 20;
constexpr DWORD DIJOFS_POV0 = 32;
constexpr DWORD DIJOFS_BUTTON(int k) { return 48 + static_cast<DWORD>(k); }

// ---------------------------------------------------------------------------
// Interfaces
// ---------------------------------------------------------------------------
struct DiDeviceState;

class IDirectInputDevice8A : public IUnknown {
 public:
  ULONG AddRef() override;
  ULONG Release() override;
  HRESULT QueryInterface(REFIID iid, void** out) override;

  HRESULT SetDataFormat(const DIDATAFORMAT* format);
  HRESULT SetCooperativeLevel(HWND window, DWORD flags);
  HRESULT SetProperty(REFGUID property, const DIPROPHEADER* header);
  HRESULT GetProperty(REFGUID property, DIPROPHEADER* header);
  HRESULT EnumObjects(LPDIENUMDEVICEOBJECTSCALLBACKA callback, void* context, DWORD flags);
  HRESULT Acquire();
  HRESULT Unacquire();
  // Takes up to *count records (of `recordSize` bytes, at least 20) from the buffer,
  // oldest first, and sets *count to the number taken. DI_BUFFEROVERFLOW once after
  // records were dropped because the buffer was full; DIERR_INPUTLOST once after the
  // device lost its input (it is then no longer acquired); DIERR_NOTACQUIRED when
  // not acquired.
  HRESULT GetDeviceData(DWORD recordSize, DIDEVICEOBJECTDATA* records, DWORD* count, DWORD flags);

  DiDeviceState* state() { return state_; }

 private:
  friend class IDirectInput8A;
  explicit IDirectInputDevice8A(DiDeviceState* state);
  ~IDirectInputDevice8A() override;
  ULONG refs_ = 1;
  DiDeviceState* state_;
};

class IDirectInput8A : public IUnknown {
 public:
  ULONG AddRef() override;
  ULONG Release() override;
  HRESULT QueryInterface(REFIID iid, void** out) override;

  // GUID_SysKeyboard or a joystick's instance GUID from EnumDevices.
  HRESULT CreateDevice(REFGUID instance, IDirectInputDevice8A** device, IUnknown* outer);
  // Lists the keyboard (DI8DEVCLASS_KEYBOARD / ALL) and the attached joysticks
  // (DI8DEVCLASS_GAMECTRL / ALL) in backend order until the callback stops.
  HRESULT EnumDevices(DWORD deviceClass, LPDIENUMDEVICESCALLBACKA callback, void* context, DWORD flags);

 private:
  friend HRESULT DirectInput8Create(HINSTANCE, DWORD, REFIID, void**, IUnknown*);
  IDirectInput8A() = default;
  ~IDirectInput8A() override = default;
  ULONG refs_ = 1;
};
using LPDIRECTINPUT8A = IDirectInput8A*;
using LPDIRECTINPUTDEVICE8A = IDirectInputDevice8A*;

HRESULT DirectInput8Create(HINSTANCE instance, DWORD version, REFIID iid, void** out, IUnknown* outer);

// winmm: the number of joysticks the multimedia interface supports (16 unless a test
// says otherwise, see headless/script.h).
UINT joyGetNumDevs();

// ---------------------------------------------------------------------------
// Keyboard scan codes (DIK_*)
// ---------------------------------------------------------------------------
enum : int {
  DIK_ESCAPE = 0x01,
  DIK_1 = 0x02,
  DIK_2 = 0x03,
  DIK_3 = 0x04,
  DIK_4 = 0x05,
  DIK_5 = 0x06,
  DIK_6 = 0x07,
  DIK_7 = 0x08,
  DIK_8 = 0x09,
  DIK_9 = 0x0A,
  DIK_0 = 0x0B,
  DIK_MINUS = 0x0C,
  DIK_EQUALS = 0x0D,
  DIK_BACK = 0x0E,
  DIK_TAB = 0x0F,
  DIK_Q = 0x10,
  DIK_W = 0x11,
  DIK_E = 0x12,
  DIK_R = 0x13,
  DIK_T = 0x14,
  DIK_Y = 0x15,
  DIK_U = 0x16,
  DIK_I = 0x17,
  DIK_O = 0x18,
  DIK_P = 0x19,
  DIK_LBRACKET = 0x1A,
  DIK_RBRACKET = 0x1B,
  DIK_RETURN = 0x1C,
  DIK_LCONTROL = 0x1D,
  DIK_A = 0x1E,
  DIK_S = 0x1F,
  DIK_D = 0x20,
  DIK_F = 0x21,
  DIK_G = 0x22,
  DIK_H = 0x23,
  DIK_J = 0x24,
  DIK_K = 0x25,
  DIK_L = 0x26,
  DIK_SEMICOLON = 0x27,
  DIK_APOSTROPHE = 0x28,
  DIK_GRAVE = 0x29,
  DIK_LSHIFT = 0x2A,
  DIK_BACKSLASH = 0x2B,
  DIK_Z = 0x2C,
  DIK_X = 0x2D,
  DIK_C = 0x2E,
  DIK_V = 0x2F,
  DIK_B = 0x30,
  DIK_N = 0x31,
  DIK_M = 0x32,
  DIK_COMMA = 0x33,
  DIK_PERIOD = 0x34,
  DIK_SLASH = 0x35,
  DIK_RSHIFT = 0x36,
  DIK_MULTIPLY = 0x37,
  DIK_LMENU = 0x38,
  DIK_SPACE = 0x39,
  DIK_CAPITAL = 0x3A,
  DIK_F1 = 0x3B,
  DIK_F2 = 0x3C,
  DIK_F3 = 0x3D,
  DIK_F4 = 0x3E,
  DIK_F5 = 0x3F,
  DIK_F6 = 0x40,
  DIK_F7 = 0x41,
  DIK_F8 = 0x42,
  DIK_F9 = 0x43,
  DIK_F10 = 0x44,
  DIK_NUMLOCK = 0x45,
  DIK_SCROLL = 0x46,
  DIK_NUMPAD7 = 0x47,
  DIK_NUMPAD8 = 0x48,
  DIK_NUMPAD9 = 0x49,
  DIK_SUBTRACT = 0x4A,
  DIK_NUMPAD4 = 0x4B,
  DIK_NUMPAD5 = 0x4C,
  DIK_NUMPAD6 = 0x4D,
  DIK_ADD = 0x4E,
  DIK_NUMPAD1 = 0x4F,
  DIK_NUMPAD2 = 0x50,
  DIK_NUMPAD3 = 0x51,
  DIK_NUMPAD0 = 0x52,
  DIK_DECIMAL = 0x53,
  DIK_OEM_102 = 0x56,
  DIK_F11 = 0x57,
  DIK_F12 = 0x58,
  DIK_F13 = 0x64,
  DIK_F14 = 0x65,
  DIK_F15 = 0x66,
  DIK_KANA = 0x70,
  DIK_ABNT_C1 = 0x73,
  DIK_CONVERT = 0x79,
  DIK_NOCONVERT = 0x7B,
  DIK_YEN = 0x7D,
  DIK_ABNT_C2 = 0x7E,
  DIK_NUMPADEQUALS = 0x8D,
  DIK_PREVTRACK = 0x90,
  DIK_AT = 0x91,
  DIK_COLON = 0x92,
  DIK_UNDERLINE = 0x93,
  DIK_KANJI = 0x94,
  DIK_STOP = 0x95,
  DIK_AX = 0x96,
  DIK_UNLABELED = 0x97,
  DIK_NEXTTRACK = 0x99,
  DIK_NUMPADENTER = 0x9C,
  DIK_RCONTROL = 0x9D,
  DIK_MUTE = 0xA0,
  DIK_CALCULATOR = 0xA1,
  DIK_PLAYPAUSE = 0xA2,
  DIK_MEDIASTOP = 0xA4,
  DIK_VOLUMEDOWN = 0xAE,
  DIK_VOLUMEUP = 0xB0,
  DIK_WEBHOME = 0xB2,
  DIK_NUMPADCOMMA = 0xB3,
  DIK_DIVIDE = 0xB5,
  DIK_SYSRQ = 0xB7,
  DIK_RMENU = 0xB8,
  DIK_PAUSE = 0xC5,
  DIK_HOME = 0xC7,
  DIK_UP = 0xC8,
  DIK_PRIOR = 0xC9,
  DIK_LEFT = 0xCB,
  DIK_RIGHT = 0xCD,
  DIK_END = 0xCF,
  DIK_DOWN = 0xD0,
  DIK_NEXT = 0xD1,
  DIK_INSERT = 0xD2,
  DIK_DELETE = 0xD3,
  DIK_LWIN = 0xDB,
  DIK_RWIN = 0xDC,
  DIK_APPS = 0xDD,
  DIK_POWER = 0xDE,
  DIK_SLEEP = 0xDF,
};
