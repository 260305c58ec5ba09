// Companions joining the party.
#include "screen/screen_stage.h"

void CScreenStage::JoinParty(int) {}
bool CScreenStage::JoinInPlaceOf(int) { return false; }
