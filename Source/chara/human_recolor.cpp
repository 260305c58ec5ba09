// A fighter's colours written into the shared sheets before it is drawn: clothes, skin,
// outline and eyes on every sheet, the side marker of a duel on the action sheet only.
#include "chara/human.h"
#include "chara/status.h"
#include "screen/game_state.h"
#include "screen/render_globals.h"

namespace {

struct Rgb {
  unsigned char r, g, b;
};

// The marker colour of each players' side in a duel, sides 1 to 8.
constexpr Rgb kTeamColor[8] = {{255, 255, 255}, {35, 59, 239}, {219, 43, 0},  {0, 147, 59},
                               {102, 102, 102}, {0, 131, 139}, {143, 0, 119}, {139, 115, 0}};

constexpr Rgb kStrainFlash{167, 0, 0};  // techniques 30 and 31
constexpr Rgb kNumbFlash{243, 191, 63};
constexpr Rgb kPoisonFlash{131, 0, 243};

template <class Record>
bool fromRecord(const Record& rec, Rgb& out) {
  if (rec.size() < 3) return false;  // a short colour row leaves the entry as it was
  out = {static_cast<unsigned char>(rec[0]), static_cast<unsigned char>(rec[1]), static_cast<unsigned char>(rec[2])};
  return true;
}

void setEntry(RGBQUAD* table, unsigned char index, const Rgb& c) {
  table[index].rgbRed = c.r;
  table[index].rgbGreen = c.g;
  table[index].rgbBlue = c.b;
}

}  // namespace

void Human::Recolor() {
  const Status& s = *status;
  // 1. A flash shows on the skin instead of the fighter's own colour.
  Rgb clothes{}, skin{}, line{}, eye{};
  const bool hasClothes = fromRecord(clothesColor, clothes);
  bool hasSkin = fromRecord(skinColor, skin);
  const bool hasLine = fromRecord(lineColor, line);
  const bool hasEye = fromRecord(eyeColor, eye);
  const int a = s.attackType;
  const Rgb* flash = nullptr;
  if (a == 30 || a == -30 || a == 31 || a == -31)
    flash = &kStrainFlash;
  else if (s.numbed && (s.hitType == HitDown || s.hitType == HitCarried))
    flash = &kNumbFlash;
  else if (s.poisoned)
    flash = &kPoisonFlash;
  if (flash) {
    skin = *flash;
    hasSkin = true;
  }

  // 2. The action sheet first (with the marker), then both face sheets and their turned copies.
  HDC sheets[9] = {actionDC,
                   faceDC,
                   turnedSheets[0].imageDC,
                   turnedSheets[1].imageDC,
                   turnedSheets[2].imageDC,
                   altFaceDC,
                   turnedSheets[3].imageDC,
                   turnedSheets[4].imageDC,
                   turnedSheets[5].imageDC};
  for (int i = 0; i < 9; ++i) {
    if (!sheets[i] || GetDIBColorTable(sheets[i], 0, 256, colorTable) != 256) continue;
    if (hasClothes) setEntry(colorTable, g_clothesColorIndex, clothes);
    if (hasSkin) setEntry(colorTable, g_skinColorIndex, skin);
    if (hasLine) setEntry(colorTable, g_lineColorIndex, line);
    if (hasEye) setEntry(colorTable, g_eyeColorIndex, eye);
    if (i == 0) {
      // In a duel a players-side fighter wears its side's colour; past side 8 the entry stays.
      if (g_duelActive && s.side > 0) {
        if (s.side <= 8) SideMarkerColor(s.side, colorTable[g_markerColorIndex]);
      } else if (hasLine) {
        setEntry(colorTable, g_markerColorIndex, line);
      }
    }
    SetDIBColorTable(sheets[i], 0, 256, colorTable);
  }
}

bool SideMarkerColor(int side, RGBQUAD& out) {
  if (side < 1 || side > 8) return false;
  const Rgb& c = kTeamColor[side - 1];
  out.rgbRed = c.r;
  out.rgbGreen = c.g;
  out.rgbBlue = c.b;
  return true;
}
