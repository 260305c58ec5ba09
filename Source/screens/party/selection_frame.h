// What the home base's two selection screens share: the slot count, the opening line,
// the way back into the home base, and the walking figures of the chosen members.
#pragma once

#include "platform/win32.h"

class CScreenStage;
class Chara;

// The party's slots: the human players first, then the computer companions.
int SelectionSlotCount(const CScreenStage& s);

// Empties the bottom windows and the question rows, then puts up `line` over an empty row
// for the display time.
void SelectionOpenLine(CScreenStage& s, const char* line);

// Back into the home base: mode 50 greeting with its return line, the screens' own lists
// emptied, one choosing figure per party slot and the map music started looping.
void SelectionReturnHome(CScreenStage& s);
// The home base's picture and cursors start over after a finished selection.
void SelectionResetHome(CScreenStage& s);

// The character on the stage in the first slot (the shown page's side).
Chara* SelectionPageChara(const CScreenStage& s);

// One part of a figure: `w` x `h` from (sx, sy) of a sheet, drawn at (x, y) mask first.
struct FigurePart {
  int sx, sy, w, h, x, y;
};
// Draws a part from the character's face sheet or its action sheet into the back buffer.
void SelectionDrawFace(CScreenStage& s, Chara& c, const FigurePart& part);
void SelectionDrawBody(CScreenStage& s, Chara& c, const FigurePart& part);
// The same from any sheet and its mask; nothing when one of them is missing.
void SelectionBlitMasked(CScreenStage& s, HDC image, HDC mask, const FigurePart& part);
