// The facility branch of the stage change and the home talk it prepares.
#include "play/stage_start_facility.h"

#include <cstddef>

#include "chara/chara.h"
#include "chara/status.h"
#include "engine/sound.h"
#include "play/stage_start_shared.h"
#include "play/story_human.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "stage/stage.h"
#include "story/shop_list.h"

namespace {

template <class T>
const T* RowAt(const std::vector<T>& table, int r) {
  return r >= 0 && static_cast<std::size_t>(r) < table.size() ? &table[static_cast<std::size_t>(r)] : nullptr;
}

// The facility screen starts on its first page with nothing chosen.
void ResetFacilityScreen(CScreenStage& s) {
  s.screenMode = ScreenModeFacility;
  s.panelX = s.animStep = s.animTimer = 0;
  for (int i = 0; i < s.playerNum + s.comNum; ++i) {
    s.memberGestures.push_back(0);
    s.memberGestureTimers.push_back(0);
  }
  s.subCursor = s.cursor = s.step = 0;
  s.justOpened = 1;
  s.operatingPlayer = 0;
  s.hudPage = 0;
  s.hudPageX = 0;
  s.talkShown = 0;
  s.currentChara = nullptr;
  s.gamblers.clear();
}

// The party stands at the return point of the entrance it used, so play resumes there.
void SetPartyAtReturnPoint(CScreenStage& s) {
  for (Chara* c : s.charas) {
    if (c->status->side <= 0 || !s.stage) continue;
    c->ChangeArea(s.stage->mapWidth, s.stage->mapDepth);
    s.stage->PlaceAtShopPoint(c->status, s.exitPoint);
  }
  for (Chara* c : s.charas) {
    c->status->exitRequest = false;
    if (c->status->playerNumber > 0) c->status->screenX = 304.0;
  }
}

}  // namespace

void EnterFacility(CScreenStage& s) {
  const bool loud = s.facilityId == FacilityGamblingHouse || s.facilityId == FacilityArena;
  delete s.music;
  s.music = nullptr;
  s.pathBuffer = loud ? "Bgms/Opening.wav" : "Bgms/Map.wav";
  s.pathBuffer2 = loud ? "Bgms/Opening.txt" : "Bgms/Map.txt";
  s.music = new Sound(s.pathBuffer.c_str(), s.pathBuffer2.c_str());
  if (s.battleMusic) s.battleMusic->Stop();
  ResetFacilityScreen(s);
  const bool ending = s.facilityId == FacilityHome && s.storyCleared;
  if (!ending) SetPartyAtReturnPoint(s);
  s.eventProcess = 0;
  s.eventTalkNo = 0;
  if (ending) {
    s.screenMode = ScreenModeEnding;
    s.endingDelay = 14;
    s.firstFrame = 1;
    return;
  }
  s.music->Play(true);
  if (s.facilityId == FacilityHome) PrepareHomeTalk(s);
}

void PrepareHomeTalk(CScreenStage& s) {
  const int p = FirstRunnableProcess(s, ProcessKindHomeTalk);
  if (p < 0 || static_cast<std::size_t>(p) >= s.processParams.size()) return;
  const int param = s.processParams[static_cast<std::size_t>(p)];
  const std::int16_t* speaker = RowAt(s.homeTalkData, param);
  if (!speaker) return;  // a row the table lacks: no talk
  if (*speaker >= 0) {
    // The character a player plays is at home in the form of the hero it replaced.
    const std::vector<std::int16_t>* row = RowAt(s.charaData, SubstituteMainChara(*speaker, s.mainCharas));
    if (row && row->size() > StoryCharaEyeColor) {
      if (const auto* c = RowAt(s.clothesColors, (*row)[StoryCharaClothesColor])) s.hostClothesColor = *c;
      if (const auto* c = RowAt(s.skinColors, (*row)[StoryCharaSkinColor])) s.hostSkinColor = *c;
      if (const auto* c = RowAt(s.lineColors, (*row)[StoryCharaLineColor])) s.hostLineColor = *c;
      if (const auto* c = RowAt(s.eyeColors, (*row)[StoryCharaEyeColor])) s.hostEyeColor = *c;
    }
  }
  s.familyProgress = 0;
  s.eventTalkNo = param;
  s.eventProcess = p;
}
