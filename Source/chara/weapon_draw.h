// The steps of drawing a loose object, shared by the files of Weapon::Draw: the masked
// pair, the list of extra sprites and the effects drawn after the object itself.
#pragma once

#include <cstddef>

#include "chara/weapon.h"

namespace WeaponDraw {

// A screen coordinate cut toward zero (a broken position lands far off the screen).
int Pixel(double v);

// One picture as the mask (SRCPAINT) then the image (SRCAND) to the same rectangle;
// without the image pass the figure stays white.
void Pair(const Weapon& w, HDC dest, int x, int y, int cx, int cy, int sx, int sy, bool colour = true);

// The screen line of the ground (y - z) and of the water surface or ground under it.
double GroundRow(const Status& s);
double SurfaceRow(const Status& s);

// One entry of the list: a cell (x, y, w, h) placed at (dx, dy), all in sheet pixels.
struct Fragment {
  int dx, dy, x, y, w, h;
};
void AddFragment(Weapon& w, int dx, int dy, int x, int y, int cw, int ch);
Fragment FragmentAt(const Weapon& w, std::size_t i);
void ClearFragments(Weapon& w);

// Draws the list placed about drawX, mirrored for facing 1, or at the water surface
// and never mirrored; then empties it.
void DrainFragments(Weapon& w, HDC dest);
void DrainSplash(Weapon& w, HDC dest);

// The effects after the sprites, in their drawing order.
void Burst(Weapon& w, HDC dest);
void Trails(Weapon& w, HDC dest);
void Splash(Weapon& w, HDC dest);
void Ripples(Weapon& w, HDC dest);
void CutLine(Weapon& w, HDC dest);

}  // namespace WeaponDraw
