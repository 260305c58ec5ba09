// The families' moves between stages while the map is open.
#include "screen/screen_stage.h"

void CScreenStage::RoamMapFamilies() {}
