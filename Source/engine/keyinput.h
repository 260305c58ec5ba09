// The raw state of the keyboard and of every joystick: per key and per named joystick
// input, held now / went down this frame / went up this frame. Built only from the
// buffered device records, each of which toggles its key (input_devices.h feeds them).
#pragma once

#include <string>
#include <vector>

// Kinds of reading.
enum InputKind { InputHold = 0, InputPush = 1, InputPull = 2 };

// Joystick codes of a joystick player's key row: 0..15 are the buttons "J_B0".."J_B15".
enum JoyCode { JoyCodeUp = -1, JoyCodeDown = -2, JoyCodeLeft = -3, JoyCodeRight = -4 };

constexpr int KeyboardCodeCount = 256;
constexpr int JoystickInputCount = 20;
// "J_LEFT", "J_RIGHT", "J_UP", "J_DOWN", "J_B0" .. "J_B15", in this order.
extern const char* const g_joystickInputNames[JoystickInputCount];

struct JoystickInputArrays {
  std::vector<int> hold;            // 1 while held
  std::vector<unsigned char> push;  // went down this frame
  std::vector<unsigned char> pull;  // went up this frame
};

class Keyinput {
 public:
  explicit Keyinput(int joystickCount);
  ~Keyinput();

  // One buffered keyboard record: flips the key between held and released.
  void ToggleKey(int scanCode);
  // One buffered joystick record for the named input of that joystick.
  void ToggleJoystick(const std::string& inputName, int joystick);
  // Clears every push and pull edge; held values stay.
  void ClearEdges();

  // Readings as the pad fill takes them: 0 or 1; 0 for anything out of range.
  int KeyboardInput(int keyCode, int kind) const;
  int JoystickInput(int joystickCode, int kind, int joystick) const;

  int joystickCount;
  std::vector<int> keyHold;
  std::vector<bool> keyPush;
  std::vector<bool> keyPull;
  JoystickInputArrays joystickInputs[JoystickInputCount];
};

// The readings of CScreenStage::GetKeyboardInput / GetJoystickInput on a raw state
// (0 when there is none).
int ReadKeyboardInput(const Keyinput* raw, int keyCode, int kind);
int ReadJoystickInput(const Keyinput* raw, int joystickCode, int kind, int joystick);
