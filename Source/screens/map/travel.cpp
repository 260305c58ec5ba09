// The party's travel to the stage chosen on the map.
#include "screen/screen_stage.h"

void CScreenStage::TravelFromMap() {}
