// Continuous versus rounds and the requests characters raise during a tick.
#include "screen/screen_stage.h"

void CScreenStage::RefillContinuousRound() {}
void CScreenStage::PostUpdateCharacters() {}
