// GDI objects and device contexts: handles, selection, stock objects, bitmaps and
// their colour tables, the trivial DC state and the shape calls.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <new>
#include <unordered_set>
#include <vector>

#include "platform/display.h"
#include "platform/gdi_internal.h"
#include "platform/gdi_objects.h"
#include "platform/win32.h"

namespace {

// Most pixels of a bitmap we agree to allocate (each side at most plat::kMaxSurfaceSide).
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 26;

std::mutex& registryMutex() {
  static std::mutex m;
  return m;
}

// Every live, non-stock object and every live DC, so a stale or foreign handle is
// refused (as Windows refuses a deleted handle) instead of being followed.
struct Registry {
  std::unordered_set<GdiObject*> objects;
  std::unordered_set<GdiDC*> dcs;
  // Freed objects and DCs are kept for a while before their memory goes back, so a
  // handle the game still holds after deleting it cannot soon name a new object made
  // at the same address. Pixels are released at once; only the small shells wait.
  std::deque<GdiObject*> retiredBitmaps;
  std::deque<GdiObject*> retiredOthers;
  std::deque<GdiDC*> retiredDCs;
};

constexpr std::size_t kRetiredBitmaps = 512;
constexpr std::size_t kRetiredOthers = 4096;
constexpr std::size_t kRetiredDCs = 1024;

Registry& registry() {
  static Registry* r = new Registry();  // never freed: handles may be used until exit
  return *r;
}

void registerObject(GdiObject* o) {
  std::lock_guard<std::mutex> lock(registryMutex());
  registry().objects.insert(o);
}

bool isStock(const GdiObject* o);

// True for stock objects and objects made here and not yet freed. Never follows the
// pointer before it is known to be one of those.
bool isLive(GdiObject* o) {
  if (!o) return false;
  {
    std::lock_guard<std::mutex> lock(registryMutex());
    if (registry().objects.count(o) != 0) return true;
  }
  return isStock(o);
}

template <class T>
void retire(std::deque<T*>& queue, T* item, std::size_t keep) {
  queue.push_back(item);
  if (queue.size() > keep) {
    delete queue.front();
    queue.pop_front();
  }
}

void destroyObject(GdiObject* o) {
  if (o->kind == GdiKind::Bitmap) {
    auto* b = static_cast<GdiBitmap*>(o);
    b->storage.clear();
    b->external = nullptr;
    b->width = b->height = 0;
  }
  std::lock_guard<std::mutex> lock(registryMutex());
  Registry& r = registry();
  r.objects.erase(o);
  if (o->kind == GdiKind::Bitmap) {
    retire(r.retiredBitmaps, o, kRetiredBitmaps);
  } else {
    retire(r.retiredOthers, o, kRetiredOthers);
  }
}

void registerDC(GdiDC* dc) {
  std::lock_guard<std::mutex> lock(registryMutex());
  registry().dcs.insert(dc);
}

// Counts the DCs that left the registry. A DC found live is remembered per thread until
// the count moves, so the blits of a frame check their DCs without taking the lock.
std::atomic<std::uint64_t> g_dcDeaths{0};

struct LiveDCCache {
  std::uint64_t deaths = ~std::uint64_t{0};
  GdiDC* slots[16] = {};
};
// The library is loaded with the program, so its thread-local data can take the cheap
// model and every check skips the call that finds it.
[[gnu::tls_model("initial-exec")]] thread_local LiveDCCache t_liveDCs;

// Takes a DC out of the registry; false when it was not a live DC.
bool unregisterDC(GdiDC* dc) {
  std::lock_guard<std::mutex> lock(registryMutex());
  if (registry().dcs.erase(dc) == 0) return false;
  g_dcDeaths.fetch_add(1, std::memory_order_release);
  return true;
}

void retireDC(GdiDC* dc) {
  std::lock_guard<std::mutex> lock(registryMutex());
  retire(registry().retiredDCs, dc, kRetiredDCs);
}

struct Stock {
  GdiBitmap bitmap;
  GdiBrush brushes[6];
  GdiPen pens[3];
  GdiFont font;
  Stock() {
    font.stock = true;
    bitmap.width = 1;
    bitmap.height = 1;
    bitmap.bitsPerPixel = 1;
    bitmap.dibSection = false;
    bitmap.stride = 4;
    bitmap.storage.reset(4);
    bitmap.colors[0] = RGBQUAD{0, 0, 0, 0};
    bitmap.colors[1] = RGBQUAD{255, 255, 255, 0};
    bitmap.colorsChanged();
    bitmap.stock = true;
    const COLORREF brushColors[5] = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128), RGB(64, 64, 64),
                                     RGB(0, 0, 0)};
    for (int i = 0; i < 6; ++i) {
      brushes[i].stock = true;
      if (i < 5) {
        brushes[i].color = brushColors[i];
      } else {
        brushes[i].null = true;
      }
    }
    pens[0].color = RGB(255, 255, 255);
    pens[1].color = RGB(0, 0, 0);
    pens[2].null = true;
    for (auto& p : pens) p.stock = true;
  }
};

Stock& stock() {
  static Stock* s = new Stock();  // never freed: handles to it may outlive everything
  return *s;
}

bool isStock(const GdiObject* o) {
  const auto* p = reinterpret_cast<const char*>(o);
  const auto* base = reinterpret_cast<const char*>(&stock());
  const std::less_equal<const char*> le;
  const std::less<const char*> lt;
  return le(base, p) && lt(p, base + sizeof(Stock));
}

// Drops one selection of `o`; frees it when a delete was waiting for that.
void release(GdiObject* o) {
  if (!o || o->stock) return;
  if (o->selectedIn > 0) --o->selectedIn;
  if (o->selectedIn == 0 && o->deletePending) destroyObject(o);
}

void acquire(GdiObject* o) {
  if (o && !o->stock) ++o->selectedIn;
}

void initDC(GdiDC* dc) {
  dc->bitmap = gdi::defaultBitmap();
  dc->brush = &stock().brushes[WHITE_BRUSH];
  dc->pen = &stock().pens[BLACK_PEN - WHITE_PEN];
  dc->font = nullptr;
}

GdiBitmap* newBitmap(int width, int height, int bpp, bool bottomUp) {
  if (width <= 0 || height <= 0 || width > plat::kMaxSurfaceSide || height > plat::kMaxSurfaceSide) return nullptr;
  if (static_cast<std::int64_t>(width) * height > kMaxPixels) return nullptr;
  if (bpp != 1 && bpp != 8 && bpp != 32) return nullptr;
  auto* b = new (std::nothrow) GdiBitmap();
  if (!b) return nullptr;
  b->width = width;
  b->height = height;
  b->bitsPerPixel = bpp;
  b->bottomUp = bottomUp;
  b->stride = static_cast<int>(((static_cast<std::int64_t>(width) * bpp + 31) / 32) * 4);
  if (!b->storage.reset(static_cast<std::size_t>(b->stride) * static_cast<std::size_t>(height))) {
    delete b;
    return nullptr;
  }
  if (bpp == 1) {
    b->colors[0] = RGBQUAD{0, 0, 0, 0};
    b->colors[1] = RGBQUAD{255, 255, 255, 0};
    b->colorsChanged();
  }
  registerObject(b);
  return b;
}

}  // namespace

namespace gdi {

GdiBitmap* defaultBitmap() { return &stock().bitmap; }

HDC CreateExternalDC(std::uint8_t* pixels, int width, int height, int pitch, WriteLog* log) {
  if (!pixels || width <= 0 || height <= 0 || width > plat::kMaxSurfaceSide || height > plat::kMaxSurfaceSide)
    return nullptr;
  if (pitch < width * 4 || pitch % 4 != 0) return nullptr;
  auto* b = new GdiBitmap();
  b->width = width;
  b->height = height;
  b->bitsPerPixel = 32;
  b->dibSection = true;
  b->bottomUp = false;
  b->stride = pitch;
  b->external = pixels;
  b->externalLog = log;
  registerObject(b);
  auto* dc = new GdiDC();
  initDC(dc);
  dc->bitmap = b;
  dc->ownsDefaultBitmap = false;
  acquire(b);
  b->deletePending = true;  // goes with the DC
  registerDC(dc);
  return dc;
}

bool isLiveDC(HDC dc) {
  if (!dc) return false;
  LiveDCCache& cache = t_liveDCs;
  const std::uint64_t deaths = g_dcDeaths.load(std::memory_order_acquire);
  GdiDC*& slot = cache.slots[(reinterpret_cast<std::uintptr_t>(dc) >> 4) & 15];
  if (cache.deaths == deaths && slot == dc) return true;
  std::lock_guard<std::mutex> lock(registryMutex());
  if (registry().dcs.count(dc) == 0) return false;
  if (cache.deaths != deaths) {
    cache = LiveDCCache{};
    cache.deaths = deaths;
  }
  slot = dc;
  return true;
}

void ReleaseExternalDC(HDC dc) { DeleteDC(dc); }

GdiBitmap* newBitmapFor(int width, int height, int bpp, bool bottomUp) {
  return newBitmap(width, height, bpp, bottomUp);
}

void registerObject(GdiObject* object) {
  if (object && !object->stock) ::registerObject(object);
}

}  // namespace gdi

// ---------------------------------------------------------------------------
// Device contexts and objects
// ---------------------------------------------------------------------------

HDC CreateCompatibleDC(HDC) {
  auto* dc = new (std::nothrow) GdiDC();
  if (!dc) return nullptr;
  initDC(dc);
  registerDC(dc);
  return dc;
}

BOOL DeleteDC(HDC dc) {
  if (!dc || !unregisterDC(dc)) return FALSE;
  GdiObject* held[4] = {dc->bitmap, dc->brush, dc->pen, dc->font};
  dc->bitmap = nullptr;
  dc->brush = nullptr;
  dc->pen = nullptr;
  dc->font = nullptr;
  for (GdiObject* o : held) release(o);
  retireDC(dc);
  return TRUE;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  if (!gdi::isLiveDC(dc) || !isLive(object) || object->deletePending) return nullptr;
  GdiObject* previous = nullptr;
  switch (object->kind) {
    case GdiKind::Bitmap:
      previous = dc->bitmap;
      dc->bitmap = static_cast<GdiBitmap*>(object);
      dc->ownsDefaultBitmap = dc->bitmap == gdi::defaultBitmap();
      break;
    case GdiKind::Brush:
      previous = dc->brush;
      dc->brush = static_cast<GdiBrush*>(object);
      break;
    case GdiKind::Pen:
      previous = dc->pen;
      dc->pen = static_cast<GdiPen*>(object);
      break;
    case GdiKind::Font:
      // A fresh DC holds no font object (the text code draws its default font);
      // the stock font stands for that state.
      previous = dc->font ? static_cast<GdiObject*>(dc->font) : &stock().font;
      dc->font = object == &stock().font ? nullptr : static_cast<GdiFont*>(object);
      break;
  }
  if (previous == object) return previous;
  acquire(object);
  // A previous object whose delete was waiting for this is freed here; the handle
  // handed back is then one the caller has already deleted, as on Windows.
  release(previous);
  return previous;
}

BOOL DeleteObject(HGDIOBJ object) {
  if (!isLive(object)) return FALSE;
  if (object->stock) return TRUE;
  if (object->selectedIn > 0) {
    object->deletePending = true;  // freed when the last DC lets go of it
    return TRUE;
  }
  destroyObject(object);
  return TRUE;
}

HGDIOBJ GetStockObject(int which) {
  Stock& s = stock();
  if (which >= WHITE_BRUSH && which <= NULL_BRUSH) return &s.brushes[which];
  if (which >= WHITE_PEN && which <= NULL_PEN) return &s.pens[which - WHITE_PEN];
  return nullptr;
}

int GetObjectA(HGDIOBJ object, int size, LPVOID out) {
  if (!isLive(object) || object->kind != GdiKind::Bitmap) return 0;
  if (!out) return static_cast<int>(sizeof(BITMAP));
  if (size < static_cast<int>(sizeof(BITMAP))) return 0;
  const auto* b = static_cast<const GdiBitmap*>(object);
  BITMAP bm = {};
  bm.bmType = 0;
  bm.bmWidth = b->width;
  bm.bmHeight = b->height;
  bm.bmWidthBytes = b->bitsPerPixel == 1 && !b->dibSection ? ((b->width + 15) / 16) * 2 : b->stride;
  bm.bmPlanes = 1;
  bm.bmBitsPixel = static_cast<WORD>(b->bitsPerPixel);
  bm.bmBits = 0;
  std::memcpy(out, &bm, sizeof(bm));
  return static_cast<int>(sizeof(BITMAP));
}

// ---------------------------------------------------------------------------
// Bitmaps
// ---------------------------------------------------------------------------

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT usage, void** bits, HANDLE, DWORD) {
  if (bits) *bits = nullptr;
  if (!info || usage != DIB_RGB_COLORS) return nullptr;
  const BITMAPINFOHEADER& h = info->bmiHeader;
  if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biCompression != BI_RGB) return nullptr;
  if (h.biHeight == 0 || h.biHeight == INT32_MIN) return nullptr;
  const int bpp = h.biBitCount;
  if (bpp != 1 && bpp != 8 && bpp != 32) return nullptr;
  const bool bottomUp = h.biHeight > 0;
  GdiBitmap* b = newBitmap(h.biWidth, bottomUp ? h.biHeight : -h.biHeight, bpp, bottomUp);
  if (!b) return nullptr;
  b->dibSection = true;
  if (bpp <= 8) {
    const int maxEntries = 1 << bpp;
    int entries = h.biClrUsed == 0 ? maxEntries : static_cast<int>(std::min<DWORD>(h.biClrUsed, maxEntries));
    std::memcpy(b->colors, info->bmiColors, sizeof(RGBQUAD) * static_cast<std::size_t>(entries));
    for (int i = 0; i < 256; ++i) b->colors[i].rgbReserved = 0;
    b->colorsChanged();
  }
  if (bits) {
    *bits = b->bits();
    b->bitsShared = true;
  }
  return b;
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
  // Always the display format, 32 bits: the game only asks for bitmaps compatible
  // with its window. A zero size gives a 1x1 bitmap, as on Windows.
  if (width == 0 || height == 0) {
    width = 1;
    height = 1;
  }
  return newBitmap(width, height, 32, false);
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitCount, const void* bits) {
  if (planes != 1) return nullptr;
  if (bitCount != 1 && bitCount != 32) return nullptr;
  GdiBitmap* b = newBitmap(width, height, static_cast<int>(bitCount), false);
  if (!b) return nullptr;
  if (bits) {
    // Rows of the caller's data are word (16-bit) aligned, top-down.
    const std::size_t rowBytes =
        bitCount == 1 ? static_cast<std::size_t>((width + 15) / 16) * 2 : static_cast<std::size_t>(width) * 4;
    const auto* src = static_cast<const std::uint8_t*>(bits);
    for (int y = 0; y < height; ++y)
      std::memcpy(b->row(y), src + rowBytes * y, std::min<std::size_t>(rowBytes, b->stride));
  }
  return b;
}

UINT GetDIBColorTable(HDC dc, UINT start, UINT count, RGBQUAD* colors) {
  if (!gdi::isLiveDC(dc) || !dc->bitmap || !colors || !dc->bitmap->dibSection || dc->bitmap->bitsPerPixel > 8) return 0;
  const UINT entries = 1u << dc->bitmap->bitsPerPixel;
  if (start >= entries) return 0;
  count = std::min(count, entries - start);
  std::memcpy(colors, dc->bitmap->colors + start, sizeof(RGBQUAD) * count);
  return count;
}

UINT SetDIBColorTable(HDC dc, UINT start, UINT count, const RGBQUAD* colors) {
  if (!gdi::isLiveDC(dc) || !dc->bitmap || !colors || !dc->bitmap->dibSection || dc->bitmap->bitsPerPixel > 8) return 0;
  const UINT entries = 1u << dc->bitmap->bitsPerPixel;
  if (start >= entries) return 0;
  count = std::min(count, entries - start);
  // Reserved bytes read as zero; the entries and their pixels are then the same words.
  static_assert(sizeof(RGBQUAD) == sizeof(std::uint32_t));
  std::uint32_t words[256];
  std::memcpy(words, colors, sizeof(std::uint32_t) * count);
  for (UINT i = 0; i < count; ++i) words[i] &= 0x00FFFFFFu;
  std::memcpy(dc->bitmap->colors + start, words, sizeof(std::uint32_t) * count);
  std::memcpy(dc->bitmap->colorPixels + start, words, sizeof(std::uint32_t) * count);
  dc->bitmap->log().WroteAll();  // every pixel may now stand for another colour
  return count;
}

// ---------------------------------------------------------------------------
// DC state
// ---------------------------------------------------------------------------

COLORREF SetBkColor(HDC dc, COLORREF color) {
  if (!gdi::isLiveDC(dc)) return CLR_INVALID;
  COLORREF old = dc->bkColor;
  dc->bkColor = color & 0x00FFFFFF;
  return old;
}
COLORREF GetBkColor(HDC dc) { return gdi::isLiveDC(dc) ? dc->bkColor : CLR_INVALID; }
COLORREF SetTextColor(HDC dc, COLORREF color) {
  if (!gdi::isLiveDC(dc)) return CLR_INVALID;
  COLORREF old = dc->textColor;
  dc->textColor = color & 0x00FFFFFF;
  return old;
}
COLORREF GetTextColor(HDC dc) { return gdi::isLiveDC(dc) ? dc->textColor : CLR_INVALID; }
int SetBkMode(HDC dc, int mode) {
  if (!gdi::isLiveDC(dc) || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  int old = dc->bkMode;
  dc->bkMode = mode;
  return old;
}
int GetBkMode(HDC dc) { return gdi::isLiveDC(dc) ? dc->bkMode : 0; }
int SetStretchBltMode(HDC dc, int mode) {
  if (!gdi::isLiveDC(dc) || mode < BLACKONWHITE || mode > HALFTONE) return 0;
  int old = dc->stretchMode;
  dc->stretchMode = mode;
  return old;
}

// ---------------------------------------------------------------------------
// Brushes, pens and shapes
// ---------------------------------------------------------------------------

HBRUSH CreateSolidBrush(COLORREF color) {
  auto* b = new (std::nothrow) GdiBrush();
  if (!b) return nullptr;
  b->color = color & 0x00FFFFFF;
  registerObject(b);
  return b;
}

HPEN CreatePen(int style, int width, COLORREF color) {
  auto* p = new (std::nothrow) GdiPen();
  if (!p) return nullptr;
  p->null = style == PS_NULL;
  p->width = std::max(1, width);
  p->color = color & 0x00FFFFFF;
  registerObject(p);
  return p;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
  if (!gdi::isLiveDC(dc) || !dc->bitmap) return FALSE;
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  GdiBitmap& bm = *dc->bitmap;
  const GdiPen* pen = dc->pen;
  const GdiBrush* brush = dc->brush;
  const bool hasPen = pen && !pen->null;
  if (!hasPen) {
    // Without a pen the interior shrinks by one pixel on the right and bottom.
    if (brush && !brush->null) gdi::fillRect(bm, left, top, right - 1, bottom - 1, brush->color);
    return TRUE;
  }
  // The outline lies inside [left, right) x [top, bottom), `width` pixels thick; the
  // brush fills what is left inside it.
  const int w = pen->width;
  if (right - left <= 2 * w || bottom - top <= 2 * w) {
    gdi::fillRect(bm, left, top, right, bottom, pen->color);
    return TRUE;
  }
  if (brush && !brush->null) gdi::fillRect(bm, left + w, top + w, right - w, bottom - w, brush->color);
  gdi::fillRect(bm, left, top, right, top + w, pen->color);
  gdi::fillRect(bm, left, bottom - w, right, bottom, pen->color);
  gdi::fillRect(bm, left, top + w, left + w, bottom - w, pen->color);
  gdi::fillRect(bm, right - w, top + w, right, bottom - w, pen->color);
  return TRUE;
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  if (!gdi::isLiveDC(dc) || !dc->bitmap || !rect || !isLive(brush)) return 0;
  if (!brush->null) gdi::fillRect(*dc->bitmap, rect->left, rect->top, rect->right, rect->bottom, brush->color);
  return 1;
}
