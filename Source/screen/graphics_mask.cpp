/*
 * Draws masked sprites through the platform layer and builds the 256-colour table from rows of
 * numbers, with the reserved entries at its end.
 */
#include "screen/graphics_mask.h"

#include <cstddef>

#include "platform/mask_blit.h"
#include "screen/render_globals.h"

void DrawMaskedSprite(HDC dest, int x, int y, int width, int height, HDC sheetDC, HDC maskDC, int sx, int sy) {
  // The mask goes before the sheet here, the reverse of this function's own parameters.
  plat::MaskedBlt(dest, x, y, width, height, maskDC, sheetDC, sx, sy);
}

void MakePaletteColors(const std::vector<std::vector<int>>& rows, RGBQUAD colors[256]) {
  auto component = [](const std::vector<int>& row, std::size_t i) {
    // Only the low byte counts: 256 becomes 0 and -1 becomes 255.
    return static_cast<BYTE>(i < row.size() ? static_cast<unsigned>(row[i]) & 0xFFu : 0u);
  };
  for (int n = 0; n < 256; ++n) {
    if (n < PaletteFileColors && static_cast<std::size_t>(n) < rows.size()) {
      const std::vector<int>& row = rows[static_cast<std::size_t>(n)];
      // RGBQUAD stores blue first, so the red, green, blue row is read backwards.
      colors[n] = {component(row, 2), component(row, 1), component(row, 0), 0};
    } else {
      colors[n] = {255, 255, 255, 0};
    }
  }
  // The entries the game sets itself, whatever the file says.
  const RGBQUAD fixed[8] = {
      {250, 0, 250, 0},    // g_markerColorIndex
      {250, 250, 250, 0},  // g_eyeColorIndex
      {4, 4, 4, 0},        // g_lineColorIndex
      {100, 120, 250, 0},  // g_skinColorIndex
      {200, 200, 200, 0},  // g_clothesColorIndex
      {200, 200, 0, 0},    // g_keyColorIndex: SpriteKeyColor
      {0, 0, 0, 0},       {255, 255, 255, 0},
  };
  // Runs after the loop, replacing the white it left in 248 to 255.
  for (int i = 0; i < 8; ++i) colors[PaletteFileColors + i] = fixed[i];
}
