// The pieces of the map screen its drawing and its tests share: the points of the stages,
// the figure's slide and the side offsets of the family markers.
#pragma once

class CScreenStage;

// The map point of `stage`; false for a stage without one (it is neither drawn nor travelled to).
bool MapPointOf(const CScreenStage& s, int stage, double& x, double& y);

// One frame of a slide toward (tx, ty), about 2 pixels long: x first, then y from the
// distances left; each axis snaps once it is within a pixel.
void MapSlide(double& x, double& y, double tx, double ty);

// Every family's marker offset: the cursor's stage counts as taken, and each family takes
// -32, +32, -48, +48 by the number of earlier takers of its stage.
void MapSideOffsets(CScreenStage& s);

// The figure of player 1's character and the family markers, in that order.
void DrawMapFigure(CScreenStage& s);
void DrawMapFamilies(CScreenStage& s);
