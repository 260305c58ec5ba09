// The key placement of the eight player slots ("Datas/config.txt"): the device of each
// slot (-1 keyboard, 0 and up a joystick) and nine codes per slot.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct KeyPlacement {
  std::vector<std::int16_t> joystickPlace;
  std::vector<std::vector<std::int16_t>> keyPlace;
};

// The default keyboard row of player slot 0..7 (the same row serves slots four apart),
// and the default row of a joystick slot.
const std::vector<std::int16_t>& DefaultKeyboardRow(int slot);
const std::vector<std::int16_t>& DefaultJoystickRow();
// The keyboard row of player slot 0..7 in the "Datas/config.txt" the game ships; a
// damaged file takes the rows and codes it lacks from these.
const std::vector<std::int16_t>& ShippedKeyboardRow(int slot);

// The placement made when there is no file: one slot per attached joystick, then
// keyboard slots, eight slots in all.
KeyPlacement DefaultKeyPlacement(int joystickCount);

// The placement read from the lines of the file. The result always has eight slots of
// nine codes: missing slots are keyboard slots with their shipped rows, short rows are
// completed from the slot's shipped (or joystick) row, longer ones cut; a slot whose joystick is not
// attached becomes a keyboard slot with its default row.
KeyPlacement ReadKeyPlacement(const std::vector<std::string>& lines, int joystickCount);

// The file text ("\r\n" line ends, none after the last line).
std::string KeyPlacementText(const std::vector<std::int16_t>& joystickPlace,
                             const std::vector<std::vector<std::int16_t>>& keyPlace);
