// The cut-scenes' stage and actors, and the opening of a new story game.
#include <string>

#include "com/com_action.h"
#include "play/stage_start_shared.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "stage/stage.h"

// The opening's first frame makes the new party, and its end follows at once with the
// story's first area ready for the game-mode set-up.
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

void CScreenStage::ShowNarratorCard(int, int, bool) {}
void CScreenStage::PostSceneLine(Chara*, int, const std::string&, const std::string&) {}
void CScreenStage::LoadSceneArea(int, int, bool) {}
void CScreenStage::DrawSceneArea(HDC, int) {}
void CScreenStage::DrawPartyFigure(HDC, Chara*, int, int, int, bool) {}
