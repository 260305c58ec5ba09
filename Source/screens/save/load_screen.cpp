// The load screen of the title.
#include "screen/screen_stage.h"
#include "screens/title.h"

// For now: straight back to the title, the cursor on "つづきから".
void CScreenStage::RunLoad() {
  DrawBlankFrame();
  LeaveForTitle(*this, 1);
  justOpened = 0;
}
