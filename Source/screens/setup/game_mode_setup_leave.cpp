// The set-up's two ways back from its first page: to the title after the opening, or,
// for a loaded game, to the load screen with the game discarded.
#include <algorithm>
#include <cstddef>
#include <iterator>

#include "chara/chara.h"
#include "engine/effect_sound.h"
#include "engine/sound_globals.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/setup/game_mode_setup.h"
#include "stage/stage.h"
#include "story/family.h"
#include "text/chara_graphic.h"

namespace {

constexpr int kDefaultMainCharas[4] = {0, 2, 4, 5};

// Frees the voices of a list from `first` on; the list keeps its length.
void freeVoices(std::vector<EffectSound*>& list, std::size_t first) {
  for (std::size_t i = first; i < list.size(); ++i) {
    delete list[i];
    list[i] = nullptr;
  }
}

template <class T>
void deleteAll(std::vector<T*>& list) {
  for (T* p : list) delete p;
  list.clear();
}

}  // namespace

void SetupLeaveForTitle(CScreenStage& s) {
  // 1. and 2.
  s.screenMode = ScreenModeTitle;
  s.blinkCount = 0;
  MenuDropMusic(s);

  // 3. The voices the opening loaded.
  freeVoices(g_qelvornteiVoices, 2);
  freeVoices(g_talkVoices, 36);
  freeVoices(g_eventVoices, 0);

  // 4. Its body sheets and bystanders.
  deleteAll(s.bodyGraphicsC);
  deleteAll(s.sceneCharas);
}

void SetupDiscardLoadedGame(CScreenStage& s) {
  // 1. The load screen opens afresh.
  s.screenMode = ScreenModeLoad;
  s.blinkCount = 0;
  std::fill(std::begin(s.wizardSteps), std::end(s.wizardSteps), 0);
  s.subCursor = 0;
  s.firstFrame = 1;
  s.step = 0;
  s.cursor = 1;
  s.justOpened = 1;

  // 2. and 3.
  if (s.mainCharas.size() < 4) s.mainCharas.resize(4, 0);
  std::copy(std::begin(kDefaultMainCharas), std::end(kDefaultMainCharas), s.mainCharas.begin());
  s.namingList.clear();

  // 4. to 6. The possession records, the controllers, then the characters.
  s.TakePartyApart();

  // 7. and 8. The scenario state and the families.
  s.eventFlags.clear();
  s.processDone.clear();
  deleteAll(s.families);

  // 9. The slot summaries, the load buffers and the effects.
  s.ClearLoadBuffers();
  s.effects.clear();

  // 10.
  delete s.stage;
  s.stage = nullptr;
}
