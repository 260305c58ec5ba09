// The scenario processes that drive the story.
#include "screen/screen_stage.h"

void CScreenStage::RunScenarioProcesses() {}
void CScreenStage::RunTimedProcesses() {}
void CScreenStage::SetEventFlag(int, bool) {}
void CScreenStage::SetProcessFlags(int) {}
