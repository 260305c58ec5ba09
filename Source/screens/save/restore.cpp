// Restoring a loaded game, or refusing it.
#include "screen/screen_stage.h"

void CScreenStage::RefuseLoad() {}
void CScreenStage::RestoreLoadedGame() {}
