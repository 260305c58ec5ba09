// The start of a story game from the set-up's choices.
#include "screen/screen_stage.h"

void CScreenStage::StartStoryGame() {}
void CScreenStage::RunStartProcesses() {}
void CScreenStage::PlaceFamilies() {}
void CScreenStage::BuildStageObjects() {}
