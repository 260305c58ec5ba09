// The settings page and its file.
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/versus/duel_setup.h"

void CScreenStage::UpdateDuelSettings(const MenuInput&) {}
void CScreenStage::DrawDuelSettings() {}
void CScreenStage::WriteDuelSettings() {}
