// The facility screen: the frame every town building shares, the home base and its storage,
// and the screen's pass over the scenario processes.
#include <string>

#include "screen/screen_stage.h"
#include "screens/facility/facility_pad.h"

// The party leaves the building at once, where it came in, to the stage music.
void CScreenStage::RunFacility() {
  memberGestures.clear();
  memberGestureTimers.clear();
  ChangePlayMusic("Stage" + std::to_string(stageNo));
  screenMode = ScreenModePlay;
  DrawBlankFrame();
}

FacilityPad CScreenStage::ReadFacilityPad(bool) { return FacilityPad{}; }
void CScreenStage::MakeHostLine(const std::string&, int) {}
bool CScreenStage::TalkStepDone(const FacilityPad&) { return true; }
void CScreenStage::LeaveFacility() { screenMode = ScreenModePlay; }
void CScreenStage::MakeHomeLine() {}
void CScreenStage::UpdateHome() {}
void CScreenStage::UpdateStorage() {}
void CScreenStage::DrawHome() {}
void CScreenStage::DrawStorage() {}
void CScreenStage::CloseHomeTalk() {}
void CScreenStage::RunFacilityProcesses() {}
