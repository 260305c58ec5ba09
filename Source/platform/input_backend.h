// Between the DirectInput stand-in / event pump and the backends that read real or
// scripted devices. Only the backend files include SDL.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace plat {

enum class InputEventKind {
  Key,             // code: DirectInput scan code; value: 1 down, 0 up (repeats never appear)
  JoystickAxis,    // device: joystick; code: axis 0 x, 1 y, 2 z, 3 rx, 4 ry, 5 rz; value: -1000..1000
  JoystickButton,  // device: joystick; code: button 0..127; value: 1 down, 0 up
  JoystickHat,     // device: joystick; value: hundredths of a degree clockwise from up, -1 centred
  Close,           // the window's close button or the system asks to quit
  FocusGained,
  FocusLost,
};

struct InputEvent {
  InputEventKind kind;
  int device = 0;
  int code = 0;
  int value = 0;
};

class InputBackend {
 public:
  virtual ~InputBackend() = default;
  // Appends every event that arrived since the last call, in order.
  virtual void poll(std::vector<InputEvent>& out) = 0;
  // Joysticks attached now, in a stable order (at most 16 are reported).
  virtual int joystickCount() = 0;
  virtual std::string joystickName(int index) = 0;
  // Number of axes of an attached joystick (at least 2 are reported to the game).
  virtual int joystickAxes(int index) = 0;
  // joyGetNumDevs: how many joysticks the system supports.
  virtual int joyNumDevs() = 0;
};

// The backend of this run: headless when VANTORILE_BACKEND is "headless", else SDL.
InputBackend& inputBackend();

std::unique_ptr<InputBackend> MakeSdlInputBackend();
std::unique_ptr<InputBackend> MakeHeadlessInputBackend();

// The SDL backend passes every SDL event it polls (an SDL_Event*) to this observer
// first, so that the display backend can see window events it cares about.
using SdlEventObserver = void (*)(const void* sdlEvent);
void SetSdlEventObserver(SdlEventObserver observer);

// True when VANTORILE_BACKEND asks for the headless backend.
bool HeadlessBackendChosen();

}  // namespace plat
