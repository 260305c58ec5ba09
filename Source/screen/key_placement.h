// The key placement of the eight player slots ("Datas/config.txt"): the device of each
// slot (-1 keyboard, 0 and up a joystick) and nine codes per slot.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct KeyPlacement {
  std::vector<std::int16_t> joystickPlace;
  std::vector<std::vector<std::int16_t>> keyPlace;
  // What the reading mended, one sentence each, for the log (empty for a sound file).
  std::vector<std::string> mended;
};

// Whether `code` is a keyboard scan code the game's keyboard reports (every key the key
// configuration screen can assign), and whether it is a joystick code (a direction
// JoyCodeUp..JoyCodeRight or a button 0..15).
bool IsKnownKeyCode(int code);
bool IsJoystickCode(int code);

// The largest "Datas/config.txt" read (the game writes under 1 KiB); a larger one is
// named on standard error and left as it is, and the game plays with the built-in keys.
constexpr std::size_t KeyPlacementMaxBytes = std::size_t{64} << 10;

// The default keyboard row of player slot 0..7 (the same row serves slots four apart):
// the row of the "Datas/config.txt" the game ships, which a missing file, a slot whose
// joystick is not attached and the mending of a damaged file all take. Player 1 (and 5)
// selects with Backspace and presses A+B with '/', keys every keyboard has.
const std::vector<std::int16_t>& DefaultKeyboardRow(int slot);
// The default row of a joystick slot.
const std::vector<std::int16_t>& DefaultJoystickRow();

// The placement made when there is no file: one slot per attached joystick, then
// keyboard slots, eight slots in all.
KeyPlacement DefaultKeyPlacement(int joystickCount);

// The placement read from the lines of the file. The result always has eight slots of
// nine codes, each a code its device knows: a device value that is not a number or no
// device (below -1, above the last joystick) and a missing device line leave the slot to
// the keyboard; a missing row, or a row with a field that is not a number or a code its
// device does not know, is the slot's default (or joystick) row; a short row is completed
// from it, a longer one cut. Each of these is told in `mended`. A slot whose joystick is
// not attached becomes a keyboard slot with its default row, untold (it returns to its
// joystick when that is attached again).
KeyPlacement ReadKeyPlacement(const std::vector<std::string>& lines, int joystickCount);

// The file text ("\r\n" line ends, none after the last line).
std::string KeyPlacementText(const std::vector<std::int16_t>& joystickPlace,
                             const std::vector<std::vector<std::int16_t>>& keyPlace);
