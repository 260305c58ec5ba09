// Screen functions whose screens are not part of the game yet. Each draws a blank
// frame; those the title leads to go straight back to it. The module that builds a
// screen replaces its function here.
#include "screen/screen_stage.h"
#include "screens/title.h"

// The screens the title leads to that are not part of the game yet send the player
// straight back, with the title's cursor on the entry that led there.
namespace {
void backToTitle(CScreenStage& s, int titleCursor) {
  s.DrawBlankFrame();
  LeaveForTitle(s, titleCursor);
  s.justOpened = 0;
}
}  // namespace

void CScreenStage::RunDuelResult() { DrawBlankFrame(); }
void CScreenStage::RunDuelSetup() { backToTitle(*this, 2); }
void CScreenStage::RunEnding() { DrawBlankFrame(); }
void CScreenStage::RunOpening() { backToTitle(*this, 0); }
void CScreenStage::RunLoad() { backToTitle(*this, 1); }
void CScreenStage::RunGameModeSetup() { backToTitle(*this, 0); }
void CScreenStage::RunPause() {}
void CScreenStage::RunItems() { DrawBlankFrame(); }
void CScreenStage::RunStatus() { DrawBlankFrame(); }
void CScreenStage::RunAllot() { DrawBlankFrame(); }
void CScreenStage::RunTechniques() { DrawBlankFrame(); }
void CScreenStage::RunEffects() { DrawBlankFrame(); }
void CScreenStage::RunSave() { DrawBlankFrame(); }
void CScreenStage::RunTactics() { DrawBlankFrame(); }
void CScreenStage::RunSettings() { DrawBlankFrame(); }
void CScreenStage::RunGameModeChange() { DrawBlankFrame(); }
void CScreenStage::RunRevive() { DrawBlankFrame(); }
void CScreenStage::RunMap() { DrawBlankFrame(); }
void CScreenStage::RunNameEntry() { DrawBlankFrame(); }
void CScreenStage::RunEventTalk() {}
void CScreenStage::RunEventChoice() {}
void CScreenStage::RunEventScene() {}
void CScreenStage::RunFacility() { DrawBlankFrame(); }
void CScreenStage::RunPartySelect() { DrawBlankFrame(); }
void CScreenStage::RunWeaponSelect() { DrawBlankFrame(); }
void CScreenStage::RunBetting() { DrawBlankFrame(); }
