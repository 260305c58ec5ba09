// F1: back to the title from anywhere in a game.
#include "screen/screen_stage.h"

// The return to the title discards the game in progress; until the screens that hold
// a game exist, only the screen mode and the title's cursors go back.
void CScreenStage::ReturnToTitle() {
  screenMode = ScreenModeTitle;
  blinkCount = 0;
  subCursor = 0;
  cursor = 0;
  keyConfigAssigning = 0;
  justOpened = 1;  // the title looks for saved games again
}
