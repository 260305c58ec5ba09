// The save screen of the pause menu.
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"

// For now: one blank frame, then back to the pause menu.
void CScreenStage::RunSave() {
  DrawBlankFrame();
  MenuLeave(*this);
  justOpened = 0;
  firstFrame = 0;
}
