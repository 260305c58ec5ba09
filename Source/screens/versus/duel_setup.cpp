// The versus set-up screen: one frame, the help bubble and the held-key repeat.
#include "screens/versus/duel_setup.h"
#include "play/play_start.h"
#include "play/stage_start_shared.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/title.h"

// Until its pages are built the screen starts a duel of player 1 against player 2.
void CScreenStage::RunDuelSetup() {
  DropStageCharacters(*this);
  if (!StartDuelMatch(*this, 0, {0, 2}, 2)) {
    DrawBlankFrame();
    LeaveForTitle(*this, 2);
    justOpened = 0;
    return;
  }
  DrawBlankFrame();
}

void CScreenStage::ShowDuelHelp(const char*, const char*) {}
void CScreenStage::ClearMessageWindows() { MenuDeleteWindows(messageWindows); }
void CScreenStage::ClearTalkLines() { MenuDeleteWindows(talkLines); }
