// The home base: とらきち's greeting or the story's home talk, the menu of four entries, the
// farewell, and the way into the companion and carried-object selections.
#include <cstddef>
#include <string>

#include "chara/chara.h"
#include "chara/status.h"
#include "play/scenario.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "screens/facility/facility_pad.h"
#include "screens/facility/home_states.h"
#include "screens/menu_frame.h"
#include "sphere/hold_sphere.h"
#include "stage/stage.h"

namespace {

// Runs a visit to the home base, from the greeting through the menu to a selection screen, the
// storage or the door. MakeHomeLine supplies the speech for the current step and UpdateHome moves
// the step on, setting justOpened at each change. A pending home talk takes the place of the
// greeting, with familyProgress counting its lines. The talk is only marked as ending when the
// party goes on to a selection or leaves; CloseHomeTalk is what records it as done.
const char* const kHomeHost = "とらきち";
// The host line of each step 0-6; step 2, the menu, has none.
const int kHomeLines[7] = {0, 1, -1, 2, 3, 4, 4};

// Objects lying about or carried by someone who is not a player.
int LooseObjects(const CScreenStage& s) {
  int n = 0;
  for (const Chara* c : s.charas) {
    if (!c || c->status->charaType < 2) continue;
    const Status* taker = c->holdSphere ? c->holdSphere->taker : nullptr;
    // Objects nobody holds count as well as those held by a taker whose playerNumber is 0; what a
    // player carries does not.
    if (!taker || taker->playerNumber == 0) ++n;
  }
  return n;
}

}  // namespace

bool CScreenStage::HomeTalkPending() const {
  // Only a home talk that is still due counts; "none" (0) must not close process 0.
  return Scenario::Kind(*this, eventProcess) == ProcessKindHomeTalk && Scenario::Runnable(*this, eventProcess);
}

int CScreenStage::HomeTalkLineCount() const {
  // A talk number outside the lists counts as a talk of no lines, so MakeHomeLine falls back to
  // the host's greeting and one finished step leads to the menu.
  if (eventTalkNo < 0 || static_cast<std::size_t>(eventTalkNo) >= homeTalkLists.size()) return 0;
  return static_cast<int>(homeTalkLists[static_cast<std::size_t>(eventTalkNo)].size());
}

void CScreenStage::MakeHomeLine() {
  if (step >= HomeStateStorage) {
    MakeStorageLine();
    return;
  }
  if (step != HomeStateGreeting) {
    // The range test guards the table lookup, and -1 keeps the menu silent. With homeSwitch set,
    // the host says nothing at these steps.
    if (!homeSwitch && step >= 0 && step < 7 && kHomeLines[step] >= 0) MakeHostLine(kHomeHost, kHomeLines[step]);
    return;
  }
  bool made = false;
  if (HomeTalkPending() && familyProgress >= 0 && familyProgress < HomeTalkLineCount()) {
    MakeHomeTalkLine();
    made = true;
  } else if (!homeSwitch) {
    MakeHostLine(kHomeHost, 0);
    made = true;
  }
  // Each line of a longer talk comes through here, so an animation still running is left to finish
  // instead of being restarted.
  if (made && animTimer == 0) {
    animStep = 1;
    animTimer = 52;
  }
}

void CScreenStage::UpdateHome() {
  const FacilityPad pad = ReadFacilityPad(false);
  switch (step) {
    case HomeStateGreeting:
      if (!TalkStepDone(pad)) break;
      justOpened = 1;
      if (!HomeTalkPending()) {
        step = HomeStateWelcomeBack;
      } else if (++familyProgress >= HomeTalkLineCount()) {
        step = HomeStateMenu;
      }
      break;
    case HomeStateWelcomeBack:
    case HomeStateFarewell:
      if (!TalkStepDone(pad)) break;
      justOpened = 1;
      // The right side still reads the old step, so the welcome leads to the menu and the farewell
      // to leaving.
      step = step == HomeStateWelcomeBack ? HomeStateMenu : HomeStateLeave;
      break;
    case HomeStateMenu: UpdateHomeMenu(pad); break;
    case HomeStateLeave:
      if (TalkStepDone(pad)) LeaveHome();
      break;
    case HomeStatePartySelect:
    case HomeStateWeaponSelect:
      if (!TalkStepDone(pad)) break;
      // The step is kept as it is; only screenMode changes, and it is chosen from that step.
      screenMode = step == HomeStatePartySelect ? ScreenModePartySelect : ScreenModeWeaponSelect;
      if (HomeTalkPending()) homeTalkEnds = true;
      justOpened = 1;
      MenuStartMusic(*this, "Bgms/Menu.wav", "Bgms/Menu.txt");
      break;
    default: break;
  }
}

void CScreenStage::UpdateHomeMenu(const FacilityPad& pad) {
  const int move = pad.pushY > 0 ? 1 : pad.pushY < 0 ? -1 : 0;
  cursor += move;
  MenuClampCursor(cursor, HomeMenuParty, HomeMenuNothing, 1, pad.pushY);
  if (pad.buttonB) {
    if (cursor == HomeMenuNothing) {
      justOpened = 1;
      step = HomeStateFarewell;
    } else {
      // B first goes to the last entry and says farewell only when pressed there. It does not
      // return, so A in the same frame acts on that entry.
      cursor = HomeMenuNothing;
    }
    MenuSelectSound();
  }
  if (!pad.buttonA) return;
  switch (cursor) {
    case HomeMenuParty:
      justOpened = 1;
      step = HomeStatePartySelect;
      break;
    case HomeMenuWeapon:
      // The players' new objects must still fit under the limit of loose objects.
      if (LooseObjects(*this) + playerNum <= g_weaponLimit) {
        justOpened = 1;
        step = HomeStateWeaponSelect;
      }
      break;
    case HomeMenuStorage:
      // Storage begins with the first player and the top row, so the menu's own cursor position
      // must not carry over.
      cursor = 0;
      operatingPlayer = 0;
      justOpened = 1;
      step = HomeStateStorage;
      break;
    default:
      justOpened = 1;
      step = HomeStateFarewell;
      break;
  }
  MenuSelectSound();
}

void CScreenStage::LeaveHome() {
  cursor = 0;
  justOpened = 1;
  if (HomeTalkPending()) homeTalkEnds = true;
  // The timed processes start their count afresh, and the party stands at the door again.
  processTimer = 36000;
  for (Chara* c : charas) {
    // Only characters on a side are put back at the exit point, and without a stage there is
    // nowhere to place them.
    if (!c || c->status->side < 1 || !stage) continue;
    c->ChangeArea(stage->mapWidth, stage->mapDepth);
    stage->PlaceAtShopPoint(c->status, exitPoint);
  }
  // This pass has no side test: the exit request is cleared for all characters, while the screen
  // position is set for players only.
  for (Chara* c : charas) {
    if (!c) continue;
    c->status->exitRequest = 0;
    if (c->status->playerNumber >= 1) c->status->screenX = 304;
  }
  LeaveFacility();
}

void CScreenStage::CloseHomeTalk() {
  // Both calls need the process number, so it is cleared only after them. Setting familyProgress
  // back to 0 lets the next talk start at its first line.
  Scenario::SetDone(*this, eventProcess, true);
  SetProcessFlags(eventProcess);
  eventProcess = 0;
  eventTalkNo = 0;
  familyProgress = 0;
}

void CScreenStage::DrawHome() {
  static const char* const entries[4] = {"なかまをかえる", "ぶき", "きんぴんあずかり", "べつにない"};
  for (int i = 0; i < 4; ++i) MenuText(*this, entries[i], 288, 144 + 32 * i);
  // The mark uses the same 32-pixel spacing as the entries, so cursor 2 puts it at 208, beside the
  // third one.
  MenuText(*this, "＞", 272, 144 + 32 * cursor);
}
