// The handicap page and its file.
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/versus/duel_setup.h"

void CScreenStage::UpdateDuelHandicap(const MenuInput&) {}
void CScreenStage::DrawDuelHandicap() {}
void CScreenStage::WriteDuelHandicap() {}
