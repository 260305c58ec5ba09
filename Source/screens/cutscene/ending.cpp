// The ending: the clear record, the three endings, the staff roll and the closing lines.
#include <vector>

#include "screen/screen_stage.h"

void CScreenStage::RunEnding() { ReturnToTitle(); }
void CScreenStage::StartEnding() {}
std::vector<int> CScreenStage::ChooseEndingCast(const std::vector<int>& candidates) { return candidates; }
void CScreenStage::DrawEndingScene() {}
void CScreenStage::DrawStaffRoll() {}
void CScreenStage::PickEndingTip() {}
void CScreenStage::DrawClosingMessages() {}
