// The engine library. Every export of the table is defined with C linkage; the ones the
// game calls work on top of our platform layer, the others do nothing.
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/pelurian_api.h"
#include "platform/d3d9.h"
#include "platform/files.h"
#include "platform/gdi_objects.h"
#include "platform/present.h"
#include "platform/timing.h"
#include "platform/user32.h"
#include "platform/win32.h"

// C linkage keeps the plain name as the symbol, and default visibility keeps that symbol in the
// library's dynamic table even in a build that hides symbols. A lookup by name at run time needs
// both.
#define PELURIAN_EXPORT extern "C" __attribute__((visibility("default")))

using pelurian::Handle;

namespace {

// The virtual destructor lets the table delete any kind of object through this base. It also makes
// the type polymorphic, which the dynamic_cast in get() requires.
struct EngineObject {
  virtual ~EngineObject() = default;
};

// The file and line stay set from one error to the next until PelurianErrorSetFileLine changes
// them; the message is that of the latest error. An empty log path means that log is not written.
struct ErrorObject : EngineObject {
  std::string errorLog;
  std::string traceLog;
  std::string message;
  std::string file;
  int line = 0;
  bool errorLogStarted = false;
};

// Owns its config entry, window, window class and device, all given up in
// PelurianFormatDestructor. The class name stays empty until registration succeeds, so it also
// tells whether there is a class to unregister.
struct FormatObject : EngineObject {
  Handle config = 0;
  // Milliseconds per frame in whole numbers: 1000 / 60 gives 16.
  DWORD interval = 1000 / 60;
  bool active = true;
  bool windowed = true;
  HWND window = nullptr;
  std::string className;
  IDirect3DDevice9* device = nullptr;
  // Number of the next capture file. It goes up on each attempt, failed ones included, and starts
  // at 0 for a new object.
  int captures = 0;
};

// Has a table entry and handle of its own, made and destroyed along with the FormatObject that
// refers to it.
struct ConfigObject : EngineObject {
  int keyIndex = 0;
  int joyIndex = 0;
};

// The device pointer is borrowed: no reference is added when it is set and none is released at
// destruction, so the device has to outlive any drawing through this object.
struct Text2DObject : EngineObject {
  IDirect3DDevice9* device = nullptr;
  int height = 16;
  std::string face;
  bool inBatch = false;
};

// For engine objects without state here: the game still gets a nonzero handle that it can pass
// around and destroy.
struct PlainObject : EngineObject {};

// The engine's objects by handle. The table lives while any object does (it is freed
// with the last one), so that a late call at program exit still finds it.
using ObjectTable = std::map<Handle, std::unique_ptr<EngineObject>>;
// A plain pointer has no destructor to run at program exit, and its null value is set before any
// constructor of a static object can run, so calls from either phase find it in a defined state.
ObjectTable* g_objects = nullptr;

// Creates the table on demand, also after an earlier one was freed. Lookups test g_objects
// directly instead, so asking for an unknown handle does not bring a table into being.
ObjectTable& objects() {
  if (!g_objects) g_objects = new ObjectTable();
  return *g_objects;
}

void dropTableWhenEmpty() {
  if (g_objects && g_objects->empty()) {
    delete g_objects;
    g_objects = nullptr;
  }
}

// Handle 0 stands for "no object". The counter is not reset when the table is freed, so a stale
// handle does not at once name a new object.
Handle g_nextHandle = 1;

// Takes ownership and hands out the next number in order. When the counter wraps round, 0 is
// skipped, because destroy() writes 0 into a slot to mark it empty.
Handle add(std::unique_ptr<EngineObject> o) {
  Handle h = g_nextHandle++;
  if (g_nextHandle == 0) g_nextHandle = 1;
  objects()[h] = std::move(o);
  return h;
}

// Null for handle 0, for a destroyed or unknown handle, and for a handle of another kind of
// object, which the dynamic_cast turns away. The exports build on this: a wrong handle makes them
// do nothing or return a default. The pointer is good until the object is erased.
template <class T>
T* get(Handle h) {
  if (!g_objects) return nullptr;
  auto it = g_objects->find(h);
  return it == g_objects->end() ? nullptr : dynamic_cast<T*>(it->second.get());
}

// Clearing the slot makes a second call on it harmless: it then erases handle 0, which add() does
// not give out. The table goes too if this was its last object.
void destroy(Handle* slot) {
  if (!slot) return;
  if (g_objects) g_objects->erase(*slot);
  *slot = 0;
  dropTableWhenEmpty();
}

// With a null slot the object is simply freed on return, since no one could name it. An old value
// in the slot is overwritten without destroying what it named.
void construct(Handle* slot, std::unique_ptr<EngineObject> o) {
  if (slot) *slot = add(std::move(o));
}

// Formats in two passes, the first to measure and the second to write. For "%d" with 42 the first
// returns 2, the buffer gets 3 characters to hold the terminator, and the final resize cuts it
// back to 2. A null format, a formatting error and an empty result all give an empty string.
std::string vformat(const char* format, std::va_list args) {
  if (!format) return {};
  std::va_list copy;
  // vsnprintf uses up the argument list it is given, so the measuring pass works on a copy and
  // leaves `args` whole for the second one.
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n <= 0) return {};
  std::string out(static_cast<std::size_t>(n) + 1, '\0');
  std::vsnprintf(out.data(), out.size(), format, args);
  out.resize(static_cast<std::size_t>(n));
  return out;
}

// Opens and closes the file for each line, so what was logged is already handed to the system if
// the program dies later. Binary mode with an explicit "\r\n" gives the same line ends on any
// platform. A file that cannot be opened loses the line silently.
void appendLine(const std::string& path, const std::string& line) {
  if (path.empty()) return;
  std::FILE* f = std::fopen(path.c_str(), "ab");
  if (!f) return;
  std::fwrite(line.data(), 1, line.size(), f);
  std::fwrite("\r\n", 1, 2, f);
  std::fclose(f);
}

// Goes to each error recorder alive at that moment, so a line traced before
// PelurianErrorConstructor has run is lost.
void trace(const std::string& line) {
  if (!g_objects) return;
  for (auto& [h, o] : *g_objects) {
    if (auto* e = dynamic_cast<ErrorObject*>(o.get())) appendLine(e->traceLog, line);
  }
}

// A 24-bit BMP of 0x00RRGGBB top-down pixels.
bool writeBmp(const std::string& path, const std::uint32_t* pixels, int width, int height) {
  if (width <= 0 || height <= 0) return false;
  // Rows of a BMP are padded to a multiple of four bytes: a width of 5 takes 15 bytes of pixels,
  // and (15 + 3) & ~3 makes 16.
  int rowBytes = (width * 3 + 3) & ~3;
  std::uint32_t imageSize = static_cast<std::uint32_t>(rowBytes) * static_cast<std::uint32_t>(height);
  std::string out;
  auto put16 = [&](std::uint32_t v) {
    out.push_back(char(v & 0xFF));
    out.push_back(char((v >> 8) & 0xFF));
  };
  auto put32 = [&](std::uint32_t v) {
    put16(v & 0xFFFF);
    put16(v >> 16);
  };
  out += "BM";
  // The pixels start at byte 54, after the 14-byte file header and the 40-byte info header; the
  // fields must be put in exactly this order, as the format has no tags.
  put32(54 + imageSize);
  put32(0);
  put32(54);
  put32(40);
  put32(static_cast<std::uint32_t>(width));
  put32(static_cast<std::uint32_t>(height));
  put16(1);
  put16(24);
  put32(0);
  put32(imageSize);
  put32(2835);
  put32(2835);
  put32(0);
  put32(0);
  // A positive height in the header means bottom row first, so the top-down source is walked
  // backwards. Taking the low byte first gives the blue, green, red order that 24-bit pixels have.
  for (int y = height - 1; y >= 0; --y) {
    const std::uint32_t* row = pixels + static_cast<std::size_t>(y) * width;
    std::size_t start = out.size();
    for (int x = 0; x < width; ++x) {
      out.push_back(char(row[x] & 0xFF));
      out.push_back(char((row[x] >> 8) & 0xFF));
      out.push_back(char((row[x] >> 16) & 0xFF));
    }
    // Fills the row up to rowBytes with zeros, one byte in the case of width 5.
    out.append(static_cast<std::size_t>(rowBytes) - (out.size() - start), '\0');
  }
  return plat::WriteFileAtomic(path, out);
}

}  // namespace

// ---------------------------------------------------------------------------
// Error recorder
// ---------------------------------------------------------------------------
PELURIAN_EXPORT void PelurianErrorConstructor(Handle* slot, int, const char* errorLog, int, const char* traceLog, int) {
  auto e = std::make_unique<ErrorObject>();
  e->errorLog = errorLog ? errorLog : "";
  e->traceLog = traceLog ? traceLog : "";
  // Each run starts its own trace; the error log is started by the run's first error.
  if (!e->traceLog.empty()) plat::WriteFileAtomic(e->traceLog, "start\r\n");
  construct(slot, std::move(e));
}

PELURIAN_EXPORT void PelurianErrorDestructor(Handle* slot) { destroy(slot); }

// Remembers the position for errors reported afterwards. A null file clears it, and the messages
// then carry no position.
PELURIAN_EXPORT void PelurianErrorSetFileLine(Handle h, const char* file, int line, int) {
  if (auto* e = get<ErrorObject>(h)) {
    e->file = file ? file : "";
    e->line = line;
  }
}

PELURIAN_EXPORT int PelurianErrorSetErrMsgVaList(Handle h, const char* format, std::va_list args) {
  auto* e = get<ErrorObject>(h);
  if (!e) return -1;
  std::string text = vformat(format, args);
  // The stored message must not be empty, or PelurianErrorIsString would report that no error had
  // happened.
  if (text.empty()) text = "(error)";
  e->message = text;
  std::string where = e->file.empty() ? std::string() : e->file + "(" + std::to_string(e->line) + "): ";
  // The first error empties the log left by an earlier run; this has to come before the append
  // below. A run without errors leaves the old log as it was.
  if (!e->errorLogStarted && !e->errorLog.empty()) plat::WriteFileAtomic(e->errorLog, "");
  e->errorLogStarted = true;
  appendLine(e->errorLog, where + text);
  return 0;
}

PELURIAN_EXPORT int PelurianErrorIsString(Handle h) {
  auto* e = get<ErrorObject>(h);
  return e && !e->message.empty() ? 1 : 0;
}

// Shows the latest message and keeps it, so a second call shows the same box again.
PELURIAN_EXPORT void PelurianErrorMessageBox(Handle h, HWND owner) {
  auto* e = get<ErrorObject>(h);
  if (!e || e->message.empty()) return;
  std::string text = e->message;
  if (!e->file.empty()) text += "\n" + e->file + "(" + std::to_string(e->line) + ")";
  MessageBoxA(owner, text.c_str(), "Error", MB_OK | MB_ICONERROR);
}

// ---------------------------------------------------------------------------
// Format: the window, the device and the frame timing
// ---------------------------------------------------------------------------
PELURIAN_EXPORT void PelurianFormatConstructor(Handle* slot) {
  auto f = std::make_unique<FormatObject>();
  // The config goes into the table first, so its handle is already known when the format object
  // gets its own.
  f->config = add(std::make_unique<ConfigObject>());
  construct(slot, std::move(f));
}

PELURIAN_EXPORT void PelurianFormatDestructor(Handle* slot) {
  if (!slot) return;
  if (auto* f = get<FormatObject>(*slot)) {
    // The device goes before the window it was made for, and the window before its class, because
    // Windows refuses to unregister a class that still has windows.
    if (f->device) f->device->Release();
    f->device = nullptr;
    // The handle may be stale if the window was destroyed by other means, hence the IsWindow test.
    if (f->window && IsWindow(f->window)) DestroyWindow(f->window);
    if (!f->className.empty()) UnregisterClassA(f->className.c_str(), nullptr);
    // destroy() clears the slot it is given, so it gets a copy. The table survives this call
    // because the format object itself is still in it.
    Handle config = f->config;
    destroy(&config);
  }
  // Comes last because `f` points into the object erased here.
  destroy(slot);
}

PELURIAN_EXPORT Handle PelurianFormatGet_pConfig(Handle h) {
  auto* f = get<FormatObject>(h);
  return f ? f->config : 0;
}

PELURIAN_EXPORT void PelurianFormatConfigSetKeyAndJoy(Handle config, int keyIndex, int joyIndex) {
  if (auto* c = get<ConfigObject>(config)) {
    c->keyIndex = keyIndex;
    c->joyIndex = joyIndex;
  }
}

// Registers the class, creates the window, switches the display mode if full screen, then makes
// the device. Returns 0 on success, -2 when a window with this class and title already exists, and
// -1 for any other failure. A failure after the window was created destroys it again, while the
// class stays registered until the destructor.
PELURIAN_EXPORT int PelurianFormatInit(Handle h, WNDPROC proc, HINSTANCE instance, int, const char* name, int, int,
                                       const char* configFile, int, int windowed, int width, int height, int, int,
                                       std::int32_t* out) {
  auto* f = get<FormatObject>(h);
  if (!f || !proc || !name) return -1;
  if (FindWindowA(name, name)) return -2;  // another copy is running
  if (width <= 0 || height <= 0) return -1;
  trace(std::string("init ") + (configFile ? configFile : "") + " " + std::to_string(width) + "x" +
        std::to_string(height) + (windowed ? " window" : " full screen"));
  WNDCLASSA wc{};
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.lpszClassName = name;
  if (!RegisterClassA(&wc)) return -1;
  f->className = name;
  f->windowed = windowed != 0;
  int dw = GetSystemMetrics(SM_CXSCREEN), dh = GetSystemMetrics(SM_CYSCREEN);
  // Centres the window: on a screen 1920 wide a window 640 wide starts at 960 - 320 = 640. Full
  // screen starts at the corner.
  int x = f->windowed ? dw / 2 - width / 2 : 0;
  int y = f->windowed ? dh / 2 - height / 2 : 0;
  DWORD style = f->windowed ? (WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX) : (WS_POPUP | WS_VISIBLE);
  f->window = CreateWindowExA(0, name, name, style, x, y, width, height, nullptr, nullptr, instance, nullptr);
  // Looks again, since another copy may have opened its window after the first check.
  if (!f->window) return FindWindowA(name, name) ? -2 : -1;
  if (!f->windowed) {
    DEVMODEA mode{};
    mode.dmSize = 156;
    // Marks which members count. Just the size is requested, and the colour depth and refresh rate
    // are left unspecified.
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    mode.dmPelsWidth = static_cast<DWORD>(width);
    mode.dmPelsHeight = static_cast<DWORD>(height);
    if (ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN) != DISP_CHANGE_SUCCESSFUL) {
      DestroyWindow(f->window);
      f->window = nullptr;
      return -1;
    }
  }
  f->device = plat::CreateD3DDevice(width, height, f->windowed);
  if (!f->device) {
    DestroyWindow(f->window);
    f->window = nullptr;
    return -1;
  }
  if (out) *out = 0;
  return 0;
}

// The division drops the fraction: 60 gives 16 ms and 30 gives 33 ms.
PELURIAN_EXPORT void PelurianFormatSetFPS(Handle h, int fps) {
  if (auto* f = get<FormatObject>(h)) {
    if (fps <= 0) fps = 60;  // no rate at all would stop the game
    f->interval = static_cast<DWORD>(1000 / fps);
  }
}

// The 16 for an unknown handle equals the default interval, 1000 / 60.
PELURIAN_EXPORT DWORD PelurianFormatGetFlameTime(Handle h) {
  auto* f = get<FormatObject>(h);
  return f ? f->interval : 16;
}

PELURIAN_EXPORT void PelurianFormatSleep(Handle, DWORD milliseconds) { Sleep(milliseconds); }

PELURIAN_EXPORT HWND PelurianFormatGetHWND(Handle h) {
  auto* f = get<FormatObject>(h);
  return f ? f->window : nullptr;
}

// No reference is added for the caller; the format object keeps the one it releases in its
// destructor.
PELURIAN_EXPORT IDirect3DDevice9* PelurianFormatGetLPDIRECT3DDEVICE9(Handle h) {
  auto* f = get<FormatObject>(h);
  return f ? f->device : nullptr;
}

PELURIAN_EXPORT int PelurianFormatIsActive(Handle h) {
  auto* f = get<FormatObject>(h);
  return f && f->active ? 1 : 0;
}

PELURIAN_EXPORT int PelurianFormatIsWindowed(Handle h) {
  auto* f = get<FormatObject>(h);
  return f && f->windowed ? 1 : 0;
}

PELURIAN_EXPORT DWORD PelurianFormatGetFlags(Handle) { return D3DCLEAR_TARGET; }

PELURIAN_EXPORT void PelurianFormatRelease(Handle) {
  // The device keeps its resources in memory: nothing is lost, nothing to release.
}

// Saves what the window shows as "Capture000.bmp", "Capture001.bmp" and so on: the
// device's back buffer, or without a device the plain window's picture.
PELURIAN_EXPORT void PelurianFormatCaptureScreen(Handle h) {
  auto* f = get<FormatObject>(h);
  if (!f) return;
  char name[32];
  // Pads to three digits, so 7 gives "Capture007.bmp" and 1000 gives "Capture1000.bmp".
  std::snprintf(name, sizeof name, "Capture%03d.bmp", f->captures++);
  bool written = false;
  if (f->device) {
    IDirect3DSurface9* back = nullptr;
    if (f->device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &back) != D3D_OK || !back) return;
    written = writeBmp(name, back->pixels(), back->width(), back->height());
    // GetBackBuffer added a reference to the surface, which has to be given back once the pixels
    // are written.
    back->Release();
  } else {
    HDC dc = plat::GetWindowDC();
    GdiBitmap* b = dc ? dc->bitmap : nullptr;
    // Just 32-bit pictures are handled, as the copy below takes four bytes per pixel; others end
    // the capture without a file or a log line.
    if (!b || b->bitsPerPixel != 32 || b->width <= 0 || b->height <= 0) return;
    // Copied row by row into one block without gaps, because writeBmp finds row y at y * width.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(b->width) * b->height);
    for (int y = 0; y < b->height; ++y) {
      std::memcpy(&pixels[static_cast<std::size_t>(y) * b->width], b->row(y), static_cast<std::size_t>(b->width) * 4);
    }
    written = writeBmp(name, pixels.data(), b->width, b->height);
  }
  if (!written) plat::LogOnce("screen capture failed");
}

PELURIAN_EXPORT void PelurianFormatEventResolution(Handle, HWND, UINT, WPARAM, LPARAM) {}
PELURIAN_EXPORT void PelurianFormatSetDesktopRect(Handle) {}

PELURIAN_EXPORT int PelurianFormatEventIsActive(Handle h, int active) {
  auto* f = get<FormatObject>(h);
  if (!f) return 0;
  f->active = active != 0;
  return f->active ? 1 : 0;
}

// Brings back the normal display mode before the window goes. Clearing the field keeps the
// destructor from destroying the window twice; device and class stay until then. The posted quit
// message is what ends the message loop.
PELURIAN_EXPORT void PelurianFormatEventClose(Handle h) {
  auto* f = get<FormatObject>(h);
  if (!f) return;
  if (!f->windowed) ChangeDisplaySettingsA(nullptr, 0);
  if (f->window && IsWindow(f->window)) DestroyWindow(f->window);
  f->window = nullptr;
  PostQuitMessage(0);
}

PELURIAN_EXPORT void PelurianFormatTrackPopupMenu(Handle, HWND, LPARAM) {}

// ---------------------------------------------------------------------------
// The other engine objects the game makes
// ---------------------------------------------------------------------------
PELURIAN_EXPORT void PelurianFilePackConstructor(Handle* slot, int) {
  construct(slot, std::make_unique<PlainObject>());
}
PELURIAN_EXPORT void PelurianFilePackDestructor(Handle* slot) { destroy(slot); }
PELURIAN_EXPORT void PelurianOggVorbisConstructor(Handle* slot, int) {
  construct(slot, std::make_unique<PlainObject>());
}
PELURIAN_EXPORT void PelurianOggVorbisDestructor(Handle* slot) { destroy(slot); }
PELURIAN_EXPORT void PelurianInputConstructor(Handle* slot) { construct(slot, std::make_unique<PlainObject>()); }
PELURIAN_EXPORT void PelurianInputDestructor(Handle* slot) { destroy(slot); }
PELURIAN_EXPORT int PelurianInputGetKeyIndex(Handle) { return 0; }
PELURIAN_EXPORT int PelurianInputGetJoyIndex(Handle) { return 1; }
PELURIAN_EXPORT void PelurianMusicConstructor(Handle* slot) { construct(slot, std::make_unique<PlainObject>()); }
PELURIAN_EXPORT void PelurianMusicDestructor(Handle* slot) { destroy(slot); }
PELURIAN_EXPORT void PelurianMusicEventPlayMCI(Handle, HWND, WPARAM) {}
PELURIAN_EXPORT void PelurianCharConstructor(Handle* slot) { construct(slot, std::make_unique<PlainObject>()); }
PELURIAN_EXPORT void PelurianCharDestructor(Handle* slot) { destroy(slot); }
PELURIAN_EXPORT void PelurianCharEventChar(Handle, WPARAM, LPARAM) {}
PELURIAN_EXPORT void PelurianCharEventImeEndComposition(Handle, HWND) {}
PELURIAN_EXPORT void PelurianCharEventImeNotify(Handle) {}

// ---------------------------------------------------------------------------
// 2D text, drawn with our TrueType text into the device's back buffer
// ---------------------------------------------------------------------------
PELURIAN_EXPORT void PelurianText2DConstructor(Handle* slot) { construct(slot, std::make_unique<Text2DObject>()); }
PELURIAN_EXPORT void PelurianText2DDestructor(Handle* slot) { destroy(slot); }

PELURIAN_EXPORT void PelurianText2DInitFont(Handle h, IDirect3DDevice9* device, int height, int, const char* face) {
  if (auto* t = get<Text2DObject>(h)) {
    t->device = device;
    t->height = height > 0 ? height : 16;
    t->face = face ? face : "";
  }
}

PELURIAN_EXPORT void PelurianText2DBegin(Handle h, DWORD) {
  if (auto* t = get<Text2DObject>(h)) t->inBatch = true;
}

// Draws through a GDI device context on the back buffer and returns 0, or -1 if no context could
// be had. Each thing acquired is given back in reverse order.
PELURIAN_EXPORT int PelurianText2DDrawVaList(Handle h, int x, int y, std::uint32_t color, const char* format,
                                             std::va_list args) {
  auto* t = get<Text2DObject>(h);
  if (!t || !t->device) return -1;
  std::string text = vformat(format, args);
  IDirect3DSurface9* back = nullptr;
  if (t->device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &back) != D3D_OK || !back) return -1;
  HDC dc = nullptr;
  int result = -1;
  if (back->GetDC(&dc) == D3D_OK && dc) {
    HFONT font = CreateFontA(t->height, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, t->face.c_str());
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(font));
    // The colour comes as 0x00RRGGBB, but a GDI colour has red in its low byte: 0x00FF8000 becomes
    // 0x000080FF. The top byte is ignored.
    SetTextColor(dc, RGB((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF));
    // Leaves the picture visible between the strokes instead of filling a box behind the text.
    SetBkMode(dc, TRANSPARENT);
    TextOutA(dc, x, y, text.c_str(), static_cast<int>(text.size()));
    // The old font goes back first, because GDI does not delete an object while it is selected
    // into a device context.
    SelectObject(dc, old);
    DeleteObject(reinterpret_cast<HGDIOBJ>(font));
    back->ReleaseDC(dc);
    result = 0;
  }
  back->Release();
  return result;
}

PELURIAN_EXPORT void PelurianText2DEnd(Handle h) {
  if (auto* t = get<Text2DObject>(h)) t->inBatch = false;
}

// ---------------------------------------------------------------------------
// Exports the game resolves but never calls
// ---------------------------------------------------------------------------
#define PELURIAN_CALLED(name)
// The list included below expands through these two macros. A name marked as called yields
// nothing, since its body stands above; an unused one becomes a function returning 0. C linkage
// leaves parameter types out of the symbol, so a lookup by name finds it all the same.
#define PELURIAN_UNUSED(name) \
  PELURIAN_EXPORT int name() { return 0; }
#ifdef PELURIAN_LEAVE_OUT_LAST_EXPORT
// A deliberately incomplete library: the last export of the table is missing.
#define PelurianD3DXVec4TransformArray PelurianD3DXVec4TransformArray_left_out
#endif
#include "engine/pelurian_exports.h"
