// The control pad of one player or computer fighter: for the directions and the
// buttons punch, kick, Start and Select a held / pressed-this-frame / released-this-
// frame value, and three per-technique vectors. Player pads are refilled every frame
// from the raw input state through the key placement (FillPad).
#pragma once

#include <cstddef>
#include <vector>

class Keyinput;

// The nine codes of a key-placement row, in this order.
enum KeySlot {
  KeySlotUp = 0,
  KeySlotDown = 1,
  KeySlotLeft = 2,
  KeySlotRight = 3,
  KeySlotSelect = 4,
  KeySlotStart = 5,
  KeySlotKick = 6,
  KeySlotPunch = 7,
  KeySlotBoth = 8,  // A+B: counts as punch and kick together
};
constexpr int KeySlotCount = 9;
constexpr int TechniqueCount = 180;

class Inputconvert {
 public:
  Inputconvert();
  ~Inputconvert();

  short xHold, xPush, xPull;
  short yHold, yPush, yPull;
  short backXHold, backXPush, backXPull;
  short backYHold, backYPush, backYPull;
  short punchHold, punchPush, punchPull;
  short kickHold, kickPush, kickPull;
  short startHold, startPush, startPull;
  short selectHold, selectPush, selectPull;
  std::vector<short> techniqueHold;
  std::vector<short> techniquePush;
  std::vector<short> techniquePull;
};

// The pad fill of one player slot: `device` is the slot's joystickPlace value (negative:
// keyboard), `keys` its keyPlace row. Writes the 18 direction and button values from
// scratch; the backward steps and the technique vectors are left alone. A row shorter
// than nine codes reads as no input for the missing slots.
void FillPad(Inputconvert& pad, int device, const short* keys, std::size_t keyCount, const Keyinput* raw);
inline void FillPad(Inputconvert& pad, int device, const std::vector<short>& keys, const Keyinput* raw) {
  FillPad(pad, device, keys.data(), keys.size(), raw);
}
