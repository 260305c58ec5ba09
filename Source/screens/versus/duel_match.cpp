// The building of a versus match and the hand-over to play.
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/versus/duel_setup.h"

bool CScreenStage::BuildDuelMatch() { return false; }
void CScreenStage::PickDuelRoundFamily() {}
void CScreenStage::StartDuelMusic() {}
void CScreenStage::BuildDuelFighters() {}
