// The title menu.
#include "screens/title.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "WinMain.h"
#include "engine/application.h"
#include "engine/effect_sound.h"
#include "engine/settings.h"
#include "engine/sound.h"
#include "platform/d3d9.h"
#include "platform/user32.h"
#include "play/stage_start_shared.h"
#include "screen/screen_stage.h"
#include "screens/save/save_file.h"
#include "screens/save/slot_list.h"
#include "stage/stage.h"
#include "story/party.h"
#include "text/speak_chara.h"
#include "text/string_chara.h"

#include "chara/chara.h"
#include "com/com_action.h"

namespace {

constexpr int kTitleEntries = 5;

struct TitleEntry {
  const char* text;
  int mode;
};

const TitleEntry kEntries[kTitleEntries] = {
    {"はじめから", ScreenModeOpening}, {"つづきから", ScreenModeLoad},      {"かちぬきはたしあい", ScreenModeDuelSetup},
    {"えでぃっと", ScreenModeEdit},    {"こんふぃぐ", ScreenModeKeyConfig},
};

// Takes an object out of a list that names it without owning it any more.
template <class T>
void forgetIn(std::vector<T*>& list, const std::set<T*>& gone) {
  list.erase(std::remove_if(list.begin(), list.end(), [&](T* p) { return p && gone.count(p) > 0; }), list.end());
}

}  // namespace

void CScreenStage::ClearLoadBuffers() {
  ClearSlotSummaries(*this);
  ClearLoadedValues();
}

void CScreenStage::ClearLoadedValues() {
  CScreenStage& s = *this;
  s.loadCharaNumbers.clear();
  s.loadCharaNames.clear();
  s.loadCharaOnTexts.clear();
  s.loadCharaTechniquesOn.clear();
  s.loadCharaOffTexts.clear();
  s.loadCharaTechniquesOff.clear();
  s.loadOutNumbers.clear();
  s.loadOutNames.clear();
  s.loadOutOnTexts.clear();
  s.loadOutTechniquesOn.clear();
  s.loadOutOffTexts.clear();
  s.loadOutTechniquesOff.clear();
  s.loadPlayerNumbers.clear();
  s.loadPlayerItemTexts.clear();
  s.loadPlayerItems.clear();
  s.loadPlayerEquippedTexts.clear();
  s.loadPlayerEquipped.clear();
  s.loadPlayerStoredTexts.clear();
  s.loadPlayerStoredItems.clear();
  s.loadEffectsOnText.clear();
  s.loadEffectsOn.clear();
  s.loadEffectsOffText.clear();
  s.loadEffectsOff.clear();
  s.loadSettings.clear();
  s.loadArea.clear();
  s.loadEventTexts.clear();
  s.loadEventFlags.clear();
  s.loadProcessDone.clear();
  s.loadFamilyProcesses.clear();
  s.loadTimedProcesses.clear();
  s.loadEventValues.clear();
  s.loadExtraMapX.clear();
  s.loadExtraMapY.clear();
  s.loadExtraMapState.clear();
  s.loadMainCharas.clear();
  s.loadExpandEvent.clear();
}

void LeaveForTitle(CScreenStage& s, int titleCursor) {
  MenuDropMusic(s);
  s.screenMode = ScreenModeTitle;
  s.cursor = titleCursor;
  s.subCursor = 0;
  s.blinkCount = 0;
  s.step = 0;
}

// ---- The title menu ----

// Deletes the party: the controllers first (a controller clears its character's pad),
// then the characters, then the possession records. Every other list that names one of
// these objects lets go of it, so no deleted object stays reachable.
void CScreenStage::TakePartyApart() {
  CScreenStage& s = *this;
  std::set<COMAction*> goneActions;
  for (auto* list : {&s.partyComActions, &s.outComActions}) {
    for (COMAction* a : *list) {
      if (a && goneActions.insert(a).second) {
        delete a;
      }
    }
    list->clear();
  }
  forgetIn(s.comActions, goneActions);
  forgetIn(s.savedComActions, goneActions);

  std::set<Chara*> goneCharas;
  for (auto* list : {&s.partyCharas, &s.outCharas}) {
    for (Chara* c : *list) {
      if (c && goneCharas.insert(c).second) {
        delete c;
      }
    }
    list->clear();
  }
  forgetIn(s.charas, goneCharas);
  forgetIn(s.savedCharas, goneCharas);
  forgetIn(s.sceneCharas, goneCharas);
  if (goneCharas.count(s.currentChara)) s.currentChara = nullptr;

  // Each record once, also those the characters pointed to.
  std::set<Party*> goneParties;
  for (Party* p : s.parties) {
    if (p && goneParties.insert(p).second) delete p;
  }
  s.parties.clear();
}

void CScreenStage::RunTitle() {
  // 1. A saved game puts the cursor on "つづきから".
  if (justOpened) {
    PointCursorAtSaves();
    justOpened = 0;
  }

  // 2. The first pad with any press drives the menu; sideways, kick and Select only end
  // the search.
  const MenuInput pad = MenuReadEveryPad(*this, MenuPadValues::Presses);
  const int move = pad.yPush;
  const bool confirm = pad.start || pad.confirm;

  // 3. A stage left over from play goes.
  delete stage;
  stage = nullptr;
  delete savedStage;
  savedStage = nullptr;

  // 4. The entry under the cursor.
  if (confirm && cursor >= 0 && cursor < kTitleEntries) {
    int entry = cursor;
    screenMode = kEntries[entry].mode;
    blinkCount = 0;
    subCursor = 0;
    cursor = 0;
    switch (entry) {
      case 0:  // a new story game
        std::fill(std::begin(wizardSteps), std::end(wizardSteps), 0);
        firstFrame = 1;
        namingList.clear();
        step = 0;
        TakePartyApart();
        effects.clear();
        stage = new Stage(stageNo, areaNo, false, false);
        PlaceStageListener(*this);
        break;
      case 1:  // load
        std::fill(std::begin(wizardSteps), std::end(wizardSteps), 0);
        firstFrame = 1;
        step = 0;
        cursor = 1;
        justOpened = 1;
        namingList.clear();
        wizardPicks.clear();
        TakePartyApart();
        ClearLoadBuffers();
        effects.clear();
        MenuStartMusic(*this, "Bgms/Menu.wav", "Bgms/Menu.txt");
        break;
      case 2:  // versus
        step = 0;
        firstFrame = 1;
        justOpened = 1;
        MenuStartMusic(*this, "Bgms/Opening.wav", "Bgms/Opening.txt");
        break;
      case 3:  // edit
        std::fill(std::begin(wizardSteps), std::end(wizardSteps), 0);
        firstFrame = 1;
        step = 0;
        namingList.clear();
        MenuStartMusic(*this, "Bgms/Menu.wav", "Bgms/Menu.txt");
        break;
      case 4:  // key configuration, on copies of the placement in use
        keyConfigAssigning = 0;
        joystickPlaceEdit = joystickPlace;
        keyPlaceEdit = keyPlace;
        MenuStartMusic(*this, "Bgms/Menu.wav", "Bgms/Menu.txt");
        break;
      default: break;
    }
  }

  // 5. to 7.
  if (move != 0) MenuSelectSound();
  if (++blinkCount >= 32) blinkCount = 0;
  cursor = std::clamp(cursor + move, 0, kTitleEntries - 1);

  // 8. The picture.
  MenuOpenFrame(*this, 0xFF000000u, true);
  MenuBackground(*this, 401);
  for (int i = 0; i < kTitleEntries; ++i) MenuText(*this, kEntries[i].text, 288, 176 + 32 * i);
  MenuText(*this, "えどのあばれもの", 256, 112);
  if (blinkCount >= 16) MenuText(*this, "＞", 272, 176 + 32 * cursor);
  MenuCloseFrame(*this, true);
}
