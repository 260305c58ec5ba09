// The sprite palette shared by every 8-bit picture and by "Datas/palette.txt".
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/bmp.h"

namespace gen {

// Fixed entries the game overwrites in every sheet's colour table.
constexpr uint8_t kMarker = 248;   // (250, 0, 250)
constexpr uint8_t kEye = 249;      // (250, 250, 250)
constexpr uint8_t kLine = 250;     // (4, 4, 4)
constexpr uint8_t kSkin = 251;     // (250, 120, 100)
constexpr uint8_t kClothes = 252;  // (200, 200, 200), also the glyph colour
constexpr uint8_t kKey = 253;      // (0, 200, 200), transparent
constexpr uint8_t kBlack = 254;
constexpr uint8_t kWhite = 255;
constexpr int kFreeEntries = 248;  // rows 0..247 of palette.txt

const std::vector<Rgb>& Palette();  // all 256 entries
Rgb FixedColor(uint8_t index);      // entries 248..255
// Nearest of the free entries 0..247 (never a reserved one).
uint8_t Pal(int r, int g, int b);
inline uint8_t Pal(Rgb c) { return Pal(c.r, c.g, c.b); }
// Text of "Datas/palette.txt" (ASCII, CR LF).
std::string PaletteText();

}  // namespace gen
