// Masked sprites and the game palette.
#pragma once

#include <vector>

#include "platform/win32.h"

// Draws a sprite with its mask: the mask (white where the sprite is) with SRCPAINT, then
// the sheet (white where it is transparent) with SRCAND, both from (sx, sy), in one walk
// over the pixels where the bitmaps allow it.
void DrawMaskedSprite(HDC dest, int x, int y, int width, int height, HDC sheetDC, HDC maskDC, int sx, int sy);

// The palette colours made from the rows of "Datas/palette.txt": row n (red, green,
// blue; low eight bits, a missing value is 0) gives colour n for n up to 247; colours
// without a row are white; 248 to 255 are the fixed colours of the reserved entries.
void MakePaletteColors(const std::vector<std::vector<int>>& rows, RGBQUAD colors[256]);

// Number of palette entries a file may set.
constexpr int PaletteFileColors = 248;
