// The families of the story: their lines, creation, roaming and the end of a battle.
#include "screen/screen_stage.h"

void CScreenStage::SayFamilyLine(Family*, int, int) {}
bool CScreenStage::CreateFamily(int) { return false; }
void CScreenStage::RoamFamily(int) {}
void CScreenStage::EndFamilyBattle() {}
void CScreenStage::EraseFinishedFamilies() {}
