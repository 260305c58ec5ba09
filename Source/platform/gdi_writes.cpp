// The record of what each drawing call wrote, and the plain 32-bit copy that uses it to
// redo only what changed since the same copy was last made.
#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/gdi_internal.h"
#include "platform/gdi_objects.h"

namespace {

std::atomic<std::uint64_t> g_logIds{0};
std::atomic<std::uint64_t> g_flushes{0};
std::atomic<std::uint64_t> g_partCopies{0};

// Writes listed per bitmap; the older half goes when the list is full.
constexpr std::size_t kListed = 4096;

void copyRows(GdiBitmap& dst, const GdiBitmap& src, int x, int y, int sx, int sy, int cx, int cy) {
  std::uint8_t* d = dst.row(y) + 4 * static_cast<std::ptrdiff_t>(x);
  const std::uint8_t* s = src.row(sy) + 4 * static_cast<std::ptrdiff_t>(sx);
  const std::size_t bytes = static_cast<std::size_t>(cx) * 4;
  for (int r = 0; r < cy; ++r, d += dst.rowStep(), s += src.rowStep()) std::memcpy(d, s, bytes);
}

// The copied rectangle cut into tiles: a row of up to 64 tiles per word.
struct Tiles {
  int tileWidth = 16;
  int columns = 0;
  std::vector<std::uint64_t> rows;
};

constexpr int kTileHeight = 8;

// Marks the tiles [left, right) x [top, bottom) touches, in the rectangle's own
// coordinates (w x h).
void mark(Tiles& t, int w, int h, int left, int top, int right, int bottom) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, w);
  bottom = std::min(bottom, h);
  if (left >= right || top >= bottom) return;
  const int c0 = left / t.tileWidth, c1 = (right - 1) / t.tileWidth;
  const int n = c1 - c0 + 1;
  const std::uint64_t bits = (n >= 64 ? ~0ull : (1ull << n) - 1) << c0;
  for (int r = top / kTileHeight; r <= (bottom - 1) / kTileHeight; ++r) t.rows[static_cast<std::size_t>(r)] |= bits;
}

// Copies again only the tiles whose pixels changed since the last copy `last` from the
// same source into the same place. When the source rectangle has moved sideways by a
// little since (the camera following the fighters), the pixels already there are first
// moved along each row, and the columns brought into view count as changed. False
// (nothing written) when more than half of the tiles would be copied.
bool copyChanged(GdiBitmap& dst, const GdiBitmap& src, const gdi::BlitRect& r, const gdi::WriteLog::Copy& last) {
  const int shift = r.sx - last.from.left;  // the old pixel for column x is at x + shift
  if (r.sy != last.from.top || 4 * std::abs(shift) > r.cx) return false;
  thread_local Tiles t;
  t.tileWidth = std::max(16, (r.cx + 63) / 64);
  t.columns = (r.cx + t.tileWidth - 1) / t.tileWidth;
  const int tileRows = (r.cy + kTileHeight - 1) / kTileHeight;
  t.rows.assign(static_cast<std::size_t>(tileRows), 0);
  src.log().Since(last.sourceWrites, [&](const gdi::WriteLog::Area& a) {
    mark(t, r.cx, r.cy, a.left - r.sx, a.top - r.sy, a.right - r.sx, a.bottom - r.sy);
  });
  dst.log().Since(last.ownWrites, [&](const gdi::WriteLog::Area& a) {
    mark(t, r.cx, r.cy, a.left - r.x - shift, a.top - r.y, a.right - r.x - shift, a.bottom - r.y);
  });
  if (shift > 0) mark(t, r.cx, r.cy, r.cx - shift, 0, r.cx, r.cy);
  if (shift < 0) mark(t, r.cx, r.cy, 0, 0, -shift, r.cy);
  long long marked = 0;
  for (std::uint64_t bits : t.rows) marked += std::popcount(bits);
  if (2 * marked > static_cast<long long>(tileRows) * t.columns) return false;
  if (shift != 0) {
    const std::size_t kept = static_cast<std::size_t>(r.cx - std::abs(shift)) * 4;
    for (int y = 0; y < r.cy; ++y) {
      std::uint8_t* row = dst.row(r.y + y) + 4 * static_cast<std::ptrdiff_t>(r.x);
      if (shift > 0)
        std::memmove(row, row + 4 * static_cast<std::ptrdiff_t>(shift), kept);
      else
        std::memmove(row - 4 * static_cast<std::ptrdiff_t>(shift), row, kept);
    }
    dst.Wrote(r.x, r.y, r.x + r.cx, r.y + r.cy);
  }
  for (int tr = 0; tr < tileRows; ++tr) {
    std::uint64_t bits = t.rows[static_cast<std::size_t>(tr)];
    const int y0 = tr * kTileHeight, y1 = std::min(r.cy, y0 + kTileHeight);
    while (bits) {
      const int c0 = std::countr_zero(bits);
      const int n = std::countr_one(bits >> c0);
      bits &= n >= 64 ? 0 : ~(((1ull << n) - 1) << c0);
      const int x0 = c0 * t.tileWidth, x1 = std::min(r.cx, (c0 + n) * t.tileWidth);
      copyRows(dst, src, r.x + x0, r.y + y0, r.sx + x0, r.sy + y0, x1 - x0, y1 - y0);
      if (shift == 0) dst.Wrote(r.x + x0, r.y + y0, r.x + x1, r.y + y1);
    }
  }
  return true;
}

}  // namespace

namespace gdi {

WriteLog::WriteLog() : id_(++g_logIds) {}

void WriteLog::Wrote(int left, int top, int right, int bottom) {
  ++writes_;
  if (entries_.size() >= kListed) {
    forgotten_ = entries_[kListed / 2 - 1].at;
    entries_.erase(entries_.begin(), entries_.begin() + kListed / 2);
  }
  entries_.push_back(Entry{writes_, Area{left, top, right, bottom}});
}

void WriteLog::WroteAll() {
  ++writes_;
  entries_.clear();
  forgotten_ = writes_;
}

std::uint64_t CopiesMadeInPart() { return g_partCopies.load(std::memory_order_relaxed); }

void CopyNoting(GdiBitmap& dst, const GdiBitmap& src, const BlitRect& r) {
  WriteLog& log = dst.log();
  const WriteLog& from = src.log();
  const WriteLog::Area to{r.x, r.y, r.x + r.cx, r.y + r.cy};
  const WriteLog::Area source{r.sx, r.sy, r.sx + r.cx, r.sy + r.cy};
  const std::uint64_t flushes = g_flushes.load(std::memory_order_relaxed);
  const WriteLog::Copy& last = log.lastCopy;
  // Only copies over a good part of the bitmap are remembered (a background, a frame).
  const bool remembered = 4 * static_cast<long long>(r.cx) * r.cy >= static_cast<long long>(dst.width) * dst.height;
  const bool again = remembered && last.source == from.id() && last.from.right - last.from.left == r.cx &&
                     last.from.bottom - last.from.top == r.cy && last.to == to && from.Knows(last.sourceWrites) &&
                     log.Knows(last.ownWrites) && (!(dst.bitsShared || src.bitsShared) || last.flushes == flushes);
  if (again && copyChanged(dst, src, r, last)) {
    g_partCopies.fetch_add(1, std::memory_order_relaxed);
  } else {
    copyRows(dst, src, r.x, r.y, r.sx, r.sy, r.cx, r.cy);
    dst.Wrote(to.left, to.top, to.right, to.bottom);
  }
  if (remembered) log.lastCopy = WriteLog::Copy{from.id(), from.writes(), log.writes(), flushes, source, to};
}

}  // namespace gdi

// Pixels of a DIB section the program wrote itself are not in any log: copies made from
// or into such a bitmap before this call are not trusted afterwards.
BOOL GdiFlush() {
  g_flushes.fetch_add(1, std::memory_order_relaxed);
  return TRUE;
}
