// The Direct3D 9 stand-in: surfaces are pixel arrays in memory, the device copies
// between them and shows its back buffer through the display.
#include "platform/d3d9.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/display.h"
#include "platform/gdi_objects.h"

namespace {

// Largest surface side we agree to make; a bad request never asks for gigabytes.
constexpr UINT kMaxSurfaceSide = 16384;

bool validRect(const RECT& r, int width, int height) {
  return r.left >= 0 && r.top >= 0 && r.left < r.right && r.top < r.bottom && r.right <= width && r.bottom <= height;
}

}  // namespace

// ---------------------------------------------------------------------------
// Surface
// ---------------------------------------------------------------------------

IDirect3DSurface9::IDirect3DSurface9(int width, int height, D3DPOOL pool, bool renderTarget)
    : width_(width), height_(height), pool_(pool), renderTarget_(renderTarget),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u) {}

IDirect3DSurface9::~IDirect3DSurface9() {
  if (dc_) gdi::ReleaseExternalDC(dc_);
}

ULONG IDirect3DSurface9::AddRef() { return ++refs_; }

ULONG IDirect3DSurface9::Release() {
  const ULONG left = --refs_;
  if (left == 0) delete this;
  return left;
}

HRESULT IDirect3DSurface9::GetDesc(D3DSURFACE_DESC* desc) {
  if (!desc) return D3DERR_INVALIDCALL;
  *desc = {};
  desc->Format = D3DFMT_X8R8G8B8;
  desc->Type = D3DRTYPE_SURFACE;
  desc->Usage = renderTarget_ ? D3DUSAGE_RENDERTARGET : 0;
  desc->Pool = pool_;
  desc->Width = static_cast<UINT>(width_);
  desc->Height = static_cast<UINT>(height_);
  return D3D_OK;
}

HRESULT IDirect3DSurface9::GetDC(HDC* dc) {
  if (!dc) return D3DERR_INVALIDCALL;
  *dc = nullptr;
  if (busy()) return D3DERR_INVALIDCALL;
  HDC made = gdi::CreateExternalDC(reinterpret_cast<std::uint8_t*>(pixels_.data()), width_, height_, pitch());
  if (!made) return D3DERR_INVALIDCALL;
  dc_ = made;
  *dc = made;
  return D3D_OK;
}

HRESULT IDirect3DSurface9::ReleaseDC(HDC dc) {
  if (!dc_ || dc != dc_) return D3DERR_INVALIDCALL;
  gdi::ReleaseExternalDC(dc_);
  dc_ = nullptr;
  return D3D_OK;
}

HRESULT IDirect3DSurface9::LockRect(D3DLOCKED_RECT* locked, const RECT* rect, DWORD) {
  if (!locked || busy()) return D3DERR_INVALIDCALL;
  RECT r = rect ? *rect : RECT{0, 0, width_, height_};
  if (!validRect(r, width_, height_)) return D3DERR_INVALIDCALL;
  locked->Pitch = pitch();
  locked->pBits = pixels_.data() + static_cast<std::size_t>(r.top) * width_ + r.left;
  locked_ = true;
  return D3D_OK;
}

HRESULT IDirect3DSurface9::UnlockRect() {
  if (!locked_) return D3DERR_INVALIDCALL;
  locked_ = false;
  return D3D_OK;
}

// ---------------------------------------------------------------------------
// Device
// ---------------------------------------------------------------------------

IDirect3DDevice9::IDirect3DDevice9(int width, int height, bool windowed)
    : windowed_(windowed), backBuffer_(new IDirect3DSurface9(width, height, D3DPOOL_DEFAULT, true)) {
  renderStates_[D3DRS_ZENABLE] = 0;
  renderStates_[D3DRS_SRCBLEND] = D3DBLEND_ONE;
  renderStates_[D3DRS_DESTBLEND] = D3DBLEND_ZERO;
  renderStates_[D3DRS_ALPHABLENDENABLE] = FALSE;
}

IDirect3DDevice9::~IDirect3DDevice9() {
  if (backBuffer_) backBuffer_->Release();
}

ULONG IDirect3DDevice9::AddRef() { return ++refs_; }

ULONG IDirect3DDevice9::Release() {
  const ULONG left = --refs_;
  if (left == 0) delete this;
  return left;
}

int IDirect3DDevice9::backBufferWidth() const { return backBuffer_ ? backBuffer_->width() : 0; }
int IDirect3DDevice9::backBufferHeight() const { return backBuffer_ ? backBuffer_->height() : 0; }

HRESULT IDirect3DDevice9::TestCooperativeLevel() { return backBuffer_ ? D3D_OK : D3DERR_DEVICENOTRESET; }

HRESULT IDirect3DDevice9::Reset(D3DPRESENT_PARAMETERS* params) {
  if (!params || inScene_) return D3DERR_INVALIDCALL;
  int width = static_cast<int>(params->BackBufferWidth);
  int height = static_cast<int>(params->BackBufferHeight);
  if (width == 0 || height == 0) plat::display().clientSize(width, height);
  if (width <= 0 || height <= 0 || static_cast<UINT>(width) > kMaxSurfaceSide ||
      static_cast<UINT>(height) > kMaxSurfaceSide) {
    return D3DERR_INVALIDCALL;
  }
  auto* fresh = new (std::nothrow) IDirect3DSurface9(width, height, D3DPOOL_DEFAULT, true);
  if (!fresh) return D3DERR_OUTOFVIDEOMEMORY;
  if (backBuffer_) backBuffer_->Release();
  backBuffer_ = fresh;
  windowed_ = params->Windowed != FALSE;
  return D3D_OK;
}

HRESULT IDirect3DDevice9::Clear(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR color, float, DWORD) {
  if (!backBuffer_ || (count > 0 && !rects)) return D3DERR_INVALIDCALL;
  if (!(flags & D3DCLEAR_TARGET)) return D3D_OK;  // no depth or stencil buffers to clear
  if (backBuffer_->busy()) return D3DERR_INVALIDCALL;
  const std::uint32_t value = color & 0x00FFFFFFu;
  const int w = backBuffer_->width(), h = backBuffer_->height();
  auto fill = [&](int l, int t, int r, int b) {
    l = std::max(l, 0), t = std::max(t, 0), r = std::min(r, w), b = std::min(b, h);
    for (int y = t; y < b; ++y) std::fill_n(backBuffer_->pixels() + static_cast<std::size_t>(y) * w + l, std::max(0, r - l), value);
  };
  if (count == 0) {
    fill(0, 0, w, h);
  } else {
    for (DWORD i = 0; i < count; ++i) fill(rects[i].x1, rects[i].y1, rects[i].x2, rects[i].y2);
  }
  return D3D_OK;
}

HRESULT IDirect3DDevice9::BeginScene() {
  if (inScene_) return D3DERR_INVALIDCALL;
  inScene_ = true;
  return D3D_OK;
}

HRESULT IDirect3DDevice9::EndScene() {
  if (!inScene_) return D3DERR_INVALIDCALL;
  inScene_ = false;
  return D3D_OK;
}

HRESULT IDirect3DDevice9::Present(const RECT* sourceRect, const RECT* destRect, HWND destWindow, const void* dirty) {
  if (sourceRect || destRect || destWindow || dirty || !backBuffer_) return D3DERR_INVALIDCALL;
  if (backBuffer_->busy()) return D3DERR_INVALIDCALL;
  plat::display().present(backBuffer_->pixels(), backBuffer_->width(), backBuffer_->height(), backBuffer_->pitch());
  ++presents_;
  return D3D_OK;
}

HRESULT IDirect3DDevice9::GetBackBuffer(UINT swapChain, UINT index, D3DBACKBUFFER_TYPE type,
                                        IDirect3DSurface9** surface) {
  if (!surface) return D3DERR_INVALIDCALL;
  *surface = nullptr;
  if (swapChain != 0 || index != 0 || type != D3DBACKBUFFER_TYPE_MONO || !backBuffer_) return D3DERR_INVALIDCALL;
  backBuffer_->AddRef();
  *surface = backBuffer_;
  return D3D_OK;
}

HRESULT IDirect3DDevice9::CreateOffscreenPlainSurface(UINT width, UINT height, D3DFORMAT format, D3DPOOL pool,
                                                      IDirect3DSurface9** surface, HANDLE* sharedHandle) {
  if (!surface) return D3DERR_INVALIDCALL;
  *surface = nullptr;
  if (sharedHandle) return D3DERR_INVALIDCALL;
  if (format != D3DFMT_X8R8G8B8 && format != D3DFMT_A8R8G8B8) return D3DERR_NOTAVAILABLE;
  if (pool == D3DPOOL_MANAGED || width == 0 || height == 0) return D3DERR_INVALIDCALL;
  if (width > kMaxSurfaceSide || height > kMaxSurfaceSide) return D3DERR_OUTOFVIDEOMEMORY;
  try {
    *surface = new IDirect3DSurface9(static_cast<int>(width), static_cast<int>(height), pool, false);
  } catch (const std::bad_alloc&) {
    return D3DERR_OUTOFVIDEOMEMORY;
  }
  return D3D_OK;
}

HRESULT IDirect3DDevice9::StretchRect(IDirect3DSurface9* source, const RECT* sourceRect, IDirect3DSurface9* dest,
                                      const RECT* destRect, D3DTEXTUREFILTERTYPE) {
  if (!source || !dest || source == dest || source->busy() || dest->busy()) return D3DERR_INVALIDCALL;
  const RECT s = sourceRect ? *sourceRect : RECT{0, 0, source->width(), source->height()};
  const RECT d = destRect ? *destRect : RECT{0, 0, dest->width(), dest->height()};
  if (!validRect(s, source->width(), source->height()) || !validRect(d, dest->width(), dest->height())) {
    return D3DERR_INVALIDCALL;
  }
  // Point sampling at pixel centres; both filters the game may ask for look alike here.
  const std::int64_t sw = s.right - s.left, sh = s.bottom - s.top;
  const std::int64_t dw = d.right - d.left, dh = d.bottom - d.top;
  for (std::int64_t y = 0; y < dh; ++y) {
    const std::int64_t sy = s.top + (y * 2 + 1) * sh / (dh * 2);
    const std::uint32_t* src = source->pixels() + sy * source->width();
    std::uint32_t* dst = dest->pixels() + (d.top + y) * dest->width() + d.left;
    if (sw == dw) {
      std::memcpy(dst, src + s.left, static_cast<std::size_t>(dw) * 4);
    } else {
      for (std::int64_t x = 0; x < dw; ++x) dst[x] = src[s.left + (x * 2 + 1) * sw / (dw * 2)];
    }
  }
  return D3D_OK;
}

HRESULT IDirect3DDevice9::GetRenderTargetData(IDirect3DSurface9* renderTarget, IDirect3DSurface9* dest) {
  if (!renderTarget || !dest || renderTarget == dest || renderTarget->busy() || dest->busy()) {
    return D3DERR_INVALIDCALL;
  }
  if (renderTarget->width() != dest->width() || renderTarget->height() != dest->height()) return D3DERR_INVALIDCALL;
  std::memcpy(dest->pixels(), renderTarget->pixels(), static_cast<std::size_t>(dest->pitch()) * dest->height());
  return D3D_OK;
}

HRESULT IDirect3DDevice9::SetRenderState(D3DRENDERSTATETYPE state, DWORD value) {
  if (state >= kD3DRenderStateCount) return D3DERR_INVALIDCALL;
  renderStates_[state] = value;
  return D3D_OK;
}

HRESULT IDirect3DDevice9::GetRenderState(D3DRENDERSTATETYPE state, DWORD* value) {
  if (state >= kD3DRenderStateCount || !value) return D3DERR_INVALIDCALL;
  *value = renderStates_[state];
  return D3D_OK;
}

// ---------------------------------------------------------------------------
// The Direct3D object
// ---------------------------------------------------------------------------

ULONG IDirect3D9::AddRef() { return ++refs_; }

ULONG IDirect3D9::Release() {
  const ULONG left = --refs_;
  if (left == 0) delete this;
  return left;
}

HRESULT IDirect3D9::GetAdapterDisplayMode(UINT adapter, D3DDISPLAYMODE* mode) {
  if (adapter != D3DADAPTER_DEFAULT || !mode) return D3DERR_INVALIDCALL;
  int w = 0, h = 0;
  plat::display().desktopSize(w, h);
  *mode = {static_cast<UINT>(w), static_cast<UINT>(h), 60, D3DFMT_X8R8G8B8};
  return D3D_OK;
}

HRESULT IDirect3D9::CreateDevice(UINT adapter, D3DDEVTYPE, HWND, DWORD, D3DPRESENT_PARAMETERS* params,
                                 IDirect3DDevice9** device) {
  if (!device) return D3DERR_INVALIDCALL;
  *device = nullptr;
  if (adapter != D3DADAPTER_DEFAULT || !params) return D3DERR_INVALIDCALL;
  *device = plat::CreateD3DDevice(static_cast<int>(params->BackBufferWidth),
                                  static_cast<int>(params->BackBufferHeight), params->Windowed != FALSE);
  if (!*device) return D3DERR_NOTAVAILABLE;
  params->BackBufferWidth = static_cast<UINT>((*device)->backBufferWidth());
  params->BackBufferHeight = static_cast<UINT>((*device)->backBufferHeight());
  if (params->BackBufferFormat == D3DFMT_UNKNOWN) params->BackBufferFormat = D3DFMT_X8R8G8B8;
  return D3D_OK;
}

IDirect3D9* Direct3DCreate9(UINT sdkVersion) {
  if (sdkVersion != D3D_SDK_VERSION) return nullptr;
  return new (std::nothrow) IDirect3D9();
}

namespace plat {

IDirect3DDevice9* CreateD3DDevice(int backBufferWidth, int backBufferHeight, bool windowed) {
  if (backBufferWidth == 0 || backBufferHeight == 0) display().clientSize(backBufferWidth, backBufferHeight);
  if (backBufferWidth <= 0 || backBufferHeight <= 0 || static_cast<UINT>(backBufferWidth) > kMaxSurfaceSide ||
      static_cast<UINT>(backBufferHeight) > kMaxSurfaceSide) {
    return nullptr;
  }
  return new (std::nothrow) IDirect3DDevice9(backBufferWidth, backBufferHeight, windowed);
}

}  // namespace plat
