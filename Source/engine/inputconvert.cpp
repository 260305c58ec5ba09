/*
 * Builds a control pad from raw input. FillPad looks up each slot's code in the key row, reads it
 * from the keyboard or from one joystick, and combines opposite directions and shared buttons into
 * the pad's fields.
 */
#include "engine/inputconvert.h"

#include "engine/keyinput.h"

Inputconvert::Inputconvert()
    : xHold(0),
      xPush(0),
      xPull(0),
      yHold(0),
      yPush(0),
      yPull(0),
      backXHold(0),
      backXPush(0),
      backXPull(0),
      backYHold(0),
      backYPush(0),
      backYPull(0),
      punchHold(0),
      punchPush(0),
      punchPull(0),
      kickHold(0),
      kickPush(0),
      kickPull(0),
      startHold(0),
      startPush(0),
      startPull(0),
      selectHold(0),
      selectPush(0),
      selectPull(0),
      techniqueHold(TechniqueCount, 0),
      techniquePush(TechniqueCount, 0),
      techniquePull(TechniqueCount, 0) {}

Inputconvert::~Inputconvert() = default;

// Directions are differences: right alone gives 1, left alone -1, and both together 0. Punch and
// kick are sums with the shared slot, so holding Punch and Both gives a punchHold of 2; test these
// for nonzero, not for 1.
void FillPad(Inputconvert& pad, int device, const short* keys, std::size_t keyCount, const Keyinput* raw) {
  auto read = [&](int slot, int kind) -> short {
    // Checked before the row is indexed, so an empty row reads as 0 throughout.
    if (static_cast<std::size_t>(slot) >= keyCount) return 0;
    int code = keys[slot];
    return static_cast<short>(device < 0 ? ReadKeyboardInput(raw, code, kind)
                                         : ReadJoystickInput(raw, code, kind, device));
  };
  // Each array is indexed by InputKind, so its entries must stay in the order hold, push, pull,
  // matching the values 0, 1 and 2.
  short* x[3] = {&pad.xHold, &pad.xPush, &pad.xPull};
  short* y[3] = {&pad.yHold, &pad.yPush, &pad.yPull};
  short* select[3] = {&pad.selectHold, &pad.selectPush, &pad.selectPull};
  short* start[3] = {&pad.startHold, &pad.startPush, &pad.startPull};
  short* kick[3] = {&pad.kickHold, &pad.kickPush, &pad.kickPull};
  short* punch[3] = {&pad.punchHold, &pad.punchPush, &pad.punchPull};
  for (int kind = InputHold; kind <= InputPull; ++kind) {
    *x[kind] = static_cast<short>(read(KeySlotRight, kind) - read(KeySlotLeft, kind));
    *y[kind] = static_cast<short>(read(KeySlotDown, kind) - read(KeySlotUp, kind));
    *select[kind] = read(KeySlotSelect, kind);
    *start[kind] = read(KeySlotStart, kind);
    *kick[kind] = static_cast<short>(read(KeySlotKick, kind) + read(KeySlotBoth, kind));
    *punch[kind] = static_cast<short>(read(KeySlotPunch, kind) + read(KeySlotBoth, kind));
  }
}
