// Filled in by its screen.
#include "screen/screen_stage.h"

void CScreenStage::RunTactics() { DrawBlankFrame(); }
