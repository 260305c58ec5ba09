// The gambling house: its chips, cho-han, oicho-kabu and the prize exchange.
#include "screen/screen_stage.h"

void CScreenStage::MakeGamblingLine() {}
void CScreenStage::UpdateGamblingHouse() {}
void CScreenStage::DrawGamblingHouse() {}
void CScreenStage::DrawChipPanel() {}
