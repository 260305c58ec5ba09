// Keyboard, joysticks and window events from SDL.
#include <SDL.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/dinput.h"
#include "platform/input_backend.h"

namespace {

// One pointer for the whole process, not one per backend; null means nobody is watching. It is
// called only from poll.
plat::SdlEventObserver g_observer = nullptr;

// SDL scancode -> DirectInput scan code.
int ScanCodeOf(SDL_Scancode sc) {
  // SDL numbers the letters alphabetically, while DirectInput's codes follow the rows of the
  // keyboard, so a table is needed: C is offset 2 and picks DIK_C.
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) {
    static const int kLetters[26] = {DIK_A, DIK_B, DIK_C, DIK_D, DIK_E, DIK_F, DIK_G, DIK_H, DIK_I,
                                     DIK_J, DIK_K, DIK_L, DIK_M, DIK_N, DIK_O, DIK_P, DIK_Q, DIK_R,
                                     DIK_S, DIK_T, DIK_U, DIK_V, DIK_W, DIK_X, DIK_Y, DIK_Z};
    return kLetters[sc - SDL_SCANCODE_A];
  }
  // Both sides number 1 to 9 and F1 to F10 without gaps, so an offset is enough. F11 and later are
  // not contiguous with F10 in DirectInput and go through the switch.
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return DIK_1 + (sc - SDL_SCANCODE_1);
  if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F10) return DIK_F1 + (sc - SDL_SCANCODE_F1);
  switch (sc) {
    case SDL_SCANCODE_0: return DIK_0;
    case SDL_SCANCODE_RETURN: return DIK_RETURN;
    case SDL_SCANCODE_ESCAPE: return DIK_ESCAPE;
    case SDL_SCANCODE_BACKSPACE: return DIK_BACK;
    case SDL_SCANCODE_TAB: return DIK_TAB;
    case SDL_SCANCODE_SPACE: return DIK_SPACE;
    case SDL_SCANCODE_MINUS: return DIK_MINUS;
    case SDL_SCANCODE_EQUALS: return DIK_EQUALS;
    case SDL_SCANCODE_LEFTBRACKET: return DIK_LBRACKET;
    case SDL_SCANCODE_RIGHTBRACKET: return DIK_RBRACKET;
    case SDL_SCANCODE_BACKSLASH: return DIK_BACKSLASH;
    case SDL_SCANCODE_NONUSHASH: return DIK_BACKSLASH;
    case SDL_SCANCODE_SEMICOLON: return DIK_SEMICOLON;
    case SDL_SCANCODE_APOSTROPHE: return DIK_APOSTROPHE;
    case SDL_SCANCODE_GRAVE: return DIK_GRAVE;
    case SDL_SCANCODE_COMMA: return DIK_COMMA;
    case SDL_SCANCODE_PERIOD: return DIK_PERIOD;
    case SDL_SCANCODE_SLASH: return DIK_SLASH;
    case SDL_SCANCODE_CAPSLOCK: return DIK_CAPITAL;
    case SDL_SCANCODE_F11: return DIK_F11;
    case SDL_SCANCODE_F12: return DIK_F12;
    case SDL_SCANCODE_F13: return DIK_F13;
    case SDL_SCANCODE_F14: return DIK_F14;
    case SDL_SCANCODE_F15: return DIK_F15;
    case SDL_SCANCODE_PRINTSCREEN: return DIK_SYSRQ;
    case SDL_SCANCODE_SCROLLLOCK: return DIK_SCROLL;
    case SDL_SCANCODE_PAUSE: return DIK_PAUSE;
    case SDL_SCANCODE_INSERT: return DIK_INSERT;
    case SDL_SCANCODE_HOME: return DIK_HOME;
    case SDL_SCANCODE_PAGEUP: return DIK_PRIOR;
    case SDL_SCANCODE_DELETE: return DIK_DELETE;
    case SDL_SCANCODE_END: return DIK_END;
    case SDL_SCANCODE_PAGEDOWN: return DIK_NEXT;
    case SDL_SCANCODE_RIGHT: return DIK_RIGHT;
    case SDL_SCANCODE_LEFT: return DIK_LEFT;
    case SDL_SCANCODE_DOWN: return DIK_DOWN;
    case SDL_SCANCODE_UP: return DIK_UP;
    case SDL_SCANCODE_NUMLOCKCLEAR: return DIK_NUMLOCK;
    case SDL_SCANCODE_KP_DIVIDE: return DIK_DIVIDE;
    case SDL_SCANCODE_KP_MULTIPLY: return DIK_MULTIPLY;
    case SDL_SCANCODE_KP_MINUS: return DIK_SUBTRACT;
    case SDL_SCANCODE_KP_PLUS: return DIK_ADD;
    case SDL_SCANCODE_KP_ENTER: return DIK_NUMPADENTER;
    case SDL_SCANCODE_KP_1: return DIK_NUMPAD1;
    case SDL_SCANCODE_KP_2: return DIK_NUMPAD2;
    case SDL_SCANCODE_KP_3: return DIK_NUMPAD3;
    case SDL_SCANCODE_KP_4: return DIK_NUMPAD4;
    case SDL_SCANCODE_KP_5: return DIK_NUMPAD5;
    case SDL_SCANCODE_KP_6: return DIK_NUMPAD6;
    case SDL_SCANCODE_KP_7: return DIK_NUMPAD7;
    case SDL_SCANCODE_KP_8: return DIK_NUMPAD8;
    case SDL_SCANCODE_KP_9: return DIK_NUMPAD9;
    case SDL_SCANCODE_KP_0: return DIK_NUMPAD0;
    case SDL_SCANCODE_KP_PERIOD: return DIK_DECIMAL;
    case SDL_SCANCODE_KP_EQUALS: return DIK_NUMPADEQUALS;
    case SDL_SCANCODE_KP_COMMA: return DIK_NUMPADCOMMA;
    case SDL_SCANCODE_NONUSBACKSLASH: return DIK_OEM_102;
    case SDL_SCANCODE_APPLICATION: return DIK_APPS;
    case SDL_SCANCODE_POWER: return DIK_POWER;
    case SDL_SCANCODE_SLEEP: return DIK_SLEEP;
    case SDL_SCANCODE_MUTE: return DIK_MUTE;
    case SDL_SCANCODE_VOLUMEUP: return DIK_VOLUMEUP;
    case SDL_SCANCODE_VOLUMEDOWN: return DIK_VOLUMEDOWN;
    case SDL_SCANCODE_LCTRL: return DIK_LCONTROL;
    case SDL_SCANCODE_LSHIFT: return DIK_LSHIFT;
    case SDL_SCANCODE_LALT: return DIK_LMENU;
    case SDL_SCANCODE_LGUI: return DIK_LWIN;
    case SDL_SCANCODE_RCTRL: return DIK_RCONTROL;
    case SDL_SCANCODE_RSHIFT: return DIK_RSHIFT;
    case SDL_SCANCODE_RALT: return DIK_RMENU;
    case SDL_SCANCODE_RGUI: return DIK_RWIN;
    // Japanese keyboard: International1 is the backslash/underscore key, 2 Katakana/
    // Hiragana, 3 Yen, 4 Henkan (convert), 5 Muhenkan (no convert).
    case SDL_SCANCODE_INTERNATIONAL1: return DIK_ABNT_C1;
    case SDL_SCANCODE_INTERNATIONAL2: return DIK_KANA;
    case SDL_SCANCODE_INTERNATIONAL3: return DIK_YEN;
    case SDL_SCANCODE_INTERNATIONAL4: return DIK_CONVERT;
    case SDL_SCANCODE_INTERNATIONAL5: return DIK_NOCONVERT;
    case SDL_SCANCODE_LANG1: return DIK_KANJI;
    case SDL_SCANCODE_LANG2: return DIK_KANJI;
    case SDL_SCANCODE_LANG3: return DIK_KANA;
    case SDL_SCANCODE_LANG5: return DIK_KANJI;
    // 0 stands for a key with no DirectInput counterpart; poll drops such keys.
    default: return 0;
  }
}

// Turns a hat position into hundredths of a degree, clockwise from up, so right is 9000. The
// centred hat, or any other value, gives -1, which cannot be mistaken for 0 (up).
int HatAngle(Uint8 hat) {
  switch (hat) {
    case SDL_HAT_UP: return 0;
    case SDL_HAT_RIGHTUP: return 4500;
    case SDL_HAT_RIGHT: return 9000;
    case SDL_HAT_RIGHTDOWN: return 13500;
    case SDL_HAT_DOWN: return 18000;
    case SDL_HAT_LEFTDOWN: return 22500;
    case SDL_HAT_LEFT: return 27000;
    case SDL_HAT_LEFTUP: return 31500;
    default: return -1;
  }
}

// Turns SDL's event queue into the platform's input events. Joysticks are opened once, in the
// constructor, and are known outside by their place in pads_; one plugged in later gets no place,
// and its events are dropped.
class SdlInput : public plat::InputBackend {
 public:
  SdlInput() {
    // With this hint at 0, SDL reports no joystick input while the program's window is in the
    // background.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "0");
    ok_ = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
    if (!ok_) return;
    // Without joystick support the keyboard and the window still work.
    joysticks_ = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
    if (!joysticks_) return;
    // At most 16 devices are tried. SDL_NumJoysticks is negative on an error, and then the loop
    // does not run.
    int n = std::min(SDL_NumJoysticks(), 16);
    for (int i = 0; i < n; ++i) {
      SDL_Joystick* pad = SDL_JoystickOpen(i);
      if (!pad) continue;
      // The index is taken before the push, so it equals the place the pad is about to get. A
      // device that fails to open leaves no gap: if device 0 fails, device 1 becomes pad 0.
      index_[SDL_JoystickInstanceID(pad)] = static_cast<int>(pads_.size());
      pads_.push_back(pad);
    }
    SDL_JoystickEventState(SDL_ENABLE);
  }
  ~SdlInput() override {
    // After an SDL_Quit elsewhere the joysticks are closed already.
    if (SDL_WasInit(SDL_INIT_JOYSTICK))
      for (SDL_Joystick* pad : pads_) SDL_JoystickClose(pad);
    // SDL counts the starts of each subsystem, so only those this object started are given back,
    // and the joysticks are closed before their subsystem goes.
    if (joysticks_ && SDL_WasInit(SDL_INIT_JOYSTICK)) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    if (ok_ && SDL_WasInit(SDL_INIT_EVENTS)) SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }

  // Empties SDL's queue and appends to out, in the order of arrival, without clearing what out
  // already holds. If the event system did not start, out is left untouched.
  void poll(std::vector<plat::InputEvent>& out) override {
    if (!ok_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      // The observer sees each raw event before any filtering, so also key repeats and events that
      // yield no output.
      if (g_observer) g_observer(&e);
      switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
          // Auto-repeat is dropped: a held key gives one press and, later, one release.
          if (e.key.repeat) break;
          int dik = ScanCodeOf(e.key.keysym.scancode);
          if (dik) Add(out, plat::InputEventKind::Key, 0, dik, e.type == SDL_KEYDOWN ? 1 : 0);
          break;
        }
        case SDL_JOYAXISMOTION: {
          int pad = Pad(e.jaxis.which);
          // Axes 0 to 5 are passed on; further axes and joysticks not opened here are ignored.
          if (pad < 0 || e.jaxis.axis >= 6) break;
          // Scales SDL's -32768..32767 to -1000..1000. The product is formed in int, where it
          // fits: 16384 * 1000 / 32767 gives 500, and -32768 gives -1000 after truncation.
          int v = std::clamp(static_cast<int>(e.jaxis.value) * 1000 / 32767, -1000, 1000);
          Add(out, plat::InputEventKind::JoystickAxis, pad, e.jaxis.axis, v);
          break;
        }
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP: {
          int pad = Pad(e.jbutton.which);
          // Button numbers passed on stay within 0..127.
          if (pad < 0 || e.jbutton.button >= 128) break;
          Add(out, plat::InputEventKind::JoystickButton, pad, e.jbutton.button, e.type == SDL_JOYBUTTONDOWN);
          break;
        }
        case SDL_JOYHATMOTION: {
          int pad = Pad(e.jhat.which);
          // Only the first hat of a joystick is reported, always as code 0.
          if (pad < 0 || e.jhat.hat != 0) break;
          Add(out, plat::InputEventKind::JoystickHat, pad, 0, HatAngle(e.jhat.value));
          break;
        }
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
            // Set before SDL's quit event can follow, so that the SDL_QUIT case below adds no
            // second Close.
            closeSent_ = true;
            Add(out, plat::InputEventKind::Close, 0, 0, 0);
          } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            Add(out, plat::InputEventKind::FocusGained, 0, 0, 0);
          } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            Add(out, plat::InputEventKind::FocusLost, 0, 0, 0);
          }
          break;
        case SDL_QUIT:
          // Closing the last window also sends a quit: one close request is enough.
          if (!closeSent_) Add(out, plat::InputEventKind::Close, 0, 0, 0);
          closeSent_ = true;
          break;
        default: break;
      }
    }
  }

  // Counts the joysticks opened at construction; unplugging one does not lower it, so indices stay
  // valid for the object's life.
  int joystickCount() override { return static_cast<int>(pads_.size()); }
  std::string joystickName(int index) override {
    if (index < 0 || index >= joystickCount()) return {};
    const char* name = SDL_JoystickName(pads_[static_cast<std::size_t>(index)]);
    // SDL may have no name for a device; a generic one keeps the result distinct from the empty
    // string given for an index out of range.
    return name ? name : "Joystick";
  }
  int joystickAxes(int index) override {
    if (index < 0 || index >= joystickCount()) return 0;
    return SDL_JoystickNumAxes(pads_[static_cast<std::size_t>(index)]);
  }
  // A fixed number, independent of how many joysticks are connected; joystickCount gives the
  // opened ones.
  int joyNumDevs() override { return 16; }

 private:
  static void Add(std::vector<plat::InputEvent>& out, plat::InputEventKind kind, int device, int code, int value) {
    plat::InputEvent e;
    e.kind = kind;
    e.device = device;
    e.code = code;
    e.value = value;
    out.push_back(e);
  }
  // Events carry SDL's instance id, not a place in pads_, so it is looked up here; -1 means a
  // joystick this object did not open.
  int Pad(SDL_JoystickID id) const {
    auto it = index_.find(id);
    return it == index_.end() ? -1 : it->second;
  }

  bool ok_ = false;
  bool joysticks_ = false;
  // Never reset: after the first close request, SDL_QUIT adds nothing more, while each window
  // close event still adds a Close.
  bool closeSent_ = false;
  // Owned handles, closed in the destructor. The order must not change, as index_ and the device
  // numbers in events refer to places in it.
  std::vector<SDL_Joystick*> pads_;
  std::map<SDL_JoystickID, int> index_;
};

}  // namespace

namespace plat {

std::unique_ptr<InputBackend> MakeSdlInputBackend() { return std::make_unique<SdlInput>(); }
// Replaces the earlier observer, as there is room for one; null switches observation off.
void SetSdlEventObserver(SdlEventObserver observer) { g_observer = observer; }

}  // namespace plat
