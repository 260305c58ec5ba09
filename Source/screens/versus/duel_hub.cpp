// The hub page: character select, settings and handicaps.
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/versus/duel_setup.h"

void CScreenStage::UpdateDuelHub(const MenuInput&) {}
void CScreenStage::DrawDuelHub() {}
