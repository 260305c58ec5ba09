// The world of a stage besides its fighters: the pictures of its layer and objects, its
// loose weapons, its scenery and moving objects. Story areas and versus matches build it
// alike.
#pragma once

#include <cstdint>

class CScreenStage;

// The largest stage picture shown, as it is drawn: at twice the file's size (and, for the
// object picture, with its mask beside it). The platform's picture limits; a stage picture
// whose doubled copy passes them is named once in the log and the stage plays without it.
extern int g_stagePictureMaxSide;
extern std::int64_t g_stagePictureMaxPixels;

// The scenery pieces and moving objects of the stage, appended to `charas`; a moving
// object starts where the stage's first timer has brought it.
void AddStageObjects(CScreenStage& s);
// Only the still scenery pieces (OBJECTDATA), as the cut-scenes show them.
void AddSceneryObjects(CScreenStage& s);

// A new background layer in `scenery` (the old one goes), scrolled to `cameraX`.
void MakeSceneryLayer(CScreenStage& s);

// The pictures of the stage go; the layers then draw nothing until new ones load.
void FreeStagePictures(CScreenStage& s);
