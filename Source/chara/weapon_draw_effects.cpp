// The effects of a loose object drawn from its list of extra sprites: the burst of a
// burnt-down fuse and the trails of three technique flights; and the cut line.
#include <algorithm>
#include <cstdlib>

#include "chara/real_convert.h"
#include "chara/status.h"
#include "chara/weapon_draw.h"

namespace WeaponDraw {
namespace {

// The small bursts around a big one when the thrower had the bomber's skill.
constexpr int kRing[8][2] = {{40, 35}, {12, 36}, {-16, 35}, {39, 9}, {-16, 9}, {40, -17}, {12, -18}, {-16, -17}};

// Shot 50's blade trail, drawn back along the flight by m = 10 - t frames.
void bladeTrail(Weapon& w, int t) {
  // Offsets are in sheet pixels, drawn at double size, hence the 0.5. At t = 4, m is 6, so a moveX
  // of 8 pulls a piece back by 24. The absolute value is enough because DrainFragments mirrors by
  // facing.
  const Status& s = *w.status;
  const double m = 10 - t;
  auto add = [&](int a, int b, int x, int y, int cw, int ch) {
    const int dx = RealToInt(a - std::abs(s.moveX) * m * 0.5);
    const int dy = RealToInt(m * s.moveY * 0.5 + b - m * s.moveZ * 0.5);
    AddFragment(w, dx, dy, x, y, cw, ch);
  };
  // The picture changes every two frames from 10 down to 1; outside that range nothing is added.
  if (t == 9 || t == 10) {
    add(12, 16, 82, 26, 7, 7);
  } else if (t == 7 || t == 8) {
    add(16, 20, 109, 14, 15, 15);
  } else if (t == 5 || t == 6) {
    add(18, 18, 109, 29, 19, 11);
  } else if (t == 3 || t == 4) {
    add(25, 17, 75, 118, 32, 8);
  } else if (t == 1 || t == 2) {
    add(1, 19, 75, 118, 16, 8);
    add(33, 15, 91, 118, 16, 8);
  }
}

}  // namespace

// The value is clamped before the conversion, since a huge double does not fit an int.
int Pixel(double v) {
  constexpr double kFar = 100000000.0;
  return RealToInt(std::clamp(v, -kFar, kFar));
}

// The mask pass turns the figure's area white, then the AND pass lays the colours into it. This
// needs an image that is white outside the figure, and the two passes cannot change places.
void Pair(const Weapon& w, HDC dest, int x, int y, int cx, int cy, int sx, int sy, bool colour) {
  if (cx <= 0 || cy <= 0) return;
  BitBlt(dest, x, y, cx, cy, w.maskDC, sx, sy, SRCPAINT);
  if (colour) BitBlt(dest, x, y, cx, cy, w.imageDC, sx, sy, SRCAND);
}

double GroundRow(const Status& s) { return s.y - s.z; }
double SurfaceRow(const Status& s) { return s.y - s.topographyZ - s.waterDepth; }

// The six lists run in parallel: index i in each of them makes up one fragment. They must grow
// together, because DrainFragments counts only the first list.
void AddFragment(Weapon& w, int dx, int dy, int x, int y, int cw, int ch) {
  const int values[WeaponFragmentListCount] = {dx, dy, x, y, cw, ch};
  for (int i = 0; i < WeaponFragmentListCount; ++i) w.fragmentLists[i].push_back(values[i]);
}

Fragment FragmentAt(const Weapon& w, std::size_t i) {
  const auto& f = w.fragmentLists;
  return {f[0][i], f[1][i], f[2][i], f[3][i], f[4][i], f[5][i]};
}

void ClearFragments(Weapon& w) {
  for (auto& list : w.fragmentLists) list.clear();
}

// For facing 0, dx is the right edge of the piece; for facing 1 it is measured leftward from the
// foot's far side. With footWidth 8, dx 14 and width 16, the piece covers -2 to 14 or, mirrored,
// -6 to 10. The list is emptied at the end, so pieces are not drawn again next frame.
void DrainFragments(Weapon& w, HDC dest) {
  const Status& s = *w.status;
  const double g = GroundRow(s);
  for (std::size_t i = 0; i < w.fragmentLists[0].size(); ++i) {
    const Fragment f = FragmentAt(w, i);
    const int top = Pixel(g - 2.0 * f.dy);
    if (s.facing == 0) {
      Pair(w, dest, Pixel(w.drawX + 2.0 * (f.dx - f.w)), top, 2 * f.w, 2 * f.h, 2 * f.x, 2 * f.y);
    } else {
      Pair(w, dest, Pixel(w.drawX + 2.0 * s.footWidth - 2.0 * f.dx), top, 2 * f.w, 2 * f.h,
           2 * w.sheetInfo.bmWidth - 2 * (f.x + f.w), 2 * f.y);
    }
  }
  ClearFragments(w);
}

// Draws only once a lit fuse has run down. The picture follows count and is largest at 5 and 6;
// the sizes on either side match, so 3-4 looks like 7-8 and 1-2 like 9-10.
void Burst(Weapon& w, HDC dest) {
  const Status& s = *w.status;
  if (!s.fuseLit() || s.regenTimer > 0) return;
  const int c = s.count;
  if (c >= 11) {
    AddFragment(w, 14, 9, 68, 79, 16, 14);
  } else if (c == 9 || c == 10 || c <= 2) {
    AddFragment(w, 18, 15, 0, 85, 28, 26);
  } else if (c == 5 || c == 6) {
    AddFragment(w, 24, 22, 68, 78, 41, 40);
    if (s.thrownBomber)
      for (const auto& p : kRing) AddFragment(w, p[0], p[1], 68, 79, 16, 14);
  } else {
    AddFragment(w, 24, 21, 28, 79, 40, 38);  // 3-4 and 7-8
  }
  DrainFragments(w, dest);
}

// Picks the streak from the timers that the shot rules drive, so a changed timer there changes the
// picture here.
void Trails(Weapon& w, HDC dest) {
  const Status& s = *w.status;
  const int t = s.reactionCount;
  if (s.hitType == WeaponShot50) {
    bladeTrail(w, t);
  } else if (s.hitType == WeaponShot54) {
    // The lightning curve, then the same picture turned half a turn.
    if (t == 3 || t == 4) AddFragment(w, 12, 9, 24, 129, 14, 15);
    if (t == 1 || t == 2) {
      // This cell is measured from the far edges: 38 is 24 + 14 and 144 is 129 + 15, the position
      // plus size of the picture above.
      AddFragment(w, 12, 9, w.sheetInfo.bmWidth / 2 - 38, 3 * w.sheetInfo.bmHeight / 2 - 144, 14, 15);
    }
  } else if (s.hitType == WeaponShot59 && t > 0) {
    // ShotRuleLate reloads this timer to 6 at each flip of facing, so both streaks appear between
    // two flips.
    if (s.objectTimer > 3) {
      AddFragment(w, 20, 3, 0, 144, 28, 8);
    } else {
      AddFragment(w, 21, 5, 28, 144, 29, 12);
    }
  }
  DrainFragments(w, dest);
}

// Shows the cut as a white bar across the object's picture, only in the two cut states and only
// while the timer is above 56.
void CutLine(Weapon& w, HDC dest) {
  const Status& s = *w.status;
  if ((s.hitType != WeaponCut && s.hitType != WeaponCutAlt) || s.reactionCount <= 56) return;
  const int sw = w.spriteWidth, sh = w.spriteHeight, ox = w.spriteOffsetX, oy = w.spriteOffsetY;
  const double g = GroundRow(s);
  const double top = g + 2.0 * (oy - sh), bottom = g + 2.0 * oy;
  // Halves are rounded up: a width of 15 gives 15 - 7 = 8.
  const int hw = sw - sw / 2, hh = sh - sh / 2;
  double l = 0, t = 0, r = 0, b = 0;
  if (s.hitType == WeaponCut) {
    // A vertical line down the middle of the picture.
    const double x0 =
        s.facing == 0 ? s.screenX + 2.0 * (s.boxWidth - s.boxX - hw - ox) : s.screenX + 2.0 * (hw + ox - s.boxX);
    l = x0 - 1, t = top + 1, r = x0 + 2, b = bottom;
  } else {
    const double left =
        s.facing == 0 ? s.screenX + 2.0 * (s.boxWidth - s.boxX - sw - ox) : s.screenX + 2.0 * (ox - s.boxX);
    // The rectangle is only three pixels high, so the two-pixel pen fills it into a solid bar
    // despite the hollow brush.
    l = left + 1, t = bottom - 2.0 * hh - 1, r = left + 2.0 * sw, b = bottom - 2.0 * hh + 2;
  }
  w.boxPen = CreatePen(PS_SOLID, 2, RGB(255, 255, 255));
  HGDIOBJ oldPen = SelectObject(dest, reinterpret_cast<HGDIOBJ>(w.boxPen));
  HGDIOBJ oldBrush = SelectObject(dest, GetStockObject(HOLLOW_BRUSH));
  Rectangle(dest, Pixel(l), Pixel(t), Pixel(r), Pixel(b));
  SelectObject(dest, oldBrush);
  SelectObject(dest, oldPen);
  DeleteObject(reinterpret_cast<HGDIOBJ>(w.boxPen));
  w.boxPen = nullptr;
}

}  // namespace WeaponDraw
