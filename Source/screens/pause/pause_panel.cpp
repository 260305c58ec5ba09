// The pause panel of the overlay.
#include "screen/screen_stage.h"

void CScreenStage::DrawPausePanel() {}
