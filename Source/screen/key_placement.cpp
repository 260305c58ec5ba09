#include "screen/key_placement.h"

#include "engine/input_devices.h"
#include "platform/files.h"
#include "screen/screen_stage.h"
#include "screen/section_file.h"

namespace {

constexpr int kSlots = PlayerSlotCount;
constexpr const char* kConfigFile = "Datas/config.txt";

}  // namespace

const std::vector<std::int16_t>& DefaultKeyboardRow(int slot) {
  static const std::vector<std::int16_t> rows[4] = {
      {200, 208, 203, 205, 123, 57, 54, 28, 125},  // arrows, Enter, right shift, space
      {17, 44, 30, 31, 45, 32, 46, 33, 19},        // W Z A S X D C F R
      {21, 48, 34, 35, 49, 36, 50, 37, 23},        // Y B G H N J M K I
      {72, 80, 75, 77, 79, 82, 83, 156, 78},       // the keypad
  };
  return rows[((slot % 4) + 4) % 4];
}

const std::vector<std::int16_t>& ShippedKeyboardRow(int slot) {
  // Player 1 (and 5) selects with Backspace and presses A+B with '/': the default
  // no-convert and yen keys are only on Japanese keyboards.
  static const std::vector<std::int16_t> arrows = {200, 208, 203, 205, 14, 57, 54, 28, 53};
  const int row = ((slot % 4) + 4) % 4;
  return row == 0 ? arrows : DefaultKeyboardRow(slot);
}

const std::vector<std::int16_t>& DefaultJoystickRow() {
  static const std::vector<std::int16_t> row = {JoyCodeUp, JoyCodeDown, JoyCodeLeft, JoyCodeRight, 0, 1, 2, 3, 4};
  return row;
}

KeyPlacement DefaultKeyPlacement(int joystickCount) {
  KeyPlacement p;
  for (int i = 0; i < kSlots; ++i) p.joystickPlace.push_back(static_cast<std::int16_t>(i < joystickCount ? i : -1));
  for (int i = 0; i < kSlots; ++i) {
    p.keyPlace.push_back(p.joystickPlace[static_cast<std::size_t>(i)] >= 0 ? DefaultJoystickRow()
                                                                           : DefaultKeyboardRow(i));
  }
  return p;
}

KeyPlacement ReadKeyPlacement(const std::vector<std::string>& lines, int joystickCount) {
  KeyPlacement p;
  if (auto deviceLine = SectionFile::SingleRow(lines, "JOYSTICKPLACE")) {
    for (std::int32_t v : SectionFile::CommaValues(*deviceLine))
      p.joystickPlace.push_back(static_cast<std::int16_t>(v));
  }
  for (const std::string& row : SectionFile::Rows(lines, "KEYPLACE")) {
    std::vector<std::int16_t> codes;
    for (std::int32_t v : SectionFile::CommaValues(row)) codes.push_back(static_cast<std::int16_t>(v));
    p.keyPlace.push_back(std::move(codes));
  }

  // Eight slots of nine codes, whatever the file held.
  std::vector<bool> given(kSlots, false);
  for (int i = 0; i < kSlots; ++i)
    given[static_cast<std::size_t>(i)] = static_cast<std::size_t>(i) < p.joystickPlace.size();
  p.joystickPlace.resize(kSlots, -1);
  p.keyPlace.resize(kSlots);
  for (int i = 0; i < kSlots; ++i) {
    std::size_t s = static_cast<std::size_t>(i);
    const std::vector<std::int16_t>& defaults = p.joystickPlace[s] >= 0 ? DefaultJoystickRow() : ShippedKeyboardRow(i);
    std::vector<std::int16_t>& row = p.keyPlace[s];
    if (!given[s]) row.clear();
    if (row.size() > static_cast<std::size_t>(KeySlotCount)) row.resize(KeySlotCount);
    for (std::size_t k = row.size(); k < static_cast<std::size_t>(KeySlotCount); ++k) row.push_back(defaults[k]);
  }

  // A joystick that is not attached leaves its slot to the keyboard.
  for (int i = 0; i < kSlots; ++i) {
    std::size_t s = static_cast<std::size_t>(i);
    if (p.joystickPlace[s] >= joystickCount) {
      p.joystickPlace[s] = -1;
      p.keyPlace[s] = DefaultKeyboardRow(i);
    }
  }
  return p;
}

std::string KeyPlacementText(const std::vector<std::int16_t>& joystickPlace,
                             const std::vector<std::vector<std::int16_t>>& keyPlace) {
  std::string text = "#JOYSTICKPLACESTART#\r\n";
  for (std::int16_t v : joystickPlace) text += ", " + std::to_string(v);
  text += ",\r\n#JOYSTICKPLACEEND#\r\n\r\n/Up/Down/Left/Right/Select/Start/Kick/Punch\r\n\r\n#KEYPLACESTART#\r\n";
  for (const auto& row : keyPlace) {
    for (std::int16_t v : row) text += ", " + std::to_string(v);
    text += ",\r\n";
  }
  text += "#KEYPLACEEND#";
  return text;
}

void CScreenStage::LoadKeyPlacement() {
  pathBuffer = kConfigFile;
  KeyPlacement p;
  if (ReadLines(pathBuffer)) {
    p = ReadKeyPlacement(lines, g_joystickCount);
    ReleaseLines();
    joystickPlace = std::move(p.joystickPlace);
    keyPlace = std::move(p.keyPlace);
    return;
  }
  p = DefaultKeyPlacement(g_joystickCount);
  joystickPlace = std::move(p.joystickPlace);
  keyPlace = std::move(p.keyPlace);
  WriteKeyPlacement();
}

void CScreenStage::WriteKeyPlacement() {
  fileText = KeyPlacementText(joystickPlace, keyPlace);
  // A file that cannot be written is made again at the next start.
  if (!plat::WriteFileAtomic(kConfigFile, fileText)) plat::LogOnce("Datas/config.txt could not be written");
  fileText.clear();
}
