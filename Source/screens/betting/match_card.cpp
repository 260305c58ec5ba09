// The arena's match card, the tickets bought on it and the match built from it.
#include "screen/screen_stage.h"
#include "screens/facility/facility_pad.h"

void CScreenStage::MakeMatchCard() {}
int CScreenStage::EntrantStatSum(int) { return 1; }
void CScreenStage::DrawMatchCard() {}
void CScreenStage::UpdateBettingCard(const FacilityPad&) {}
void CScreenStage::UpdateTickets(const FacilityPad&) {}
void CScreenStage::DrawTickets() {}
void CScreenStage::BuildArenaMatch() {}
