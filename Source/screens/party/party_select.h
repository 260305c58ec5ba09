// The companion selection's steps beyond its frame: the walking figures and the rebuild
// of the party once every figure has walked off.
#pragma once

class CScreenStage;

// Moves every slot's figure one frame and, while the figure states exist, draws the
// chosen members walking.
void PartyMoveFigures(CScreenStage& s);
void PartyDrawFigures(CScreenStage& s);

// The chosen members take over the slots (pad, controller, possessions, carried object,
// down flag), the others leave the stage to wait; then back into the home base.
void PartyRebuild(CScreenStage& s);
