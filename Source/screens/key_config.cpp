// The key configuration screen: the device and the nine controls of each of the eight
// player slots, assigned by pressing them, and written to the key placement file.
#include <algorithm>

#include "WinMain.h"
#include "engine/input_devices.h"
#include "engine/inputconvert.h"
#include "engine/keyinput.h"
#include "screen/screen_stage.h"
#include "screens/text_convert.h"
#include "screens/title.h"

namespace {

constexpr int kColumns = PlayerSlotCount;
constexpr int kLastRow = KeySlotCount;  // row r sets key slot r - 1; row 0 is the device

const char* const kRowLabels[KeySlotCount] = {
    "でばいす", "うえ", "した", "ひだり", "みぎ", "せれくと", "すたーと", "Ｂ", "Ａ",
};

// Went-down flags of the joystick inputs, in the order "J_LEFT", "J_RIGHT", "J_UP",
// "J_DOWN", "J_B0" .. "J_B15".
enum { kJoyLeft = 0, kJoyRight = 1, kJoyUp = 2, kJoyDown = 3, kJoyButton0 = 4 };

int attachedJoysticks(const Keyinput& raw) { return std::min(g_joystickCount, raw.joystickCount); }

bool joystickWentDown(const Keyinput& raw, int input, int joystick) {
  const auto& push = raw.joystickInputs[input].push;
  return joystick >= 0 && static_cast<std::size_t>(joystick) < push.size() && push[static_cast<std::size_t>(joystick)];
}

bool anyJoystickInput(const Keyinput& raw, int joystick) {
  for (int input = 0; input < JoystickInputCount; ++input) {
    if (joystickWentDown(raw, input, joystick)) return true;
  }
  return false;
}

bool keyWentDown(const Keyinput& raw, int code) {
  return code >= 0 && static_cast<std::size_t>(code) < raw.keyPush.size() &&
         raw.keyPush[static_cast<std::size_t>(code)];
}

// The code of the first control of joystick d that went down, tested directions first.
bool joystickCode(const Keyinput& raw, int joystick, std::int16_t& code) {
  const struct {
    int input;
    std::int16_t code;
  } directions[] = {{kJoyUp, JoyCodeUp}, {kJoyDown, JoyCodeDown}, {kJoyLeft, JoyCodeLeft}, {kJoyRight, JoyCodeRight}};
  for (const auto& d : directions) {
    if (joystickWentDown(raw, d.input, joystick)) {
      code = d.code;
      return true;
    }
  }
  for (int button = 0; button < JoystickInputCount - kJoyButton0; ++button) {
    if (joystickWentDown(raw, kJoyButton0 + button, joystick)) {
      code = static_cast<std::int16_t>(button);
      return true;
    }
  }
  return false;
}

// The working copies always hold eight slots of nine codes, so every cell the screen
// shows and assigns exists.
void completeWorkingCopies(CScreenStage& s) {
  if (s.joystickPlaceEdit.size() < static_cast<std::size_t>(kColumns)) s.joystickPlaceEdit.resize(kColumns, -1);
  if (s.keyPlaceEdit.size() < static_cast<std::size_t>(kColumns)) s.keyPlaceEdit.resize(kColumns);
  for (auto& row : s.keyPlaceEdit) {
    if (row.size() < static_cast<std::size_t>(KeySlotCount)) row.resize(KeySlotCount, 0);
  }
}

void assignRows(CScreenStage& s, const Keyinput& raw) {
  std::size_t column = static_cast<std::size_t>(s.subCursor);
  std::vector<std::int16_t>& codes = s.keyPlaceEdit[column];
  std::int16_t& device = s.joystickPlaceEdit[column];
  if (s.cursor == 0) {
    // Every key and every joystick that went down advances the row; the last decides.
    for (int code = 0; code < KeyboardCodeCount; ++code) {
      if (!keyWentDown(raw, code)) continue;
      device = -1;
      ++s.cursor;
    }
    for (int j = 0; j < attachedJoysticks(raw); ++j) {
      if (!anyJoystickInput(raw, j)) continue;
      device = static_cast<std::int16_t>(j);
      ++s.cursor;
    }
  } else if (device < 0) {
    for (int code = 0; code < KeyboardCodeCount && s.cursor <= kLastRow; ++code) {
      if (!keyWentDown(raw, code)) continue;
      codes[static_cast<std::size_t>(s.cursor - 1)] = static_cast<std::int16_t>(code);
      ++s.cursor;
    }
  } else if (device < attachedJoysticks(raw)) {
    std::int16_t code = 0;
    if (joystickCode(raw, device, code)) {
      codes[static_cast<std::size_t>(s.cursor - 1)] = code;
      ++s.cursor;
    }
  }
  // A joystick that is not attached answers nothing (F1 leaves the screen).

  if (s.cursor > kLastRow) {
    s.keyConfigAssigning = 0;
    s.cursor = 0;
    s.joystickPlace = s.joystickPlaceEdit;
    s.keyPlace = s.keyPlaceEdit;
    s.WriteKeyPlacement();
  }
}

std::string keyName(const CScreenStage& s, int code, unsigned char kind) {
  return s.textConvert ? s.textConvert->GetKeyName(code, kind) : std::string();
}

void drawKeyConfig(CScreenStage& s) {
  MenuBackground(s, 433);
  MenuText(s, "心　きーこんふぃぐ　心", 224, 96);
  MenuText(s, "１Ｐ　　２Ｐ　　３Ｐ　　４Ｐ　　５Ｐ　　６Ｐ　　７Ｐ　　８Ｐ", 112, 128);

  bool firstPage = s.cursor <= 8;
  if (firstPage) {
    for (int r = 0; r < KeySlotCount; ++r) MenuText(s, kRowLabels[r], 16, 160 + 32 * r);
  } else {
    MenuText(s, "Ａ＋Ｂ", 16, 160);
  }

  if (s.blinkCount >= 16) {
    int x = 96 + 64 * s.subCursor;
    if (!s.keyConfigAssigning) {
      MenuText(s, "＞", x, 128);
    } else {
      MenuText(s, "＞", x, firstPage ? 160 + 32 * s.cursor : 32 * s.cursor - 128);
    }
  }

  for (int i = 0; i < kColumns; ++i) {
    std::size_t slot = static_cast<std::size_t>(i);
    int x = 112 + 64 * i;
    int device = s.joystickPlaceEdit[slot];
    unsigned char kind = device < 0 ? KeyNameKeyboard : KeyNameJoystick;
    const std::vector<std::int16_t>& codes = s.keyPlaceEdit[slot];
    if (firstPage) {
      MenuText(s, keyName(s, device, KeyNameDevice).c_str(), x, 160);
      for (int m = 0; m < 8 && static_cast<std::size_t>(m) < codes.size(); ++m) {
        MenuText(s, keyName(s, codes[static_cast<std::size_t>(m)], kind).c_str(), x, 192 + 32 * m);
      }
    } else {
      for (std::size_t m = 8; m < codes.size(); ++m) {
        MenuText(s, keyName(s, codes[m], kind).c_str(), x, 32 * static_cast<int>(m) - 96);
      }
    }
  }

  MenuDrawMessageWindows(s);
}

}  // namespace

void CScreenStage::RunKeyConfig() {
  completeWorkingCopies(*this);
  subCursor = std::clamp(subCursor, 0, kColumns - 1);

  // 1. The prompt of a new assignment.
  if (justOpened) {
    MenuDeleteWindows(messageWindows);
    MenuDeleteWindows(talkLines);
    MenuShowMessage(*this, "", "わりふりたい　こんとろーらの　ぼたんを　おしてください心");
    justOpened = 0;
  }

  // 2. Blink.
  if (++blinkCount >= 32) blinkCount = 0;

  // 3. The cursor sound, once for every pad with a press.
  for (Inputconvert* pad : inputs) {
    if (!pad) continue;
    if (pad->xPush != 0 || pad->yPush != 0 || pad->selectPush > 0 || pad->startPush > 0 || pad->kickPush > 0 ||
        pad->punchPush > 0) {
      MenuSelectSound();
    }
  }

  if (!keyConfigAssigning) {
    // 4. Choosing the column; punch starts its assignment, kick or Start leaves.
    for (Inputconvert* pad : inputs) {
      if (!pad) continue;
      bool effect = false;
      if (pad->xPush > 0) {
        ++subCursor;
        effect = true;
      } else if (pad->xPush < 0) {
        --subCursor;
        effect = true;
      }
      subCursor = std::clamp(subCursor, 0, kColumns - 1);
      if (pad->punchPush > 0) {
        keyConfigAssigning = 1;
        justOpened = 1;
        effect = true;
      } else if (pad->kickPush > 0 || pad->startPush > 0) {
        screenMode = ScreenModeTitle;
        blinkCount = 0;
        subCursor = 0;
        cursor = 4;
        MenuDropMusic(*this);
        effect = true;
      }
      if (effect) break;
    }
  } else if (g_pKeyinput) {
    // 5. Assigning the rows of the column from what went down this frame.
    assignRows(*this, *g_pKeyinput);
  }

  // 6. to 8. The picture.
  MenuOpenFrame(*this, 0xFFC80000u, false);
  drawKeyConfig(*this);
  MenuCloseFrame(*this, false);
}
