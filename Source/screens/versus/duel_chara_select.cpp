// The character select page: a character and a weapon for every fighter slot.
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/versus/duel_setup.h"

void CScreenStage::UpdateDuelCharaSelect(const MenuInput&) {}
void CScreenStage::DrawDuelCharaSelect() {}
