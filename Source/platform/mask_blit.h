// A masked sprite drawn in one walk over its pixels.
#pragma once

#include "platform/win32.h"

namespace plat {

// Gives exactly the pixels and result of BitBlt(dst, x, y, cx, cy, mask, sx, sy, SRCPAINT)
// followed by BitBlt(dst, x, y, cx, cy, sheet, sx, sy, SRCAND) (TRUE when both succeed).
// A 1-bit mask and an 8-bit sheet of one size drawn into 32 bits go in one walk.
BOOL MaskedBlt(HDC dst, int x, int y, int cx, int cy, HDC mask, HDC sheet, int sx, int sy);

}  // namespace plat
