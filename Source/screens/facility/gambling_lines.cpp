// The host's lines of the house's own steps: the closed house, the greeting, the menu,
// joining, the chip purchase and the game choice.
#include <cstdint>
#include <string>

#include "screen/screen_stage.h"
#include "screens/facility/gambling_house.h"

namespace {

// Picks what the host says at each house step up to the game choice. MakeGamblingMenuLine looks at
// gamblingSwitch first and then at the step, and sends the text to a bubble, or to the bottom box
// when a yes or no is awaited. The step itself is left unchanged here, and a step without a case
// stays silent.
constexpr int kLineGreeting = 5;
constexpr int kLineFarewell = 7;
constexpr int kLineNoMoney = 11;
constexpr int kLineBought = 10;
constexpr int kLineMenuAgain = 14;
constexpr int kLineClosed = 16;
constexpr int kLineClosedAgain = 17;
constexpr int kLineMenu = 18;
constexpr int kLineJoin = 19;
constexpr int kLineBuy = 20;
constexpr int kLinePrice = 21;
constexpr int kLineJoined = 22;
constexpr int kLineGameChoice = 23;

void greet(CScreenStage& s, int line) {
  GambleSay(s, line);
  s.animStep = 1;
  s.animTimer = 56;
}

// The price in the font's digits, the last six of them only.
void askPrice(CScreenStage& s) {
  std::string digits = GambleDigits(ChipPrice(s, GambleEnteredChips(s)));
  const std::size_t cell = GambleDigits(0).size();
  // Digits are all equally wide, so trimming by whole cells cannot split one: 1234560 takes 14
  // bytes at 2 a cell, loses the first 2 and reads 234560.
  if (digits.size() > 6 * cell) digits.erase(0, digits.size() - 6 * cell);
  // The token must be set before the call below, because GambleHostLine formats its text with it.
  s.token = digits + "文";
  GambleHostLine(s, s.token + GambleShopLine(s, kLinePrice), GambleYesNoRow, true);
}

}  // namespace

void MakeGamblingMenuLine(CScreenStage& s) {
  if (!s.gamblingSwitch) {
    if (s.step == GambleStateGreeting) greet(s, kLineClosed);
    if (s.step == GambleStateMenu) GambleSay(s, kLineClosedAgain);
    return;
  }
  switch (s.step) {
    case GambleStateGreeting: greet(s, kLineGreeting); break;
    case GambleStateMenu: GambleSay(s, kLineMenu); break;
    case GambleStateLeave: GambleSay(s, kLineFarewell); break;
    case GambleStateJoinConfirm: GambleAsk(s, kLineJoin); break;
    case GambleStateBuyChips: GambleSay(s, kLineBuy); break;
    case GambleStateNoMoney: GambleSay(s, kLineNoMoney); break;
    case GambleStateBuyConfirm: askPrice(s); break;
    case GambleStateBought: GambleSay(s, kLineBought); break;
    case GambleStateMenuAgain: GambleSay(s, kLineMenuAgain); break;
    case GambleStateJoined: GambleSay(s, kLineJoined); break;
    case GambleStateGameChoice: GambleSay(s, kLineGameChoice); break;
    default: break;
  }
}
