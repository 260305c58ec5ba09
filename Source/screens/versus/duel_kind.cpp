// The duel kind page: battle or continuous, or back to the title.
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/versus/duel_setup.h"

void CScreenStage::UpdateDuelKind(const MenuInput&) {}
void CScreenStage::DrawDuelKind() {}
