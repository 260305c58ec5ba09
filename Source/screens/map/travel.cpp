// The party's travel to the stage chosen on the map: the old area goes, area 0 of the
// stage is built in the same frame, play runs one tick and the pause menu shows next.
#include <algorithm>
#include <cstddef>

#include "WinMain.h"
#include "chara/back.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "engine/inputconvert.h"
#include "engine/settings.h"
#include "engine/sound.h"
#include "platform/d3d9.h"
#include "platform/user32.h"
#include "play/family_line.h"
#include "play/stage_start_shared.h"
#include "play/stage_world.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "stage/stage.h"
#include "text/speak_chara.h"

namespace {

void DropBubbles(CScreenStage& s) {
  for (SpeakChara*& slot : s.speechSlots) {
    delete slot;
    slot = nullptr;
  }
  for (SpeakChara* w : s.messageWindows) delete w;
  s.messageWindows.clear();
}

// Each fault of the background picture is reported in a box of its own, once; the build goes on.
void ReportBackFaults(const StageBackFaults& f) {
  if (f.emptyLoad) MessageBoxA(nullptr, "デフォ失敗　75", "枠　46", MB_OK);
  if (f.recordFailed) MessageBoxA(nullptr, "ゲットオブジェ失敗　75", "枠　46", MB_OK);
  if (f.emptyRecord) MessageBoxA(nullptr, "バック失敗　75", "枠　46", MB_OK);
  if (f.stretchFailed) MessageBoxA(nullptr, "ストレッチ失敗　75", "枠　46", MB_OK);
}

// The area's pictures; a background that cannot be read is reported and the build goes on.
void LoadPictures(CScreenStage& s) {
  const bool device = g_drawMode == 0 && s.offscreenSurface;
  if (device) s.surfaceDCResult = s.offscreenSurface->GetDC(&s.surfaceDC);
  ReportBackFaults(s.LoadStagePictures());
  if (s.scenery) {
    s.scenery->SetImage(s.stageBackDC, s.stageBackInfo);
    s.scenery->status->backDrawType = s.stage->aniType;
    s.scenery->animCount = 0;
  } else {
    MakeSceneryLayer(s);
  }
  ChoosePasserByColour(s);
  if (device && s.surfaceDC) {
    s.offscreenSurface->ReleaseDC(s.surfaceDC);
    s.surfaceDC = nullptr;
  }
}

// The scenery rows' places; the list holds the first 255, later rows are still built.
void NoteObjectStarts(CScreenStage& s) {
  const Stage& st = *s.stage;
  const std::size_t n = std::min({st.objectX.size(), st.objectY.size(), std::size_t{255}});
  for (std::size_t i = 0; i < n; ++i) {
    s.objectStartX[i] = st.objectX[i];
    s.objectStartY[i] = st.objectY[i];
  }
}

// Directions and buttons are released; the technique lists and backward steps stay.
void ClearPads(CScreenStage& s) {
  for (Inputconvert* p : s.inputs) {
    if (!p) continue;
    for (short* v : {&p->xHold, &p->xPush, &p->xPull, &p->yHold, &p->yPush, &p->yPull, &p->punchHold, &p->punchPush,
                     &p->punchPull, &p->kickHold, &p->kickPush, &p->kickPull, &p->startHold, &p->startPush,
                     &p->startPull, &p->selectHold, &p->selectPush, &p->selectPull})
      *v = 0;
  }
}

}  // namespace

void CScreenStage::TravelFromMap() {
  // 1. to 5. The destination and its stage, in its changed layout when the map says so.
  stageNo = mapCursorStage;
  areaNo = 0;
  screenMode = ScreenModePause;
  for (auto* list : {&familyMapX, &familyMapY, &familyMapX2, &familyMapY2, &familyMapMove}) list->clear();
  familyMapFacesRight.clear();
  DropBubbles(*this);
  delete stage;
  stage = nullptr;
  const bool variant = ChooseAreaVariant(*this, stageNo, areaNo);
  stage = new Stage(stageNo, areaNo, false, variant);
  ClearAreaFight(*this);

  // 7. to 13. Pictures, the old area's people and objects, the gauges of who stays.
  LoadPictures(*this);
  DropOldArea(*this);
  for (Chara* c : charas) GiveStageGauges(*this, *c);

  // 14. to 19. Loose objects, the party at the first stand row, controllers, scenery.
  PlaceStageWeapons();
  EnterAreaParty(*this, 0);
  StringChara* font = StageFieldFont(*this);
  for (COMAction* a : comActions) {
    a->Reset(stage);
    a->font = font;
  }
  for (Chara* c : charas) {
    c->status->exitRequest = false;
    if (c->status->playerNumber > 0) c->status->screenX = 304.0;
  }
  AddStageObjects(*this);
  NoteObjectStarts(*this);

  // 20. to 23. The camera of the new area.
  g_techniqueLearnTimer = 3600;
  PlaceAreaCamera(*this);
  if (scenery) scenery->status->screenX = cameraX;

  // 24. to 28. Pads released, the family's track ready, one tick of play, the stage's
  // track made (the pause menu starts it) and the listener.
  ClearPads(*this);
  PrepareAreaBattleMusic(*this, stageNo, areaNo);
  RunPlay();
  if (music) music->Pause();
  ReplaceStageMusic(*this, music, "Stage", stageNo);
  if (battleMusic) battleMusic->Stop();
  PlaceStageListener(*this);
}
