// Numbers turned into the texts the screens show: technique names and their input
// commands, and the two-cell names of devices, joystick codes and keyboard keys. Also one
// step of the check numbers of saved data, mixing a two-byte piece of a name into a
// running number. Every text is CP932; a number without an entry gives the empty text,
// which draws nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// The table a key code is looked up in (`TextConvert::GetKeyName`).
constexpr unsigned char KeyNameDevice = 0;    // -1 the keyboard, 0.. the joysticks
constexpr unsigned char KeyNameJoystick = 1;  // buttons 0.. and the four directions -1..-4
constexpr unsigned char KeyNameKeyboard = 2;  // DirectInput keyboard scan codes

class TextConvert {
 public:
  std::string GetTechniqueName(int number) const;
  std::string GetTechniqueCommand(int number) const;
  std::string GetKeyName(int code, unsigned char kind) const;

  // One step of a check number: the entry equal to `piece` multiplies or adds its constant
  // into `value` (wrapping). Any other piece, a one-byte one or an empty one among them,
  // adds kMixDefaultAddend, so a letter the table lacks still counts.
  void MixCharacter(const std::string& piece, int& value) const;

  enum class MixKind : std::uint8_t { kAdd, kMultiply };
  struct MixEntry {
    const char* code;  // exactly two bytes
    MixKind kind;
    std::uint32_t constant;
  };
  static constexpr std::size_t kMixEntryCount = 157;
  static constexpr std::uint32_t kMixDefaultAddend = 283741;
  static const std::array<MixEntry, kMixEntryCount>& MixTable();
};
