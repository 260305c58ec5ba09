/*
 * Draws a masked sprite by OR-ing the mask into the destination and AND-ing the sheet over it. A
 * check first decides whether both steps can share one walk over the pixels; if not, two ordinary
 * blits run in order. The shared walk clips once, reports the touched area, then combines the
 * rows.
 */
#include "platform/mask_blit.h"

#include <cstddef>

#include "platform/gdi_internal.h"
#include "platform/gdi_objects.h"
#include "platform/gdi_rows.h"

namespace {

// The one walk needs what makes the two blits independent of each other: two distinct
// source bitmaps of one size (so both clip alike), neither of them the destination.
bool oneWalk(HDC dst, int x, int y, int cx, int cy, HDC mask, HDC sheet, int sx, int sy) {
  // The DCs must prove usable before their bitmaps are dereferenced below.
  if (!gdi::UsableDC(dst) || !gdi::UsableDC(mask) || !gdi::UsableDC(sheet)) return false;
  if (cx <= 0 || cy <= 0 || !gdi::sane({x, y, cx, cy, sx, sy})) return false;
  const GdiBitmap& db = *dst->bitmap;
  const GdiBitmap& mb = *mask->bitmap;
  const GdiBitmap& sb = *sheet->bitmap;
  if (db.bitsPerPixel != 32 || mb.bitsPerPixel != 1 || sb.bitsPerPixel != 8) return false;
  if (&db == &mb || &db == &sb || &mb == &sb) return false;
  return mb.width == sb.width && mb.height == sb.height;
}

}  // namespace

namespace plat {

BOOL MaskedBlt(HDC dst, int x, int y, int cx, int cy, HDC mask, HDC sheet, int sx, int sy) {
  if (!oneWalk(dst, x, y, cx, cy, mask, sheet, sx, sy)) {
    // The second blit runs even when the first fails, as two separate calls would.
    const BOOL painted = BitBlt(dst, x, y, cx, cy, mask, sx, sy, SRCPAINT);
    const BOOL anded = BitBlt(dst, x, y, cx, cy, sheet, sx, sy, SRCAND);
    return painted && anded;
  }
  GdiBitmap& db = *dst->bitmap;
  const GdiBitmap& mb = *mask->bitmap;
  const GdiBitmap& sb = *sheet->bitmap;
  gdi::BlitRect r{x, y, cx, cy, sx, sy};
  // Nothing left after clipping still counts as success. Clipping against the sheet covers the
  // mask too, their sizes being equal.
  if (!gdi::ClipToBoth(db, sb, r)) return TRUE;
  db.Wrote(r.x, r.y, r.x + r.cx, r.y + r.cy);
  const gdi::ExpandedBytes& bytes = gdi::ExpandedFor(mb, dst);
  // A mask byte holds 8 pixels: sx 13 starts at byte 1, bit 5.
  gdi::MaskedRect(db.row(r.y) + 4 * static_cast<std::ptrdiff_t>(r.x), db.rowStep(), mb.row(r.sy) + (r.sx >> 3),
                  mb.rowStep(), r.sx & 7, bytes, sb.row(r.sy) + r.sx, sb.rowStep(), sb.colorPixels, r.cx, r.cy);
  return TRUE;
}

}  // namespace plat
