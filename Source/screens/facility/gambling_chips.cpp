// Buying chips: six digits entered one by one, the price (10 a chip, more while prices are
// up), the yes/no and the purchase, and the entry's drawing.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>

#include "chara/chara.h"
#include "chara/status.h"
#include "screen/screen_stage.h"
#include "screens/facility/facility_pad.h"
#include "screens/facility/gambling_house.h"
#include "screens/menu_frame.h"
#include "story/party.h"
#include "story/saturate.h"

namespace {

constexpr int kDigits = 6;

// Up adds one to the digit under the cursor, down takes one; a held key repeats. A digit
// wraps without carrying into the next.
void changeDigit(CScreenStage& s, const FacilityPad& pad) {
  if (s.amountDigits.size() < kDigits) s.amountDigits.resize(kDigits, 0);
  std::uint8_t& digit = s.amountDigits[std::min<std::size_t>(s.amountDigitCursor, kDigits - 1)];
  int value = digit + StepWithRepeat(s.repeatY, -pad.pushY, -pad.holdY);
  if (value < 0) value = 9;
  if (value > 9) value = 0;
  digit = static_cast<std::uint8_t>(value);
  if (pad.pushY) MenuSelectSound();
  if (!pad.pushX) return;
  const int moved = s.amountDigitCursor + (pad.pushX < 0 ? 1 : -1);
  if (moved < 0 || moved >= kDigits) return;
  s.amountDigitCursor = static_cast<unsigned char>(moved);
  MenuSelectSound();
}

void updateEntry(CScreenStage& s, const FacilityPad& pad) {
  changeDigit(s, pad);
  if (pad.buttonB >= 1) {
    GambleEnter(s, GambleStateMenuAgain);
    s.cursor = 0;
    s.amountDigits.clear();
    s.amountDigitCursor = 0;
    return;
  }
  const int n = GambleEnteredChips(s);
  if (pad.buttonA < 1 || n == 0) return;
  const Party* party = GambleMemberParty(s, s.operatingPlayer);
  if (!party || ChipPrice(s, n) > party->money) {
    GambleEnter(s, GambleStateNoMoney);
    return;
  }
  GambleEnter(s, GambleStateBuyConfirm);
  s.subCursor = 0;
  GambleGesture(s, s.operatingPlayer, 1, 40);
}

void updateConfirm(CScreenStage& s, const FacilityPad& pad) {
  GambleMoveAnswer(s, pad);
  if (pad.buttonA >= 1 && s.subCursor == 0) {
    const int n = GambleEnteredChips(s);
    if (Party* party = GambleMemberParty(s, s.operatingPlayer)) {
      party->chips = SaturatingAdd(party->chips, n);
      party->money = SaturatingAdd(party->money, -static_cast<std::int64_t>(ChipPrice(s, n)));
    }
    GambleEnter(s, GambleStateBought);
    s.amountDigits.assign(kDigits, 0);
    s.amountDigitCursor = 0;
    GambleGesture(s, s.operatingPlayer, 2, 20);
  } else if (pad.buttonB >= 1 || pad.buttonA >= 1) {
    GambleEnter(s, GambleStateBuyChips);
  }
}

}  // namespace

int GambleEnteredChips(const CScreenStage& s) {
  int n = 0;
  for (int i = std::min<int>(kDigits, static_cast<int>(s.amountDigits.size())) - 1; i >= 0; --i)
    n = n * 10 + s.amountDigits[static_cast<std::size_t>(i)];
  return n;
}

// Ten money a chip; while the member's prices are up a tenth more (one more below 10).
int ChipPrice(CScreenStage& s, int n) {
  const int price = SaturatingInt(10.0 * n);
  const Chara* c = GambleMemberChara(s, s.operatingPlayer);
  if (!c || !c->status->priceUp) return price;
  return price >= 10 ? SaturatingAdd(price, price / 10) : price + 1;
}

void UpdateChipPurchase(CScreenStage& s, const FacilityPad& pad) {
  switch (s.step) {
    case GambleStateBuyChips: updateEntry(s, pad); break;
    case GambleStateBuyConfirm: updateConfirm(s, pad); break;
    case GambleStateNoMoney:
    case GambleStateBought:
      if (GambleKey(s, pad)) GambleEnter(s, GambleStateBuyChips);
      break;
    default: break;
  }
}

// The member's chips, the entered number with all six digits and the blinking digit mark.
void DrawChipPurchase(CScreenStage& s) {
  const Party* party = GambleMemberParty(s, s.operatingPlayer);
  MenuText(s, "もちふだ", 288, 176);
  MenuText(s, (CScreenStage::FormatDigitCells(party ? party->chips : 0, 7) + "まい").c_str(), 416, 176);
  std::string entered;
  char digit[8];
  for (int i = kDigits - 1; i >= 0; --i) {
    const int d = static_cast<std::size_t>(i) < s.amountDigits.size() ? s.amountDigits[static_cast<std::size_t>(i)] : 0;
    std::snprintf(digit, sizeof digit, "%d0", d);
    entered += digit;
  }
  MenuText(s, (entered + "まい").c_str(), 432, 240);
  if (s.blinkCount >= 16) MenuText(s, "￣", 512 - 16 * s.amountDigitCursor, 256);
  if (s.step == GambleStateBuyConfirm && s.talkShown) GambleDrawAnswerMark(s);
}
