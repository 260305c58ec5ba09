// The shops, the inn, the mystery shops and the arena's desk, the party panel and the
// building's picture.
#include "screen/screen_stage.h"

void CScreenStage::MakeShopLine() {}
void CScreenStage::UpdateShop() {}
void CScreenStage::DrawShopList() {}
void CScreenStage::MakeArenaLine() {}
void CScreenStage::UpdateArena() {}
void CScreenStage::DrawArena() {}
void CScreenStage::DrawStatusPanel() {}
void CScreenStage::DrawFacilityTitle() {}
void CScreenStage::DrawFacilityPicture() {}
