// Passers-by walking through a stage area.
#include "screen/screen_stage.h"

void CScreenStage::SpawnPassersBy() {}
