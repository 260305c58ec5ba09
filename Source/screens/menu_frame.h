// The frame every menu screen of the pause menu runs: the input record, leaving for the
// pause menu, held-key repeat with its cursor clamp, the page slide, the backdrop, the
// title, the blinking cursor, the message line and the blink advance, and the drawing and
// sound pieces the title and its screens share with them.
#pragma once

#include <string>
#include <vector>

#include "platform/win32.h"

class CScreenStage;
class Inputconvert;
class StringChara;
class SpeakChara;

// The white font; null while the screen has no fonts.
StringChara* MenuWhiteFont(CScreenStage& s);

// Draws a text in the white font; nothing while there is no font.
void MenuText(CScreenStage& s, const char* text, int x, int y);

// Direct3D path only: clears the device in `clearColor`, begins the scene and fetches
// the off-screen surface's DC. With `warn`, a failed call shows its warning box.
void MenuOpenFrame(CScreenStage& s, DWORD clearColor, bool warn);
// Direct3D path only: stretches the back buffer, centred, onto the surface, releases
// its DC, copies the surface onto the device back buffer and opens the 2D-text batch.
void MenuCloseFrame(CScreenStage& s, bool warn);

// The whole back buffer in 0x050505, then the band from row 80 in 0x5F3F1B, both as
// rectangles with the null pen (which leaves out their right column and bottom row);
// `bandBottom` is the band rectangle's bottom edge. The band brush stays selected and
// held in `brush`.
void MenuBackground(CScreenStage& s, int bandBottom);

// The cursor sound.
void MenuSelectSound();

// Stops and frees the music the screen holds.
void MenuDropMusic(CScreenStage& s);
// Replaces the music by a new track looped from its start.
void MenuStartMusic(CScreenStage& s, const char* wavePath, const char* loopPath);

// Deletes every bottom window, puts up a new two-line one and sets its display time.
void MenuShowMessage(CScreenStage& s, const char* line1, const char* line2);
// Deletes every window of a list and empties it.
void MenuDeleteWindows(std::vector<SpeakChara*>& list);
// Draws the bottom windows `x` pixels right of their place; each one is deleted right
// after it is drawn once the display time (countdown 0) has run out.
void MenuDrawMessageWindows(CScreenStage& s, int x = 0);

// The eight values a menu screen reads: directions reduced to -1/0/+1, presses to 0/1.
struct MenuInput {
  int xPush = 0, yPush = 0, xHold = 0, yHold = 0;
  int confirm = 0, back = 0, select = 0, start = 0;
  bool Any() const { return xPush || yPush || xHold || yHold || confirm || back || select || start; }
};

// The eight values of one pad record (all 0 for null).
MenuInput MenuReadPad(const Inputconvert* pad);
// The pads the menu screens read: those of players 1 .. playerNum, and player 1's also when
// no player is counted (the versus set-up leaves for the title with playerNum 0, and the
// title's screens must still answer); never more than there are pads.
int MenuPlayerPads(const CScreenStage& s);
// The first player (0 .. MenuPlayerPads - 1) with any value supplies all eight; else all 0.
// Without `holds` the held directions are neither read nor make a player the chosen one.
MenuInput MenuReadInput(const CScreenStage& s, bool holds = true);
// What a screen that reads every pad looks at: all eight values (a held direction alone
// makes a pad the chosen one), the presses only (nothing held), or the sideways press and
// the four buttons only (nothing vertical, nothing held). A value not looked at is 0.
enum class MenuPadValues { All, Presses, SidewaysAndButtons };
// The screens of the title that any player drives: every record of `inputs` in player
// order, whatever the player count; the first that shows any value looked at supplies them.
MenuInput MenuReadEveryPad(const CScreenStage& s, MenuPadValues values = MenuPadValues::All);
// The screens that show one player's own things: while pageNo is a read player's slot its
// own record is read whatever it shows; otherwise as MenuReadInput.
MenuInput MenuReadOwnInput(const CScreenStage& s);
// The shown page's own player (or, on a companion's page, the first player with a
// direction, Confirm or Start); Back and Select from any player.
MenuInput MenuReadPageInput(const CScreenStage& s);

// One frame of a screen's yes/no question (step 1, the question in `talkLines`): left and
// right move between "はい" and "いいえ"; Back or "いいえ" closes it. True on "はい".
bool MenuAnswerYesNo(CScreenStage& s, const MenuInput& in);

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
// Takes the one-line message of slot 0 down at once.
void MenuDropLine(CScreenStage& s);
// blinkCount + 1, back to 0 at 32.
void MenuBlinkAdvance(CScreenStage& s);

// The page-turn sound.
void MenuPageSound();
// A text in one of the screen's fonts (FontWhite, FontGrey, ...); nothing without it.
void MenuFontText(CScreenStage& s, int font, const std::string& text, int x, int y);

// Frame start and backdrop: the Direct3D scene opens and the backdrop is laid down.
void MenuFrameBegin(CScreenStage& s);
// Frame end: the message line (unless the screen has none), the blink advance and the
// hand-over of the picture.
void MenuFrameEnd(CScreenStage& s, bool messageLine = true);

// Frames a message stays up: 500 / (speed + 1), the speed taken as 0-4.
int MessageFrames(int speed);
