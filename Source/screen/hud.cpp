// The picture of play: the stage, its characters and the overlays.
#include "screen/screen_stage.h"

void CScreenStage::DrawHud() { DrawBlankFrame(); }
