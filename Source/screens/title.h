// The title screen's helpers for the screens around it; the drawing and sound pieces all
// menu screens share come from the menu frame.
#pragma once

#include "screens/menu_frame.h"

class CScreenStage;

// The screens that lead away from the title and are not part of the game yet send the
// player straight back to it, with the title's cursor on the entry that led there.
void LeaveForTitle(CScreenStage& s, int titleCursor);
