#include "screen/key_placement.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/input_devices.h"
#include "platform/dinput.h"
#include "platform/files.h"
#include "screen/screen_stage.h"
#include "screen/section_file.h"

namespace {

constexpr int kSlots = PlayerSlotCount;
constexpr const char* kConfigFile = "Datas/config.txt";
constexpr int kLastButton = 15;

// Every scan code the keyboard reports: the keys the platform layer names.
constexpr int kKnownKeyCodes[] = {
    DIK_ESCAPE,      DIK_1,         DIK_2,         DIK_3,           DIK_4,        DIK_5,
    DIK_6,           DIK_7,         DIK_8,         DIK_9,           DIK_0,        DIK_MINUS,
    DIK_EQUALS,      DIK_BACK,      DIK_TAB,       DIK_Q,           DIK_W,        DIK_E,
    DIK_R,           DIK_T,         DIK_Y,         DIK_U,           DIK_I,        DIK_O,
    DIK_P,           DIK_LBRACKET,  DIK_RBRACKET,  DIK_RETURN,      DIK_LCONTROL, DIK_A,
    DIK_S,           DIK_D,         DIK_F,         DIK_G,           DIK_H,        DIK_J,
    DIK_K,           DIK_L,         DIK_SEMICOLON, DIK_APOSTROPHE,  DIK_GRAVE,    DIK_LSHIFT,
    DIK_BACKSLASH,   DIK_Z,         DIK_X,         DIK_C,           DIK_V,        DIK_B,
    DIK_N,           DIK_M,         DIK_COMMA,     DIK_PERIOD,      DIK_SLASH,    DIK_RSHIFT,
    DIK_MULTIPLY,    DIK_LMENU,     DIK_SPACE,     DIK_CAPITAL,     DIK_F1,       DIK_F2,
    DIK_F3,          DIK_F4,        DIK_F5,        DIK_F6,          DIK_F7,       DIK_F8,
    DIK_F9,          DIK_F10,       DIK_NUMLOCK,   DIK_SCROLL,      DIK_NUMPAD7,  DIK_NUMPAD8,
    DIK_NUMPAD9,     DIK_SUBTRACT,  DIK_NUMPAD4,   DIK_NUMPAD5,     DIK_NUMPAD6,  DIK_ADD,
    DIK_NUMPAD1,     DIK_NUMPAD2,   DIK_NUMPAD3,   DIK_NUMPAD0,     DIK_DECIMAL,  DIK_OEM_102,
    DIK_F11,         DIK_F12,       DIK_F13,       DIK_F14,         DIK_F15,      DIK_KANA,
    DIK_ABNT_C1,     DIK_CONVERT,   DIK_NOCONVERT, DIK_YEN,         DIK_ABNT_C2,  DIK_NUMPADEQUALS,
    DIK_PREVTRACK,   DIK_AT,        DIK_COLON,     DIK_UNDERLINE,   DIK_KANJI,    DIK_STOP,
    DIK_AX,          DIK_UNLABELED, DIK_NEXTTRACK, DIK_NUMPADENTER, DIK_RCONTROL, DIK_MUTE,
    DIK_CALCULATOR,  DIK_PLAYPAUSE, DIK_MEDIASTOP, DIK_VOLUMEDOWN,  DIK_VOLUMEUP, DIK_WEBHOME,
    DIK_NUMPADCOMMA, DIK_DIVIDE,    DIK_SYSRQ,     DIK_RMENU,       DIK_PAUSE,    DIK_HOME,
    DIK_UP,          DIK_PRIOR,     DIK_LEFT,      DIK_RIGHT,       DIK_END,      DIK_DOWN,
    DIK_NEXT,        DIK_INSERT,    DIK_DELETE,    DIK_LWIN,        DIK_RWIN,     DIK_APPS,
    DIK_POWER,       DIK_SLEEP,
};

// One field of a data line: the number it holds (blanks around it, an optional sign,
// digits), nothing when it holds anything else. Values far outside 16 bits are held at
// a bound that is outside 16 bits too.
std::optional<std::int32_t> fieldNumber(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  std::int32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = std::min(value * 10 + (c - '0'), 1 << 20);
  }
  return negative ? -value : value;
}

std::string slotName(int slot) { return std::to_string(slot + 1) + "P"; }

// The codes of a key line for a slot on `device` (-1 the keyboard), or nothing with the
// reason in `why` when a field is not a number or not a code of that device.
std::optional<std::vector<std::int16_t>> rowCodes(std::string_view line, int device, std::string& why) {
  std::vector<std::int16_t> codes;
  for (std::string_view field : SectionFile::CommaFields(line)) {
    if (codes.size() == static_cast<std::size_t>(KeySlotCount)) break;
    std::optional<std::int32_t> v = fieldNumber(field);
    if (!v) {
      why = "code " + std::to_string(codes.size() + 1) + " is not a number";
      return std::nullopt;
    }
    if (device < 0 ? !IsKnownKeyCode(*v) : !IsJoystickCode(*v)) {
      why = std::to_string(*v) + (device < 0 ? " is not a key code" : " is not a joystick code");
      return std::nullopt;
    }
    codes.push_back(static_cast<std::int16_t>(*v));
  }
  return codes;
}

}  // namespace

bool IsKnownKeyCode(int code) {
  return std::find(std::begin(kKnownKeyCodes), std::end(kKnownKeyCodes), code) != std::end(kKnownKeyCodes);
}

bool IsJoystickCode(int code) { return code >= JoyCodeRight && code <= kLastButton; }

const std::vector<std::int16_t>& DefaultKeyboardRow(int slot) {
  static const std::vector<std::int16_t> rows[4] = {
      {200, 208, 203, 205, 14, 57, 54, 28, 53},  // arrows, Backspace, space, right shift, Enter, '/'
      {17, 44, 30, 31, 45, 32, 46, 33, 19},      // W Z A S X D C F R
      {21, 48, 34, 35, 49, 36, 50, 37, 23},      // Y B G H N J M K I
      {72, 80, 75, 77, 79, 82, 83, 156, 78},     // the keypad
  };
  return rows[((slot % 4) + 4) % 4];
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
  auto mend = [&p](std::string sentence) { p.mended.push_back(std::move(sentence)); };

  // The device of each slot; without the section every slot plays on the keyboard, so a
  // key line is never taken for the device line.
  p.joystickPlace.assign(kSlots, -1);
  std::optional<std::string> deviceLine;
  if (SectionFile::Find(lines, "JOYSTICKPLACE").startFound) deviceLine = SectionFile::SingleRow(lines, "JOYSTICKPLACE");
  if (!deviceLine) {
    mend("no JOYSTICKPLACE line: every player plays on the keyboard");
  } else {
    std::vector<std::string_view> fields = SectionFile::CommaFields(*deviceLine);
    for (int i = 0; i < kSlots && static_cast<std::size_t>(i) < fields.size(); ++i) {
      std::optional<std::int32_t> v = fieldNumber(fields[static_cast<std::size_t>(i)]);
      if (v && *v >= -1 && *v < MaxJoysticks) {
        p.joystickPlace[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(*v);
      } else {
        mend("the device of " + slotName(i) + (v ? " (" + std::to_string(*v) + ") is no device" : " is not a number") +
             ": " + slotName(i) + " plays on the keyboard");
      }
    }
    if (fields.size() < static_cast<std::size_t>(kSlots))
      mend("the JOYSTICKPLACE line names " + std::to_string(fields.size()) +
           " of 8 devices: the others play on the keyboard");
  }

  // The key lines: the rows after the last start marker, none without one.
  std::vector<std::string> rows;
  if (SectionFile::Find(lines, "KEYPLACE").startFound) rows = SectionFile::Rows(lines, "KEYPLACE");
  if (rows.empty()) mend("no KEYPLACE rows: every player takes the shipped keys");

  // Eight slots of nine codes its device knows, whatever the file held.
  p.keyPlace.resize(kSlots);
  for (int i = 0; i < kSlots; ++i) {
    const std::size_t s = static_cast<std::size_t>(i);
    std::int16_t& device = p.joystickPlace[s];
    std::vector<std::int16_t>& row = p.keyPlace[s];
    // A joystick that is not attached leaves its slot to the keyboard.
    if (device >= joystickCount) {
      device = -1;
      row = DefaultKeyboardRow(i);
      continue;
    }
    const std::vector<std::int16_t>& shipped = device >= 0 ? DefaultJoystickRow() : DefaultKeyboardRow(i);
    const std::string keys = device >= 0 ? "the joystick's default keys" : "the shipped keys";
    if (s >= rows.size()) {
      if (!rows.empty()) mend("no KEYPLACE row for " + slotName(i) + ": it takes " + keys);
      row = shipped;
      continue;
    }
    std::string why;
    std::optional<std::vector<std::int16_t>> codes = rowCodes(rows[s], device, why);
    if (!codes) {
      mend("KEYPLACE row " + std::to_string(i + 1) + " (" + slotName(i) + "): " + why + ": " + slotName(i) + " takes " +
           keys);
      row = shipped;
      continue;
    }
    row = std::move(*codes);
    if (row.size() < static_cast<std::size_t>(KeySlotCount)) {
      mend("KEYPLACE row " + std::to_string(i + 1) + " (" + slotName(i) + ") holds " + std::to_string(row.size()) +
           " of 9 codes: the rest are " + keys);
      for (std::size_t k = row.size(); k < static_cast<std::size_t>(KeySlotCount); ++k) row.push_back(shipped[k]);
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
  plat::FileFault fault = plat::FileFault::kNone;
  if (std::optional<std::string> bytes = plat::ReadFileBytes(pathBuffer, KeyPlacementMaxBytes, &fault)) {
    lines = SectionFile::SplitTextLines(*bytes);
    bytes.reset();
    p = ReadKeyPlacement(lines, g_joystickCount);
    ReleaseLines();
    for (const std::string& sentence : p.mended) plat::LogOnce(kConfigFile + (": " + sentence));
    joystickPlace = std::move(p.joystickPlace);
    keyPlace = std::move(p.keyPlace);
    return;
  }
  p = DefaultKeyPlacement(g_joystickCount);
  joystickPlace = std::move(p.joystickPlace);
  keyPlace = std::move(p.keyPlace);
  // A missing file is made with the defaults; one that is there but cannot be read (too
  // large, a folder in its place) is the player's and stays as it is.
  if (fault == plat::FileFault::kMissing) {
    WriteKeyPlacement();
  } else {
    std::string line = kConfigFile;
    line += ' ';
    line += plat::FileFaultText(fault, KeyPlacementMaxBytes);
    line += "; the built-in keys are played and the file is left as it is";
    plat::LogOnce(line);
  }
}

void CScreenStage::WriteKeyPlacement() {
  fileText = KeyPlacementText(joystickPlace, keyPlace);
  // A file that cannot be written is made again at the next start.
  if (!plat::WriteFileAtomic(kConfigFile, fileText)) plat::LogOnce("Datas/config.txt could not be written");
  fileText.clear();
}
