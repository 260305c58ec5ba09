// The techniques screen of the pause menu.
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"

// Not drawn yet: hands play back to the pause menu after one blank frame.
void CScreenStage::RunTechniques() {
  DrawBlankFrame();
  MenuLeave(*this);
  justOpened = 0;
  firstFrame = 0;
}
