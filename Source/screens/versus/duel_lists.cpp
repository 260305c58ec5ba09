// The versus characters and underling families a duel offers, and their pages.
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/versus/duel_setup.h"

void CScreenStage::BuildDuelEntrantLists() {}
void CScreenStage::UpdateDuelMainCharas(const MenuInput&) {}
void CScreenStage::DrawDuelMainCharas() {}
void CScreenStage::UpdateDuelFamilies(const MenuInput&) {}
void CScreenStage::DrawDuelFamilies() {}
