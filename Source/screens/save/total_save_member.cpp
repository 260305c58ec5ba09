// The totals file written from the running game.
#include "screen/screen_stage.h"

void CScreenStage::WriteTotalSave() {}
