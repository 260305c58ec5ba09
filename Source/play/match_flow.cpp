// Match flow of play: the clock and the end of a fight, falls, supply, area exit and
// the camera.
#include "screen/screen_stage.h"

void CScreenStage::UpdateLooseObjects() {}
void CScreenStage::UpdateMatchState() {}
void CScreenStage::DecideFightEnd() {}
void CScreenStage::CheckFallZones() {}
void CScreenStage::CheckAreaExit() {}
void CScreenStage::UpdateCamera() {}
double CScreenStage::SnapToPixel(double x) { return x; }
