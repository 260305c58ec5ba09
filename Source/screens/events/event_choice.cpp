// A family member's yes/no offer.
#include <cstddef>

#include "screen/screen_stage.h"
#include "story/family.h"

// The players answer yes.
void CScreenStage::RunEventChoice() {
  choiceAnswer = 1;
  screenMode = ScreenModePlay;
  familyProgress = 0;
  if (choiceNo < 0 || static_cast<std::size_t>(choiceNo) >= talkStates.size()) return;
  int& state = talkStates[static_cast<std::size_t>(choiceNo)];
  const Family* here = nullptr;
  for (const Family* f : families)
    if (f->stage == stageNo && f->area == areaNo) {
      here = f;
      break;
    }
  if (state == 0)
    state = here && here->typeColumn11 == 0 ? 2 : 1;
  else if (state == 1)
    state = 2;
}
