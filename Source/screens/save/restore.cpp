// Restoring a loaded game, or refusing it. The restore builds the story state from the load
// buffers into an empty state and hands over to the game-mode set-up; a file whose values
// the tables do not have is refused before anything is built.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "chara/chara.h"
#include "com/com_action.h"
#include "platform/files.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/save/restore.h"
#include "screens/save/slot_list.h"
#include "stage/stage.h"
#include "story/special_effects.h"

namespace {

void restoreSettings(CScreenStage& s) {
  const std::vector<int>& v = s.loadSettings;
  g_difficulty = v[0];
  s.messageSpeed = v[1];
  s.waterCurrent = v[2];
  s.waterInfluence = v[3];
  g_weaponLimit = v[4];
  s.enemyAppearance = static_cast<unsigned char>(v[5]);
  if (v.size() > 8) {
    s.henchmenTotal = v[6];
    g_techniqueAcquisition = v[7] != 0;
    g_attackBalance = v[8];
    g_defenceBalance = v[9];
    g_hardnessBalance = v[10];
    g_enemyHits = v[11] != 0;
  } else {
    // The older row: no technique acquisition or balances, the henchmen counted from 0.
    s.henchmenTotal = v[6] + 1;
    g_enemyHits = v[7] != 0;
  }
}

void restoreEffects(CScreenStage& s) {
  s.effects.assign(EffectSlotCount, ToggleNone);
  for (int e : s.loadEffectsOn) s.effects[static_cast<std::size_t>(e)] = ToggleOn;
  for (int e : s.loadEffectsOff) s.effects[static_cast<std::size_t>(e)] = ToggleOff;
}

template <class T>
void deleteAll(std::vector<T*>& list) {
  for (T* p : list) delete p;
  list.clear();
}

}  // namespace

void CScreenStage::RefuseLoad() {
  step = SaveStepChooseSlot;
  subCursor = 1;
  ClearLoadedValues();
  MenuSayLine(*this, "でーたを　ろーどできません");
}

void CScreenStage::RestoreLoadedGame() {
  // A set-up cancel after an earlier restore leaves its timed processes behind.
  timedProcesses.clear();

  // Values the tables lack turn the file away; so does a stage that does not load.
  std::string fault = RestoreFault(*this);
  Stage* made = nullptr;
  if (fault.empty()) {
    made = new Stage(loadArea[0], loadArea[1], false, false);
    if (made->loadError != 0) fault = "the stage of AREADATA does not load";
  }
  if (!fault.empty()) {
    delete made;
    plat::LogOnce("load: " + fault + "; the saved game is refused");
    RefuseLoad();
    return;
  }
  delete stage;  // none in the empty state the title leaves
  stage = made;

  // The fighters come first, on the new stage: without one of them nothing is kept.
  std::vector<Chara*> party, out;
  std::vector<COMAction*> partyActions, outActions;
  if (!RestoreCharas(*this, loadCharaNumbers, loadCharaNames, loadCharaTechniquesOn, loadCharaTechniquesOff, party,
                     partyActions) ||
      !RestoreCharas(*this, loadOutNumbers, loadOutNames, loadOutTechniquesOn, loadOutTechniquesOff, out, outActions)) {
    deleteAll(partyActions);
    deleteAll(party);
    delete stage;
    stage = nullptr;
    plat::LogOnce("load: a saved character cannot be made; the saved game is refused");
    RefuseLoad();
    return;
  }

  // 1.-4. Settings, main characters, place and special effects.
  restoreSettings(*this);
  mainCharas.resize(4, 0);
  for (std::size_t i = 0; i < mainCharas.size(); ++i) mainCharas[i] = loadMainCharas[i];
  stageNo = loadArea[0];
  areaNo = loadArea[1];
  restoreEffects(*this);

  // 6.-10. The player slots, their possessions, the party and the companions outside it.
  std::vector<int> slots = RestoreNamingList(loadCharaNumbers);
  namingList.insert(namingList.end(), slots.begin(), slots.end());
  RestoreParties(*this);
  partyCharas.insert(partyCharas.end(), party.begin(), party.end());
  partyComActions.insert(partyComActions.end(), partyActions.begin(), partyActions.end());
  outCharas.insert(outCharas.end(), out.begin(), out.end());
  outComActions.insert(outComActions.end(), outActions.begin(), outActions.end());

  // 11.-18. Story progress.
  RestoreStoryProgress(*this);

  // 19. On to the set-up, which builds no new story state.
  gameLoaded = 1;
  screenMode = ScreenModeGameModeSetup;
  blinkCount = 0;
  for (unsigned char& w : wizardSteps) w = 0;
  subCursor = 0;
  cursor = 0;
  firstFrame = 0;

  // 20. The buffers and slot summaries are done with.
  ClearLoadBuffers();
  checkLine.clear();
  computedCheckLine.clear();
}
