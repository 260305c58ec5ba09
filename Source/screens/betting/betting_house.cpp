// The betting house of the arena: its frame, the settlement, the hostess and the tipsters.
#include <vector>

#include "screen/screen_stage.h"

void CScreenStage::RunBetting() { DrawBlankFrame(); }
void CScreenStage::OpenBettingHouse() {}
void CScreenStage::SetUpBettingTalk() {}
void CScreenStage::MakeTipsterPredictions(const std::vector<double>&, double) {}
void CScreenStage::DrawTipsterPanel(HDC) {}
void CScreenStage::SettleTickets() {}
void CScreenStage::DrawSettlement() {}
void CScreenStage::CloseArenaMatch() {}
void CScreenStage::LeaveBettingHouse() {}
