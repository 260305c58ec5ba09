// The home base's companion selection: which member stands in each party slot.
#include "screen/screen_stage.h"

void CScreenStage::RunPartySelect() { DrawBlankFrame(); }
