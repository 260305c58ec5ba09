// Our small Direct3D 9 stand-in: the device the engine makes for the game's window,
// its back buffer and off-screen plain surfaces in system memory, and the calls the
// game makes on them (clear, scene brackets, surface DCs, StretchRect, present).
// Pixels are X8R8G8B8 (0x00RRGGBB), top-down rows. Present shows the back buffer
// through the display of this run (display.h).
#pragma once

#include <cstdint>
#include <memory>

#include "platform/pixel_buffer.h"
#include "platform/win32.h"

// ---------------------------------------------------------------------------
// Types and constants
// ---------------------------------------------------------------------------
using D3DCOLOR = DWORD;
constexpr D3DCOLOR D3DCOLOR_ARGB(int a, int r, int g, int b) {
  return static_cast<D3DCOLOR>(((a & 0xFF) << 24) | ((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF));
}
constexpr D3DCOLOR D3DCOLOR_XRGB(int r, int g, int b) { return D3DCOLOR_ARGB(0xFF, r, g, b); }

constexpr HRESULT D3D_OK = 0;
constexpr HRESULT D3DERR_INVALIDCALL = static_cast<HRESULT>(0x8876086CU);
constexpr HRESULT D3DERR_NOTAVAILABLE = static_cast<HRESULT>(0x8876086AU);
constexpr HRESULT D3DERR_DEVICELOST = static_cast<HRESULT>(0x88760868U);
constexpr HRESULT D3DERR_DEVICENOTRESET = static_cast<HRESULT>(0x88760869U);
constexpr HRESULT D3DERR_OUTOFVIDEOMEMORY = static_cast<HRESULT>(0x8876017CU);
constexpr UINT D3D_SDK_VERSION = 32;
constexpr UINT D3DADAPTER_DEFAULT = 0;

inline bool D3D_SUCCEEDED(HRESULT hr) { return hr >= 0; }

enum D3DFORMAT : DWORD {
  D3DFMT_UNKNOWN = 0,
  D3DFMT_A8R8G8B8 = 21,
  D3DFMT_X8R8G8B8 = 22,
};

enum D3DPOOL : DWORD {
  D3DPOOL_DEFAULT = 0,
  D3DPOOL_MANAGED = 1,
  D3DPOOL_SYSTEMMEM = 2,
  D3DPOOL_SCRATCH = 3,
};

enum D3DDEVTYPE : DWORD { D3DDEVTYPE_HAL = 1, D3DDEVTYPE_REF = 2 };
enum D3DBACKBUFFER_TYPE : DWORD { D3DBACKBUFFER_TYPE_MONO = 0 };
enum D3DTEXTUREFILTERTYPE : DWORD { D3DTEXF_NONE = 0, D3DTEXF_POINT = 1, D3DTEXF_LINEAR = 2 };
enum D3DSWAPEFFECT : DWORD { D3DSWAPEFFECT_DISCARD = 1, D3DSWAPEFFECT_FLIP = 2, D3DSWAPEFFECT_COPY = 3 };
enum D3DRESOURCETYPE : DWORD { D3DRTYPE_SURFACE = 1 };

enum D3DRENDERSTATETYPE : DWORD {
  D3DRS_ZENABLE = 7,
  D3DRS_LIGHTING = 137,
  D3DRS_SRCBLEND = 19,
  D3DRS_DESTBLEND = 20,
  D3DRS_CULLMODE = 22,
  D3DRS_ALPHABLENDENABLE = 27,
};
constexpr DWORD kD3DRenderStateCount = 256;

enum D3DBLEND : DWORD {
  D3DBLEND_ZERO = 1,
  D3DBLEND_ONE = 2,
  D3DBLEND_SRCALPHA = 5,
  D3DBLEND_INVSRCALPHA = 6,
};

constexpr DWORD D3DCLEAR_TARGET = 0x1;
constexpr DWORD D3DCLEAR_ZBUFFER = 0x2;
constexpr DWORD D3DCLEAR_STENCIL = 0x4;

constexpr DWORD D3DCREATE_SOFTWARE_VERTEXPROCESSING = 0x20;
constexpr DWORD D3DCREATE_HARDWARE_VERTEXPROCESSING = 0x40;
constexpr DWORD D3DUSAGE_RENDERTARGET = 0x1;
constexpr UINT D3DPRESENT_INTERVAL_DEFAULT = 0;
constexpr UINT D3DPRESENT_INTERVAL_IMMEDIATE = 0x80000000U;

struct D3DRECT {
  LONG x1;
  LONG y1;
  LONG x2;
  LONG y2;
};

struct D3DPRESENT_PARAMETERS {
  UINT BackBufferWidth;
  UINT BackBufferHeight;
  D3DFORMAT BackBufferFormat;
  UINT BackBufferCount;
  DWORD MultiSampleType;
  DWORD MultiSampleQuality;
  D3DSWAPEFFECT SwapEffect;
  HWND hDeviceWindow;
  BOOL Windowed;
  BOOL EnableAutoDepthStencil;
  D3DFORMAT AutoDepthStencilFormat;
  DWORD Flags;
  UINT FullScreen_RefreshRateInHz;
  UINT PresentationInterval;
};

struct D3DSURFACE_DESC {
  D3DFORMAT Format;
  D3DRESOURCETYPE Type;
  DWORD Usage;
  D3DPOOL Pool;
  DWORD MultiSampleType;
  DWORD MultiSampleQuality;
  UINT Width;
  UINT Height;
};

struct D3DLOCKED_RECT {
  INT Pitch;
  void* pBits;
};

struct D3DDISPLAYMODE {
  UINT Width;
  UINT Height;
  UINT RefreshRate;
  D3DFORMAT Format;
};

// ---------------------------------------------------------------------------
// Objects. Reference counted like COM objects: made with a count of 1, freed by the
// Release that brings it to 0.
// ---------------------------------------------------------------------------
class IDirect3DDevice9;
namespace gdi {
class WriteLog;
}
namespace plat {
IDirect3DDevice9* CreateD3DDevice(int backBufferWidth, int backBufferHeight, bool windowed);
}

class IDirect3DSurface9 {
 public:
  ULONG AddRef();
  ULONG Release();
  HRESULT GetDesc(D3DSURFACE_DESC* desc);
  // A GDI DC drawing straight into the surface's pixels. One at a time; the surface
  // cannot be locked or copied while its DC is out.
  HRESULT GetDC(HDC* dc);
  HRESULT ReleaseDC(HDC dc);
  HRESULT LockRect(D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags);
  HRESULT UnlockRect();

  // Direct access for the platform layer and tests; the writable pixels count as written.
  int width() const { return width_; }
  int height() const { return height_; }
  int pitch() const { return width_ * 4; }
  std::uint32_t* pixels();
  const std::uint32_t* pixels() const {
    const_cast<IDirect3DSurface9*>(this)->settle();
    return pixels_.data();
  }
  std::uint32_t pixel(int x, int y) const { return pixels()[static_cast<std::size_t>(y) * width_ + x]; }
  bool busy() const { return dc_ != nullptr || locked_; }
  bool renderTarget() const { return renderTarget_; }

 private:
  friend class IDirect3DDevice9;
  IDirect3DSurface9(int width, int height, D3DPOOL pool, bool renderTarget);
  ~IDirect3DSurface9();
  bool allocated() const { return !pixels_.empty(); }

  // A whole-surface Clear waits until someone looks at the pixels: a StretchRect that
  // covers the surface drops it, one that covers part of it fills only the rest.
  void deferFill(std::uint32_t value) {
    beforeChange();
    dropStretch();
    fillPending_ = true;
    fillValue_ = value;
  }
  void settle();
  void settleOutside(const RECT& kept);
  void dropFill() {
    beforeChange();
    dropStretch();
    fillPending_ = false;
  }

  // A StretchRect that fills the whole back buffer from a whole surface at 1:1 or exactly
  // 2x waits as well: Present shows the source enlarged, and anyone else who looks at
  // the back buffer gets the copy made first. A source about to change or go away makes
  // its waiting copy first (beforeChange).
  void deferStretch(IDirect3DSurface9* source);
  void dropStretch();
  static void stretchWhole(const IDirect3DSurface9& source, IDirect3DSurface9& dest);
  void beforeChange() {
    if (stretchTo_) stretchTo_->settle();
  }

  ULONG refs_ = 1;
  int width_;
  int height_;
  D3DPOOL pool_;
  bool renderTarget_;
  HDC dc_ = nullptr;
  bool locked_ = false;
  bool fillPending_ = false;
  std::uint32_t fillValue_ = 0;
  IDirect3DSurface9* stretchFrom_ = nullptr;  // not owned: the source of a waiting StretchRect
  IDirect3DSurface9* stretchTo_ = nullptr;    // not owned: the surface waiting to copy this one
  plat::PixelBuffer<std::uint32_t> pixels_;
  std::unique_ptr<gdi::WriteLog> gdiLog_;  // what the surface's GDI DCs and the device wrote
};

class IDirect3DDevice9 {
 public:
  ULONG AddRef();
  ULONG Release();

  // D3D_OK while the device can draw.
  HRESULT TestCooperativeLevel();
  HRESULT Reset(D3DPRESENT_PARAMETERS* params);

  HRESULT Clear(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR color, float z, DWORD stencil);
  HRESULT BeginScene();
  HRESULT EndScene();
  // Shows the back buffer in the window (the rectangles and window override are not
  // supported and must be null).
  HRESULT Present(const RECT* sourceRect, const RECT* destRect, HWND destWindow, const void* dirtyRegion);

  HRESULT GetBackBuffer(UINT swapChain, UINT index, D3DBACKBUFFER_TYPE type, IDirect3DSurface9** surface);
  HRESULT CreateOffscreenPlainSurface(UINT width, UINT height, D3DFORMAT format, D3DPOOL pool,
                                      IDirect3DSurface9** surface, HANDLE* sharedHandle);
  // Copies (and scales, point-sampled) a rectangle of one surface into a rectangle of
  // another; null rectangles stand for the whole surface.
  HRESULT StretchRect(IDirect3DSurface9* source, const RECT* sourceRect, IDirect3DSurface9* dest, const RECT* destRect,
                      D3DTEXTUREFILTERTYPE filter);
  // Copies a render target into a surface of the same size.
  HRESULT GetRenderTargetData(IDirect3DSurface9* renderTarget, IDirect3DSurface9* dest);

  HRESULT SetRenderState(D3DRENDERSTATETYPE state, DWORD value);
  HRESULT GetRenderState(D3DRENDERSTATETYPE state, DWORD* value);

  // For the platform layer and tests.
  bool inScene() const { return inScene_; }
  int backBufferWidth() const;
  int backBufferHeight() const;
  std::uint64_t presentCount() const { return presents_; }

 private:
  friend class IDirect3D9;
  friend IDirect3DDevice9* plat::CreateD3DDevice(int, int, bool);
  IDirect3DDevice9(int width, int height, bool windowed);
  ~IDirect3DDevice9();
  bool ready() const { return backBuffer_ && backBuffer_->allocated(); }

  ULONG refs_ = 1;
  bool windowed_;
  bool inScene_ = false;
  std::uint64_t presents_ = 0;
  IDirect3DSurface9* backBuffer_ = nullptr;
  DWORD renderStates_[kD3DRenderStateCount] = {};
};

class IDirect3D9 {
 public:
  ULONG AddRef();
  ULONG Release();
  UINT GetAdapterCount() { return 1; }
  HRESULT GetAdapterDisplayMode(UINT adapter, D3DDISPLAYMODE* mode);
  HRESULT CreateDevice(UINT adapter, D3DDEVTYPE type, HWND focusWindow, DWORD behaviorFlags,
                       D3DPRESENT_PARAMETERS* params, IDirect3DDevice9** device);

 private:
  friend IDirect3D9* Direct3DCreate9(UINT sdkVersion);
  IDirect3D9() = default;
  ~IDirect3D9() = default;
  ULONG refs_ = 1;
};

using LPDIRECT3D9 = IDirect3D9*;
using LPDIRECT3DDEVICE9 = IDirect3DDevice9*;
using LPDIRECT3DSURFACE9 = IDirect3DSurface9*;

// Null unless `sdkVersion` is D3D_SDK_VERSION.
IDirect3D9* Direct3DCreate9(UINT sdkVersion);

namespace plat {
// The device of the game's window: a back buffer of the given size whose Present shows
// it through display(). A size of 0 takes the window's client size. Null on failure.
IDirect3DDevice9* CreateD3DDevice(int backBufferWidth, int backBufferHeight, bool windowed);
}  // namespace plat
