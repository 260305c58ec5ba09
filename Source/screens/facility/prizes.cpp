// The prize exchange of the gambling house: the prizes of the house's list for a tenth of
// their price in chips (prices up or not), every one into the bag.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "chara/chara.h"
#include "chara/status.h"
#include "screen/screen_stage.h"
#include "screens/facility/facility_pad.h"
#include "screens/facility/gambling_house.h"
#include "screens/menu_frame.h"
#include "screens/text_convert.h"
#include "story/item_list.h"
#include "story/party.h"
#include "story/saturate.h"
#include "story/shop_list.h"
#include "text/speak_chara.h"

namespace {

// Runs the exchange as a chain of steps: the list, a confirmation, the thanks and the receipt,
// with refusals for too few chips or a full bag. UpdatePrizes handles the input of a step,
// MakePrizeLine its words and DrawPrizeList the rows. They find the item through s.cursor, so the
// cursor must stay on its row from the choice until receive has added the item. Chips are paid on
// the confirmation, two key waits before the item arrives.
constexpr int kLineList = 6;
constexpr int kLineConfirm = 8;
constexpr int kLineThanks = 10;
constexpr int kLineBagFull = 12;
constexpr int kLineNoChips = 40;

const std::vector<std::int32_t>& prizes(const CScreenStage& s) {
  // Static, so that the returned reference stays valid when there is no shop list.
  static const std::vector<std::int32_t> kNone;
  return s.shopList ? s.shopList->Goods(FacilityGamblingHouse, s.facilityParam) : kNone;
}

int prizeCount(const CScreenStage& s) { return static_cast<int>(prizes(s).size()); }

// The item under the cursor, or -1 on the leave entry.
int prizeUnderCursor(const CScreenStage& s) {
  if (s.cursor < 0 || s.cursor >= prizeCount(s)) return -1;
  const int id = prizes(s)[static_cast<std::size_t>(s.cursor)];
  // An invalid id also gives -1, so updateList tells the leave entry by the cursor, not by this
  // result.
  return ItemList::IsValidId(id) ? id : -1;
}

void backToMenu(CScreenStage& s) {
  GambleEnter(s, GambleStateMenuAgain);
  s.cursor = 0;
}

void updateList(CScreenStage& s, const FacilityPad& pad) {
  // The shops' goods cursor: the prizes are this house's goods.
  s.MoveGoodsCursor(pad, prizeCount(s));
  const int id = prizeUnderCursor(s);
  if (pad.buttonB >= 1) {
    MenuDeleteWindows(s.messageWindows);
    MenuSelectSound();
    // The first press of B moves to the leave entry, and a second one there leaves.
    if (s.cursor >= prizeCount(s))
      backToMenu(s);
    else
      s.cursor = prizeCount(s);
    return;
  }
  if (pad.buttonA < 1) return;
  MenuDeleteWindows(s.messageWindows);
  MenuSelectSound();
  if (s.cursor >= prizeCount(s)) {
    backToMenu(s);
    return;
  }
  const Party* party = GambleMemberParty(s, s.operatingPlayer);
  if (id < 0 || !party || !s.itemList) return;
  // Whole chips only, with the remainder dropped: a price of 155 costs 15 chips, and one below 10
  // costs nothing.
  const int price = s.itemList->prices[static_cast<std::size_t>(id)] / 10;
  // Every prize goes into the bag, so a full bag refuses any prize, not only takeout ones.
  if (party->chips - static_cast<std::int64_t>(price) < 0) {
    // Chips are tested before the bag, so a party short of both hears about the chips. Having
    // exactly the price is enough.
    GambleEnter(s, GambleStatePrizeNoChips);
  } else if (party->items.size() >= PartyItemLimit) {
    GambleEnter(s, GambleStatePrizeBagFull);
  } else {
    // Nothing is paid yet. The confirmation does not repeat these checks, so the chips and the bag
    // must not change in between.
    GambleEnter(s, GambleStatePrizeConfirm);
    s.subCursor = 0;
    GambleGesture(s, s.operatingPlayer, 1, 40);
  }
}

void updateConfirm(CScreenStage& s, const FacilityPad& pad) {
  GambleMoveAnswer(s, pad);
  const int id = prizeUnderCursor(s);
  // The first answer is yes; A on the second answer, or B on either, refuses.
  if (pad.buttonA >= 1 && s.subCursor == 0) {
    Party* party = GambleMemberParty(s, s.operatingPlayer);
    if (party && id >= 0 && s.itemList)
      party->chips = SaturatingAdd(party->chips,
                                   -static_cast<std::int64_t>(s.itemList->prices[static_cast<std::size_t>(id)] / 10));
    GambleEnter(s, GambleStatePrizeThanks);
    GambleGesture(s, s.operatingPlayer, 3, 20);
  } else if (pad.buttonA >= 1 || pad.buttonB >= 1) {
    GambleEnter(s, GambleStatePrizes);
    GambleGesture(s, s.operatingPlayer, 2, pad.buttonA >= 1 ? 36 : 35);
  }
}

// Every prize goes into the bag, none is used on the spot.
void receive(CScreenStage& s) {
  Party* party = GambleMemberParty(s, s.operatingPlayer);
  const int id = prizeUnderCursor(s);
  if (party && id >= 0) party->AddItem(static_cast<std::int16_t>(id));
  GambleEnter(s, GambleStatePrizes);
}

}  // namespace

void UpdatePrizes(CScreenStage& s, const FacilityPad& pad) {
  switch (s.step) {
    case GambleStatePrizes: updateList(s, pad); break;
    case GambleStatePrizeConfirm: updateConfirm(s, pad); break;
    case GambleStatePrizeThanks:
      if (GambleKey(s, pad)) {
        GambleEnter(s, GambleStatePrizeReceive);
        GambleGesture(s, s.operatingPlayer, 5, 85);
      }
      break;
    case GambleStatePrizeReceive:
      if (GambleKey(s, pad)) receive(s);
      break;
    case GambleStatePrizeNoChips:
    case GambleStatePrizeBagFull:
      if (GambleKey(s, pad)) GambleEnter(s, GambleStatePrizes);
      break;
    default: break;
  }
}

void MakePrizeLine(CScreenStage& s) {
  switch (s.step) {
    case GambleStatePrizes: GambleSay(s, kLineList); break;
    case GambleStatePrizeConfirm: GambleAsk(s, kLineConfirm); break;
    case GambleStatePrizeThanks: GambleSay(s, kLineThanks); break;
    case GambleStatePrizeNoChips: GambleSay(s, kLineNoChips); break;
    case GambleStatePrizeReceive: {
      const Chara* c = GambleMemberChara(s, s.operatingPlayer);
      const int id = prizeUnderCursor(s);
      // Without a valid id or an item list the name is empty, and the sentence is still shown.
      const std::string name = id >= 0 && s.itemList ? s.itemList->names[static_cast<std::size_t>(id)] : "";
      s.messageWindows.push_back(
          new SpeakChara(MenuWhiteFont(s), (c ? c->status->name : "") + "は　" + name + "を　うけとった", ""));
      break;
    }
    case GambleStatePrizeBagFull: GambleSay(s, kLineBagFull); break;
    default: break;
  }
}

void DrawPrizeList(CScreenStage& s) {
  const int n = prizeCount(s);
  for (int i = 0; i < n; ++i) {
    const int id = prizes(s)[static_cast<std::size_t>(i)];
    // An entry that is not a valid item leaves its row blank rather than closing the gap, so row i
    // still matches cursor i.
    if (!s.itemList || !ItemList::IsValidId(id)) continue;
    MenuText(s, s.itemList->names[static_cast<std::size_t>(id)].c_str(), 288, 144 + 32 * i);
    // The same division as in updateList and updateConfirm; the three must agree, or the price
    // shown would differ from the one charged.
    const int chips = s.itemList->prices[static_cast<std::size_t>(id)] / 10;
    MenuText(s, (CScreenStage::FormatDigitCells(chips, 8) + "まい").c_str(), 416, 144 + 32 * i);
  }
  // With 3 prizes the leave entry stands at 144 + 96 = 240, the row the tag reaches when the
  // cursor is 3.
  MenuText(s, "こうかんしない", 288, 144 + 32 * n);
  MenuText(s, GambleTag(s, s.operatingPlayer), 272, 144 + 32 * s.cursor);
  if (s.step == GambleStatePrizeConfirm && s.talkShown) GambleDrawAnswerMark(s);
}
