// The gambling house: whose pad runs a frame, the host line of each step and the hand-over
// of the steps to the house menu, the two games and the prize exchange.
#include "screens/facility/gambling_house.h"

#include <algorithm>
#include <cstddef>

#include "screen/screen_stage.h"
#include "screens/facility/facility_pad.h"
#include "screens/menu_frame.h"

namespace {

FacilityPad padOf(const MenuInput& in, bool holdX) {
  FacilityPad pad;
  pad.pushX = static_cast<short>(in.xPush);
  pad.pushY = static_cast<short>(in.yPush);
  pad.holdX = static_cast<short>(holdX ? in.xHold : 0);
  pad.holdY = static_cast<short>(in.yHold);
  pad.buttonA = static_cast<short>(in.confirm);
  pad.buttonB = static_cast<short>(in.back);
  pad.select = static_cast<short>(in.select);
  pad.start = static_cast<short>(in.start);
  return pad;
}

bool isGambler(const CScreenStage& s, int member) {
  return member >= 0 && static_cast<std::size_t>(member) < s.gamblers.size() &&
         s.gamblers[static_cast<std::size_t>(member)];
}

// A player serves itself. A companion's turn, and every step after the last member, take the
// first human pad with any input; once a game is chosen, only gambling players' pads count
// while any player gambles. A held horizontal direction picks the pad but gives nothing.
FacilityPad gatherPad(const CScreenStage& s) {
  const int players = std::min<int>(s.playerNum, static_cast<int>(s.inputs.size()));
  if (s.operatingPlayer >= 0 && s.operatingPlayer < s.playerNum) {
    if (s.operatingPlayer >= players) return FacilityPad{};
    return padOf(MenuReadPad(s.inputs[static_cast<std::size_t>(s.operatingPlayer)]), true);
  }
  bool onlyGamblers = false;
  if (s.gamblingSwitch && s.step >= GambleStateGameChoice)
    for (int p = 0; p < players; ++p) onlyGamblers = onlyGamblers || isGambler(s, p);
  for (int p = 0; p < players; ++p) {
    if (onlyGamblers && !isGambler(s, p)) continue;
    const MenuInput in = MenuReadPad(s.inputs[static_cast<std::size_t>(p)]);
    if (in.Any()) return padOf(in, false);
  }
  return FacilityPad{};
}

}  // namespace

void CScreenStage::MakeGamblingLine() {
  if (step <= GambleStateGameChoice)
    MakeGamblingMenuLine(*this);
  else if (step <= GambleStateBetAgain)
    MakeChoHanLine(*this);
  else if (step <= GambleStateOichoPayout)
    MakeOichoLine(*this);
  else
    MakePrizeLine(*this);
}

void CScreenStage::UpdateGamblingHouse() {
  const FacilityPad pad = gatherPad(*this);
  facilitySelect = pad.select;
  if (!gamblingSwitch || step <= GambleStateGameChoice)
    UpdateGamblingMenu(*this, pad);
  else if (step <= GambleStateBetAgain)
    UpdateChoHan(*this, pad);
  else if (step <= GambleStateOichoPayout)
    UpdateOichoKabu(*this, pad);
  else
    UpdatePrizes(*this, pad);
}
