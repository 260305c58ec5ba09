// Freeing the game objects the screen holds. Each kind of object has one owner: an
// object that two lists name (a party member on the stage, its controller, a font in
// both font lists) is freed once.
#include <set>

#include "chara/back.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "engine/inputconvert.h"
#include "engine/sound.h"
#include "engine/sound_globals.h"
#include "screen/screen_stage.h"
#include "screens/text_convert.h"
#include "stage/stage.h"
#include "story/calculate_status.h"
#include "story/family.h"
#include "story/item_list.h"
#include "story/party.h"
#include "story/shop_list.h"
#include "text/chara_graphic.h"
#include "text/speak_chara.h"
#include "text/speech.h"
#include "text/string_chara.h"

namespace {

// Frees every distinct object named by the lists, then empties them.
template <class T, class... Lists>
void freeOnce(Lists&... lists) {
  std::set<T*> seen;
  auto take = [&](std::vector<T*>& list) {
    for (T* p : list) {
      if (p && seen.insert(p).second) delete p;
    }
    list.clear();
  };
  (take(lists), ...);
}

template <class T>
void freeOne(T*& p) {
  delete p;
  p = nullptr;
}

}  // namespace

void CScreenStage::FreeGameObjects() {
  freeOnce<Inputconvert>(inputs);
  freeOne(music);
  freeOne(battleMusic);
  freeOnce<SpeakChara>(messageWindows, speechSlots, talkLines);
  freeOnce<Speech>(speeches);
  freeOnce<StringChara>(fonts, fieldFonts);
  freeOnce<BodyGraphic>(bodyGraphicsA, bodyGraphics, bodyGraphicsB, bodyGraphicsC);
  freeOnce<FaceGraphic>(faceGraphics);
  freeOnce<ConsumptionGraphic>(consumptionGraphics);
  freeOne(damageGraphic);
  freeOne(weaponGraphic);
  freeOne(textConvert);
  freeOne(stage);
  freeOne(savedStage);
  freeOnce<Family>(families);
  freeOnce<Party>(parties);
  freeOne(itemList);
  freeOne(shopList);
  freeOne(calculateStatus);
  freeOnce<COMAction>(comActions, savedComActions, partyComActions, outComActions);
  // Characters are freed through their base; Chara has a virtual destructor.
  freeOnce<Chara>(charas, savedCharas, partyCharas, outCharas, sceneCharas);
  freeOne(scenery);
  freeOne(savedBack);
  freeOne(duelStatus);
  currentChara = nullptr;
  // The voice lines loaded while the screen lived (the stage, which owns its own
  // sounds, is gone by now).
  ReleaseVoiceSounds();
}
