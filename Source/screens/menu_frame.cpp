// The shared frame of the menu screens.
#include "screens/menu_frame.h"

#include <algorithm>

#include "engine/audio.h"
#include "engine/effect_sound.h"
#include "engine/inputconvert.h"
#include "engine/sound.h"
#include "screen/screen_stage.h"
#include "text/speak_chara.h"
#include "text/string_chara.h"

namespace {
// Reduces pad records to menu input and supplies the per-frame pieces that menu screens share. The
// readers build on MenuReadPad and differ in which pads may speak and which values count. A screen
// draws between MenuFrameBegin and MenuFrameEnd; the latter also shows the message that
// MenuSayLine left in speech slot 0 with its time in countdown 0. Cursor, blink, slide and music
// state all live in the CScreenStage passed in.
int sign(int v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }
}  // namespace

MenuInput MenuReadPad(const Inputconvert* pad) {
  MenuInput in;
  if (pad == nullptr) return in;
  in.xPush = sign(pad->xPush);
  in.yPush = sign(pad->yPush);
  in.xHold = sign(pad->xHold);
  in.yHold = sign(pad->yHold);
  in.confirm = pad->punchPush > 0;
  in.back = pad->kickPush > 0;
  in.select = pad->selectPush > 0;
  in.start = pad->startPush > 0;
  return in;
}

int MenuPlayerPads(const CScreenStage& s) {
  // With two pads a playerNum of 0 gives 1 and a playerNum of 3 gives 2; without pads the result
  // is 0 and the reading loops do not run.
  return std::min(std::max(s.playerNum, 1), static_cast<int>(s.inputs.size()));
}

MenuInput MenuReadInput(const CScreenStage& s, bool holds) {
  for (int p = 0; p < MenuPlayerPads(s); ++p) {
    MenuInput in = MenuReadPad(s.inputs[static_cast<std::size_t>(p)]);
    // Cleared before the test, so a player who merely holds a direction does not hide a later
    // player's press.
    if (!holds) in.xHold = in.yHold = 0;
    if (in.Any()) return in;
  }
  return MenuInput();
}

MenuInput MenuReadEveryPad(const CScreenStage& s, MenuPadValues values) {
  for (const Inputconvert* pad : s.inputs) {
    MenuInput in = MenuReadPad(pad);
    if (values != MenuPadValues::All) in.xHold = in.yHold = 0;
    if (values == MenuPadValues::SidewaysAndButtons) in.yPush = 0;
    if (in.Any()) return in;
  }
  return MenuInput();
}

MenuInput MenuReadOwnInput(const CScreenStage& s) {
  if (s.pageNo >= 0 && s.pageNo < MenuPlayerPads(s)) return MenuReadPad(s.inputs[static_cast<std::size_t>(s.pageNo)]);
  return MenuReadInput(s);
}

MenuInput MenuReadPageInput(const CScreenStage& s) {
  MenuInput in;
  const int players = MenuPlayerPads(s);
  if (s.pageNo >= 0 && s.pageNo < players) {
    in = MenuReadPad(s.inputs[static_cast<std::size_t>(s.pageNo)]);
  } else {
    for (int p = 0; p < players; ++p) {
      const MenuInput pad = MenuReadPad(s.inputs[static_cast<std::size_t>(p)]);
      // Back and Select do not make a pad the chosen one, because they are gathered from every
      // player below.
      if (pad.xPush || pad.yPush || pad.xHold || pad.yHold || pad.confirm || pad.start) {
        in = pad;
        break;
      }
    }
  }
  in.back = in.select = 0;
  for (int p = 0; p < players; ++p) {
    const MenuInput pad = MenuReadPad(s.inputs[static_cast<std::size_t>(p)]);
    in.back |= pad.back;
    in.select |= pad.select;
  }
  return in;
}

bool MenuAnswerYesNo(CScreenStage& s, const MenuInput& in) {
  s.subCursor += in.xPush;
  MenuClampCursor(s.subCursor, 0, 1, 1, in.xPush);
  // Back wins over a Confirm in the same frame. On a yes the step and the question's windows are
  // left for the caller to clear.
  if (in.back || (in.confirm && s.subCursor == 1)) {
    s.step = 0;
    MenuDeleteWindows(s.talkLines);
    return false;
  }
  return in.confirm != 0;
}

void MenuLeave(CScreenStage& s) {
  s.screenMode = ScreenModePause;
  if (s.music) {
    s.music->Pause();
    delete s.music;
  }
  s.pathBuffer = "Bgms/Stage" + std::to_string(s.stageNo) + ".wav";
  s.pathBuffer2 = "Bgms/Stage" + std::to_string(s.stageNo) + ".txt";
  s.music = new Sound(s.pathBuffer.c_str(), s.pathBuffer2.c_str());
}

int StepWithRepeat(int& counter, int push, int hold, int step, int threshold, int stepBack) {
  int move = push > 0 ? step : push < 0 ? -step : 0;
  if (hold > 0) {
    if (counter < threshold) ++counter;
  } else if (hold < 0) {
    if (counter > -threshold) --counter;
  } else {
    counter = 0;
  }
  // With the defaults the first repeat comes on the 32nd held frame; the counter falls to 28 and
  // the next follows 4 frames later. The threshold has to be above 0, or an idle counter would
  // match it.
  if (counter == threshold) {
    counter -= stepBack;
    MenuSelectSound();
    move += step;
  } else if (counter == -threshold) {
    counter += stepBack;
    MenuSelectSound();
    move -= step;
  }
  return move;
}

// Only one step is taken back, so the move before must not exceed it: with last 4, a cursor at 5
// returns to 4. Repeats pass no press because StepWithRepeat has already sounded for them.
void MenuClampCursor(int& cursor, int first, int last, int step, int press) {
  if (cursor < first)
    cursor += step;
  else if (cursor > last)
    cursor -= step;
  else if (press != 0)
    MenuSelectSound();
}

void MenuSlidePage(CScreenStage& s, int backStep) {
  // A page takes 40 frames at 16 pixels and 10 at 64. A back step that is no multiple of 16 could
  // leave slideX hunting around the target.
  const int target = s.pageNo * -640;
  if (s.slideX > target)
    s.slideX -= 16;
  else if (s.slideX < target)
    s.slideX += backStep;
}

// The band's bottom edge is 401 because the null pen leaves out one row, so it ends at 400.
void MenuBackdrop(CScreenStage& s) { MenuBackground(s, 401); }

void MenuTitle(CScreenStage& s, const std::string& title, int x) { MenuText(s, title.c_str(), x, 96); }

void MenuBlinkCursor(CScreenStage& s, int x, int y, bool upperHalf) {
  if ((s.blinkCount >= 16) == upperHalf) MenuText(s, "＞", x, y);
}

void MenuMessageLine(CScreenStage& s) {
  if (s.speechSlots.empty() || s.speechSlots[0] == nullptr) return;
  s.speechSlots[0]->RevealLine(s.backBufferDC, s.messageSpeed, false, 0);
  // Checked after drawing, so the line still shows in the frame that finds its countdown at 0.
  if (!s.countdowns.empty() && s.countdowns[0] == 0) MenuDropLine(s);
}

void MenuDropLine(CScreenStage& s) {
  if (s.speechSlots.empty()) return;
  delete s.speechSlots[0];
  // The null marks the slot as empty for MenuMessageLine and keeps the next delete of it harmless.
  s.speechSlots[0] = nullptr;
}

void MenuSayLine(CScreenStage& s, const std::string& text) {
  if (s.speechSlots.empty() || s.countdowns.empty()) return;
  delete s.speechSlots[0];
  s.speechSlots[0] = new SpeakChara(MenuWhiteFont(s), text);
  s.countdowns[0] = MessageFrames(s.messageSpeed);
}

void MenuBlinkAdvance(CScreenStage& s) {
  if (++s.blinkCount >= 32) s.blinkCount = 0;
}

// Speed 0 gives 500 frames, 2 gives 166 and 4 gives 100; the clamp also keeps a speed of -1 from
// dividing by zero.
int MessageFrames(int speed) { return 500 / (std::clamp(speed, 0, 4) + 1); }

void MenuPageSound() {
  if (g_effectSounds[SoundStart]) g_effectSounds[SoundStart]->Play(false);
}

void MenuFontText(CScreenStage& s, int font, const std::string& text, int x, int y) {
  if (font < 0 || static_cast<std::size_t>(font) >= s.fonts.size()) return;
  if (s.fonts[static_cast<std::size_t>(font)] && s.backBufferDC)
    s.fonts[static_cast<std::size_t>(font)]->DrawString(s.backBufferDC, text, x, y);
}

void MenuFrameBegin(CScreenStage& s) {
  MenuOpenFrame(s, 0xFFC80000u, false);
  MenuBackdrop(s);
}

void MenuFrameEnd(CScreenStage& s, bool messageLine) {
  // The message has to reach the back buffer before MenuCloseFrame hands the picture over.
  if (messageLine) MenuMessageLine(s);
  MenuBlinkAdvance(s);
  MenuCloseFrame(s, false);
}
