// Screen functions whose screens are not part of the game yet. Each draws a blank
// frame and keeps the screen mode; the module that builds a screen replaces its
// function here.
#include "screen/screen_stage.h"

void CScreenStage::RunPlay() {}
void CScreenStage::DrawHud() { DrawBlankFrame(); }
void CScreenStage::RunEdit() { DrawBlankFrame(); }
void CScreenStage::RunDuelResult() { DrawBlankFrame(); }
void CScreenStage::RunDuelSetup() { DrawBlankFrame(); }
void CScreenStage::RunEnding() { DrawBlankFrame(); }
void CScreenStage::RunOpening() { DrawBlankFrame(); }
void CScreenStage::RunLoad() { DrawBlankFrame(); }
void CScreenStage::RunKeyConfig() { DrawBlankFrame(); }
void CScreenStage::RunGameModeSetup() { DrawBlankFrame(); }
void CScreenStage::RunTitle() { DrawBlankFrame(); }
void CScreenStage::BeginStageChange(int) {}
void CScreenStage::RunStageIntro() { DrawBlankFrame(); }
void CScreenStage::BuildStageArea() {}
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

// The return to the title discards the game in progress; until the screens that hold
// a game exist, only the screen mode and the title's cursors go back.
void CScreenStage::ReturnToTitle() {
  screenMode = ScreenModeTitle;
  blinkCount = 0;
  subCursor = 0;
  cursor = 0;
}

// The palette of the sprite sheets: read with the sprite sheets.
void CScreenStage::LoadPalette() {}
