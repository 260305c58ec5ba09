// Drawing a bystander: its colours into the shared sheets, the cuts at the water line, then
// the parts 3, 0, 1, 2 as masked pairs, so the body covers the head where they meet.
#include "chara/human_draw.h"
#include "chara/neutral_human.h"
#include "chara/real_convert.h"
#include "chara/status.h"
#include "screen/render_globals.h"

namespace {

struct Part {
  int w, h, sx, sy, ox, oy;
};

// The sheet a part is cut from, with its mask, size record and head-row height.
struct Source {
  HDC image;
  HDC mask;
  const BITMAP* info;
  int rowHeight;
};

// Pixels of a part below the water surface, from 0 to its drawn height.
double cutOf(double under, double bottom, int h) {
  const double c = under + 2.0 * bottom;
  if (c <= 0) return 0;
  return c < 2.0 * h ? c : 2.0 * h;
}

void setEntry(RGBQUAD* table, unsigned char index, const std::vector<unsigned char>& rgb) {
  if (rgb.size() < 3) return;  // a short row leaves the entry as it was
  table[index].rgbRed = rgb[0];
  table[index].rgbGreen = rgb[1];
  table[index].rgbBlue = rgb[2];
}

}  // namespace

void NeutralHuman::Recolor() {
  // The girl-face sheet keeps its own colours.
  for (HDC sheet : {actionDC, faceDC}) {
    if (!sheet || GetDIBColorTable(sheet, 0, 256, colorTable) != 256) continue;
    setEntry(colorTable, g_clothesColorIndex, clothesColor);
    setEntry(colorTable, g_skinColorIndex, skinColor);
    setEntry(colorTable, g_lineColorIndex, lineColor);
    setEntry(colorTable, g_eyeColorIndex, eyeColor);
    setEntry(colorTable, g_markerColorIndex, lineColor);
    SetDIBColorTable(sheet, 0, 256, colorTable);
  }
}

void NeutralHuman::Draw(HDC dest) {
  Recolor();
  Status& s = *status;
  drawX = HumanDraw::RoundedX(s.screenX);
  const Part parts[4] = {{faceWidth, faceHeight, faceSourceX, faceSourceY, faceOffsetX, faceOffsetY},
                         {face2Width, face2Height, face2SourceX, face2SourceY, face2OffsetX, face2OffsetY},
                         {bodyWidth, bodyHeight, bodySourceX, bodySourceY, bodyOffsetX, bodyOffsetY},
                         {body2Width, body2Height, body2SourceX, body2SourceY, body2OffsetX, body2OffsetY}};
  const int h2 = parts[2].h;

  // Water: what lies below the surface is cut from the bottom of each part.
  double cuts[4] = {};
  const double under = s.topographyZ + s.waterDepth - s.z;
  if (under > 0) {
    cuts[0] = cutOf(under, parts[0].oy - h2, parts[0].h);
    cuts[1] = cutOf(under, parts[1].oy - h2, parts[1].h);
    cuts[2] = cutOf(under, parts[2].oy, parts[2].h);
    cuts[3] = cutOf(under, parts[3].oy, parts[3].h);
  }
  faceClip = RealToInt(cuts[0]);
  bodyClip = RealToInt(cuts[2]);
  cut1 = cuts[1];
  cut3 = cuts[3];

  const int layout = s.charaIndex;
  if (layout != BystanderLayoutGirl && layout != BystanderLayoutFace) return;
  const Source head = layout == BystanderLayoutGirl ? Source{extraDC, extraMaskDC, &extraInfo, 24}
                                                    : Source{faceDC, faceMaskDC, &faceInfo, 16};
  const Source body{actionDC, actionMaskDC, &actionInfo, 0};

  // Places: the body on the ground line, the head on top of the body, mirrored for facing 1.
  const double g = s.y - s.z;
  const int tops[4] = {parts[0].oy - h2 - parts[0].h, parts[1].oy - h2 - parts[1].h, parts[2].oy - h2,
                       parts[3].oy - parts[3].h};
  for (int k = 0; k < 4; ++k) {
    const Part& p = parts[k];
    const double x = s.facing == 0 ? drawX + 2.0 * (s.boxWidth - s.boxX - p.w - p.ox) : drawX + 2.0 * (p.ox - s.boxX);
    partX[k] = RealToInt(x);
    partY[k] = RealToInt(g + 2.0 * tops[k]);
  }

  const double drawnCuts[4] = {static_cast<double>(faceClip), cut1, static_cast<double>(bodyClip), cut3};
  for (int k : {3, 0, 1, 2}) {
    const Part& p = parts[k];
    const Source& from = k < 2 ? head : body;
    const long long sy = static_cast<long long>(s.accessory) * from.rowHeight + 2LL * p.sy;
    // A head row beyond its sheet shows no head.
    if (k < 2 && (s.accessory < 0 || sy + 2LL * p.h > from.info->bmHeight)) continue;
    const int sx = s.facing == 0 ? 2 * p.sx : from.info->bmWidth - 2 * p.w - 2 * p.sx;
    const int drawnH = RealToInt(2.0 * p.h - drawnCuts[k]);
    if (static_cast<long long>(partX[k]) + 2 * p.w < 0 || static_cast<long long>(partY[k]) + drawnH < 0) continue;
    HumanDraw::MaskedPair(dest, partX[k], partY[k], 2 * p.w, drawnH, from.image, from.mask, sx, static_cast<int>(sy));
  }
}
