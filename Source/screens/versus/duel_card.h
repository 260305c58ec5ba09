// The character card of the character select: four pages of the entrant under the slot
// being chosen (stat values, special techniques, gear, fighting style).
#pragma once

class CScreenStage;
struct DuelProfile;

// The headings of the page `pageCursor` shows, drawn before the slot list.
void DrawDuelCardHeadings(CScreenStage& s);
// The values of profile `p` on that page.
void DrawDuelCardContents(CScreenStage& s, const DuelProfile& p);
