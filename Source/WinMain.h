// The entry module: the start-up globals, WinMain with its frame loop, and the two
// window procedures.
#pragma once

#include <vector>

#include "platform/user32.h"
#include "platform/win32.h"

class IDirect3D9;
class IDirect3DDevice9;
class Keyinput;

extern IDirect3D9* g_pD3D;
extern std::vector<std::vector<int>> g_palette;
extern bool g_active;
extern HBRUSH g_hBlackBrush;
extern HWND g_hWnd;
extern IDirect3DDevice9* g_pD3DDevice;
extern Keyinput* g_pKeyinput;
extern HDC g_hDC;
extern bool g_fullScreenNow;

// The static start-up and exit of the program (main runs them around WinMain).
void ConstructGlobals();
void DestroyGlobals();

int WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);

LRESULT WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT WndProcEngine(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

void SetAlphaRenderStates();

// One pacing decision of the frame loop: with the time now, the frame interval and
// the time of the last frame, either a frame runs (the last frame time becomes now),
// or the loop waits `wait` milliseconds, or (the counter wrapped) the last frame time
// restarts at 0. Unsigned arithmetic throughout.
enum class FramePacing { RunFrame, Wait, Restart };
FramePacing PaceFrame(DWORD now, DWORD interval, DWORD& lastFrame, DWORD& wait);

// Where the plain window shows the back buffer of bbWidth x bbHeight in a client area
// of screenWidth x screenHeight: the full height, the aspect kept, centred across (and
// cropped at both sides when wider than the window).
RECT PaintDestination(int bbWidth, int bbHeight, int screenWidth, int screenHeight);

// Called at the start of every frame the loop runs (tests script their input here).
using FrameHook = void (*)();
void SetFrameHook(FrameHook hook);

// The window command keys (there is no menu): Ctrl+F7 .. Ctrl+F10 give the commands
// 40001 (close through the screen), 40002 (close), 40003 (screen capture) and 40004
// (release and restore the device resources).
constexpr WPARAM CommandCloseScreen = 40001;
constexpr WPARAM CommandClose = 40002;
constexpr WPARAM CommandCapture = 40003;
constexpr WPARAM CommandRestoreDevice = 40004;
