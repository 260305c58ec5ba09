// The entrant sources page of a battle.
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/versus/duel_setup.h"

void CScreenStage::UpdateDuelSource(const MenuInput&) {}
void CScreenStage::DrawDuelSource() {}
