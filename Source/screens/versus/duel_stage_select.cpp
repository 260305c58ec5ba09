// The stage select page.
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/versus/duel_setup.h"

void CScreenStage::UpdateDuelStageSelect(const MenuInput&) {}
void CScreenStage::DrawDuelStageSelect() {}
