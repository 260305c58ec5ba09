// The world of a stage besides its fighters: the pictures of its layer and objects, its
// loose weapons, its scenery and moving objects. Story areas and versus matches build it
// alike.
#pragma once

class CScreenStage;

// The scenery pieces and moving objects of the stage, appended to `charas`; a moving
// object starts where the stage's first timer has brought it.
void AddStageObjects(CScreenStage& s);
// Only the still scenery pieces (OBJECTDATA), as the cut-scenes show them.
void AddSceneryObjects(CScreenStage& s);

// A new background layer in `scenery` (the old one goes), scrolled to `cameraX`.
void MakeSceneryLayer(CScreenStage& s);

// The pictures of the stage go; the layers then draw nothing until new ones load.
void FreeStagePictures(CScreenStage& s);
