// The save screen of the pause menu: the eight slots, the question, and the save itself.
#include <string>

#include "platform/files.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/save/slot_list.h"
#include "story/party.h"
#include "text/speak_chara.h"

namespace {

// The whole game into the chosen slot. The medicine ends first, so the money saved, and
// the money carried on, is what the party had before it. A write that fails keeps the
// slot's old file and summary and says so; so does a totals file that cannot follow the
// written slot, since what the game unlocked would otherwise be lost unseen.
void saveGame(CScreenStage& s) {
  EndLuxury(s.parties, g_medicineTimer);
  const int slot = s.saveSlot;
  const std::string path = "Datas/Save" + std::to_string(slot) + ".txt";
  s.token = "きろくに　しっぱいしました";
  if (!s.WriteSaveSlot(slot)) {
    plat::LogOnce(path + " could not be written; the slot keeps its old file");
  } else {
    const bool totalsWritten = s.WriteTotalSave();
    ReadSlotSummary(s, slot);
    if (totalsWritten) {
      s.token = "ばっちり　きろくしました";
    } else {
      plat::LogOnce(path + " was written, but the totals kept between games were not");
    }
  }
  MenuSayLine(s, s.token);
  s.step = SaveStepChooseSlot;
  s.subCursor = 1;
  MenuPageSound();
}

// Back to the pause menu, the summaries and lines gone, the stage music made ready.
void leaveSave(CScreenStage& s) {
  MenuLeave(s);
  ClearSlotSummaries(s);
  for (SpeakChara*& line : s.speechSlots) {
    delete line;
    line = nullptr;
  }
}

}  // namespace

void CScreenStage::RunSave() {
  // 1. Presses only: a held direction moves the cursor once.
  const MenuInput in = MenuReadInput(*this, false);

  // 2. The first frame reads the eight slots.
  if (justOpened) {
    ReadSlotSummaries(*this);
    justOpened = 0;
  }

  // 3. The slot list, or the question "きろくしますか？".
  if (step == SaveStepChooseSlot) {
    MoveSlotCursor(*this, in.yPush, in.yPush, in.xPush);
    if (in.confirm) {
      OpenSlotQuestion(*this);
    } else if (in.back) {
      leaveSave(*this);
    }
  } else if (AnswerSlotQuestion(*this, in)) {
    saveGame(*this);
  }

  // 4. The picture.
  DrawSlotList(*this, "心　げーむないようの　きろく　心");
  DrawSlotFrameEnd(*this, "きろくしますか？", "きろくする　　　やっぱりやめる");
}
