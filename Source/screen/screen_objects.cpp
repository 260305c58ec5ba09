// Freeing the game objects the screen holds. Each kind of object has one owner: an
// object that two lists name (a party member on the stage, its controller, a font in
// both font lists) is freed once.
#include "chara/status.h"
#include "engine/inputconvert.h"
#include "engine/sound.h"
#include "engine/sound_globals.h"
#include "screen/free_once.h"
#include "screen/screen_stage.h"
#include "screens/text_convert.h"
#include "stage/stage.h"
#include "story/calculate_status.h"
#include "story/item_list.h"
#include "story/shop_list.h"
#include "text/chara_graphic.h"
#include "text/speak_chara.h"
#include "text/speech.h"
#include "text/string_chara.h"

void CScreenStage::FreeGameObjects() {
  // The game's objects first, while the pads their controllers clear still exist.
  FreePlayObjects();
  FreeOnce<Inputconvert>(inputs);
  FreeOne(music);
  FreeOne(battleMusic);
  FreeOnce<SpeakChara>(messageWindows, speechSlots, talkLines);
  FreeOnce<Speech>(speeches);
  FreeOnce<StringChara>(fonts, fieldFonts);
  FreeOnce<BodyGraphic>(bodyGraphicsA, bodyGraphics, bodyGraphicsB, bodyGraphicsC);
  FreeOnce<FaceGraphic>(faceGraphics);
  FreeOnce<ConsumptionGraphic>(consumptionGraphics);
  FreeOne(damageGraphic);
  FreeOne(weaponGraphic);
  FreeOne(textConvert);
  FreeOne(stage);
  FreeOne(savedStage);
  FreeOne(itemList);
  FreeOne(shopList);
  FreeOne(calculateStatus);
  FreeOne(importGearStatus);
  // The voice lines loaded while the screen lived (the stage, which owns its own
  // sounds, is gone by now).
  ReleaseVoiceSounds();
}
