// The home base's storage: each member in turn moves money between purse and deposit, digit
// by digit, and items between bag and store. Refused moves are silent and change nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "chara/chara.h"
#include "chara/status.h"
#include "engine/audio.h"
#include "engine/effect_sound.h"
#include "play/story_human.h"
#include "screen/screen_stage.h"
#include "screens/facility/facility_pad.h"
#include "screens/facility/home_states.h"
#include "screens/menu_frame.h"
#include "story/party.h"
#include "story/saturate.h"

namespace {

// Moves money and items between what a member carries and what is stored, through a tree of menus
// held in `step`. UpdateStorage reads the pad once a call and hands it to the current step; A goes
// deeper or carries out the move, and B goes back. The steps share `cursor`, so each change of
// menu has to leave it on a row that suits the next one. Passing the end entry serves the next
// member, and after the last the home menu returns.
constexpr int kAmountDigits = 7;
constexpr int kStorePage = 16;

void PlayEffect(int slot) {
  // A slot without a loaded sound is passed over in silence.
  if (g_effectSounds[slot]) g_effectSounds[slot]->Play(false);
}

// A menu of `entries`: a press that stays inside sounds, one past either end steps back.
void MoveMenuCursor(int& cursor, int entries, const FacilityPad& pad) {
  const int move = pad.pushY > 0 ? 1 : pad.pushY < 0 ? -1 : 0;
  cursor += move;
  if (cursor < 0)
    cursor = 0;
  else if (cursor >= entries)
    cursor = entries - 1;
  else if (pad.pushY)
    MenuSelectSound();
}

}  // namespace

std::int64_t CScreenStage::StorageAmount() const {
  // Digit 0 is the lowest, so the loop runs from the top down: 5, 2, 1 followed by zeros reads as
  // 125. An empty list gives 0.
  std::int64_t a = 0;
  for (int i = std::min<int>(kAmountDigits, static_cast<int>(amountDigits.size())) - 1; i >= 0; --i)
    a = a * 10 + amountDigits[static_cast<std::size_t>(i)];
  return a;
}

// Null when nobody is being served; the item steps then count zero items and the amount step moves
// nothing.
Party* CScreenStage::StorageParty() const { return currentChara ? PartyOf(*this, *currentChara->status) : nullptr; }

void CScreenStage::UpdateStorage() {
  const FacilityPad pad = ReadFacilityPad(operatingPlayer < playerNum);
  switch (step) {
    case HomeStateStorage: UpdateStorageMenu(pad); break;
    case HomeStateMoney:
      MoveMenuCursor(cursor, 2, pad);
      if (pad.buttonB) {
        cursor = 0;
        OpenHomeStep(HomeStateStorage);
        MenuSelectSound();
      } else if (pad.buttonA) {
        // The cursor is kept, unlike on entering the item lists, so the label stays on the chosen
        // row during the amount entry and after B.
        OpenHomeStep(cursor == 1 ? HomeStateMoneyWithdraw : HomeStateMoneyDeposit);
        amountDigits.assign(kAmountDigits, 0);
        amountDigitCursor = 0;
        MenuSelectSound();
      }
      break;
    case HomeStateItems:
      MoveMenuCursor(cursor, 2, pad);
      if (pad.buttonB) {
        // Goes back to the items row, as the money menu goes back to row 0.
        cursor = 1;
        OpenHomeStep(HomeStateStorage);
        MenuSelectSound();
      } else if (pad.buttonA) {
        if (cursor == 1) subCursor = 0;
        // The step must be chosen before the cursor is cleared, since the cursor says which way
        // the items go.
        OpenHomeStep(cursor == 1 ? HomeStateItemWithdraw : HomeStateItemDeposit);
        cursor = 0;
        MenuSelectSound();
      }
      break;
    case HomeStateMoneyDeposit:
    case HomeStateMoneyWithdraw: UpdateStorageAmount(pad); break;
    case HomeStateItemDeposit: UpdateItemDeposit(pad); break;
    case HomeStateItemWithdraw: UpdateItemWithdraw(pad); break;
    default: break;
  }
}

void CScreenStage::OpenHomeStep(int newStep) {
  justOpened = 1;
  step = newStep;
}

void CScreenStage::UpdateStorageMenu(const FacilityPad& pad) {
  MoveMenuCursor(cursor, 3, pad);
  if (pad.buttonB) {
    // B first moves to the end entry, and only a second press there passes on to the next member.
    if (cursor == 2) {
      justOpened = 1;
      ++operatingPlayer;
      cursor = 0;
    } else {
      cursor = 2;
    }
    MenuSelectSound();
  } else if (pad.buttonA) {
    if (cursor == 0) OpenHomeStep(HomeStateMoney);
    if (cursor == 1) OpenHomeStep(HomeStateItems);
    if (cursor == 2) {
      justOpened = 1;
      ++operatingPlayer;
    }
    // Reset only after the three tests above; clearing it earlier would let a later row's choice
    // be lost.
    cursor = 0;
    MenuSelectSound();
  }
  // After the last member the home base's menu comes back on "きんぴんあずかり".
  if (operatingPlayer >= playerNum + comNum) {
    cursor = HomeMenuStorage;
    OpenHomeStep(HomeStateMenu);
  }
}

void CScreenStage::UpdateStorageAmount(const FacilityPad& pad) {
  if (amountDigits.size() < static_cast<std::size_t>(kAmountDigits)) amountDigits.resize(kAmountDigits, 0);
  int c = std::min<int>(amountDigitCursor, kAmountDigits - 1);
  // Up raises the digit; it wraps within itself and never carries.
  int digit = amountDigits[static_cast<std::size_t>(c)] + StepWithRepeat(repeatY, -pad.pushY, -pad.holdY);
  // The remainder of a negative number is negative in C++, hence the added 10: -1 becomes 9, and
  // 10 becomes 0.
  amountDigits[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>((digit % 10 + 10) % 10);
  if (pad.pushY) MenuSelectSound();
  // Left goes to the higher digits.
  c += StepWithRepeat(repeatX, -pad.pushX, -pad.holdX);
  if (c < 0)
    c = 0;
  else if (c >= kAmountDigits)
    c = kAmountDigits - 1;
  else if (pad.pushX)
    MenuSelectSound();
  amountDigitCursor = static_cast<unsigned char>(c);

  // Tested before the transfer, so A and B pressed together drop the entered sum and move nothing.
  if (pad.buttonB) {
    OpenHomeStep(HomeStateMoney);
    amountDigits.clear();
    amountDigitCursor = 0;
    return;
  }
  Party* party = StorageParty();
  const std::int64_t a = StorageAmount();
  if (!pad.buttonA || a == 0 || !party) return;
  // The two references set the direction, so the check and the transfer below serve both steps.
  std::int32_t& from = step == HomeStateMoneyDeposit ? party->money : party->deposit;
  std::int32_t& to = step == HomeStateMoneyDeposit ? party->deposit : party->money;
  // The sum moves whole or not at all: with 500 available, 500 passes and 501 is refused.
  if (from < a) return;
  from = SaturatingAdd(from, -a);
  to = SaturatingAdd(to, a);
  // With the digits back at zero, another press of A stops at the a == 0 test until a new sum is
  // entered.
  amountDigits.assign(kAmountDigits, 0);
  PlayEffect(SoundCoin1);
}

void CScreenStage::UpdateItemDeposit(const FacilityPad& pad) {
  Party* party = StorageParty();
  const int n = party ? static_cast<int>(party->items.size()) : 0;
  if (n > 0) {
    cursor += StepWithRepeat(repeatY, pad.pushY, pad.holdY);
    if (cursor < 0)
      cursor = 0;
    else if (cursor >= n)
      cursor = n - 1;
    else if (pad.pushY)
      MenuSelectSound();
  }
  if (pad.buttonB) {
    MenuDeleteWindows(messageWindows);
    cursor = 0;
    OpenHomeStep(HomeStateItems);
    return;
  }
  if (pad.buttonA && n > 0) {
    const auto i = static_cast<std::size_t>(cursor);
    // `equipped` runs parallel to `items`; an item beyond its end counts as not worn. Worn items
    // stay in the bag.
    const bool worn = i < party->equipped.size() && party->equipped[i];
    if (!worn) {
      MenuDeleteWindows(messageWindows);
      party->storedItems.push_back(party->items[i]);
      party->RemoveItemAt(cursor);
      // Taking the last of three items moves the cursor from 2 to 1, and taking the only item
      // leaves it at 0.
      if (cursor >= static_cast<int>(party->items.size())) cursor = std::max(0, cursor - 1);
      PlayEffect(SoundTransfer);
    }
  }
  const bool moved = pad.buttonA || pad.pushY || repeatY == 28 || repeatY == -28;
  if (party && !party->items.empty() && moved) DescribeItem(party->items[static_cast<std::size_t>(cursor)]);
}

void CScreenStage::UpdateItemWithdraw(const FacilityPad& pad) {
  Party* party = StorageParty();
  const int m = party ? static_cast<int>(party->storedItems.size()) : 0;
  // r is the row within the page and p the page, both aliases of members that DrawStorage reads.
  int& r = cursor;
  int& p = subCursor;
  if (m > 0) {
    r += StepWithRepeat(repeatY, pad.pushY, pad.holdY);
    // The last page may be short: with 20 items, page 1 has 4 rows.
    const int rows = std::min(m - kStorePage * p, kStorePage);
    if (r < 0)
      r = 0;
    else if (r >= rows)
      r = std::max(0, rows - 1);
    else if (pad.pushY)
      MenuSelectSound();
  }
  if (m >= kStorePage + 1) {
    p += StepWithRepeat(repeatX, pad.pushX, pad.holdX);
    const int pages = (m + kStorePage - 1) / kStorePage;
    if (p < 0)
      p = 0;
    else if (p >= pages)
      p = pages - 1;
    else if (pad.pushX)
      MenuSelectSound();
    // A turn to a shorter page pulls the row back: with 20 items, row 9 becomes row 3 on page 1.
    if (r >= m - kStorePage * p) r = m - kStorePage * p - 1;
  }
  if (pad.buttonB) {
    MenuDeleteWindows(messageWindows);
    cursor = 0;
    subCursor = 0;
    OpenHomeStep(HomeStateItems);
    return;
  }
  // m is above zero only with a party, so this test also guards the pointer used after it.
  if (pad.buttonA && m > 0 && static_cast<int>(party->items.size()) < PartyItemLimit) {
    MenuDeleteWindows(messageWindows);
    const auto k = static_cast<std::size_t>(kStorePage * p + r);
    // Added before the erase, which would shift the following item into position k.
    party->AddItem(party->storedItems[k]);
    party->storedItems.erase(party->storedItems.begin() + static_cast<std::ptrdiff_t>(k));
    // Taking the last stored item steps the row up. If it was alone on its page, the view goes to
    // the end of the page before: with 17 items, page 1 row 0 becomes page 0 row 15.
    if (k >= party->storedItems.size()) --r;
    if (r < 0) {
      if (p == 0) {
        r = 0;
      } else {
        r = kStorePage - 1;
        --p;
      }
    }
    PlayEffect(SoundTransfer);
  }
  const bool moved =
      pad.buttonA || pad.pushY || pad.pushX || repeatY == 28 || repeatY == -28 || repeatX == 28 || repeatX == -28;
  if (party && !party->storedItems.empty() && moved) {
    // The index is held to the last stored item; the list is known not to be empty, so size() - 1
    // does not wrap.
    const auto k = std::min(static_cast<std::size_t>(kStorePage * p + r), party->storedItems.size() - 1);
    DescribeItem(party->storedItems[k]);
  }
}
