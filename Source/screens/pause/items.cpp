// The belongings screen: one page per party member, four commands on the item under the
// cursor, their messages one at a time, and back to the pause menu.
#include "screens/pause/items.h"

#include <algorithm>

#include "chara/chara.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "engine/inputconvert.h"
#include "play/story_human.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/text_convert.h"
#include "story/item_list.h"
#include "story/party.h"

namespace {

// The effect window of the item under the cursor; a book also shows its command.
void showEffect(CScreenStage& s) {
  const int id = ItemsEntryId(s);
  if (id < 0 || !s.itemList) return;
  std::string text = s.itemList->GetEffectText(id);
  // Books are recognised by the wording of their effect text, not by an id range; the id less
  // ItemIdTechniqueBase is the technique number, so the base id itself asks for command 0.
  if (text.find("ひっさつわざのしょ") != std::string::npos && s.textConvert)
    text += "　　" + s.textConvert->GetTechniqueCommand(id - ItemIdTechniqueBase);
  MenuShowMessage(s, text.c_str(), "");
  s.countdowns[0] = MessageFrames(s.messageSpeed);
}

// Life and spirit are cut to their maximum on the way out, for slotted characters only: a life of
// 120 under a lifeMax of 100 leaves as 100.
void leave(CScreenStage& s) {
  MenuLeave(s);
  MenuDeleteWindows(s.messageWindows);
  for (Chara* c : s.charas) {
    Status& st = *c->status;
    if (st.side < 1) continue;
    st.spirit = std::min(st.spirit, st.spiritMax);
    st.life = std::min(st.life, st.lifeMax);
  }
  MenuDropLine(s);
  // RunItems can also come here when countdowns is empty, so the size is tested first.
  if (!s.countdowns.empty()) s.countdowns[0] = 0;
}

// The command under subCursor on the entry under the cursor; one whose condition fails
// does nothing.
void command(CScreenStage& s) {
  Party* p = ItemsParty(s, s.currentChara);
  const int id = ItemsEntryId(s);
  // A non-negative id also proves that the item list exists and that equipped is as long as items,
  // which the unchecked indexing below relies on.
  if (!p || id < 0) return;
  const bool worn = p->equipped[static_cast<std::size_t>(s.cursor)];
  const std::string& name = s.itemList->names[static_cast<std::size_t>(id)];
  switch (s.subCursor) {
    case 0:
      if (!worn) ItemsSay(s, s.itemList->useMessages[static_cast<std::size_t>(id)], SoundUp, ItemsStepUse);
      break;
    case 1:
      if (worn) ItemsSay(s, name + "を　はずした…", SoundRemove, ItemsStepTakenOff);
      break;
    case 2:
      if (worn || s.playerNum + s.comNum < 2) break;
      // subCursor changes its meaning from command to receiver choice here, so it must restart at
      // the first receiver.
      s.subCursor = 0;
      ItemsPlay(SoundSelect);
      s.step = ItemsStepReceiver;
      break;
    default:
      s.subCursor = 0;
      ItemsSay(s, name + "を　すてた…", SoundRemove, ItemsStepDiscarded);
      break;
  }
}

void browse(CScreenStage& s, const MenuInput& in) {
  s.subCursor += in.xPush;
  MenuClampCursor(s.subCursor, 0, 3, 1, in.xPush);
  const Party* p = ItemsParty(s, s.currentChara);
  const int size = p ? static_cast<int>(p->items.size()) : 0;
  if (size > 0) {
    // The cursor survives a page change, so it is fitted to the new bag before use: cursor 9 on a
    // bag of four becomes 3.
    if (s.justOpened) {
      MenuDeleteWindows(s.messageWindows);
      if (s.cursor >= size) s.cursor = size - 1;
      showEffect(s);
    }
    s.cursor += StepWithRepeat(s.repeatY, in.yPush, in.yHold);
    MenuClampCursor(s.cursor, 0, size - 1, 1, in.yPush);
    if (in.yPush || s.repeatY == 28 || s.repeatY == -28) {
      MenuDropLine(s);
      showEffect(s);
    }
  }
  s.justOpened = 0;
  if (in.back) {
    leave(s);
  } else if (in.confirm) {
    MenuDeleteWindows(s.messageWindows);
    if (size > 0) command(s);
  } else if (in.select && s.playerNum + s.comNum > 0) {
    MenuDropLine(s);
    // Pages run over players and then COM members: with two players and one COM they go 0, 1, 2,
    // 0. The test for a positive sum keeps the modulo from dividing by zero. currentChara follows
    // on the next frame, when justOpened fits the cursor and shows the new entry's effect.
    s.pageNo = (s.pageNo + 1) % (s.playerNum + s.comNum);
    s.justOpened = 1;
    ItemsPlay(SoundStart);
  }
}

}  // namespace

Party* ItemsParty(const CScreenStage& s, const Chara* c) { return c ? PartyOf(s, *c->status) : nullptr; }

int ItemsEntryId(const CScreenStage& s) {
  const Party* p = ItemsParty(s, s.currentChara);
  if (!p || s.cursor < 0 || s.cursor >= static_cast<int>(p->items.size())) return -1;
  if (p->equipped.size() != p->items.size()) return -1;
  const int id = p->items[static_cast<std::size_t>(s.cursor)];
  return s.itemList && s.itemList->IsFilled(id) ? id : -1;
}

Chara* ItemsMember(const CScreenStage& s, int side) {
  Chara* found = nullptr;
  for (Chara* c : s.charas)
    if (c->status->side == side && c->status->charaType == CharaTypeHuman) found = c;
  return found;
}

// Choices count the members without the giver, so slots from the giver's upward shift by one: with
// giver 2, choice 0 is slot 1 and choice 1 is slot 3.
int ItemsReceiverSide(const CScreenStage& s, int choice) {
  const int giver = s.currentChara ? s.currentChara->status->side : 0;
  return choice + 1 < giver ? choice + 1 : choice + 2;
}

void CScreenStage::RunItems() {
  // 1. The input, and the character of the page: none when no member has that slot.
  const MenuInput in = MenuReadPageInput(*this);
  currentChara = nullptr;
  for (Chara* c : charas)
    if (c->status->side == pageNo + 1) currentChara = c;
  // The steps index these lists, so without them only Back and the drawing still work.
  if (!itemList || countdowns.empty() || speechSlots.empty()) {
    if (in.back) leave(*this);
    ItemsDraw(*this);
    return;
  }

  // 2. The step.
  switch (step) {
    case ItemsStepBrowse: browse(*this, in); break;
    case ItemsStepReceiver: ItemsChooseReceiver(*this, in); break;
    default: ItemsAfterMessage(*this, in); break;
  }

  // 3. The slide and the picture.
  MenuSlidePage(*this);
  ItemsDraw(*this);
}
