// The frame every page of the versus set-up runs in: the drawing around the page, the
// prompts and the vertical cursor of a list page.
#pragma once

#include "screens/menu_frame.h"

class CScreenStage;

// The strip slides 16 toward its page, the Direct3D frame opens, the screen is cleared to
// its dark colour and band (from the top on the character select) and the title drawn.
void DuelDrawStart(CScreenStage& s);
// The announcement, the help bubbles, the prompts (`talkShown` tells of the last one), the
// blink counter and the hand-over of the picture.
void DuelDrawEnd(CScreenStage& s);

// Pushes a two-line prompt that stays until a page clears the prompts.
void DuelPushPrompt(CScreenStage& s, const char* line1, const char* line2);

// Moves `cursor` with the vertical press and its held repeat over rows 0 .. rows - 1,
// stepping back in at either end; true when a press moved it (its sound has played).
bool DuelStepCursor(CScreenStage& s, const MenuInput& in, int rows);
