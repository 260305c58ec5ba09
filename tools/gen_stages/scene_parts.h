// Drawing pieces for the stage backdrops: sky, hills, water, trees and buildings, all at full size.
#pragma once
#include "common/bmp.h"

namespace gen {

Rgb Mix(Rgb a, Rgb b, double t);
// A repeatable 0..1 value for a pair of numbers, so the scenery is the same on every run.
double Noise(int a, int b);

void Sky(Truecolor& img, int bottom, Rgb top, Rgb low);
void Disc(Truecolor& img, int cx, int cy, int r, Rgb c);
void Ellipse(Truecolor& img, int cx, int cy, int rx, int ry, Rgb c);
// A band of hills or mountains filled down to baseY; seed picks the outline.
void Ridge(Truecolor& img, int baseY, int height, double wave, int seed, Rgb c);
void Fuji(Truecolor& img, int cx, int baseY, int halfW, int h, Rgb body, Rgb snow);
void Cloud(Truecolor& img, int cx, int cy, int w, Rgb c);
// A trapezoid roof: its eave line at y, width w at the eave and top at the ridge.
void Roof(Truecolor& img, int cx, int y, int w, int top, int h, Rgb c);
// A town house: plaster or wood wall, tiled roof, lattice and an entrance curtain.
void House(Truecolor& img, int x, int baseY, int w, int h, Rgb wall, Rgb roof, Rgb curtain, bool lit);
void Pagoda(Truecolor& img, int cx, int baseY, int tiers, Rgb wall, Rgb roof);
void Torii(Truecolor& img, int cx, int baseY, int w, int h, Rgb c);
void Hall(Truecolor& img, int cx, int baseY, int w, int h, Rgb wall, Rgb roof);
void Castle(Truecolor& img, int cx, int baseY, int w, Rgb wall, Rgb roof);

enum class TreeKind { Pine, Cherry, Cedar, Willow, Maple };
void Tree(Truecolor& img, int cx, int baseY, int h, TreeKind k, Rgb leaf, int frame);

// Water from y0 to y1 with ripples that move with the frame.
void Water(Truecolor& img, int x0, int x1, int y0, int y1, Rgb c, int frame);
void Waterfall(Truecolor& img, int x, int w, int top, int bottom, int frame);
// A stone quay between a river and the street in front of it, from top to bottom.
void Quay(Truecolor& img, int x0, int x1, int top, int bottom);
void Ship(Truecolor& img, int x, int waterY, int len, Rgb sail);
void ArchBridge(Truecolor& img, int x0, int x1, int deckY, int rise, Rgb c);
void Lantern(Truecolor& img, int cx, int cy, Rgb c, bool lit);

}  // namespace gen
