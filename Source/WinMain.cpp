/*
 * Starts the program, runs its paced frame loop and answers its window messages. g_drawMode splits
 * the work: value 1 registers a plain GDI window with WndProc and shows the back buffer on
 * WM_PAINT, while other values let the engine make the window with WndProcEngine. Both paths then
 * share audio, input, the screen object and the loop, which empties the message queue before
 * PaceFrame decides whether runFrame may run. Loop and window procedures meet in the globals
 * below, and g_pScreen is null until start-up is nearly done. ConstructGlobals must run before
 * WinMain, and DestroyGlobals afterwards.
 */
#include "WinMain.h"

#include <cstdint>

#include "engine/application.h"
#include "engine/audio.h"
#include "engine/input_devices.h"
#include "engine/keyinput.h"
#include "engine/settings.h"
#include "engine/sound_globals.h"
#include "platform/com.h"
#include "platform/d3d9.h"
#include "platform/timing.h"
#include "screen/game_state.h"
#include "screen/render_globals.h"
#include "screen/screen_stage.h"

IDirect3D9* g_pD3D = nullptr;
std::vector<std::vector<int>> g_palette;
bool g_active = false;
HBRUSH g_hBlackBrush = nullptr;
HWND g_hWnd = nullptr;
IDirect3DDevice9* g_pD3DDevice = nullptr;
Keyinput* g_pKeyinput = nullptr;
// Valid only between GetDC or BeginPaint and the matching release; the old value stays here
// afterwards and must not be drawn with.
HDC g_hDC = nullptr;
bool g_fullScreenNow = false;
CScreenStage* g_pScreen = nullptr;

namespace {

constexpr const char* kAppName = "vantorile";
constexpr const char* kAlreadyRunning = "すでに同じプログラムが実行されています。";
constexpr const char* kCannotChangeDisplay = "ディスプレイの設定を変更できません";
constexpr const char* kCannotChangeDisplayLong =
    "ディスプレイの設定を変更できません\n\nsystem.txtでバックバッファのサイズをモニタの解像度サイズに合わせる設定に"
    "するかウィンドウモードに設定すると起動できるようになります。";
constexpr const char* kCannotStartCaption = "ゲームを始められません";
constexpr const char* kCannotStartText =
    "解像度の変更が出来ない可能性があります。\nsystem.txtでバックバッファのサイズをモニタの解像度サイズに合わせる"
    "設定にするかウィンドウモードに設定すると起動できるようになります。";
constexpr int kDefaultWindowWidth = 640;
constexpr int kDefaultWindowHeight = 480;

CApplication& app() { return *g_Application; }
pelurian::Handle formatHandle() { return g_pFormat ? g_pFormat->handle : 0; }

bool engineActive() {
  return g_Application && app().PelurianFormatIsActive && app().PelurianFormatIsActive(formatHandle());
}

bool gdiPath() { return g_drawMode == 1; }

LONG switchDisplay(int width, int height) {
  DEVMODEA mode{};
  // Windows reads dmSize as the byte size of the structure. Only width and height are flagged, so
  // depth and refresh rate are not requested, and CDS_FULLSCREEN makes the change temporary:
  // ChangeDisplaySettingsA(nullptr, 0) undoes it.
  mode.dmSize = 156;
  mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
  mode.dmPelsWidth = static_cast<DWORD>(width);
  mode.dmPelsHeight = static_cast<DWORD>(height);
  return ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN);
}

// The window placed so that its client area is g_screenWidth x g_screenHeight, centred.
void sizeWindow(HWND window) {
  int frameX = GetSystemMetrics(SM_CXFIXEDFRAME);
  int frameY = GetSystemMetrics(SM_CYFIXEDFRAME);
  int caption = GetSystemMetrics(SM_CYCAPTION);
  int x = GetSystemMetrics(SM_CXSCREEN) / 2 - g_screenWidth / 2 - frameX;
  int y = GetSystemMetrics(SM_CYSCREEN) / 2 - g_screenHeight / 2 - caption;
  // The outer size adds both frames and the caption: a 640 x 480 client with frames of 3 and a
  // caption of 22 gives 646 x 508.
  MoveWindow(window, x, y, g_screenWidth + 2 * frameX, g_screenHeight + caption + 2 * frameY, FALSE);
}

void clearWindowBlack(HWND window) {
  PAINTSTRUCT paint{};
  g_hDC = BeginPaint(window, &paint);
  if (g_hDC) {
    SelectObject(g_hDC, reinterpret_cast<HGDIOBJ>(g_hBlackBrush));
    SelectObject(g_hDC, GetStockObject(NULL_PEN));
    // With the null pen the rectangle fills one pixel short at the right and bottom, hence the
    // extra 1.
    Rectangle(g_hDC, 0, 0, g_screenWidth + 1, g_screenHeight + 1);
  }
  EndPaint(window, &paint);
}

void toggleFullScreen(HWND window) {
  if (g_fullScreenNow) {
    g_fullScreenNow = false;
    ShowCursor(TRUE);
    if (g_windowSize.size() >= 2 && g_windowSize[0] > 0 && g_windowSize[1] > 0) {
      g_screenWidth = g_windowSize[0];
      g_screenHeight = g_windowSize[1];
    } else {
      g_screenWidth = kDefaultWindowWidth;
      g_screenHeight = kDefaultWindowHeight;
    }
    // The desktop mode comes back before sizeWindow measures the screen, or the window would be
    // centred for the old mode.
    ChangeDisplaySettingsA(nullptr, 0);
    SetWindowLongA(window, GWL_STYLE, static_cast<LONG>(WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX));
    sizeWindow(window);
  } else {
    g_fullScreenNow = true;
    ShowCursor(FALSE);
    g_screenWidth = GetSystemMetrics(SM_CXSCREEN);
    g_screenHeight = GetSystemMetrics(SM_CYSCREEN);
    if (switchDisplay(g_screenWidth, g_screenHeight) != DISP_CHANGE_SUCCESSFUL) {
      MessageBoxA(window, kCannotChangeDisplay, nullptr, MB_OK);
    }
    SetWindowLongA(window, GWL_STYLE, static_cast<LONG>(WS_POPUP | WS_VISIBLE));
    MoveWindow(window, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), FALSE);
  }
  clearWindowBlack(window);
}

// The four window commands, the same in both procedures.
void windowCommand(HWND window, WPARAM wParam, LPARAM lParam) {
  // The low word is the command; an accelerator key sets the high word to 1, so 0x00019C41 still
  // gives 40001.
  switch (wParam & 0xFFFF) {
    case CommandCloseScreen:
      if (g_pScreen) g_pScreen->Close();
      break;
    case CommandClose: PostMessageA(window, WM_CLOSE, 0, 0); break;
    case CommandCapture: app().PelurianFormatCaptureScreen(formatHandle()); break;
    case CommandRestoreDevice:
      if (g_pScreen) {
        // The order matters: the screen lets go of its device resources before the engine call and
        // takes them up again after it.
        g_pScreen->ReleaseDevice();
        app().PelurianFormatRelease(formatHandle());
        g_pScreen->RestoreDevice();
      }
      break;
    default: app().PelurianFormatEventResolution(formatHandle(), window, WM_COMMAND, wParam, lParam); break;
  }
}

// Messages both procedures answer alike.
bool commonMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // True tells the calling procedure to return 0 at once; false passes the message on to its own
  // switch.
  switch (message) {
    case WM_CHAR: app().PelurianCharEventChar(g_pChar->handle, wParam, lParam); return true;
    case WM_IME_ENDCOMPOSITION: app().PelurianCharEventImeEndComposition(g_pChar->handle, window); return true;
    case WM_IME_NOTIFY: app().PelurianCharEventImeNotify(g_pChar->handle); return true;
    case WM_COMMAND: windowCommand(window, wParam, lParam); return true;
    case MM_MCINOTIFY: app().PelurianMusicEventPlayMCI(g_pMusic->handle, window, wParam); return true;
    case WM_DISPLAYCHANGE: app().PelurianFormatSetDesktopRect(formatHandle()); return true;
    default: return false;
  }
}

FrameHook g_frameHook = nullptr;

void runFrame() {
  if (g_frameHook) g_frameHook();
  // Last frame's edges go before new input is fed; the other way round Update would miss the fresh
  // ones.
  g_pKeyinput->ClearEdges();
  // The plain window reads and discards what arrives while it is inactive.
  FeedBufferedInput(g_pKeyinput, gdiPath() ? g_active : true);
  g_hDC = GetDC(g_hWnd);
  g_pScreen->Update();
  // This only marks the window: the loop picks up the resulting WM_PAINT, where WndProc copies the
  // back buffer. FALSE avoids erasing with the white class brush first.
  if (gdiPath()) InvalidateRect(g_hWnd, nullptr, FALSE);
  ReleaseDC(g_hWnd, g_hDC);
}

// The start-up failed in the engine: report it, record it, no loop.
int failedEngineStart() {
  // The advice is about the screen resolution; with no monitor at all the platform has
  // already said that there is no display, and the advice would only mislead.
  if (GetSystemMetrics(SM_CMONITORS) > 0) MessageBoxA(nullptr, kCannotStartText, kCannotStartCaption, MB_OK);
  HANDLE mutex = OpenMutexA(MUTEX_ALL_ACCESS, TRUE, "ERROR_BASE_MUTEX");
  WaitForSingleObject(mutex, INFINITE);
  app().PelurianErrorSetFileLine(g_pError->handle, __FILE__, 690, 0);
  g_pError->SetErrMsg("g_pFormat->Init FAILED");
  ReleaseMutex(mutex);
  CloseHandle(mutex);
  return -1;
}

}  // namespace

RECT PaintDestination(int bbWidth, int bbHeight, int screenWidth, int screenHeight) {
  // Multiplying before dividing keeps the precision. A 640 x 480 buffer in 1920 x 1080 gives d
  // 1440 and x 240; in 600 x 480 d is 640 and x is -20, which crops 20 on each side. A buffer
  // height of 0 gives an empty rectangle.
  int d = bbHeight > 0 ? bbWidth * screenHeight / bbHeight : 0;
  int x = (screenWidth - d) / 2;
  return RECT{x, 0, x + d, screenHeight};
}

void SetFrameHook(FrameHook hook) { g_frameHook = hook; }

FramePacing PaceFrame(DWORD now, DWORD interval, DWORD& lastFrame, DWORD& wait) {
  DWORD elapsed = now - lastFrame;
  // With interval 16 and last frame 1000, a now of 1010 sets wait to 6. If the counter wraps from
  // 0xFFFFFFF8 to 4, elapsed is still 12, but now is below lastFrame, so the count restarts at 0.
  // A wrap with a full interval elapsed simply runs the frame. Only the Wait result writes wait.
  if (elapsed < interval) {
    if (now < lastFrame) {
      lastFrame = 0;
      return FramePacing::Restart;
    }
    wait = interval - elapsed;
    return FramePacing::Wait;
  }
  lastFrame = now;
  return FramePacing::RunFrame;
}

void ConstructGlobals() {
  ConstructApplication();
  g_pD3D = Direct3DCreate9(D3D_SDK_VERSION);
  g_talkVoices.clear();
  g_eventVoices.clear();
  g_qelvornteiVoices.clear();
  g_stageSounds.clear();
  g_windowSize.clear();
  g_palette.clear();
}

void DestroyGlobals() {
  // What WinMain leaves behind (also after an early return) is freed here, so that the
  // program ends with nothing allocated.
  delete g_pScreen;
  g_pScreen = nullptr;
  delete g_pKeyinput;
  g_pKeyinput = nullptr;
  ReleaseInputDevices();
  ReleaseAudio();
  // Closing may already have destroyed the window, so the handle is checked first. The window has
  // to go before its class, which cannot be unregistered while one exists.
  if (g_hWnd && IsWindow(g_hWnd)) DestroyWindow(g_hWnd);
  g_hWnd = nullptr;
  UnregisterClassA(kAppName, nullptr);
  g_pD3DDevice = nullptr;
  if (g_hBlackBrush) DeleteObject(reinterpret_cast<HGDIOBJ>(g_hBlackBrush));
  g_hBlackBrush = nullptr;
  g_palette.clear();
  g_windowSize.clear();
  g_stageSounds.clear();
  g_qelvornteiVoices.clear();
  g_eventVoices.clear();
  g_talkVoices.clear();
  if (g_pD3D) g_pD3D->Release();
  g_pD3D = nullptr;
  DestroyApplication();
}

void SetAlphaRenderStates() {
  if (g_drawMode != 0 || !g_pD3DDevice) return;
  g_pD3DDevice->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
  g_pD3DDevice->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
}

// Returns -1 for a failed start and -2 when the engine path finds another instance; the plain path
// returns 0 for that case, as does a Quit from the audio set-up. Early returns leave most of the
// freeing to DestroyGlobals.
int WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  g_active = true;
  LoadSystemSettings();
  if (g_hBlackBrush) DeleteObject(reinterpret_cast<HGDIOBJ>(g_hBlackBrush));
  g_hBlackBrush = CreateSolidBrush(RGB(0, 0, 0));
  if (!g_pFormat) return -1;
  pelurian::Handle format = formatHandle();

  // The window.
  if (!gdiPath()) {
    std::int32_t unused = 0;
    int result = app().PelurianFormatInit(format, WndProcEngine, instance, showCommand, kAppName, 3, 0,
                                          "Data/Config.dat", g_pacingMode != 0 ? 1 : 0, g_windowMode != 0 ? 1 : 0,
                                          g_screenWidth, g_screenHeight, 0, 1, &unused);
    if (result == -2) {
      MessageBoxA(app().PelurianFormatGetHWND(format), kAlreadyRunning, "エラー", MB_OK | MB_ICONERROR);
      return -2;
    }
    if (result == -1) return failedEngineStart();
  } else {
    WNDCLASSA wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = WndProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconA(instance, "IDI_ICON1");
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = kAppName;
    if (!RegisterClassA(&wc)) return 0;
    // The program's own window does not exist yet, so a match on class and title belongs to
    // another instance.
    if (FindWindowA(kAppName, kAppName)) {
      MessageBoxA(nullptr, kAlreadyRunning, "エラー", MB_OK | MB_ICONERROR);
      UnregisterClassA(kAppName, instance);
      return 0;
    }
    DWORD style = g_windowMode == 0 ? (WS_POPUP | WS_VISIBLE) : (WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
    int x = GetSystemMetrics(SM_CXSCREEN) / 2 - g_screenWidth / 2;
    int y = GetSystemMetrics(SM_CYSCREEN) / 2 - g_screenHeight / 2;
    // WM_CREATE reaches WndProc inside this call, and there g_hWnd gets its value and the window
    // its final size for modes 0 and 1.
    g_hWnd = CreateWindowExA(0, kAppName, kAppName, style, x, y, g_screenWidth, g_screenHeight, nullptr, nullptr,
                             instance, nullptr);
    if (!g_hWnd) {
      // No window, no game: a failed start, not a clean exit.
      UnregisterClassA(kAppName, instance);
      return -1;
    }
  }
  app().PelurianFormatSetFPS(format, g_fps);
  if (!gdiPath()) {
    g_hWnd = app().PelurianFormatGetHWND(format);
    g_pD3DDevice = app().PelurianFormatGetLPDIRECT3DDEVICE9(format);
  }

  // Music and sound, then input.
  if (SetUpAudio(g_hWnd) == AudioSetUpResult::Quit) return 0;
  SetUpInputDevices(instance, g_hWnd);
  g_pKeyinput = new Keyinput(g_joystickCount);

  // The screen object.
  g_hDC = GetDC(g_hWnd);
  g_pScreen = new CScreenStage();
  ReleaseDC(g_hWnd, g_hDC);
  // Its box has been shown; a game that cannot show a frame ends as a failed start.
  if (g_renderTargetFailed) return -1;

  DWORD lastFrame = 0;
  SetAlphaRenderStates();

  // The message and frame loop.
  MSG msg{};
  for (;;) {
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
      // GetMessageA returns 0 for WM_QUIT, which ends the loop. While messages are waiting no
      // frame runs.
      if (!GetMessageA(&msg, nullptr, 0, 0)) break;
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
      continue;
    }
    bool active = gdiPath() ? g_active : engineActive();
    if (!active) {
      if (!GetMessageA(&msg, nullptr, 0, 0)) break;
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
      // Only a paint goes on to the frame; any other message begins the next pass.
      if (msg.message != WM_PAINT) continue;
    }
    DWORD now = timeGetTime();
    DWORD interval = app().PelurianFormatGetFlameTime(format);
    DWORD wait = 0;
    // A wait or restart draws nothing; the next pass takes the time anew and decides again, so a
    // sleep that ends early just leads to another wait.
    switch (PaceFrame(now, interval, lastFrame, wait)) {
      case FramePacing::RunFrame: runFrame(); break;
      case FramePacing::Wait:
        if (g_pacingMode == 1) {
          Sleep(wait);
        } else {
          app().PelurianFormatSleep(format, wait);
        }
        break;
      case FramePacing::Restart: break;
    }
    if (app().PelurianErrorIsString(g_pError->handle)) break;
  }

  delete g_pScreen;
  // The null keeps DestroyGlobals from deleting the screen twice, and handlers that run under the
  // message box see that it is gone.
  g_pScreen = nullptr;
  app().PelurianErrorMessageBox(g_pError->handle, app().PelurianFormatGetHWND(format));
  return static_cast<int>(msg.wParam);
}

LRESULT WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (commonMessage(window, message, wParam, lParam)) return 0;
  switch (message) {
    case WM_CREATE:
      g_hWnd = window;
      if (g_windowMode == 0) {
        ShowCursor(FALSE);
        g_fullScreenNow = true;
        if (switchDisplay(g_screenWidth, g_screenHeight) != DISP_CHANGE_SUCCESSFUL) {
          MessageBoxA(window, kCannotChangeDisplay, nullptr, MB_OK);
        }
        SetWindowLongA(window, GWL_STYLE, static_cast<LONG>(WS_POPUP));
        MoveWindow(window, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), FALSE);
      } else if (g_windowMode == 1) {
        g_fullScreenNow = false;
        sizeWindow(window);
      }
      return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_ACTIVATE:
    case WM_ACTIVATEAPP:
      // The full wParam is compared: 0 is inactive, 1 and 2 are active, and a minimised window's
      // high word makes WM_ACTIVATE match none of them.
      if (wParam == 0) {
        g_active = false;
        ChangeDisplaySettingsA(nullptr, 0);
        return 0;
      }
      if (wParam == 1 || wParam == 2) {
        // Both activation messages can come for one switch; only the change from inactive drains
        // the buffers, so input arriving between them survives the second.
        if (!g_active) DrainInputBuffers();
        g_active = true;
        if (g_fullScreenNow && switchDisplay(g_screenWidth, g_screenHeight) != DISP_CHANGE_SUCCESSFUL) {
          MessageBoxA(window, kCannotChangeDisplayLong, nullptr, MB_OK);
          SendMessageA(window, WM_CLOSE, 0, 0);
        }
        clearWindowBlack(window);
      }
      return 0;
    case WM_PAINT:
      if (g_drawMode == 1) {
        if (!g_pScreen) return 0;
        PAINTSTRUCT paint{};
        g_hDC = BeginPaint(window, &paint);
        int w = g_pScreen->backBufferInfo.bmWidth;
        int h = g_pScreen->backBufferInfo.bmHeight;
        if (g_hDC && w > 0 && h > 0) {
          RECT d = PaintDestination(w, h, g_screenWidth, g_screenHeight);
          StretchBlt(g_hDC, d.left, d.top, d.right - d.left, d.bottom - d.top, g_pScreen->backBufferDC, 0, 0, w, h,
                     SRCCOPY);
        }
        EndPaint(window, &paint);
        return 0;
      }
      return DefWindowProcA(window, message, wParam, lParam);
    case WM_SYSCOMMAND:
      // Not handing these to DefWindowProcA stops the screen saver and, for lParam 1 or 2, the
      // monitor's power saving.
      if (wParam == SC_SCREENSAVE) return 1;
      if (wParam == SC_MONITORPOWER && (lParam == 1 || lParam == 2)) return 1;
      return DefWindowProcA(window, message, wParam, lParam);
    case WM_KEYUP:
      if (wParam == VK_ESCAPE) {
        // WM_CLOSE falls to DefWindowProcA, which destroys the window; WM_DESTROY then posts the
        // quit that ends the loop.
        SendMessageA(window, WM_CLOSE, 0, 0);
      } else if (wParam == VK_TAB) {
        toggleFullScreen(window);
      }
      return 0;
    case WM_MENUSELECT:
    case WM_RBUTTONUP: return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
  }
}

LRESULT WndProcEngine(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (commonMessage(window, message, wParam, lParam)) return 0;
  pelurian::Handle format = formatHandle();
  switch (message) {
    case WM_CREATE: return 0;
    case WM_ACTIVATE:
    case WM_ACTIVATEAPP: app().PelurianFormatEventIsActive(format, (wParam == 1 || wParam == 2) ? 1 : 0); return 0;
    case WM_CLOSE:
      // Returning 0 keeps DefWindowProcA from destroying the window, so its fate lies with the
      // engine call. DirectMusic is closed before CoUninitialize, as COM objects must be released
      // while COM is still up.
      app().PelurianFormatEventClose(format);
      CloseDirectMusic();
      CoUninitialize();
      return 0;
    case WM_KEYUP:
      if (wParam == VK_ESCAPE) SendMessageA(window, WM_CLOSE, 0, 0);
      return 0;
    case WM_MENUSELECT: {
      IDirect3DDevice9* device = app().PelurianFormatGetLPDIRECT3DDEVICE9(format);
      // An open menu runs its own message loop and holds up the one in WinMain, so EndFrame is
      // called from here, but only while the device is not lost.
      if (device && device->TestCooperativeLevel() == D3D_OK && g_pScreen) g_pScreen->EndFrame();
      if (!app().PelurianFormatIsWindowed(format)) DrawMenuBar(window);
      return 0;
    }
    case WM_RBUTTONUP:
      if (app().PelurianFormatIsWindowed(format)) app().PelurianFormatTrackPopupMenu(format, window, lParam);
      return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
  }
}
