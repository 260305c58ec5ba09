// A short scene with a visiting character.
#include <cstddef>
#include <cstdint>

#include "chara/chara.h"
#include "chara/status.h"
#include "engine/sound.h"
#include "play/stage_start_shared.h"
#include "screen/screen_stage.h"

// The scene is over: everybody is seen again, its flags are set and the stage music
// comes back.
void CScreenStage::RunEventScene() {
  for (Chara* c : charas) c->status->inExitZone = false;
  if (eventProcess >= 0 && static_cast<std::size_t>(eventProcess) < processSetFlags.size()) {
    for (std::int16_t flag : processSetFlags[static_cast<std::size_t>(eventProcess)]) {
      if (flag < 0) continue;
      if (eventFlags.size() <= static_cast<std::size_t>(flag)) eventFlags.resize(static_cast<std::size_t>(flag) + 1);
      eventFlags[static_cast<std::size_t>(flag)] = true;
    }
  }
  ReplaceStageMusic(*this, music, "Stage", exitStage);
  music->Play(true);
  familyProgress = eventProcess = eventTalkNo = 0;
  screenMode = ScreenModePlay;
}
