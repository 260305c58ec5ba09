// The pictures of a loose object: a cell of the weapon sheet with its offsets, and the
// turns that reach the mirrored and turned copies of the prepared sheet.
#pragma once

#include "chara/weapon.h"

namespace WeaponPose {

// A cell and its drawing offsets, in half pixels of the sheet.
struct Cell {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  int ox = 0;
  int oy = 0;
};

// M mirrors; R turns half a turn; Q1 and Q3 a quarter turn one way and the other; RM and
// Q1M are the mirror images of R and Q1.
enum class Turn { None, M, R, RM, Q1, Q3, Q1M };

// The cell of the copy `turn` reaches, on a sheet whose one copy is W x H screen pixels
// (the weapon's sheetInfo). Offsets stay as they are.
Cell Turned(const Cell& c, Turn turn, int W, int H);

Cell Sprite(const Weapon& w);
Cell Spark(const Weapon& w);
void SetSprite(Weapon& w, const Cell& c);
void SetSpark(Weapon& w, const Cell& c);

// The steps of one pose choice after the base cell and the fuse spark.
void TurnByRotation(Weapon& w, const Cell& base);
void SpecialPicture(Weapon& w);
void CutAndBlink(Weapon& w);

// Height of the object over the ground it rests on (or floats at).
double AboveGround(const Status& s);

}  // namespace WeaponPose
