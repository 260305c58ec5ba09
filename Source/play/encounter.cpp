// Family encounters in the area being played and the talk of a family battle.
#include "screen/screen_stage.h"

void CScreenStage::RunFamilyEncounters() {}
void CScreenStage::RunSubduedTalk() {}
void CScreenStage::RunLeaderTalk() {}
void CScreenStage::CheckFamilyMembersGone() {}
