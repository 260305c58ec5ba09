// The game-mode set-up before story play.
#include "play/play_start.h"
#include "screen/screen_stage.h"
#include "screens/title.h"

// For now: a new story game for one player, who plays main character 0.
void CScreenStage::RunGameModeSetup() {
  eventFlags.clear();
  processDone.assign(processKinds.size(), false);
  if (!StartStoryPlay(*this, {0})) {
    DrawBlankFrame();
    LeaveForTitle(*this, 0);
    justOpened = 0;
    return;
  }
  DrawBlankFrame();
}
