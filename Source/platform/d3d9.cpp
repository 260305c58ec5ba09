// The Direct3D 9 stand-in: surfaces are pixel arrays in memory, the device copies
// between them and shows its back buffer through the display.
#include "platform/d3d9.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "platform/display.h"
#include "platform/gdi_objects.h"

namespace {

// Right and bottom are exclusive, as in GDI. Empty and inverted rectangles are refused, so the
// scaling below never divides by a zero size.
bool validRect(const RECT& r, int width, int height) {
  return r.left >= 0 && r.top >= 0 && r.left < r.right && r.top < r.bottom && r.right <= width && r.bottom <= height;
}

// Source index along one axis of destination step `i` of `destSize`, point sampled at
// the pixel centres.
int sampleAt(int from, int sourceSize, int destSize, int i) {
  // Works out floor((i + 0.5) * sourceSize / destSize) in whole numbers. Enlarging 2 to 4 gives 0,
  // 0, 1, 1; shrinking 4 to 2 gives 1, 3. As i stays below destSize, the result stays below from +
  // sourceSize.
  const std::int64_t centre = 2 * static_cast<std::int64_t>(i) + 1;
  return from + static_cast<int>(centre * sourceSize / (2 * static_cast<std::int64_t>(destSize)));
}

// The source column of every destination column, worked out once per call; needed only
// when the scale is neither 1:1 nor exactly 2x.
const std::vector<int>& sampleColumns(int sourceSize, int destSize) {
  // The reference returned is to this thread's one vector, so it holds only until the next call on
  // the same thread.
  thread_local std::vector<int> columns;
  columns.clear();
  // An empty map is the answer for 1:1 and 2x. copyRow has to test for the same two cases before
  // it indexes the map.
  if (destSize == sourceSize || destSize == 2 * sourceSize) return columns;
  columns.resize(static_cast<std::size_t>(destSize));
  // Columns count from 0 because the caller's row pointer already starts at the source rectangle's
  // left edge.
  for (int x = 0; x < destSize; ++x) columns[static_cast<std::size_t>(x)] = sampleAt(0, sourceSize, destSize, x);
  return columns;
}

// One destination row from one source row: a straight copy at 1:1, pixel pairs at
// exactly twice the width, else through the column map.
void copyRow(const std::uint32_t* in, int sw, std::uint32_t* out, int dw, const std::vector<int>& columns) {
  if (sw == dw) {
    std::memcpy(out, in, static_cast<std::size_t>(dw) * 4);
  } else if (dw == 2 * sw) {
    int k = 0;
#if defined(__SSE2__)
    // Four pixels A B C D become A A B B and C C D D. The unaligned load and store are needed
    // because a rectangle may start at any column.
    for (; k + 4 <= sw; k += 4) {
      const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + k));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * k), _mm_unpacklo_epi32(four, four));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * k + 4), _mm_unpackhi_epi32(four, four));
    }
#endif
    // Finishes the up to three pixels left over by the vector loop, or does the whole row where
    // SSE2 is not built in.
    for (; k < sw; ++k) {
      // The multiplication puts the same pixel in both halves: 0x00112233 becomes
      // 0x0011223300112233. With equal halves, byte order does not matter.
      const std::uint64_t pair = in[k] * 0x100000001ull;
      std::memcpy(out + 2 * k, &pair, sizeof(pair));
    }
  } else {
    for (int x = 0; x < dw; ++x) out[x] = in[columns[static_cast<std::size_t>(x)]];
  }
}

// Point sampling at pixel centres (both filters the game may ask for look alike here)
// of source rectangle `s` into destination rectangle `d`; rows `width` pixels apart.
void stretchRows(const std::uint32_t* from, int fromWidth, const RECT& s, std::uint32_t* to, int toWidth,
                 const RECT& d) {
  // Both rectangles must already have passed validRect, and the two pixel arrays must not overlap,
  // since rows are moved with memcpy.
  const int sw = s.right - s.left, sh = s.bottom - s.top;
  const int dw = d.right - d.left, dh = d.bottom - d.top;
  const std::size_t rowBytes = static_cast<std::size_t>(dw) * 4;
  const std::vector<int>& columns = sampleColumns(sw, dw);
  // No source row is negative, so -1 makes the first pass take the copyRow branch and lastOut is
  // set before it is read.
  int lastRow = -1;
  const std::uint32_t* lastOut = nullptr;
  for (int y = 0; y < dh; ++y) {
    // Source rows never go backwards as y grows, so comparing with the previous row alone finds
    // every repeat. At twice the height, each second row is a plain copy of the one just written.
    const int sy = sampleAt(s.top, sh, dh, y);
    std::uint32_t* out = to + static_cast<std::size_t>(d.top + y) * toWidth + d.left;
    if (sy == lastRow) {
      std::memcpy(out, lastOut, rowBytes);  // an enlarged row repeats the one above
    } else {
      copyRow(from + static_cast<std::size_t>(sy) * fromWidth + s.left, sw, out, dw, columns);
    }
    lastRow = sy;
    lastOut = out;
  }
}

// True for whole surface to whole surface at 1:1 or exactly twice each side.
bool wholeEnlargement(const IDirect3DSurface9& source, const RECT& s, const IDirect3DSurface9& dest, const RECT& d) {
  // Each axis is judged alone, so 640x480 to 640x960 passes as well as 640x480 to 1280x960.
  // Present relies on these whole factors when it divides the sizes.
  const int sw = source.width(), sh = source.height(), dw = dest.width(), dh = dest.height();
  if (s.left != 0 || s.top != 0 || s.right != sw || s.bottom != sh) return false;
  if (d.left != 0 || d.top != 0 || d.right != dw || d.bottom != dh) return false;
  return (dw == sw || dw == 2 * sw) && (dh == sh || dh == 2 * sh);
}

}  // namespace

// The waiting copy of a whole source into this whole surface.
void IDirect3DSurface9::stretchWhole(const IDirect3DSurface9& source, IDirect3DSurface9& dest) {
  // Reads the source's stored pixels as they are. They are up to date because StretchRect settles
  // the source before the copy is deferred, and a later deferred fill or stretch of the source
  // makes this copy first.
  stretchRows(source.pixels_.data(), source.width(), RECT{0, 0, source.width(), source.height()}, dest.pixels_.data(),
              dest.width(), RECT{0, 0, dest.width(), dest.height()});
}

// ---------------------------------------------------------------------------
// Surface
// ---------------------------------------------------------------------------

IDirect3DSurface9::IDirect3DSurface9(int width, int height, D3DPOOL pool, bool renderTarget)
    : width_(width),
      height_(height),
      pool_(pool),
      renderTarget_(renderTarget),
      gdiLog_(std::make_unique<gdi::WriteLog>()) {
  // The sides are widened before multiplying, so the product is not limited to int. A constructor
  // returns nothing, so creators ask allocated() whether the pixels are there.
  pixels_.reset(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

IDirect3DSurface9::~IDirect3DSurface9() {
  // A surface still waiting to copy this one gets its pixels now, while they exist. dropStretch
  // then clears this surface's address from its own source, which would otherwise be left pointing
  // at freed memory.
  beforeChange();
  dropStretch();
  if (dc_) gdi::ReleaseExternalDC(dc_);
}

// The caller may write anywhere through the pointer, so waiting work is done first and the whole
// surface is logged as written. Use the const overload for reading, which settles without logging.
std::uint32_t* IDirect3DSurface9::pixels() {
  settle();
  gdiLog_->WroteAll();
  return pixels_.data();
}

void IDirect3DSurface9::settle() {
  // Runs even when the surface is only being read, so looking at the source of a waiting copy
  // makes that copy.
  beforeChange();
  if (stretchFrom_) {
    // dropStretch clears stretchFrom_, so the source is remembered first. A waiting stretch and a
    // waiting fill never exist together: deferring either one cancels the other.
    IDirect3DSurface9* source = stretchFrom_;
    dropStretch();
    stretchWhole(*source, *this);
    gdiLog_->WroteAll();
  }
  if (!fillPending_) return;
  fillPending_ = false;
  std::fill_n(pixels_.data(), pixels_.size(), fillValue_);
  gdiLog_->WroteAll();
}

void IDirect3DSurface9::deferStretch(IDirect3DSurface9* source) {
  // A surface waiting on this one's old picture takes it first. After that the old contents do not
  // matter, since the stretch replaces every pixel, and a waiting fill or stretch can be
  // forgotten.
  beforeChange();
  dropStretch();
  fillPending_ = false;
  stretchFrom_ = source;
  // Both ends are linked: the destination finds its source when it is read, and the source finds
  // its destination when it is about to change.
  source->stretchTo_ = this;
}

// Forgets the waiting copy without making it. Both pointers are cleared together, because each
// surface follows its own link without checking the other's.
void IDirect3DSurface9::dropStretch() {
  if (!stretchFrom_) return;
  stretchFrom_->stretchTo_ = nullptr;
  stretchFrom_ = nullptr;
}

void IDirect3DSurface9::settleOutside(const RECT& kept) {
  beforeChange();
  dropStretch();
  if (!fillPending_) return;
  fillPending_ = false;
  // Fills the rows above, the strips left and right, then the rows below. On a 4x4 surface with
  // kept {1,1,3,3} that is 4 + 2 + 2 + 4 = 12 pixels, leaving 4 for the caller to write. kept must
  // lie inside the surface, or the counts go wrong.
  std::uint32_t* p = pixels_.data();
  const std::size_t w = static_cast<std::size_t>(width_);
  std::fill_n(p, static_cast<std::size_t>(kept.top) * w, fillValue_);
  for (int y = kept.top; y < kept.bottom; ++y) {
    std::fill_n(p + y * w, kept.left, fillValue_);
    std::fill_n(p + y * w + kept.right, width_ - kept.right, fillValue_);
  }
  std::fill_n(p + kept.bottom * w, static_cast<std::size_t>(height_ - kept.bottom) * w, fillValue_);
}

ULONG IDirect3DSurface9::AddRef() { return ++refs_; }

ULONG IDirect3DSurface9::Release() {
  // The count is held in a local because refs_ is gone once the object deletes itself.
  const ULONG left = --refs_;
  if (left == 0) delete this;
  return left;
}

HRESULT IDirect3DSurface9::GetDesc(D3DSURFACE_DESC* desc) {
  if (!desc) return D3DERR_INVALIDCALL;
  *desc = {};
  // The creation format is not stored, so a surface asked for as A8R8G8B8 is also reported as
  // X8R8G8B8.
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
  // GDI draws into the stored pixels directly. A fill or copy still waiting would later land on
  // top of the drawing, so it is done before the DC exists.
  settle();
  HDC made =
      gdi::CreateExternalDC(reinterpret_cast<std::uint8_t*>(pixels_.data()), width_, height_, pitch(), gdiLog_.get());
  if (!made) return D3DERR_INVALIDCALL;
  dc_ = made;
  *dc = made;
  return D3D_OK;
}

HRESULT IDirect3DSurface9::ReleaseDC(HDC dc) {
  // Only the DC now out is accepted. Clearing dc_ ends the busy state, which lets locks, copies
  // and Present through again.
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
  // pBits is the rectangle's top-left pixel, while Pitch spans the full surface row. For width 640
  // and a rectangle at left 10, top 2, the offset is 2 * 640 + 10 = 1290 pixels and the pitch 2560
  // bytes. Taking the pointer logs the whole surface as written, whatever the rectangle or flags.
  locked->pBits = pixels() + static_cast<std::size_t>(r.top) * width_ + r.left;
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
  // States not named here start at 0. They are only stored and handed back: no clear or copy in
  // the device consults them.
  renderStates_[D3DRS_ZENABLE] = 0;
  renderStates_[D3DRS_SRCBLEND] = D3DBLEND_ONE;
  renderStates_[D3DRS_DESTBLEND] = D3DBLEND_ZERO;
  renderStates_[D3DRS_ALPHABLENDENABLE] = FALSE;
}

IDirect3DDevice9::~IDirect3DDevice9() {
  // Released, not deleted, since a caller may still hold a reference from GetBackBuffer.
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
  // One side of 0 is enough to ask the display for the size, replacing the pair.
  if (width == 0 || height == 0) plat::display().clientSize(width, height);
  if (width <= 0 || height <= 0 || width > plat::kMaxSurfaceSide || height > plat::kMaxSurfaceSide) {
    return D3DERR_INVALIDCALL;
  }
  // The new buffer is complete before the old one is let go, so a failed Reset leaves the device
  // with its back buffer and windowed setting unchanged.
  auto* fresh = new (std::nothrow) IDirect3DSurface9(width, height, D3DPOOL_DEFAULT, true);
  if (fresh && !fresh->allocated()) {
    fresh->Release();
    fresh = nullptr;
  }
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
  // Drops the alpha byte to keep pixels as 0x00RRGGBB: 0xFF102030 is stored as 0x00102030.
  const std::uint32_t value = color & 0x00FFFFFFu;
  if (count == 0) {
    backBuffer_->deferFill(value);
    return D3D_OK;
  }
  const int w = backBuffer_->width(), h = backBuffer_->height();
  // Waiting work is done here, so pixels outside the rectangles keep their proper contents.
  std::uint32_t* pixels = backBuffer_->pixels();
  for (DWORD i = 0; i < count; ++i) {
    // Rectangles are clipped, not refused: x1 = -5, x2 = 10 fills columns 0 to 9. One that ends up
    // empty or inverted fills nothing.
    const int l = std::max<int>(rects[i].x1, 0), t = std::max<int>(rects[i].y1, 0);
    const int r = std::min<int>(rects[i].x2, w), b = std::min<int>(rects[i].y2, h);
    for (int y = t; y < b; ++y) std::fill_n(pixels + static_cast<std::size_t>(y) * w + l, std::max(0, r - l), value);
  }
  return D3D_OK;
}

HRESULT IDirect3DDevice9::BeginScene() {
  // The scene is just a flag that pairs the two calls and blocks Reset; Clear, StretchRect and
  // Present do not look at it.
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
  // Shows the source directly and skips the full-size copy. The source's stored pixels are used
  // because its pixels() would settle, making the very copy being avoided. The stretch stays
  // waiting afterwards, so the back buffer can still be read.
  if (IDirect3DSurface9* source = backBuffer_->stretchFrom_) {
    plat::display().presentEnlarged(source->pixels_.data(), source->width(), source->height(), source->pitch(),
                                    backBuffer_->width() / source->width(), backBuffer_->height() / source->height());
  } else {
    // The const reference selects the pixels() that does waiting work without logging a write.
    const IDirect3DSurface9& shown = *backBuffer_;
    plat::display().present(shown.pixels(), shown.width(), shown.height(), shown.pitch());
  }
  ++presents_;
  return D3D_OK;
}

HRESULT IDirect3DDevice9::GetBackBuffer(UINT swapChain, UINT index, D3DBACKBUFFER_TYPE type,
                                        IDirect3DSurface9** surface) {
  if (!surface) return D3DERR_INVALIDCALL;
  *surface = nullptr;
  if (swapChain != 0 || index != 0 || type != D3DBACKBUFFER_TYPE_MONO || !backBuffer_) return D3DERR_INVALIDCALL;
  // The caller owns this reference and must release it.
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
  // Compared while still unsigned, before the casts to int, so a huge size cannot turn negative
  // and slip past the limit.
  if (width > static_cast<UINT>(plat::kMaxSurfaceSide) || height > static_cast<UINT>(plat::kMaxSurfaceSide))
    return D3DERR_OUTOFVIDEOMEMORY;
  auto* made = new (std::nothrow) IDirect3DSurface9(static_cast<int>(width), static_cast<int>(height), pool, false);
  if (made && !made->allocated()) {
    // The object was made but its pixels were not; releasing the only reference frees it.
    made->Release();
    made = nullptr;
  }
  if (!made) return D3DERR_OUTOFVIDEOMEMORY;
  *surface = made;
  return D3D_OK;
}

HRESULT IDirect3DDevice9::StretchRect(IDirect3DSurface9* source, const RECT* sourceRect, IDirect3DSurface9* dest,
                                      const RECT* destRect, D3DTEXTUREFILTERTYPE) {
  // Copying a surface onto itself is refused, even between separate rectangles. A surface with its
  // DC out or locked cannot take part either.
  if (!source || !dest || source == dest || source->busy() || dest->busy()) return D3DERR_INVALIDCALL;
  const RECT s = sourceRect ? *sourceRect : RECT{0, 0, source->width(), source->height()};
  const RECT d = destRect ? *destRect : RECT{0, 0, dest->width(), dest->height()};
  if (!validRect(s, source->width(), source->height()) || !validRect(d, dest->width(), dest->height())) {
    return D3DERR_INVALIDCALL;
  }
  const std::uint32_t* from = std::as_const(*source).pixels();  // the source's own waiting work is done first
  // Only the back buffer may wait, because Present is what gains from it. Each surface has one
  // link in each direction, so the source must not be tied to another waiting copy.
  if (dest == backBuffer_ && wholeEnlargement(*source, s, *dest, d) && !source->stretchTo_ && !source->stretchFrom_) {
    dest->deferStretch(source);
    return D3D_OK;
  }
  // A pending clear of the destination survives only outside the rectangle written.
  dest->settleOutside(d);
  // settleOutside does not log its fills, so this covers both them and the rows written next. The
  // whole surface is logged even for a small rectangle.
  dest->gdiLog_->WroteAll();
  stretchRows(from, source->width(), s, dest->pixels_.data(), dest->width(), d);
  return D3D_OK;
}

HRESULT IDirect3DDevice9::GetRenderTargetData(IDirect3DSurface9* renderTarget, IDirect3DSurface9* dest) {
  if (!renderTarget || !dest || renderTarget == dest || renderTarget->busy() || dest->busy()) {
    return D3DERR_INVALIDCALL;
  }
  if (renderTarget->width() != dest->width() || renderTarget->height() != dest->height()) return D3DERR_INVALIDCALL;
  // If the render target is waiting to copy dest, this makes that copy first, so dest's old pixels
  // are not lost before they are read back below.
  dest->dropFill();  // every pixel is replaced
  // Equal sizes and rows without padding allow one block copy.
  std::memcpy(dest->pixels(), std::as_const(*renderTarget).pixels(),
              static_cast<std::size_t>(dest->pitch()) * dest->height());
  return D3D_OK;
}

HRESULT IDirect3DDevice9::SetRenderState(D3DRENDERSTATETYPE state, DWORD value) {
  // The state is an unsigned value, so this one test keeps the index inside the array.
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
  // The size comes from the display, while the refresh rate reported is a fixed 60.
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
  *device = plat::CreateD3DDevice(static_cast<int>(params->BackBufferWidth), static_cast<int>(params->BackBufferHeight),
                                  params->Windowed != FALSE);
  // The device type, focus window and behaviour flags are ignored, and every creation failure, a
  // bad size or lack of memory, is reported with this one code.
  if (!*device) return D3DERR_NOTAVAILABLE;
  // Tells the caller what was really made: a request with size 0 gets back the size taken from the
  // window.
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
  if (backBufferWidth <= 0 || backBufferHeight <= 0 || backBufferWidth > kMaxSurfaceSide ||
      backBufferHeight > kMaxSurfaceSide) {
    return nullptr;
  }
  auto* device = new (std::nothrow) IDirect3DDevice9(backBufferWidth, backBufferHeight, windowed);
  // A device without back buffer pixels is never handed out. Its Release frees the back buffer
  // object too, through the destructor.
  if (device && !device->ready()) {
    device->Release();
    return nullptr;
  }
  return device;
}

}  // namespace plat
