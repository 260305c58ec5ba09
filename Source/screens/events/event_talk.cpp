// A family's talk when its battle starts.
#include "chara/chara.h"
#include "chara/status.h"
#include "screen/screen_stage.h"
#include "story/family.h"

// The family's lines are over: it has talked, and its members fight.
void CScreenStage::RunEventTalk() {
  for (Family* f : families)
    if (f->stage == stageNo && f->area == areaNo) {
      f->talked = true;
      break;
    }
  battleStarted = 0;
  for (Chara* c : charas)
    if (c->status->side < 0) c->status->neutral = false;
  screenMode = ScreenModePlay;
}
