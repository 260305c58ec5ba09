// A small jointed figure, posed per sheet cell: clothes, skin, outline and the marker belt.
#pragma once
#include "common/bmp.h"

namespace gen {

// Angles in degrees, 0 = straight down, positive = swung forward (towards the facing side).
struct PuppetPose {
  double lean = 0;                   // torso, from upright; positive leans forward
  double armNear = 10, elbowNear = 10;  // upper arm and forearm of the near arm
  double armFar = -10, elbowFar = 10;
  double thighNear = 0, kneeNear = 0;  // thigh angle, knee bend (shin relative to thigh, backwards)
  double thighFar = 0, kneeFar = 0;
  double turn = 0;                   // the whole figure turned (90 = lying on its back, head forward)
  bool fist = false;                 // a clenched fist at the near hand
};

// A point inside a cell, in cell pixels.
struct CellPoint {
  int x = 0, y = 0;
};

// Draws the body (neck down) into the cell (x, y, w, h) of img, facing left. Without a neck
// point the figure stands with its lowest point on the cell's bottom row, centred across the
// cell; with one, the top of its neck is put there. Either way it shrinks until it fits.
// Everything outside the figure is left as it is (the key colour of the sheet). Returns where
// the head sits: the top of the neck, in cell pixels.
CellPoint DrawPuppet(Indexed& img, int x, int y, int w, int h, const PuppetPose& pose,
                     const CellPoint* neck = nullptr);

// A head for the face sheet: a 16x8 profile facing left. style picks hair and expression.
void DrawHead(Indexed& img, int x, int y, int hairStyle, int expression, uint8_t hairColor);
// A 16x12 head with the hair up in a bun, facing left.
void DrawGirlHead(Indexed& img, int x, int y, int style, int expression, uint8_t hairColor);
// A round 8x8 head seen from above or behind (for lying and turned poses).
void DrawSmallHead(Indexed& img, int x, int y, uint8_t hairColor);
// A fist, 8x8.
void DrawFist(Indexed& img, int x, int y);

}  // namespace gen
