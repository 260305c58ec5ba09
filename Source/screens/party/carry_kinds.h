// The objects a player can carry out of the home base: the seven choices, the name of
// every kind the screen can show, and the icons cut from the prepared weapon sheet.
#pragma once

#include <vector>

constexpr int CarryChoiceCount = 7;

// One rectangle of an icon: its source x is counted back `fromRight` pixels from the
// prepared sheet's right edge (4 x the weapon picture's width), over the figure at
// (figure x + dx, y).
struct CarryIconPart {
  int fromRight, sourceY, w, h, dx, y;
};

struct CarryKind {
  int kind;
  const char* name;
  std::vector<CarryIconPart> icon;  // empty: nothing drawn
};

// Every kind with a name: nothing, the big objects, the pebble and the six small weapons.
const std::vector<CarryKind>& CarryKinds();
// The entry of `kind`; null for a kind the screen does not know.
const CarryKind* CarryKindOf(int kind);

// The kind choice 0-6 stands for: 0 keeps what the player carried (a person counts as
// nothing), 1-6 the long sword .. the firework.
int CarryChoiceKind(int choice, int entryType);
// True for the kinds carried over the head (the door plank .. 10).
bool CarryOverhead(int kind);
