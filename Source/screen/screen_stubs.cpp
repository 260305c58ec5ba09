// Screen functions whose screens are not part of the game yet. Those the title leads to
// go on the shortest way into play or back to the title; those play leads to hand play
// back at once, as their screens do when they end. The module that builds a screen
// replaces its function here.
#include <string>

#include "com/com_action.h"
#include "play/stage_start_shared.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "stage/stage.h"

void CScreenStage::RunDuelResult() { ReturnToTitle(); }

void CScreenStage::RunEnding() { ReturnToTitle(); }

// The prologue is not part of the game yet: its first frame makes the new party, and its
// end follows at once with the story's first area ready for the game-mode set-up.
void CScreenStage::RunOpening() {
  SetUpNewStoryParty();
  familyProgress = 0;
  sequenceCount = 0;
  animStep = 0;
  DropStageCharacters(*this);
  delete stage;
  stage = new Stage(stageNo, areaNo, false, false);
  for (COMAction* a : partyComActions)
    if (a) a->Reset(stage);
  PlaceStageListener(*this);
  MenuStartMusic(*this, "Bgms/Menu.wav", "Bgms/Menu.txt");
  firstFrame = 1;
  screenMode = ScreenModeGameModeSetup;
  DrawBlankFrame();
}

// The party leaves the building at once, where it came in, to the stage music.
void CScreenStage::RunFacility() {
  memberGestures.clear();
  memberGestureTimers.clear();
  ChangePlayMusic("Stage" + std::to_string(stageNo));
  screenMode = ScreenModePlay;
  DrawBlankFrame();
}

void CScreenStage::RunBetting() { DrawBlankFrame(); }
