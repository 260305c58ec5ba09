// The numbers of fighters, players, teams and matches, and who is in which team.
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/versus/duel_setup.h"

void CScreenStage::UpdateDuelFighterNum(const MenuInput&) {}
void CScreenStage::UpdateDuelPlayerNum(const MenuInput&) {}
void CScreenStage::UpdateDuelTeamNum(const MenuInput&) {}
void CScreenStage::UpdateDuelTeamAssign(const MenuInput&) {}
void CScreenStage::UpdateDuelPlayerAssign(const MenuInput&) {}
void CScreenStage::UpdateDuelMatchNum(const MenuInput&) {}
void CScreenStage::DrawDuelCounts() {}
