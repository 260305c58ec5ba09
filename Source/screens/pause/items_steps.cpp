// The steps of the belongings screen after a command: choosing whom to give to, and the
// messages that a press (or their time running out) carries on.
#include <string>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "engine/effect_sound.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/pause/items.h"
#include "story/item_list.h"
#include "story/party.h"
#include "text/speak_chara.h"

namespace {

// Carries a give, use or discard through its messages, with s.step telling each frame where the
// command stands. ItemsChooseReceiver only announces the gift through ItemsSay, which also sets
// the next step. The item itself moves later, when ItemsAfterMessage finds that step finished.
// Uses and discards also take effect only after their message.
const std::string& nameOf(const Chara* c) {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string kNone;
  return c ? c->status->name : kNone;
}

}  // namespace

void ItemsPlay(int sound) {
  if (g_effectSounds[sound]) g_effectSounds[sound]->Play(false);
}

void ItemsSay(CScreenStage& s, const std::string& what, int sound, int step) {
  MenuSayLine(s, s.currentChara->status->name + "は　" + what);
  ItemsPlay(sound);
  s.step = step;
}

void ItemsChooseReceiver(CScreenStage& s, const MenuInput& in) {
  s.subCursor += in.xPush;
  // One place fewer than the party has members: a party of four gives 0 to 2.
  MenuClampCursor(s.subCursor, 0, s.playerNum + s.comNum - 2, 1, in.xPush);
  if (in.back) {
    s.step = ItemsStepBrowse;
    s.subCursor = 2;
    return;
  }
  if (!in.confirm) return;
  Chara* receiver = ItemsMember(s, ItemsReceiverSide(s, s.subCursor));
  const Party* bag = ItemsParty(s, receiver);
  const int id = ItemsEntryId(s);
  // A refusal leaves the step alone, so the player can go on to pick someone else.
  if (bag && id >= 0 && static_cast<int>(bag->items.size()) < PartyItemLimit) {
    ItemsSay(s, receiver->status->name + "に　" + s.itemList->names[static_cast<std::size_t>(id)] + "を　わたした…",
             SoundTransfer, ItemsStepGiven);
  } else {
    MenuSayLine(s, nameOf(receiver) + "は　もちものが　いっぱいです…");
  }
}

// The message steps: any press, or the end of the message's time, goes on.
void ItemsAfterMessage(CScreenStage& s, const MenuInput& in) {
  const bool go = in.xPush || in.yPush || in.confirm || in.back || in.select || in.start ||
                  (!s.countdowns.empty() && s.countdowns[0] <= 0);
  if (!go) return;
  switch (s.step) {
    case ItemsStepUse:
      s.step = ItemsStepResult;
      s.ApplyItemUse();
      break;
    case ItemsStepResult: {
      std::vector<std::string>& lines = s.itemList->resultLines;
      // Drops the front line before showing the next: with two lines, the first pass shows the
      // second, and the next pass empties the list and settles the use.
      if (!lines.empty()) lines.erase(lines.begin());
      if (!lines.empty()) {
        MenuSayLine(s, lines.front());
      } else {
        s.step = ItemsStepBrowse;
        s.SettleItemUse();
      }
      s.ArmWithWantedObject();
      break;
    }
    case ItemsStepGiven:
      // Runs while subCursor still holds the chosen receiver; the reset comes after.
      s.TransferItem();
      s.step = ItemsStepBrowse;
      s.subCursor = 0;
      break;
    case ItemsStepDiscarded: {
      s.step = ItemsStepBrowse;
      // Unwearing comes before the removal, while the cursor's entry is still in the bag.
      s.UnwearItem();
      if (Party* p = ItemsParty(s, s.currentChara); p && ItemsEntryId(s) >= 0) p->RemoveItemAt(s.cursor);
      break;
    }
    default:
      s.step = ItemsStepBrowse;
      s.UnwearItem();
      break;
  }
}
