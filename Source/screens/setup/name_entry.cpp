// The name entry of the game-mode screens.
#include "screen/screen_stage.h"

void CScreenStage::RunNameEntry() { DrawBlankFrame(); }
