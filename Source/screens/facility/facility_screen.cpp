// The facility screen: the frame every town building shares. One frame serves the member,
// makes the host line of a step just entered, runs the building, draws and advances the
// story, always in that order.
#include <algorithm>
#include <string>

#include "chara/chara.h"
#include "chara/status.h"
#include "screen/screen_stage.h"
#include "screens/facility/facility_pad.h"
#include "screens/facility/home_states.h"
#include "screens/menu_frame.h"
#include "story/shop_list.h"

namespace {

bool IsHomeStorageStep(int step) { return step >= HomeStateStorage && step <= HomeStateItemWithdraw; }

}  // namespace

void CScreenStage::RunFacility() {
  // An entrance naming no building would hold the party here for good.
  if (facilityId < FacilityHome || facilityId > FacilityArena) {
    LeaveFacility();
    return;
  }
  homeTalkEnds = false;
  facilitySelect = 0;
  for (Chara* c : charas)
    if (c && c->status->side == operatingPlayer + 1) currentChara = c;

  // The line of a step just entered; its time runs even when the step has none.
  if (justOpened) {
    MenuDeleteWindows(messageWindows);
    MenuDeleteWindows(talkLines);
    MakeFacilityLine();
    if (countdowns.empty()) countdowns.resize(1, 0);
    countdowns[0] = MessageFrames(messageSpeed);
    justOpened = 0;
  }
  UpdateFacilityBuilding();

  MenuOpenFrame(*this, 0xFFC80000u, false);
  MenuBackground(*this, 401);
  if (facilitySelect > 0) hudPage = hudPage ? 0 : 1;
  const int panelTarget = -640 * hudPage;
  if (hudPageX > panelTarget) hudPageX = std::max(panelTarget, hudPageX - 16);
  if (hudPageX < panelTarget) hudPageX = std::min(panelTarget, hudPageX + 16);
  const bool chipPanel = facilityId == FacilityGamblingHouse && gamblingSwitch && (step < 4 || step >= 8);
  if (chipPanel)
    DrawChipPanel();
  else
    DrawStatusPanel();
  DrawFacilityTitle();
  DrawFacilityMenus();
  DrawFacilityPicture();
  if (homeTalkEnds) CloseHomeTalk();
  RunFacilityProcesses();
  MenuCloseFrame(*this, false);
  MenuBlinkAdvance(*this);
  gambleWait = std::max(0, gambleWait - 1);
}

void CScreenStage::MakeFacilityLine() {
  switch (facilityId) {
    case FacilityHome: MakeHomeLine(); break;
    case FacilityGamblingHouse: MakeGamblingLine(); break;
    case FacilityArena: MakeArenaLine(); break;
    default: MakeShopLine(); break;
  }
}

void CScreenStage::UpdateFacilityBuilding() {
  switch (facilityId) {
    case FacilityHome:
      if (IsHomeStorageStep(step))
        UpdateStorage();
      else
        UpdateHome();
      break;
    case FacilityGamblingHouse: UpdateGamblingHouse(); break;
    case FacilityArena: UpdateArena(); break;
    default: UpdateShop(); break;
  }
}

void CScreenStage::DrawFacilityMenus() {
  switch (facilityId) {
    case FacilityHome:
      if (IsHomeStorageStep(step))
        DrawStorage();
      else if (step >= HomeStateMenu)
        DrawHome();
      break;
    case FacilityGamblingHouse: DrawGamblingHouse(); break;
    case FacilityArena: DrawArena(); break;
    default: DrawShopList(); break;
  }
}
