// The home base's carried-object selection: what each player carries out.
#include "screen/screen_stage.h"

void CScreenStage::RunWeaponSelect() { DrawBlankFrame(); }
