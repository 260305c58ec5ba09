// The character card of the character select: four pages of the entrant under the slot
// being chosen (stat values, special techniques, gear, fighting style).
#pragma once

#include "platform/win32.h"

class CScreenStage;
struct DuelProfile;

// An entrant's four colour rows (clothes, skin, line, eye; a row outside the tables leaves
// its entry) into the shared sheet `sheet`, and the side marker colour of `marker` unless
// it is below 0. Nothing without a sheet.
void DuelRecolorSheet(CScreenStage& s, HDC sheet, const int colorRows[4], int marker);

// The headings of the page `pageCursor` shows, drawn before the slot list.
void DrawDuelCardHeadings(CScreenStage& s);
// The values of profile `p` on that page.
void DrawDuelCardContents(CScreenStage& s, const DuelProfile& p);
