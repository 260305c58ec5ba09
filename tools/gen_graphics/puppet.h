// A small jointed figure, posed per sheet cell, and the heads of the face sheets: clothes,
// skin, outline, eyes and the marker sash on the indices the game recolours.
#pragma once
#include "common/bmp.h"

namespace gen {

// Angles in degrees, 0 = straight down, positive = swung forward (towards the facing side).
struct PuppetPose {
  double lean = 0;                      // torso, from upright; positive leans forward
  double armNear = 10, elbowNear = 10;  // upper arm and forearm of the near arm
  double armFar = -10, elbowFar = 10;
  double thighNear = 0, kneeNear = 0;  // thigh angle, knee bend (shin relative to thigh, backwards)
  double thighFar = 0, kneeFar = 0;
  double turn = 0;    // the whole figure turned (90 = lying on its back, head forward)
  bool fist = false;  // a clenched fist at the near hand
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
CellPoint DrawPuppet(Indexed& img, int x, int y, int w, int h, const PuppetPose& pose, const CellPoint* neck = nullptr);

// Rings every painted pixel of a key-coloured layer with the outline index.
void OutlineLayer(Indexed& layer);

// How a man's head looks: picked per face row so no two rows look alike.
struct HeadLook {
  int hair = 0;  // 0 topknot, 1 tied back, 2 shaved, 3 unkempt, 4 headband, 5 long and loose
  uint8_t hairColor = 0;
  int brows = 0;  // 0 straight, 1 fierce, 2 bushy, 3 raised
  int beard = 0;  // 0 none, 1 stubble, 2 moustache, 3 full beard
  int mouth = 0;  // 0 set, 1 grin, 2 frown
  bool scar = false;
};

// A man's head for the face sheet: a 16x8 profile facing left, the neck at (8, 8).
// expression 0 calm, 1 pained (eyes shut), 2 shouting.
void DrawHead(Indexed& img, int x, int y, const HeadLook& look, int expression);
// A woman's 16x12 head with the hair up in a bun, facing left; style picks bun, comb and pin.
void DrawGirlHead(Indexed& img, int x, int y, int style, int expression, uint8_t hairColor);
// A round 8x8 head seen from above or behind (for lying and turned poses).
void DrawSmallHead(Indexed& img, int x, int y, uint8_t hairColor, int hair = 0);
// A fist, 8x8.
void DrawFist(Indexed& img, int x, int y);

}  // namespace gen
