/*
 * Builds the 256-colour table once and answers lookups against it. Position carries the meaning:
 * Pal chooses from indices 0-247 and PaletteText lists them, while 248-255 must line up with the
 * constants in palette.h. Adding, removing or reordering a colour in Build therefore shifts the
 * indices behind it.
 */
#include "common/palette.h"

#include <climits>

namespace gen {

namespace {

std::vector<Rgb> Build() {
  std::vector<Rgb> p;
  // A 6x6x6 cube, with its pure black and pure white moved off the fixed entries.
  const int lv[6] = {0, 51, 102, 153, 204, 255};
  // Blue varies fastest, so a cube colour sits at 36r + 6g + b: levels (4, 1, 0), the colour (204,
  // 51, 0), land at 150.
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b) p.push_back({uint8_t(lv[r]), uint8_t(lv[g]), uint8_t(lv[b])});
  p[0] = {24, 16, 12};
  p[215] = {246, 242, 230};
  // Greys and the earth, wood, indigo and blossom tones of the streets.
  const Rgb extra[32] = {{34, 34, 34},    {68, 68, 68},    {96, 96, 96},    {128, 128, 128}, {160, 160, 160},
                         {184, 184, 184}, {220, 220, 220}, {236, 236, 236}, {92, 58, 34},    {128, 84, 48},
                         {166, 118, 70},  {198, 160, 110}, {222, 196, 150}, {176, 150, 96},  {208, 188, 128},
                         {60, 40, 28},    {36, 48, 92},    {52, 72, 132},   {88, 110, 170},  {30, 70, 40},
                         {62, 110, 60},   {110, 150, 80},  {176, 40, 36},   {214, 80, 60},   {240, 180, 170},
                         {250, 214, 200}, {232, 160, 120}, {210, 130, 90},  {120, 170, 200}, {70, 120, 160},
                         {240, 200, 60},  {150, 40, 90}};
  // The 216 cube colours and these 32 make 248, so the next push lands on kMarker.
  for (const Rgb& c : extra) p.push_back(c);
  // Fixed entries.
  p.push_back({250, 0, 250});
  p.push_back({250, 250, 250});
  p.push_back({4, 4, 4});
  p.push_back({250, 120, 100});
  p.push_back({200, 200, 200});
  p.push_back({0, 200, 200});
  p.push_back({0, 0, 0});
  p.push_back({255, 255, 255});
  return p;
}

}  // namespace

const std::vector<Rgb>& Palette() {
  static const std::vector<Rgb> p = Build();
  return p;
}

Rgb FixedColor(uint8_t index) { return Palette()[index]; }

// Weighted squared distance, green counting most and blue least. Pure white gives 215, at 3*81 +
// 4*169 + 2*625 = 2169, although entry 255 would match exactly.
uint8_t Pal(int r, int g, int b) {
  const auto& p = Palette();
  int best = 0;
  long bestD = LONG_MAX;
  for (int i = 0; i < kFreeEntries; ++i) {
    long dr = p[i].r - r, dg = p[i].g - g, db = p[i].b - b;
    long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    // The strict comparison keeps the lowest index on a tie.
    if (d < bestD) {
      bestD = d;
      best = i;
    }
  }
  return uint8_t(best);
}

std::string PaletteText() {
  std::string t = "Sprite palette: rows 0-247, red, green, blue. Entries 248-255 are fixed by the game.\r\n";
  t += "#PALETTEDATASTART#\r\n";
  const auto& p = Palette();
  for (int i = 0; i < kFreeEntries; ++i)
    t += std::to_string(i) + "," + std::to_string(p[i].r) + "," + std::to_string(p[i].g) + "," +
         std::to_string(p[i].b) + ",\r\n";
  t += "#PALETTEDATAEND#\r\n";
  return t;
}

}  // namespace gen
