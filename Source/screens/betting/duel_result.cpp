// The result screen that closes every versus and arena match.
#include "screen/screen_stage.h"

void CScreenStage::RunDuelResult() { ReturnToTitle(); }
void CScreenStage::ResetVersus(bool) {}
void CScreenStage::UpdateBattleResult() {}
void CScreenStage::DrawBattleResult() {}
void CScreenStage::StartRematch() {}
void CScreenStage::LeaveBattleResult(int) {}
