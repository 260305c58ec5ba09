// What the cut-scenes, the map and the stage card share: the near-black frame fill and the
// storyteller's card with its windows.
#pragma once

class CScreenStage;

// The whole back buffer in RGB(5, 5, 5): a new solid brush (the old one freed) and the null
// pen, which leaves out the rectangle's right column and bottom row.
void SceneFillNearBlack(CScreenStage& s);

// The storyteller's cell starting at `cellX` of his sheet, masked, at (472, y).
void SceneDrawStoryteller(CScreenStage& s, int cellX, int y);

// Reveals the message windows at panelX; with `leaving` each is deleted after this frame's
// reveal, so a leaving card takes its line down.
void SceneRevealCardWindows(CScreenStage& s, bool leaving);
