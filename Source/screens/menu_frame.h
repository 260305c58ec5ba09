// The frame every menu screen of the pause menu runs: the input record, leaving for the
// pause menu, held-key repeat with its cursor clamp, the page slide, the backdrop, the
// title, the blinking cursor, the message line and the blink advance. The Direct3D
// brackets and the backdrop are the title's (screens/title.h).
#pragma once

#include <string>

#include "screens/title.h"

class CScreenStage;
class Inputconvert;

// The eight values a menu screen reads: directions reduced to -1/0/+1, presses to 0/1.
struct MenuInput {
  int xPush = 0, yPush = 0, xHold = 0, yHold = 0;
  int confirm = 0, back = 0, select = 0, start = 0;
  bool Any() const { return xPush || yPush || xHold || yHold || confirm || back || select || start; }
};

// The eight values of one pad record (all 0 for null).
MenuInput MenuReadPad(const Inputconvert* pad);
// The first player (0 .. playerNum - 1) with any value supplies all eight; else all 0.
MenuInput MenuReadInput(const CScreenStage& s);
// The screens that show one player's own things: while pageNo is a human player's slot its
// own record is read whatever it shows; otherwise as MenuReadInput.
MenuInput MenuReadOwnInput(const CScreenStage& s);

// Back to the pause menu with the stage music made ready, not started.
void MenuLeave(CScreenStage& s);

// Held-key repeat of one axis: the press moves by `step`, a hold counts `counter` toward
// +-threshold, where the cursor moves again, the counter steps back by `stepBack` and the
// cursor sound plays. Returns the move (a multiple of step).
int StepWithRepeat(int& counter, int push, int hold, int step = 1, int threshold = 32, int stepBack = 4);
// Keeps `cursor` within first..last after a move of `step`: one step back in from either
// end, silently; otherwise a press (not a repeat) sounds.
void MenuClampCursor(int& cursor, int first, int last, int step, int press);

// One frame of the page slide toward pageNo * -640: -16, or +`backStep` the other way.
void MenuSlidePage(CScreenStage& s, int backStep = 64);

// The dark backdrop with its band (0,80)-(640,400), into the back buffer.
void MenuBackdrop(CScreenStage& s);
// The screen's title in the white font at y 96.
void MenuTitle(CScreenStage& s, const std::string& title, int x);
// "＞" at (x, y) in the white font, shown in the upper half of the blink cycle
// (blinkCount >= 16) or in the lower (below 16).
void MenuBlinkCursor(CScreenStage& s, int x, int y, bool upperHalf);
// The one-line message of speech slot 0 at (96, 416), gone when its time is up.
void MenuMessageLine(CScreenStage& s);
// Puts a one-line message into speech slot 0 for the display time.
void MenuSayLine(CScreenStage& s, const std::string& text);
// blinkCount + 1, back to 0 at 32.
void MenuBlinkAdvance(CScreenStage& s);

// Frames a message stays up: 500 / (speed + 1), the speed taken as 0-4.
int MessageFrames(int speed);
