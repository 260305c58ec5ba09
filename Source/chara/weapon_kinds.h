// The twelve kinds of loose object: the name the carried-object screen shows, the body box
// a new object gets and the box it keeps in its ordinary states.
#pragma once

struct WeaponKindRow {
  short kind;
  const char* name;  // Shift-JIS
  short width;       // half pixels; also the mirror width
  short depth;
  short height;
  short frameWidth;  // the box of the ordinary states
  short frameDepth;
  short frameHeight;
};

// The row of a kind; null for a number that is no weapon kind.
const WeaponKindRow* WeaponKind(short kind);

// The big objects (planks to carts) carry others on their base box; 11 and up are small.
inline bool WeaponIsBig(short kind) { return kind >= 2 && kind <= 6; }
