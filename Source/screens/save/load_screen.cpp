// The load screen of the title: the eight slots, the question, and the load itself.
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/save/slot_list.h"

namespace {

// The chosen slot read and checked. A file that cannot be opened is refused at once,
// so no check line left from an earlier attempt is ever compared.
void loadGame(CScreenStage& s) {
  s.computedCheckLine.clear();
  const bool read = s.ReadSaveSlot(s.saveSlot);
  MenuPageSound();
  if (read && s.LoadedCheckMatches()) {
    s.RestoreLoadedGame();
  } else {
    s.RefuseLoad();
  }
}

// Back to the title with the story settings at their defaults and nothing of a save kept.
void leaveLoad(CScreenStage& s) {
  s.screenMode = ScreenModeTitle;
  s.SetDefaultStorySettings();
  g_weaponLimit = 6;
  g_versusMode = 0;
  s.blinkCount = 0;
  s.saveSlot = 0;
  s.gameLoaded = 0;
  MenuDropMusic(s);
  s.ClearLoadBuffers();
  s.timedProcesses.clear();
}

}  // namespace

void CScreenStage::RunLoad() {
  // 1. The first of all eight pads with any input, held directions included, whatever the
  // player count: player 2 drives the screen in the frames in which player 1 shows nothing.
  const MenuInput in = MenuReadEveryPad(*this);

  // 2. The first frame reads the eight slots and forgets earlier check lines.
  if (justOpened) {
    ReadSlotSummaries(*this);
    checkLine.clear();
    computedCheckLine.clear();
    justOpened = 0;
  }

  // 3. The slot list, with a held up or down repeating, or the question "ろーどしますか？".
  if (step == SaveStepChooseSlot) {
    MoveSlotCursor(*this, StepWithRepeat(repeatY, in.yPush, in.yHold), in.yPush, in.xPush);
    if (in.confirm) {
      OpenSlotQuestion(*this);
    } else if (in.back) {
      leaveLoad(*this);
    }
  } else if (AnswerSlotQuestion(*this, in)) {
    loadGame(*this);
  }

  // 4. The picture, also in the frame that leaves.
  DrawSlotList(*this, "心　げーむないようの　つづき　心");
  DrawSlotFrameEnd(*this, "ろーどしますか？", "ろーどする　　　やっぱりやめる");
}
