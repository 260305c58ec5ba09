// Signatures of the engine exports the game calls. Handles are opaque 32-bit values;
// a "slot" is the address where a constructor writes its handle.
#pragma once

#include <cstdarg>
#include <cstdint>

#include "platform/user32.h"
#include "platform/win32.h"

// Declares the call shapes through which the game and the engine exchange handles, text, window
// messages and the Direct3D device. Constructors and destructors take the address of the handle,
// while the other calls on an object take the handle by value. The aliases are function types, not
// pointers, so a variable holding an export needs an added `*`. Formatted output takes a va_list,
// which leaves the variadic part to the caller's wrapper. The device class is only declared here
// because the signatures use nothing but pointers to it. Parameter order and widths must agree
// with the engine's own.
class IDirect3DDevice9;

namespace pelurian {

using Handle = std::uint32_t;

// Error recorder.
using PelurianErrorConstructor_t = void(Handle* slot, int, const char* errorLog, int, const char* traceLog, int);
using PelurianErrorDestructor_t = void(Handle* slot);
using PelurianErrorSetFileLine_t = void(Handle, const char* file, int line, int);
using PelurianErrorSetErrMsgVaList_t = int(Handle, const char* format, std::va_list args);
using PelurianErrorIsString_t = int(Handle);
using PelurianErrorMessageBox_t = void(Handle, HWND owner);

// Format: window, device, timing.
using PelurianFormatConstructor_t = void(Handle* slot);
using PelurianFormatDestructor_t = void(Handle* slot);
using PelurianFormatGet_pConfig_t = Handle(Handle);
using PelurianFormatInit_t = int(Handle, WNDPROC proc, HINSTANCE instance, int showCommand, const char* name, int, int,
                                 const char* configFile, int pacing, int windowed, int width, int height, int, int,
                                 std::int32_t* out);
using PelurianFormatSetFPS_t = void(Handle, int fps);
using PelurianFormatGetFlameTime_t = DWORD(Handle);
using PelurianFormatSleep_t = void(Handle, DWORD milliseconds);
using PelurianFormatGetHWND_t = HWND(Handle);
using PelurianFormatGetLPDIRECT3DDEVICE9_t = IDirect3DDevice9*(Handle);
using PelurianFormatIsActive_t = int(Handle);
using PelurianFormatIsWindowed_t = int(Handle);
using PelurianFormatGetFlags_t = DWORD(Handle);
using PelurianFormatRelease_t = void(Handle);
using PelurianFormatCaptureScreen_t = void(Handle);
using PelurianFormatEventResolution_t = void(Handle, HWND, UINT, WPARAM, LPARAM);
using PelurianFormatSetDesktopRect_t = void(Handle);
using PelurianFormatEventIsActive_t = int(Handle, int active);
using PelurianFormatEventClose_t = void(Handle);
using PelurianFormatTrackPopupMenu_t = void(Handle, HWND, LPARAM);
using PelurianFormatConfigSetKeyAndJoy_t = void(Handle config, int keyIndex, int joyIndex);

// Other engine objects.
using PelurianFilePackConstructor_t = void(Handle* slot, int);
using PelurianFilePackDestructor_t = void(Handle* slot);
using PelurianOggVorbisConstructor_t = void(Handle* slot, int);
using PelurianOggVorbisDestructor_t = void(Handle* slot);
using PelurianInputConstructor_t = void(Handle* slot);
using PelurianInputDestructor_t = void(Handle* slot);
using PelurianInputGetKeyIndex_t = int(Handle);
using PelurianInputGetJoyIndex_t = int(Handle);
using PelurianMusicConstructor_t = void(Handle* slot);
using PelurianMusicDestructor_t = void(Handle* slot);
using PelurianMusicEventPlayMCI_t = void(Handle, HWND, WPARAM);
using PelurianCharConstructor_t = void(Handle* slot);
using PelurianCharDestructor_t = void(Handle* slot);
using PelurianCharEventChar_t = void(Handle, WPARAM, LPARAM);
using PelurianCharEventImeEndComposition_t = void(Handle, HWND);
using PelurianCharEventImeNotify_t = void(Handle);

// 2D text.
using PelurianText2DConstructor_t = void(Handle* slot);
using PelurianText2DDestructor_t = void(Handle* slot);
using PelurianText2DInitFont_t = void(Handle, IDirect3DDevice9* device, int height, int, const char* faceName);
using PelurianText2DBegin_t = void(Handle, DWORD flags);
using PelurianText2DDrawVaList_t = int(Handle, int x, int y, std::uint32_t color, const char* format,
                                       std::va_list args);
using PelurianText2DEnd_t = void(Handle);

// Every export the game only resolves.
using PelurianUnused_t = int();

}  // namespace pelurian
