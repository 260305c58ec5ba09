// The shops, the inn, the level shop and the mystery shop: each member in turn is greeted,
// buys from the goods list with its own money, eats or carries what it bought, and is seen off.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "play/story_human.h"
#include "screen/screen_stage.h"
#include "screens/facility/facility_pad.h"
#include "screens/facility/shop_states.h"
#include "screens/menu_frame.h"
#include "story/item_list.h"
#include "story/party.h"
#include "story/saturate.h"
#include "story/shop_list.h"
#include "text/speak_chara.h"

namespace {

// Runs a shop visit as a chain of steps kept in `step`. StepShop reads the pad and moves between
// the steps, while MakeShopLine makes the words and the host's animation for the current one. Both
// find the item through `cursor`, so it must stay put from the choice until the item is used or
// received. A purchase goes from the list to the question, the thanks, then either the receipt or
// the use and its result, and back to the list, or at the inn to the farewell. The farewell hands
// over to the next member, and the facility is left after the last.
const char* shopHost(const CScreenStage& s) { return s.facilityId == FacilityMysteryShop ? "らおちぇん" : "おみつ"; }

// The count doubles as the cursor position of the leave entry: with three goods, rows 0 to 2 are
// goods and row 3 leaves.
int goodsCount(const CScreenStage& s) {
  return static_cast<int>(s.shopList->Goods(s.facilityId, s.facilityParam).size());
}

// The item under the cursor, or -1 on the leave entry.
int chosenItem(const CScreenStage& s) {
  const std::vector<std::int32_t>& goods = s.shopList->Goods(s.facilityId, s.facilityParam);
  if (s.cursor < 0 || static_cast<std::size_t>(s.cursor) >= goods.size()) return -1;
  const int id = goods[static_cast<std::size_t>(s.cursor)];
  return ItemList::IsValidId(id) ? id : -1;
}

Party* servedParty(const CScreenStage& s) { return s.currentChara ? PartyOf(s, *s.currentChara->status) : nullptr; }

// A member's own words under the bubbles, with no host and no animation.
void memberMessage(CScreenStage& s, const std::string& text) {
  s.messageWindows.push_back(new SpeakChara(MenuWhiteFont(s), text, ""));
}

// Sets justOpened together with the step to mark it as new. The result step also sets the flag by
// itself, to show its next line without changing step.
void enter(CScreenStage& s, int step) {
  s.step = step;
  s.justOpened = 1;
}

// The mystery shop's farewell opens this area's hidden variant for good.
void closeAreaVariants(CScreenStage& s) {
  // The shortest of the three lists bounds the loop. Only a state of 0 becomes 1, so other states
  // survive and a repeated call changes nothing.
  for (std::size_t i = 0; i < s.extraMapState.size() && i < s.extraMapX.size() && i < s.extraMapY.size(); ++i)
    if (s.extraMapX[i] == s.stageNo && s.extraMapY[i] == s.areaNo && s.extraMapState[i] == 0) s.extraMapState[i] = 1;
}

}  // namespace

void CScreenStage::MakeShopLine() {
  const bool inn = facilityId == FacilityInn;
  const std::string host = shopHost(*this);
  int line = -1, anim = 2;
  const int id = chosenItem(*this);
  const std::string name = currentChara ? currentChara->status->name : std::string();
  switch (step) {
    case ShopStateGreeting: line = 5, anim = 1; break;
    case ShopStateList: line = inn ? 13 : 6; break;
    case ShopStateFarewell:
      line = 7, anim = 1;
      if (facilityId == FacilityMysteryShop) closeAreaVariants(*this);
      break;
    // The question makes its own bubble, so `line` stays -1 and only the animation below is
    // started.
    case ShopStateConfirm: MakeHostQuestion(host, 8); break;
    case ShopStateListAgain: line = inn ? 14 : 9; break;
    case ShopStateThanks: line = inn ? 15 : 10; break;
    case ShopStateNoMoney: line = 11; break;
    case ShopStateBagFull: line = 12; break;
    case ShopStateUse:
      if (id >= 0) memberMessage(*this, name + "は　" + itemList->useMessages[static_cast<std::size_t>(id)]);
      return;
    case ShopStateResult:
      // Shows just the front line; StepShop removes it once it is acknowledged and reopens the
      // step for the next.
      if (!itemList->resultLines.empty()) memberMessage(*this, itemList->resultLines.front());
      return;
    case ShopStateReceive:
      if (id >= 0)
        memberMessage(*this, name + "は　" + itemList->names[static_cast<std::size_t>(id)] + "を　うけとった");
      return;
    default: return;
  }
  if (line >= 0) MakeHostLine(host, line);
  // A bow already running is left to finish.
  if (animTimer == 0) {
    animStep = anim;
    animTimer = anim == 1 ? 64 : 88;
  }
}

void CScreenStage::UpdateShop() { StepShop(ReadFacilityPad(operatingPlayer < playerNum)); }

void CScreenStage::StepShop(const FacilityPad& pad) {
  const int n = goodsCount(*this);
  const int id = chosenItem(*this);
  Party* party = servedParty(*this);
  switch (step) {
    case ShopStateGreeting:
      if (TalkStepDone(pad)) enter(*this, ShopStateList);
      break;
    case ShopStateList:
    case ShopStateListAgain:
      MoveGoodsCursor(pad, n);
      // The first press jumps to the leave entry and a second one leaves. With A in the same
      // frame, the test below finds the cursor at n and leaves at once.
      if (pad.buttonB > 0) {
        MenuDeleteWindows(messageWindows);
        if (cursor == n)
          enter(*this, ShopStateFarewell);
        else
          cursor = n;
        MenuSelectSound();
      }
      if (pad.buttonA > 0) {
        MenuDeleteWindows(messageWindows);
        // The cursor may just have moved, so the id read at the top of the method can be out of
        // date here.
        const int chosen = chosenItem(*this);
        if (cursor >= n || chosen < 0) {
          enter(*this, ShopStateFarewell);
        } else if (!party || static_cast<std::int64_t>(party->money) - ShopPrice(cursor) < 0) {
          // Also reached without a party. The exact price is enough: 100 in the purse against a
          // price of 100 leaves 0, which passes.
          enter(*this, ShopStateNoMoney);
        } else if (party->items.size() >= PartyItemLimit && itemList->takeout[static_cast<std::size_t>(chosen)] == 1) {
          // A full bag only stops goods whose takeout is 1; a meal can still be bought.
          enter(*this, ShopStateBagFull);
        } else {
          enter(*this, ShopStateConfirm);
          subCursor = 0;
          ShopSetGesture(*this, 1, 40);
        }
        MenuSelectSound();
      }
      break;
    case ShopStateConfirm: {
      subCursor += pad.pushX > 0 ? 1 : pad.pushX < 0 ? -1 : 0;
      subCursor = subCursor < 0 ? 0 : subCursor > 1 ? 1 : subCursor;
      const bool yes = pad.buttonA > 0 && subCursor == 0;
      if (yes && party) {
        // Payment comes before the goods are handed over. The price is worked out again from the
        // cursor, which has not moved since the list step compared it with the purse.
        party->money = SaturatingAdd(party->money, -static_cast<std::int64_t>(ShopPrice(cursor)));
        enter(*this, ShopStateThanks);
        ShopSetGesture(*this, 3, 20);
      } else if (pad.buttonA > 0 || pad.buttonB > 0) {
        enter(*this, ShopStateListAgain);
        ShopSetGesture(*this, 2, 36);
      }
      break;
    }
    case ShopStateThanks:
      if (!TalkStepDone(pad)) break;
      // Goods to carry are received and the rest are used on the spot. An id of -1 also takes the
      // use branch, where it says and does nothing.
      if (id >= 0 && itemList->takeout[static_cast<std::size_t>(id)] != 0) {
        enter(*this, ShopStateReceive);
        ShopSetGesture(*this, 5, 85);
      } else {
        enter(*this, ShopStateUse);
        const std::size_t m = static_cast<std::size_t>(operatingPlayer);
        const bool food = id >= 0 && itemList->kinds[static_cast<std::size_t>(id)] == ItemKindStaminaRecovery;
        if (operatingPlayer >= 0 && m < memberGestures.size()) ShopSetGesture(*this, food ? 4 : memberGestures[m], 50);
      }
      break;
    case ShopStateNoMoney:
    case ShopStateBagFull:
      if (TalkStepDone(pad)) enter(*this, ShopStateListAgain);
      break;
    case ShopStateUse:
      if (!TalkStepDone(pad)) break;
      // Cleared before the use, so the result step cannot show lines left from an earlier item.
      itemList->resultLines.clear();
      if (id >= 0 && currentChara) itemList->Use(&enemyStatusOn, id, currentChara->status, &effects);
      enter(*this, ShopStateResult);
      break;
    case ShopStateResult:
      if (!TalkStepDone(pad)) break;
      // One line goes per acknowledgement: with three lines the step reopens twice, and the third
      // press moves on.
      if (!itemList->resultLines.empty()) itemList->resultLines.erase(itemList->resultLines.begin());
      // The inn's night ends the member's turn; a meal goes back to the list.
      if (!itemList->resultLines.empty())
        justOpened = 1;
      else
        enter(*this, facilityId == FacilityInn ? ShopStateFarewell : ShopStateListAgain);
      break;
    case ShopStateReceive:
      if (!TalkStepDone(pad)) break;
      if (party && id >= 0) party->AddItem(static_cast<std::int16_t>(id));
      enter(*this, ShopStateListAgain);
      break;
    case ShopStateFarewell:
      if (TalkStepDone(pad)) {
        ++operatingPlayer;
        cursor = 0;
        enter(*this, ShopStateGreeting);
      }
      // Players come first in the numbering and companions after them: two players and one
      // companion are served as 0, 1 and 2, and the visit ends at 3.
      if (operatingPlayer >= playerNum + comNum) LeaveFacility();
      break;
    default: break;
  }
}
