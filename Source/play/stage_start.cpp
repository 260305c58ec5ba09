// The stage start: the change of stage, the intro card and the building of an area.
#include "screen/screen_stage.h"

void CScreenStage::BeginStageChange(int) {}
void CScreenStage::RunStageIntro() { DrawBlankFrame(); }
void CScreenStage::BuildStageArea() {}
void CScreenStage::LoadStagePictures() {}
void CScreenStage::BuildStageWeapons() {}
void CScreenStage::BuildStageScenery() {}
