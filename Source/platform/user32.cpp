// Windows and the message queue over plat::display().
#include "platform/user32.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <deque>
#include <map>
#include <memory>

#include "platform/cp932.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/present.h"

// What an HWND points to. WindowSystem::windows owns the record and keeps it after DestroyWindow,
// which only marks it destroyed, so callers ask alive() before they use a handle. The foreign
// window is the exception: it sits outside that list and has no proc.
struct WindowObject {
  std::string className;
  std::string title;
  WNDPROC proc = nullptr;
  DWORD style = 0;
  int x = 0, y = 0, width = 0, height = 0;
  // Set by InvalidateRect and turned into WM_PAINT by nextMessage. It is a single flag, so several
  // invalidations before a paint merge into one message.
  bool invalid = false;
  bool destroyed = false;
  bool foreign = false;  // stands for the window of another running copy
  // -1 when no lock is held, which includes an instance window whose lock file could not be
  // opened.
  int lockFd = -1;       // instance lock held by this window
};

namespace {

struct WindowSystem {
  std::map<std::string, WNDCLASSA> classes;
  std::vector<std::unique_ptr<WindowObject>> windows;  // kept until reset, so stale handles stay harmless
  std::deque<MSG> queue;
  bool quitPosted = false;
  int quitCode = 0;
  bool sinkRegistered = false;
  bool controlDown = false;
  bool displaySwitched = false;
  int cursorCount = 0;
  std::vector<plat::ShownMessageBox> boxes;
};

// Built on first use and never deleted, so it still exists for calls made while static objects are
// being destroyed at exit.
WindowSystem& ws() {
  static WindowSystem* s = new WindowSystem();
  return *s;
}

// One shared marker for a window in another process. FindWindowA can return it as non-null, but
// alive() refuses it, so it cannot be moved, painted or sent messages.
WindowObject& foreignWindow() {
  static WindowObject* w = [] {
    auto* o = new WindowObject();
    o->foreign = true;
    return o;
  }();
  return *w;
}

bool alive(HWND w) { return w && !w->foreign && !w->destroyed; }

// The window that receives the events of the display: the newest one still open.
HWND mainWindow() {
  // Windows are appended as they are created, so walking backwards meets the newest first. Once
  // that one is destroyed, events go to the open window created before it.
  auto& s = ws();
  for (auto it = s.windows.rbegin(); it != s.windows.rend(); ++it) {
    if (!(*it)->destroyed) return it->get();
  }
  return nullptr;
}

std::string toUtf8(LPCSTR text) { return text ? plat::Cp932ToUtf8(text) : std::string(); }

// This pair of names switches on the lock file: CreateWindowExA takes the lock for it and
// FindWindowA probes it. Both names must match.
bool isInstanceWindow(const std::string& cls, const std::string& title) {
  return cls == "vantorile" && title == "vantorile";
}

// Window commands without a menu: Ctrl+F7 .. Ctrl+F10 give the commands 40001 .. 40004.
constexpr int kFirstCommandKey = VK_F7;
constexpr WPARAM kFirstCommand = 40001;

// Appends to the queue without calling the window procedure; the message runs when the caller's
// loop dispatches it. A null window is accepted here.
void post(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
  MSG m{};
  m.hwnd = w;
  m.message = message;
  m.wParam = wParam;
  m.lParam = lParam;
  m.time = 0;
  ws().queue.push_back(m);
}

// Turns display events into queued messages for the main window. The Ctrl state is tracked even
// while no window is open.
void onWindowEvent(const plat::WindowEvent& e) {
  auto& s = ws();
  HWND w = mainWindow();
  switch (e.kind) {
    case plat::WindowEventKind::Close:
      if (w) post(w, WM_CLOSE, 0, 0);
      break;
    case plat::WindowEventKind::Activate:
      if (w) {
        post(w, WM_ACTIVATE, WA_ACTIVE, 0);
        post(w, WM_ACTIVATEAPP, 1, 0);
      }
      break;
    case plat::WindowEventKind::Deactivate:
      // The release of Ctrl may go to another program while this one is inactive. Without the
      // reset, a plain F7 after returning would still count as Ctrl+F7.
      s.controlDown = false;
      if (w) {
        post(w, WM_ACTIVATE, WA_INACTIVE, 0);
        post(w, WM_ACTIVATEAPP, 0, 0);
      }
      break;
    case plat::WindowEventKind::KeyDown:
      if (e.virtualKey == VK_CONTROL || e.virtualKey == VK_LCONTROL || e.virtualKey == VK_RCONTROL) {
        s.controlDown = true;
      }
      if (w) {
        post(w, WM_KEYDOWN, static_cast<WPARAM>(e.virtualKey), 0);
        // The command follows the WM_KEYDOWN of the same key. Ctrl+F8 gives 0x77 - 0x76 = 1, hence
        // command 40002; F11 is already outside the range of four.
        if (s.controlDown && e.virtualKey >= kFirstCommandKey && e.virtualKey < kFirstCommandKey + 4) {
          post(w, WM_COMMAND, kFirstCommand + static_cast<WPARAM>(e.virtualKey - kFirstCommandKey), 0);
        }
      }
      break;
    case plat::WindowEventKind::KeyUp:
      if (e.virtualKey == VK_CONTROL || e.virtualKey == VK_LCONTROL || e.virtualKey == VK_RCONTROL) {
        s.controlDown = false;
      }
      if (w) post(w, WM_KEYUP, static_cast<WPARAM>(e.virtualKey), 0);
      break;
  }
}

// Registers the event sink on the first call, then lets the display deliver its events, which
// onWindowEvent appends to the queue.
void pump() {
  auto& s = ws();
  if (!s.sinkRegistered) {
    plat::SetWindowEventSink(&onWindowEvent);
    s.sinkRegistered = true;
  }
  plat::PumpEvents();
}

HWND invalidWindow() {
  for (auto& w : ws().windows) {
    if (!w->destroyed && w->invalid) return w.get();
  }
  return nullptr;
}

// The next message without pumping: posted ones first, then WM_QUIT, then WM_PAINT.
bool nextMessage(MSG* msg, bool remove) {
  auto& s = ws();
  if (!s.queue.empty()) {
    *msg = s.queue.front();
    if (remove) s.queue.pop_front();
    return true;
  }
  // Kept as a flag and not as a queue entry, so WM_QUIT waits behind the queued messages, even
  // those posted after PostQuitMessage.
  if (s.quitPosted) {
    *msg = MSG{};
    msg->message = WM_QUIT;
    msg->wParam = static_cast<WPARAM>(s.quitCode);
    // Only a removing read consumes the quit; a peek with PM_NOREMOVE finds it again next time.
    if (remove) s.quitPosted = false;
    return true;
  }
  if (HWND w = invalidWindow()) {
    *msg = MSG{};
    msg->hwnd = w;
    msg->message = WM_PAINT;
    return true;  // stays until the window is validated
  }
  return false;
}

// Returns a descriptor that holds the lock, -1 if the file cannot be opened, or -2 if the lock is
// refused. LOCK_NB makes a held lock fail at once instead of blocking, and O_CLOEXEC keeps the
// descriptor, and so the lock, out of programs started with exec.
int lockInstance() {
  int fd = ::open(plat::kInstanceLockFile, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return -2;
  }
  return fd;
}

// Does nothing without a lock, and resets lockFd so that a second call cannot close a descriptor
// number that has since been reused.
void unlockInstance(WindowObject* w) {
  if (w->lockFd >= 0) {
    ::flock(w->lockFd, LOCK_UN);
    ::close(w->lockFd);
    w->lockFd = -1;
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Windows
// ---------------------------------------------------------------------------
ATOM RegisterClassA(const WNDCLASSA* windowClass) {
  if (!windowClass || !windowClass->lpszClassName || !windowClass->lpfnWndProc) return 0;
  auto& s = ws();
  std::string name = windowClass->lpszClassName;
  if (s.classes.count(name)) return 0;  // already registered
  // The map key is an own copy of the name, but the lpszClassName inside the stored record still
  // points to the caller's text.
  s.classes[name] = *windowClass;
  // The size is taken after the insertion, so the first class gets 0xC001 and success is never 0,
  // the failure value.
  return static_cast<ATOM>(0xC000 + s.classes.size());
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE) {
  if (!className) return FALSE;
  return ws().classes.erase(className) ? TRUE : FALSE;
}

HWND CreateWindowExA(DWORD, LPCSTR className, LPCSTR title, DWORD style, int x, int y, int width, int height, HWND,
                     HMENU, HINSTANCE, LPVOID) {
  auto& s = ws();
  if (!className) return nullptr;
  auto cls = s.classes.find(className);
  if (cls == s.classes.end()) return nullptr;
  auto window = std::make_unique<WindowObject>();
  window->className = className;
  window->title = title ? title : "";
  window->proc = cls->second.lpfnWndProc;
  window->style = style;
  window->x = x;
  window->y = y;
  window->width = width;
  window->height = height;
  // The lock is taken before the display is opened, so a second copy gives up without showing a
  // window. Only -2 stops the creation; with -1 the window is made without a lock.
  if (isInstanceWindow(window->className, window->title)) {
    int fd = lockInstance();
    if (fd == -2) return nullptr;  // another copy holds the lock
    window->lockFd = fd;
  }
  // A window the display cannot show is a window that could not be made.
  if (!plat::display().open(toUtf8(title), x, y, width > 0 ? width : 640, height > 0 ? height : 480, false)) {
    // The window is not in the list yet and its destructor does not close lockFd, so the lock has
    // to be given back by hand.
    unlockInstance(window.get());
    return nullptr;
  }
  HWND w = window.get();
  // Stored before WM_CREATE is sent, so the handler can already use the handle and a failed
  // creation can go through DestroyWindow. The raw pointer stays valid when the vector grows,
  // since the vector holds unique_ptrs.
  s.windows.push_back(std::move(window));
  // A handler that answers -1 refuses the creation; it then also receives WM_DESTROY.
  if (w->proc(w, WM_CREATE, 0, 0) == -1) {
    DestroyWindow(w);
    return nullptr;
  }
  return w;
}

BOOL DestroyWindow(HWND w) {
  if (!alive(w)) return FALSE;
  // Sent while the window still counts as alive, so the handler can use its handle.
  w->proc(w, WM_DESTROY, 0, 0);
  w->destroyed = true;
  w->invalid = false;
  unlockInstance(w);
  // `destroyed` has to be set by now, or mainWindow() would find this same window. The display
  // closes only with the last open window.
  if (!mainWindow()) {
    plat::ReleaseWindowSurface();
    plat::display().close();
  }
  return TRUE;
}

LRESULT DefWindowProcA(HWND w, UINT message, WPARAM, LPARAM) {
  switch (message) {
    case WM_CLOSE: DestroyWindow(w); return 0;
    case WM_PAINT:
      // Validates the window although nothing is drawn. Otherwise nextMessage would return the
      // same WM_PAINT forever.
      if (alive(w)) w->invalid = false;
      return 0;
    default: return 0;
  }
}

HWND FindWindowA(LPCSTR className, LPCSTR title) {
  std::string cls = className ? className : "";
  std::string ttl = title ? title : "";
  // Own windows come first: flock treats a second open of the file as a separate holder, so the
  // probe below would report this process's own lock as another copy. A null class or title
  // matches whatever the window has.
  for (auto& w : ws().windows) {
    if (!w->destroyed && (!className || w->className == cls) && (!title || w->title == ttl)) return w.get();
  }
  if (isInstanceWindow(cls, ttl)) {
    int fd = lockInstance();
    // A refused lock means that another copy is running. If the lock is obtained, it was only a
    // probe and is released at once.
    if (fd == -2) return &foreignWindow();
    if (fd >= 0) {
      ::flock(fd, LOCK_UN);
      ::close(fd);
    }
  }
  return nullptr;
}

// Only the stored style changes; the display is not told. 0 is returned for a failure and also
// when the old style was 0.
LONG SetWindowLongA(HWND w, int index, LONG value) {
  if (!alive(w) || index != GWL_STYLE) return 0;
  LONG old = static_cast<LONG>(w->style);
  w->style = static_cast<DWORD>(value);
  return old;
}

BOOL MoveWindow(HWND w, int x, int y, int width, int height, BOOL) {
  if (!alive(w)) return FALSE;
  w->x = x;
  w->y = y;
  w->width = width;
  w->height = height;
  // The new position is only recorded. A zero or negative size is recorded too but does not reach
  // the display.
  if (width > 0 && height > 0) plat::display().resize(width, height);
  return TRUE;
}

BOOL DrawMenuBar(HWND w) { return alive(w) ? TRUE : FALSE; }
BOOL IsWindow(HWND w) { return alive(w) ? TRUE : FALSE; }
HICON LoadIconA(HINSTANCE, LPCSTR) { return nullptr; }
HCURSOR LoadCursorA(HINSTANCE, LPCSTR) { return nullptr; }

// ---------------------------------------------------------------------------
// Messages
// ---------------------------------------------------------------------------
BOOL PeekMessageA(MSG* msg, HWND, UINT, UINT, UINT removeFlags) {
  // The window and filter arguments are ignored, so a peek sees the messages of the whole queue.
  pump();
  MSG m{};
  if (!nextMessage(&m, (removeFlags & PM_REMOVE) != 0)) return FALSE;
  if (msg) *msg = m;
  return TRUE;
}

BOOL GetMessageA(MSG* msg, HWND, UINT, UINT) {
  MSG m{};
  for (;;) {
    pump();
    if (nextMessage(&m, true)) break;
    if (plat::isHeadless()) {
      // Nothing will ever arrive on its own without a real window: hand out an empty
      // message so that the caller's loop keeps turning.
      m = MSG{};
      m.message = WM_NULL;
      break;
    }
    ::usleep(2000);
  }
  if (msg) *msg = m;
  return m.message == WM_QUIT ? FALSE : TRUE;
}

// No WM_CHAR is made from key messages; FALSE says that nothing was translated.
BOOL TranslateMessage(const MSG*) { return FALSE; }

LRESULT DispatchMessageA(const MSG* msg) {
  // A message may outlive its window in the queue; it is dropped here, as are those with a null
  // window, such as WM_QUIT or the empty headless one.
  if (!msg || !alive(msg->hwnd) || !msg->hwnd->proc) return 0;
  return msg->hwnd->proc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

BOOL PostMessageA(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
  if (w && !alive(w)) return FALSE;
  post(w, message, wParam, lParam);
  return TRUE;
}

// Calls the procedure directly, ahead of whatever is still queued.
LRESULT SendMessageA(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!alive(w) || !w->proc) return 0;
  return w->proc(w, message, wParam, lParam);
}

// Several calls before the quit is read give one WM_QUIT with the last exit code.
void PostQuitMessage(int exitCode) {
  ws().quitPosted = true;
  ws().quitCode = exitCode;
}

// ---------------------------------------------------------------------------
// Display
// ---------------------------------------------------------------------------
LONG ChangeDisplaySettingsA(DEVMODEA* mode, DWORD flags) {
  auto& s = ws();
  if (!mode) {
    // Back to the desktop mode.
    if (s.displaySwitched) {
      int w = 0, h = 0;
      plat::display().clientSize(w, h);
      plat::display().setFullscreen(false, w, h);
      s.displaySwitched = false;
    }
    return DISP_CHANGE_SUCCESSFUL;
  }
  // Both size bits must be set; with only one, the other dimension would be undefined input.
  if ((mode->dmFields & (DM_PELSWIDTH | DM_PELSHEIGHT)) != (DM_PELSWIDTH | DM_PELSHEIGHT)) return DISP_CHANGE_FAILED;
  int w = static_cast<int>(mode->dmPelsWidth);
  int h = static_cast<int>(mode->dmPelsHeight);
  if (w <= 0 || h <= 0 || w > plat::kMaxSurfaceSide || h > plat::kMaxSurfaceSide) return DISP_CHANGE_FAILED;
  // Without CDS_FULLSCREEN a valid mode is accepted but nothing changes.
  if (flags & CDS_FULLSCREEN) {
    plat::display().setFullscreen(true, w, h);
    s.displaySwitched = true;
  }
  return DISP_CHANGE_SUCCESSFUL;
}

int GetSystemMetrics(int index) {
  int w = 0, h = 0;
  switch (index) {
    case SM_CXSCREEN: plat::display().desktopSize(w, h); return w;
    case SM_CYSCREEN: plat::display().desktopSize(w, h); return h;
    case SM_CMONITORS: return plat::display().monitorCount();
    default:
      // Our windows are sized by their client area: no frame, no caption.
      return 0;
  }
}

int ShowCursor(BOOL show) {
  auto& s = ws();
  // The calls are counted: two hides take the count from 0 to -2, and it takes two shows before
  // the cursor is visible again.
  s.cursorCount += show ? 1 : -1;
  plat::display().showCursor(s.cursorCount >= 0);
  return s.cursorCount;
}

// ---------------------------------------------------------------------------
// Painting
// ---------------------------------------------------------------------------
HDC GetDC(HWND w) {
  if (!alive(w)) return nullptr;
  return plat::GetWindowDC();
}

int ReleaseDC(HWND, HDC dc) { return dc ? 1 : 0; }

HDC BeginPaint(HWND w, PAINTSTRUCT* paint) {
  if (!alive(w)) return nullptr;
  // Cleared before the painting, so an InvalidateRect during it leads to another WM_PAINT.
  w->invalid = false;
  HDC dc = plat::GetWindowDC();
  if (paint) {
    paint->hdc = dc;
    paint->fErase = FALSE;
    paint->rcPaint = RECT{0, 0, w->width, w->height};
  }
  return dc;
}

BOOL EndPaint(HWND w, const PAINTSTRUCT*) {
  if (!alive(w)) return FALSE;
  // Hands the painted surface to the display, so drawing has to be finished before EndPaint.
  plat::PresentWindowSurface();
  return TRUE;
}

BOOL InvalidateRect(HWND w, const RECT*, BOOL) {
  if (!alive(w)) return FALSE;
  w->invalid = true;
  return TRUE;
}

// ---------------------------------------------------------------------------
// Message boxes
// ---------------------------------------------------------------------------
int MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT type) {
  std::string t = toUtf8(text);
  std::string c = caption ? toUtf8(caption) : std::string("Error");
  // Recorded before it is shown, so the entry exists while the box is still open.
  ws().boxes.push_back(plat::ShownMessageBox{t, c, type});
  return plat::display().messageBox(t, c, type);
}

// ---------------------------------------------------------------------------
// Synchronisation: the game only ever opens the engine's mutex, which our engine
// never creates, so the open yields no handle and the wait returns at once.
// ---------------------------------------------------------------------------
HANDLE OpenMutexA(DWORD, BOOL, LPCSTR) { return nullptr; }
// Never waits: the timeout is ignored and a null handle, as OpenMutexA gives, fails at once.
DWORD WaitForSingleObject(HANDLE handle, DWORD) { return handle ? WAIT_OBJECT_0 : WAIT_FAILED; }
BOOL ReleaseMutex(HANDLE handle) { return handle ? TRUE : FALSE; }
BOOL CloseHandle(HANDLE handle) { return handle ? TRUE : FALSE; }

namespace plat {

const std::vector<ShownMessageBox>& ShownMessageBoxes() { return ws().boxes; }
void ClearShownMessageBoxes() { ws().boxes.clear(); }

// Frees the records without sending WM_DESTROY, so handles kept from before must not be used
// afterwards. The sink stays registered, and the recorded message boxes stay until
// ClearShownMessageBoxes.
void ResetWindowSystem() {
  auto& s = ws();
  for (auto& w : s.windows) {
    w->destroyed = true;
    // Needed before the list is cleared: freeing a record does not close its descriptor, and the
    // leftover lock would make the next run in this process look like a second copy.
    unlockInstance(w.get());
  }
  s.windows.clear();
  s.classes.clear();
  s.queue.clear();
  s.quitPosted = false;
  s.quitCode = 0;
  s.controlDown = false;
  s.displaySwitched = false;
  s.cursorCount = 0;
  plat::ReleaseWindowSurface();
  if (plat::display().isOpen()) plat::display().close();
}

}  // namespace plat
