// The pixel transfers: BitBlt, StretchBlt, PlgBlt, TransparentBlt and AlphaBlend.
//
// Every transfer converts source pixels into the destination's format first and then
// applies the raster operation there:
//  - into 32 bits: an 8-bit source goes through its current colour table (read at every
//    blit, so a table rewritten between two blits shows at once); a 1-bit DIB section
//    through its own table; a 1-bit plain bitmap maps 0 to the destination DC's text
//    colour and 1 to its background colour;
//  - into 8 bits: an 8-bit source with the same colour table copies indices; anything
//    else takes the nearest entry of the destination's table (lowest index on ties);
//    raster operations combine indices;
//  - into 1 bit: a colour pixel equal to the source DC's background colour becomes 1,
//    any other 0; a 1-bit source copies its bits.
// Blits clip to both bitmaps: destination pixels whose source lies outside the source
// bitmap are left alone.
#include <algorithm>
#include <cstring>
#include <cwchar>
#include <memory>
#include <vector>

#include "platform/gdi_internal.h"
#include "platform/gdi_objects.h"
#include "platform/gdi_rows.h"
#include "platform/win32.h"

namespace {

using gdi::apply;
using gdi::ExpandedBytes;
using gdi::Rop;
using gdi::sane;
using gdi::withRop;

bool decodeRop(DWORD code, Rop& rop) {
  switch (code) {
    case SRCCOPY: rop = Rop::Copy; return true;
    case SRCPAINT: rop = Rop::Paint; return true;
    case SRCAND: rop = Rop::And; return true;
    case NOTSRCCOPY: rop = Rop::NotCopy; return true;
    case MERGEPAINT: rop = Rop::MergePaint; return true;
    case SRCINVERT: rop = Rop::Invert; return true;
    case BLACKNESS: rop = Rop::Black; return true;
    case WHITENESS: rop = Rop::White; return true;
    default: return false;
  }
}

inline int bitAt(const std::uint8_t* row, int x) { return (row[x >> 3] >> (7 - (x & 7))) & 1; }
inline void setBit(std::uint8_t* row, int x, std::uint32_t v) {
  const std::uint8_t m = static_cast<std::uint8_t>(0x80u >> (x & 7));
  if (v & 1u) {
    row[x >> 3] |= m;
  } else {
    row[x >> 3] &= static_cast<std::uint8_t>(~m);
  }
}
inline const std::uint32_t* row32(const GdiBitmap& b, int y) {
  return reinterpret_cast<const std::uint32_t*>(b.row(y));
}
inline std::uint32_t* row32(GdiBitmap& b, int y) { return reinterpret_cast<std::uint32_t*>(b.row(y)); }

std::uint32_t formatMask(int bpp) { return bpp == 32 ? 0x00FFFFFFu : bpp == 8 ? 0xFFu : 1u; }

// Turns source pixels into values of the destination format.
class Converter {
 public:
  // `dstBpp` 32 with a null `dstTable` converts to colours (0x00RRGGBB).
  Converter(const GdiBitmap& src, const GdiDC* srcDC, int dstBpp, const RGBQUAD* dstTable, const GdiDC* dstDC)
      : srcBpp_(src.bitsPerPixel), dstBpp_(dstBpp), dstTable_(dstTable) {
    std::memset(cacheUsed_, 0, sizeof(cacheUsed_));
    bk_ = gdi::toPixel(srcDC ? srcDC->bkColor : RGB(255, 255, 255));
    if (srcBpp_ == 8) {
      const bool sameTable = dstBpp_ == 8 && dstTable_ && std::memcmp(src.colors, dstTable_, sizeof(src.colors)) == 0;
      for (int i = 0; i < 256; ++i) lut_[i] = sameTable ? static_cast<std::uint32_t>(i) : fromColor(src.colorPixels[i]);
    } else if (srcBpp_ == 1) {
      if (dstBpp_ == 1) {
        lut_[0] = 0;
        lut_[1] = 1;
      } else {
        std::uint32_t c[2];
        gdi::MonoColors(src, dstDC, c);
        lut_[0] = fromColor(c[0]);
        lut_[1] = fromColor(c[1]);
      }
    }
  }

  const std::uint32_t* lut() const { return lut_; }

  // Value of a 32-bit source pixel.
  std::uint32_t fromColor(std::uint32_t pixel) {
    pixel &= 0x00FFFFFFu;
    if (dstBpp_ == 32) return pixel;
    if (dstBpp_ == 1) return pixel == bk_ ? 1u : 0u;
    const std::uint32_t slot = (pixel * 2654435761u) >> 23;  // 512 slots
    if (cacheUsed_[slot] && cacheKey_[slot] == pixel) return cacheValue_[slot];
    const std::uint32_t v = static_cast<std::uint32_t>(gdi::nearestIndex(dstTable_, 256, pixel));
    cacheUsed_[slot] = true;
    cacheKey_[slot] = pixel;
    cacheValue_[slot] = static_cast<std::uint8_t>(v);
    return v;
  }

  // Values of `n` source pixels side by side from column `first` of source row `srow`.
  void gatherRun(const std::uint8_t* srow, int first, int n, std::uint32_t* out) {
    if (srcBpp_ == 32) {
      const auto* s = reinterpret_cast<const std::uint32_t*>(srow) + first;
      for (int k = 0; k < n; ++k) out[k] = fromColor(s[k]);
    } else if (srcBpp_ == 8) {
      for (int k = 0; k < n; ++k) out[k] = lut_[srow[first + k]];
    } else {
      for (int k = 0; k < n; ++k) out[k] = lut_[bitAt(srow, first + k)];
    }
  }

  // Values of the source pixels at the columns `cols` of source row `srow`.
  void gather(const std::uint8_t* srow, const int* cols, int n, std::uint32_t* out) {
    if (srcBpp_ == 32) {
      const auto* s = reinterpret_cast<const std::uint32_t*>(srow);
      if (dstBpp_ == 32) {
        for (int k = 0; k < n; ++k) out[k] = s[cols[k]];
      } else {
        for (int k = 0; k < n; ++k) out[k] = fromColor(s[cols[k]]);
      }
    } else if (srcBpp_ == 8) {
      for (int k = 0; k < n; ++k) out[k] = lut_[srow[cols[k]]];
    } else {
      for (int k = 0; k < n; ++k) out[k] = lut_[bitAt(srow, cols[k])];
    }
  }

 private:
  int srcBpp_;
  int dstBpp_;
  const RGBQUAD* dstTable_;
  std::uint32_t bk_ = 0;
  std::uint32_t lut_[256] = {};
  std::uint32_t cacheKey_[512];
  std::uint8_t cacheValue_[512];
  bool cacheUsed_[512];
};

Converter makeConverter(const GdiBitmap& src, const GdiDC* srcDC, const GdiBitmap& dst, const GdiDC* dstDC) {
  return Converter(src, srcDC, dst.bitsPerPixel, dst.bitsPerPixel == 8 ? dst.colors : nullptr, dstDC);
}

template <Rop R>
void combineRow(GdiBitmap& dst, int y, int x0, const std::uint32_t* v, int n) {
  const std::uint32_t mask = formatMask(dst.bitsPerPixel);
  if (dst.bitsPerPixel == 32) {
    std::uint32_t* d = row32(dst, y) + x0;
    if constexpr (R == Rop::Copy) {
      std::memcpy(d, v, sizeof(std::uint32_t) * static_cast<std::size_t>(n));
    } else {
      for (int k = 0; k < n; ++k) d[k] = apply<R>(d[k], v[k], mask);
    }
  } else if (dst.bitsPerPixel == 8) {
    std::uint8_t* d = dst.row(y) + x0;
    for (int k = 0; k < n; ++k) d[k] = static_cast<std::uint8_t>(apply<R>(d[k], v[k], mask));
  } else {
    std::uint8_t* d = dst.row(y);
    int k = 0;
    for (; k < n && ((x0 + k) & 7); ++k)
      setBit(d, x0 + k, apply<R>(static_cast<std::uint32_t>(bitAt(d, x0 + k)), v[k], mask));
    // Whole bytes: one bit per value, and the operation bitwise on the byte.
    for (; k + 8 <= n; k += 8) {
      std::uint32_t packed = 0;
      for (int b = 0; b < 8; ++b) packed = (packed << 1) | (v[k + b] & 1u);
      std::uint8_t& out = d[(x0 + k) >> 3];
      out = static_cast<std::uint8_t>(apply<R>(out, packed, 0xFFu));
    }
    for (; k < n; ++k) setBit(d, x0 + k, apply<R>(static_cast<std::uint32_t>(bitAt(d, x0 + k)), v[k], mask));
  }
}

void combine(Rop rop, GdiBitmap& dst, int y, int x0, const std::uint32_t* v, int n) {
  withRop(rop, [&](auto r) { combineRow<decltype(r)::value>(dst, y, x0, v, n); });
}

// One axis of a transfer: the run of destination pixels [first, first + count) that
// lands inside the destination and takes a source pixel inside the source, and the
// source index of each. A negative extent counts pixels down from its origin, so
// (x = w - 1, width = -w) runs over the columns w - 1 down to 0.
struct AxisMap {
  int first = 0;
  int count = 0;
  std::vector<int> src;
};

bool mapAxis(int d, int wd, int s, int ws, int dstSize, int srcSize, AxisMap& out) {
  out.count = 0;
  out.src.clear();
  if (wd == 0 || ws == 0) return false;
  const std::int64_t nd = wd < 0 ? -static_cast<std::int64_t>(wd) : wd;
  const std::int64_t ns = ws < 0 ? -static_cast<std::int64_t>(ws) : ws;
  // Destination pixels in increasing order: d .. d+wd-1, or d+wd+1 .. d.
  const std::int64_t lo = wd > 0 ? d : static_cast<std::int64_t>(d) + wd + 1;
  const std::int64_t from = std::max<std::int64_t>(lo, 0);
  const std::int64_t to = std::min<std::int64_t>(lo + nd, dstSize);
  int first = -1;
  for (std::int64_t x = from; x < to; ++x) {
    const std::int64_t k = wd > 0 ? x - d : d - x;  // step along the destination extent
    const std::int64_t idx = ((2 * k + 1) * ns) / (2 * nd);
    const std::int64_t sx = ws > 0 ? s + idx : s - idx;
    if (sx < 0 || sx >= srcSize) {
      if (first >= 0) break;  // the mapping is monotonic: the valid run has ended
      continue;
    }
    if (first < 0) first = static_cast<int>(x);
    out.src.push_back(static_cast<int>(sx));
  }
  if (first < 0) return true;
  out.first = first;
  out.count = static_cast<int>(out.src.size());
  return true;
}

// A private copy of a bitmap, for transfers whose source is their destination.
struct Snapshot {
  GdiBitmap copy;
  explicit Snapshot(const GdiBitmap& b) {
    copy.width = b.width;
    copy.height = b.height;
    copy.bitsPerPixel = b.bitsPerPixel;
    copy.dibSection = b.dibSection;
    copy.bottomUp = b.bottomUp;
    copy.stride = b.stride;
    const std::uint8_t* p = b.bits();
    copy.storage.assign(p, static_cast<std::size_t>(b.stride) * static_cast<std::size_t>(b.height));
    std::memcpy(copy.colors, b.colors, sizeof(copy.colors));
    std::memcpy(copy.colorPixels, b.colorPixels, sizeof(copy.colorPixels));
  }
};

// Thread-local in the cheap model: the library is loaded with the program.
[[gnu::tls_model("initial-exec")]] thread_local AxisMap t_cols;
[[gnu::tls_model("initial-exec")]] thread_local AxisMap t_rows;
[[gnu::tls_model("initial-exec")]] thread_local std::vector<std::uint32_t> t_line;

// Destination-only operations (BLACKNESS, WHITENESS) over a rectangle.
BOOL fillOnly(GdiBitmap& dst, int x, int y, int cx, int cy, Rop rop) {
  if (!sane({x, y, cx, cy})) return FALSE;
  if (cx < 0) {
    x += cx;
    cx = -cx;
  }
  if (cy < 0) {
    y += cy;
    cy = -cy;
  }
  const int x0 = std::max(x, 0), x1 = std::min(x + cx, dst.width);
  const int y0 = std::max(y, 0), y1 = std::min(y + cy, dst.height);
  if (x0 >= x1 || y0 >= y1) return TRUE;
  t_line.assign(static_cast<std::size_t>(x1 - x0), rop == Rop::White ? formatMask(dst.bitsPerPixel) : 0u);
  for (int yy = y0; yy < y1; ++yy) combine(Rop::Copy, dst, yy, x0, t_line.data(), x1 - x0);
  dst.Wrote(x0, y0, x1, y1);
  return TRUE;
}

// The general nearest-neighbour transfer (stretches, mirrors, any format pair).
BOOL stretchGeneral(GdiDC* dstDC, int xd, int yd, int wd, int hd, GdiDC* srcDC, int xs, int ys, int ws, int hs,
                    Rop rop) {
  GdiBitmap& dst = *dstDC->bitmap;
  const GdiBitmap* srcp = srcDC->bitmap;
  AxisMap& cols = t_cols;
  AxisMap& rows = t_rows;
  if (!mapAxis(xd, wd, xs, ws, dst.width, srcp->width, cols)) return FALSE;
  if (!mapAxis(yd, hd, ys, hs, dst.height, srcp->height, rows)) return FALSE;
  if (cols.count == 0 || rows.count == 0) return TRUE;
  dst.Wrote(cols.first, rows.first, cols.first + cols.count, rows.first + rows.count);
  std::unique_ptr<Snapshot> snap;
  if (srcp == &dst) {
    snap = std::make_unique<Snapshot>(dst);
    srcp = &snap->copy;
  }
  const GdiBitmap& src = *srcp;
  Converter cv = makeConverter(src, srcDC, dst, dstDC);
  const int n = cols.count;
  t_line.resize(static_cast<std::size_t>(n));
  std::uint32_t* line = t_line.data();

  // Exact doubling of a 32-bit row into 32 bits, the common enlargement.
  const bool doubling32 = src.bitsPerPixel == 32 && dst.bitsPerPixel == 32 && rop == Rop::Copy && wd > 0 && ws > 0 &&
                          wd == 2 * ws && cols.first == xd && n == wd;
  int lastSrcRow = -1;
  int lastDstRow = -1;
  for (int r = 0; r < rows.count; ++r) {
    const int y = rows.first + r;
    const int sy = rows.src[static_cast<std::size_t>(r)];
    if (rop == Rop::Copy && sy == lastSrcRow && dst.bitsPerPixel != 1) {
      // Same source row again: repeat the destination row just written.
      const std::size_t bytes = static_cast<std::size_t>(n) * (dst.bitsPerPixel / 8);
      const std::size_t off = static_cast<std::size_t>(cols.first) * (dst.bitsPerPixel / 8);
      std::memmove(dst.row(y) + off, dst.row(lastDstRow) + off, bytes);
      lastDstRow = y;
      continue;
    }
    if (doubling32) {
      const std::uint32_t* s = row32(src, sy) + xs;
      std::uint32_t* d = row32(dst, y) + xd;
      for (int k = 0; k < ws; ++k) {
        d[2 * k] = s[k];
        d[2 * k + 1] = s[k];
      }
    } else {
      cv.gather(src.row(sy), cols.src.data(), n, line);
      combine(rop, dst, y, cols.first, line, n);
    }
    lastSrcRow = sy;
    lastDstRow = y;
  }
  return TRUE;
}

// BitBlt into 32 bits from a different bitmap. `lut` holds the colours of an 8-bit
// source; a 1-bit source goes a byte at a time through `bytes`.
template <Rop R>
void blit32(GdiBitmap& dst, int x, int y, int cx, int cy, const GdiBitmap& src, int sx, int sy,
            const std::uint32_t* lut, const ExpandedBytes* bytes) {
  std::uint8_t* d = dst.row(y) + 4 * static_cast<std::ptrdiff_t>(x);
  if (src.bitsPerPixel == 8) return gdi::LutRect<R>(d, dst.rowStep(), src.row(sy) + sx, src.rowStep(), lut, cx, cy);
  if (src.bitsPerPixel == 1)
    return gdi::MonoRect<R>(d, dst.rowStep(), src.row(sy) + (sx >> 3), src.rowStep(), sx & 7, *bytes, cx, cy);
  for (int r = 0; r < cy; ++r, d += dst.rowStep()) {
    auto* __restrict out = reinterpret_cast<std::uint32_t*>(d);
    const std::uint32_t* __restrict s = row32(src, sy + r) + sx;
    if constexpr (R == Rop::Copy) {
      std::memcpy(out, s, sizeof(std::uint32_t) * static_cast<std::size_t>(cx));
    } else {
      for (int k = 0; k < cx; ++k) out[k] = apply<R>(out[k], s[k] & 0x00FFFFFFu, 0x00FFFFFFu);
    }
  }
}

// BitBlt into 1 bit from a different bitmap (the masks): values made along each row and
// combined a byte at a time; a 1-bit source lined up with the destination goes by bytes.
void blit1(Rop rop, GdiDC* dstDC, int x, int y, int cx, int cy, GdiDC* srcDC, int sx, int sy) {
  GdiBitmap& dst = *dstDC->bitmap;
  const GdiBitmap& src = *srcDC->bitmap;
  Converter cv = makeConverter(src, srcDC, dst, dstDC);
  t_line.resize(static_cast<std::size_t>(cx));
  std::uint32_t* line = t_line.data();
  const bool byBytes = src.bitsPerPixel == 1 && ((sx ^ x) & 7) == 0;
  const int lead = byBytes ? std::min(cx, (8 - (x & 7)) & 7) : cx;
  const int whole = byBytes ? (cx - lead) / 8 : 0;
  const int tail = cx - lead - 8 * whole;
  for (int r = 0; r < cy; ++r) {
    const std::uint8_t* srow = src.row(sy + r);
    cv.gatherRun(srow, sx, lead, line);
    combine(rop, dst, y + r, x, line, lead);
    if (whole > 0) {
      const std::uint8_t* from = srow + ((sx + lead) >> 3);
      std::uint8_t* to = dst.row(y + r) + ((x + lead) >> 3);
      withRop(rop, [&](auto op) {
        for (int b = 0; b < whole; ++b)
          to[b] = static_cast<std::uint8_t>(apply<decltype(op)::value>(to[b], from[b], 0xFFu));
      });
    }
    if (tail > 0) {
      cv.gatherRun(srow, sx + cx - tail, tail, line);
      combine(rop, dst, y + r, x + cx - tail, line, tail);
    }
  }
}

}  // namespace

BOOL BitBlt(HDC dst, int x, int y, int cx, int cy, HDC src, int x1, int y1, DWORD code) {
  Rop rop;
  if (!gdi::UsableDC(dst) || !decodeRop(code, rop)) return FALSE;
  if (rop == Rop::Black || rop == Rop::White) return fillOnly(*dst->bitmap, x, y, cx, cy, rop);
  if (!gdi::UsableDC(src) || !sane({x, y, cx, cy, x1, y1})) return FALSE;
  if (cx < 0) {
    x += cx;
    x1 += cx;
    cx = -cx;
  }
  if (cy < 0) {
    y += cy;
    y1 += cy;
    cy = -cy;
  }
  if (cx == 0 || cy == 0) return TRUE;
  GdiBitmap& db = *dst->bitmap;
  const GdiBitmap& sb = *src->bitmap;
  if (db.bitsPerPixel == 8 || &db == &sb) return stretchGeneral(dst, x, y, cx, cy, src, x1, y1, cx, cy, rop);

  gdi::BlitRect r{x, y, cx, cy, x1, y1};
  if (!gdi::ClipToBoth(db, sb, r)) return TRUE;
  if (rop == Rop::Copy && db.bitsPerPixel == 32 && sb.bitsPerPixel == 32) {
    gdi::CopyNoting(db, sb, r);
    return TRUE;
  }
  db.Wrote(r.x, r.y, r.x + r.cx, r.y + r.cy);
  if (db.bitsPerPixel == 1) {
    blit1(rop, dst, r.x, r.y, r.cx, r.cy, src, r.sx, r.sy);
    return TRUE;
  }

  // An 8-bit source brings its colour table ready made (converted when it was set).
  const ExpandedBytes* bytes = sb.bitsPerPixel == 1 ? &gdi::ExpandedFor(sb, dst) : nullptr;
  const std::uint32_t* lut = sb.colorPixels;
  withRop(rop, [&](auto op) { blit32<decltype(op)::value>(db, r.x, r.y, r.cx, r.cy, sb, r.sx, r.sy, lut, bytes); });
  return TRUE;
}

BOOL StretchBlt(HDC dst, int xDst, int yDst, int wDst, int hDst, HDC src, int xSrc, int ySrc, int wSrc, int hSrc,
                DWORD code) {
  Rop rop;
  if (!gdi::UsableDC(dst) || !decodeRop(code, rop)) return FALSE;
  if (wDst == 0 || hDst == 0) return FALSE;
  if (rop == Rop::Black || rop == Rop::White) return fillOnly(*dst->bitmap, xDst, yDst, wDst, hDst, rop);
  if (!gdi::UsableDC(src) || wSrc == 0 || hSrc == 0) return FALSE;
  if (!sane({xDst, yDst, wDst, hDst, xSrc, ySrc, wSrc, hSrc})) return FALSE;
  if (wDst == wSrc && hDst == hSrc && wDst > 0 && hDst > 0)
    return BitBlt(dst, xDst, yDst, wDst, hDst, src, xSrc, ySrc, code);
  return stretchGeneral(dst, xDst, yDst, wDst, hDst, src, xSrc, ySrc, wSrc, hSrc, rop);
}

// The source rectangle's upper-left, upper-right and lower-left corners go to the three
// points; each destination pixel whose centre lies inside the parallelogram takes the
// source pixel under it (exact integer arithmetic, so quarter turns are exact). A
// parallelogram with its sides along the axes is a stretch and follows StretchBlt's
// rule for negative extents: the first point is then the pixel the source's upper-left
// pixel lands on, so the points (w-1, h-1), (-1, h-1), (w-1, -1) turn a w x h picture
// by half a turn exactly.
BOOL PlgBlt(HDC dst, const POINT* points, HDC src, int xSrc, int ySrc, int width, int height, HBITMAP, int, int) {
  if (!gdi::UsableDC(dst) || !gdi::UsableDC(src) || !points || width <= 0 || height <= 0) return FALSE;
  if (!sane({xSrc, ySrc, width, height}) ||
      !sane({points[0].x, points[0].y, points[1].x, points[1].y, points[2].x, points[2].y}))
    return FALSE;
  const std::int64_t a = points[1].x - points[0].x, c = points[1].y - points[0].y;  // along the source's width
  const std::int64_t b = points[2].x - points[0].x, d = points[2].y - points[0].y;  // along its height
  const std::int64_t det = a * d - b * c;
  if (det == 0) return FALSE;
  if (b == 0 && c == 0)
    return stretchGeneral(dst, points[0].x, points[0].y, static_cast<int>(a), static_cast<int>(d), src, xSrc, ySrc,
                          width, height, Rop::Copy);
  GdiBitmap& db = *dst->bitmap;
  std::unique_ptr<Snapshot> snap;
  const GdiBitmap* sp = src->bitmap;
  if (sp == &db) {
    snap = std::make_unique<Snapshot>(db);
    sp = &snap->copy;
  }
  const GdiBitmap& sb = *sp;
  Converter cv = makeConverter(sb, src, db, dst);

  const std::int64_t xs[4] = {points[0].x, points[1].x, points[2].x, points[1].x + points[2].x - points[0].x};
  const std::int64_t ys[4] = {points[0].y, points[1].y, points[2].y, points[1].y + points[2].y - points[0].y};
  const std::int64_t x0 = std::max<std::int64_t>(0, *std::min_element(xs, xs + 4));
  const std::int64_t x1 = std::min<std::int64_t>(db.width, *std::max_element(xs, xs + 4) + 1);
  const std::int64_t y0 = std::max<std::int64_t>(0, *std::min_element(ys, ys + 4));
  const std::int64_t y1 = std::min<std::int64_t>(db.height, *std::max_element(ys, ys + 4) + 1);
  if (x0 < x1 && y0 < y1)
    db.Wrote(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1));
  const std::int64_t det2 = 2 * det;
  auto floorDiv = [](std::int64_t n, std::int64_t q) {
    std::int64_t r = n / q;
    if ((n % q != 0) && ((n < 0) != (q < 0))) --r;
    return r;
  };
  if (a == 0 && d == 0) {
    // A quarter turn: the source column follows the destination row and the source row
    // the destination column, so each is worked out once.
    std::vector<std::int64_t> rowOf(static_cast<std::size_t>(std::max<std::int64_t>(0, x1 - x0)));
    for (std::int64_t x = x0; x < x1; ++x)
      rowOf[static_cast<std::size_t>(x - x0)] = floorDiv(-c * (2 * (x - points[0].x) + 1) * height, det2);
    std::vector<std::uint32_t> line(rowOf.size());
    for (std::int64_t y = y0; y < y1; ++y) {
      const std::int64_t u = floorDiv(-b * (2 * (y - points[0].y) + 1) * width, det2);
      const std::int64_t sx = xSrc + u;
      if (u < 0 || u >= width || sx < 0 || sx >= sb.width) continue;
      std::int64_t first = -1, count = 0;
      for (std::int64_t x = x0; x < x1; ++x) {
        const std::int64_t v = rowOf[static_cast<std::size_t>(x - x0)], sy = ySrc + v;
        if (v < 0 || v >= height || sy < 0 || sy >= sb.height) {
          if (first >= 0) break;  // the inside of the picture is one run
          continue;
        }
        if (first < 0) first = x;
        cv.gatherRun(sb.row(static_cast<int>(sy)), static_cast<int>(sx), 1, &line[static_cast<std::size_t>(count++)]);
      }
      if (count > 0)
        combine(Rop::Copy, db, static_cast<int>(y), static_cast<int>(first), line.data(), static_cast<int>(count));
    }
    return TRUE;
  }
  std::vector<int> colsBuf(1);
  std::uint32_t value = 0;
  for (std::int64_t y = y0; y < y1; ++y) {
    const std::int64_t qy = 2 * (y - points[0].y) + 1;  // doubled, relative to point 0
    for (std::int64_t x = x0; x < x1; ++x) {
      const std::int64_t qx = 2 * (x - points[0].x) + 1;
      // (u / width, v / height) solves [a b; c d] (s, t) = q / 2.
      const std::int64_t u = floorDiv((qx * d - b * qy) * width, det2);
      const std::int64_t v = floorDiv((a * qy - c * qx) * height, det2);
      if (u < 0 || u >= width || v < 0 || v >= height) continue;
      const std::int64_t sx = xSrc + u, sy = ySrc + v;
      if (sx < 0 || sx >= sb.width || sy < 0 || sy >= sb.height) continue;
      colsBuf[0] = static_cast<int>(sx);
      cv.gather(sb.row(static_cast<int>(sy)), colsBuf.data(), 1, &value);
      combine(Rop::Copy, db, static_cast<int>(y), static_cast<int>(x), &value, 1);
    }
  }
  return TRUE;
}

BOOL TransparentBlt(HDC dst, int xDst, int yDst, int wDst, int hDst, HDC src, int xSrc, int ySrc, int wSrc, int hSrc,
                    UINT transparentColor) {
  if (!gdi::UsableDC(dst) || !gdi::UsableDC(src) || wDst <= 0 || hDst <= 0 || wSrc <= 0 || hSrc <= 0) return FALSE;
  if (!sane({xDst, yDst, wDst, hDst, xSrc, ySrc, wSrc, hSrc})) return FALSE;
  GdiBitmap& db = *dst->bitmap;
  AxisMap cols, rows;
  mapAxis(xDst, wDst, xSrc, wSrc, db.width, src->bitmap->width, cols);
  mapAxis(yDst, hDst, ySrc, hSrc, db.height, src->bitmap->height, rows);
  if (cols.count == 0 || rows.count == 0) return TRUE;
  db.Wrote(cols.first, rows.first, cols.first + cols.count, rows.first + rows.count);
  std::unique_ptr<Snapshot> snap;
  const GdiBitmap* sp = src->bitmap;
  if (sp == &db) {
    snap = std::make_unique<Snapshot>(db);
    sp = &snap->copy;
  }
  const GdiBitmap& sb = *sp;
  Converter toColor(sb, src, 32, nullptr, dst);  // source pixels as colours
  GdiBitmap colorProbe;                          // a 32-bit "source" for the colour -> destination step
  colorProbe.bitsPerPixel = 32;
  Converter toDst = makeConverter(colorProbe, src, db, dst);
  const std::uint32_t key = gdi::toPixel(transparentColor & 0x00FFFFFFu);
  std::vector<std::uint32_t> line(static_cast<std::size_t>(cols.count));
  for (int r = 0; r < rows.count; ++r) {
    const int y = rows.first + r;
    toColor.gather(sb.row(rows.src[static_cast<std::size_t>(r)]), cols.src.data(), cols.count, line.data());
    for (int k = 0; k < cols.count; ++k) {
      if (line[static_cast<std::size_t>(k)] == key) continue;
      std::uint32_t v = toDst.fromColor(line[static_cast<std::size_t>(k)]);
      combine(Rop::Copy, db, y, cols.first + k, &v, 1);
    }
  }
  return TRUE;
}

BOOL AlphaBlend(HDC dst, int xDst, int yDst, int wDst, int hDst, HDC src, int xSrc, int ySrc, int wSrc, int hSrc,
                BLENDFUNCTION blend) {
  if (!gdi::UsableDC(dst) || !gdi::UsableDC(src)) return FALSE;
  if (blend.BlendOp != AC_SRC_OVER || blend.AlphaFormat != 0) return FALSE;
  if (wDst <= 0 || hDst <= 0 || wSrc <= 0 || hSrc <= 0) return FALSE;
  if (!sane({xDst, yDst, wDst, hDst, xSrc, ySrc, wSrc, hSrc})) return FALSE;
  const GdiBitmap& sbm = *src->bitmap;
  // The source rectangle must lie inside the source bitmap.
  if (xSrc < 0 || ySrc < 0 || static_cast<std::int64_t>(xSrc) + wSrc > sbm.width ||
      static_cast<std::int64_t>(ySrc) + hSrc > sbm.height)
    return FALSE;
  GdiBitmap& db = *dst->bitmap;
  if (db.bitsPerPixel != 32) return FALSE;
  AxisMap cols, rows;
  mapAxis(xDst, wDst, xSrc, wSrc, db.width, sbm.width, cols);
  mapAxis(yDst, hDst, ySrc, hSrc, db.height, sbm.height, rows);
  if (cols.count == 0 || rows.count == 0) return TRUE;
  db.Wrote(cols.first, rows.first, cols.first + cols.count, rows.first + rows.count);
  std::unique_ptr<Snapshot> snap;
  const GdiBitmap* sp = &sbm;
  if (sp == &db) {
    snap = std::make_unique<Snapshot>(db);
    sp = &snap->copy;
  }
  const GdiBitmap& sb = *sp;
  Converter toColor(sb, src, 32, nullptr, dst);
  const std::uint32_t alpha = blend.SourceConstantAlpha;
  const std::uint32_t inv = 255 - alpha;
  std::vector<std::uint32_t> line(static_cast<std::size_t>(cols.count));
  for (int r = 0; r < rows.count; ++r) {
    const int y = rows.first + r;
    toColor.gather(sb.row(rows.src[static_cast<std::size_t>(r)]), cols.src.data(), cols.count, line.data());
    std::uint32_t* d = row32(db, y) + cols.first;
    // Byte by byte in 16 bits, which the compiler does many at a time: each channel becomes
    // (s * alpha + d * (255 - alpha) + 127) / 255, where for x up to 255 * 255 + 127, x / 255
    // is (x + (x >> 8) + 1) >> 8, all of it within 16 bits; then the reserved byte is cleared.
    const std::uint8_t* __restrict sc = reinterpret_cast<const std::uint8_t*>(line.data());
    std::uint8_t* __restrict dc = reinterpret_cast<std::uint8_t*>(d);
    const auto alpha16 = static_cast<std::uint16_t>(alpha), inv16 = static_cast<std::uint16_t>(inv);
    const std::size_t bytes = static_cast<std::size_t>(cols.count) * 4;
    for (std::size_t i = 0; i < bytes; ++i) {
      const auto x = static_cast<std::uint16_t>(sc[i] * alpha16 + dc[i] * inv16 + 127);
      dc[i] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(x + (x >> 8) + 1) >> 8);
    }
    for (int k = 0; k < cols.count; ++k) d[k] &= 0x00FFFFFFu;
  }
  return TRUE;
}

namespace gdi {

// Thread-local in the cheap model: the library is loaded with the program.
[[gnu::tls_model("initial-exec")]] thread_local ExpandedBytes t_expanded;

const ExpandedBytes& ExpandedFor(const GdiBitmap& src, const GdiDC* dstDC) {
  std::uint32_t two[2];
  MonoColors(src, dstDC, two);
  t_expanded.use(two);
  return t_expanded;
}

int nearestIndex(const RGBQUAD* table, int entries, std::uint32_t pixel) {
  const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
  int best = 0;
  int bestDist = 1 << 30;
  for (int i = 0; i < entries; ++i) {
    const int dr = table[i].rgbRed - r, dg = table[i].rgbGreen - g, db = table[i].rgbBlue - b;
    const int dist = dr * dr + dg * dg + db * db;
    if (dist < bestDist) {
      bestDist = dist;
      best = i;
      if (dist == 0) break;
    }
  }
  return best;
}

void fillRect(GdiBitmap& bm, int left, int top, int right, int bottom, COLORREF color) {
  const int x0 = std::max(left, 0), x1 = std::min(right, bm.width);
  const int y0 = std::max(top, 0), y1 = std::min(bottom, bm.height);
  if (x0 >= x1 || y0 >= y1) return;
  const std::uint32_t pixel = toPixel(color & 0x00FFFFFFu);
  std::uint32_t value = pixel;
  if (bm.bitsPerPixel == 8) value = static_cast<std::uint32_t>(nearestIndex(bm.colors, 256, pixel));
  if (bm.bitsPerPixel == 1) value = static_cast<std::uint32_t>(nearestIndex(bm.colors, 2, pixel));
  const std::size_t n = static_cast<std::size_t>(x1 - x0);
  if (bm.bitsPerPixel == 32) {
    // The C library's wide-character fill stores a 32-bit value with its widest stores,
    // about twice as fast over a screen as a loop of our own.
    static_assert(sizeof(wchar_t) == sizeof(std::uint32_t));
    const auto wide = static_cast<wchar_t>(value);
    if (n * 4 == static_cast<std::size_t>(bm.stride)) {
      // Whole rows lie one after the other: one run from the lowest in memory.
      std::wmemset(reinterpret_cast<wchar_t*>(row32(bm, bm.bottomUp ? y1 - 1 : y0)), wide,
                   n * static_cast<std::size_t>(y1 - y0));
    } else {
      for (int y = y0; y < y1; ++y) std::wmemset(reinterpret_cast<wchar_t*>(row32(bm, y) + x0), wide, n);
    }
  } else if (bm.bitsPerPixel == 8) {
    for (int y = y0; y < y1; ++y) std::memset(bm.row(y) + x0, static_cast<int>(value), n);
  } else {
    t_line.assign(n, value);
    const std::uint32_t* line = t_line.data();
    for (int y = y0; y < y1; ++y) combine(Rop::Copy, bm, y, x0, line, x1 - x0);
  }
  bm.Wrote(x0, y0, x1, y1);
}

}  // namespace gdi
