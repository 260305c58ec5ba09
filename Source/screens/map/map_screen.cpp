// The story map: the party's figure, the families on the roads and the travel to a stage.
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"

// Until the map is drawn it shows one blank frame and hands back to the pause menu.
void CScreenStage::RunMap() {
  DrawBlankFrame();
  MenuLeave(*this);
  justOpened = 0;
  firstFrame = 0;
}
