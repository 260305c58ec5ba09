// Freeing the game objects the screen holds. Each kind of object has one owner: an
// object that two lists name (a party member on the stage, its controller, a font in
// both font lists) is freed once.
#include <set>

#include "engine/inputconvert.h"
#include "engine/sound.h"
#include "engine/sound_globals.h"
#include "screen/screen_stage.h"

#if __has_include("text/speech.h")
#include "text/speech.h"
#define VANTORILE_HAVE_SPEECH 1
#endif
#if __has_include("text/string_chara.h")
#include "text/string_chara.h"
#define VANTORILE_HAVE_STRING_CHARA 1
#endif
#if __has_include("text/chara_graphic.h")
#include "text/chara_graphic.h"
#define VANTORILE_HAVE_CHARA_GRAPHIC 1
#endif
#if __has_include("text/speak_chara.h")
#include "text/speak_chara.h"
#define VANTORILE_HAVE_SPEAK_CHARA 1
#endif
#if __has_include("screens/text_convert.h")
#include "screens/text_convert.h"
#define VANTORILE_HAVE_TEXT_CONVERT 1
#endif
#if __has_include("stage/stage.h")
#include "stage/stage.h"
#define VANTORILE_HAVE_STAGE 1
#endif
#if __has_include("story/family.h")
#include "story/family.h"
#define VANTORILE_HAVE_FAMILY 1
#endif
#if __has_include("story/party.h")
#include "story/party.h"
#define VANTORILE_HAVE_PARTY 1
#endif
#if __has_include("story/item_list.h")
#include "story/item_list.h"
#define VANTORILE_HAVE_ITEM_LIST 1
#endif
#if __has_include("story/shop_list.h")
#include "story/shop_list.h"
#define VANTORILE_HAVE_SHOP_LIST 1
#endif
#if __has_include("story/calculate_status.h")
#include "story/calculate_status.h"
#define VANTORILE_HAVE_CALCULATE_STATUS 1
#endif
#if __has_include("chara/chara.h")
#include "chara/chara.h"
#define VANTORILE_HAVE_CHARA 1
#endif
#if __has_include("chara/status.h")
#include "chara/status.h"
#define VANTORILE_HAVE_STATUS 1
#endif
#if __has_include("chara/back.h")
#include "chara/back.h"
#define VANTORILE_HAVE_BACK 1
#endif
#if __has_include("com/com_action.h")
#include "com/com_action.h"
#define VANTORILE_HAVE_COM_ACTION 1
#endif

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

// A kind whose class is not part of the game yet has no objects to free.
template <class... Lists>
void forget(Lists&... lists) {
  (lists.clear(), ...);
}

}  // namespace

void CScreenStage::FreeGameObjects() {
  freeOnce<Inputconvert>(inputs);
  freeOne(music);
  freeOne(battleMusic);
#ifdef VANTORILE_HAVE_SPEAK_CHARA
  freeOnce<SpeakChara>(messageWindows, speechSlots, talkLines);
#else
  forget(messageWindows, speechSlots, talkLines);
#endif
#ifdef VANTORILE_HAVE_SPEECH
  freeOnce<Speech>(speeches);
#else
  forget(speeches);
#endif
#ifdef VANTORILE_HAVE_STRING_CHARA
  freeOnce<StringChara>(fonts, fieldFonts);
#else
  forget(fonts, fieldFonts);
#endif
#ifdef VANTORILE_HAVE_CHARA_GRAPHIC
  freeOnce<BodyGraphic>(bodyGraphicsA, bodyGraphics, bodyGraphicsB, bodyGraphicsC);
  freeOnce<FaceGraphic>(faceGraphics);
  freeOnce<ConsumptionGraphic>(consumptionGraphics);
  freeOne(damageGraphic);
  freeOne(weaponGraphic);
#else
  forget(bodyGraphicsA, bodyGraphics, bodyGraphicsB, bodyGraphicsC, faceGraphics, consumptionGraphics);
#endif
#ifdef VANTORILE_HAVE_TEXT_CONVERT
  freeOne(textConvert);
#endif
#ifdef VANTORILE_HAVE_STAGE
  freeOne(stage);
  freeOne(savedStage);
#endif
#ifdef VANTORILE_HAVE_FAMILY
  freeOnce<Family>(families);
#else
  forget(families);
#endif
#ifdef VANTORILE_HAVE_PARTY
  freeOnce<Party>(parties);
#else
  forget(parties);
#endif
#ifdef VANTORILE_HAVE_ITEM_LIST
  freeOne(itemList);
#endif
#ifdef VANTORILE_HAVE_SHOP_LIST
  freeOne(shopList);
#endif
#ifdef VANTORILE_HAVE_CALCULATE_STATUS
  freeOne(calculateStatus);
#endif
#ifdef VANTORILE_HAVE_COM_ACTION
  freeOnce<COMAction>(comActions, savedComActions, partyComActions, outComActions);
#else
  forget(comActions, savedComActions, partyComActions, outComActions);
#endif
#ifdef VANTORILE_HAVE_CHARA
  // Characters are freed through their base; Chara has a virtual destructor.
  freeOnce<Chara>(charas, savedCharas, partyCharas, outCharas, sceneCharas);
#else
  forget(charas, savedCharas, partyCharas, outCharas, sceneCharas);
#endif
#ifdef VANTORILE_HAVE_BACK
  freeOne(scenery);
  freeOne(savedBack);
#endif
#ifdef VANTORILE_HAVE_STATUS
  freeOne(duelStatus);
#endif
  currentChara = nullptr;
  // The voice lines loaded while the screen lived (the stage, which owns its own
  // sounds, is gone by now).
  ReleaseVoiceSounds();
}
