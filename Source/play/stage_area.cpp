// Building a stage area after the stage change: pictures, the old area dropped, the
// party at its entry point, event talk, objects, battle music, listener and camera.
#include <cstddef>

#include "WinMain.h"
#include "chara/back.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "engine/audio.h"
#include "engine/settings.h"
#include "engine/sound.h"
#include "platform/d3d9.h"
#include "platform/dsound.h"
#include "platform/random.h"
#include "play/family_line.h"
#include "play/stage_start_shared.h"
#include "play/stage_world.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "stage/stage.h"
#include "story/family.h"
#include "text/chara_graphic.h"

// Puts the sound listener at mid-width of the 640-wide screen and halfway into the stage's depth,
// 4 units a row: a mapDepth of 11 gives 406 - 10 * 4 * 0.5 = 386. Without a stage the depth counts
// as 1, which gives 406. The globals are written even when there is no listener object.
void PlaceStageListener(const CScreenStage& s) {
  g_listenerX = 320.0;
  g_listenerY = 406.0 - ((s.stage ? s.stage->mapDepth : 1) - 1) * 4 * 0.5;
  g_listenerZ = 0.0;
  if (!g_pListener) return;
  // Stage units are scaled by 0.025, so x 320 becomes 8. Stage z goes to the listener's second
  // axis and stage y, negated, to its third.
  g_pListener->SetPosition(static_cast<float>(g_listenerX * 0.025), static_cast<float>(g_listenerZ * 0.025),
                           static_cast<float>(-g_listenerY * 0.025), DS3D_IMMEDIATE);
  g_pListener->SetVelocity(0.0f, 0.0f, 0.0f, DS3D_IMMEDIATE);
}

// The first sheet follows the stage's field type, with entry 0 standing in for a type beyond the
// list; the second is the last entry whatever the type.
void GiveStageGauges(CScreenStage& s, Chara& c) {
  if (s.consumptionGraphics.empty() || !s.damageGraphic || !s.stage) return;
  std::size_t field = s.stage->fieldType;
  if (field >= s.consumptionGraphics.size()) field = 0;
  c.SetGaugeGraphics(&s.consumptionGraphics[field]->sheetDC, &s.consumptionGraphics.back()->sheetDC, &s.systemInfo,
                     &s.damageGraphic->sheetDC, &s.damageGraphic->maskDC, &s.damageGraphic->sheetInfo);
}

// Needs a stage. A row the stand point table lacks falls back to row 0. Carried objects of side 0
// get the new map's bounds too, but are not moved to the stand point.
void EnterAreaParty(CScreenStage& s, int row) {
  Stage& st = *s.stage;
  const bool known = row >= 0 && static_cast<std::size_t>(row) < st.standPointCol.size();
  if (!known) row = 0;
  for (Chara* c : s.charas) {
    c->EnterStage(st.mapWidth, st.mapDepth);
    c->status->outsideLeft = st.outsideLeft;
    if (c->status->side > 0) st.PlaceAtStandPoint(c->status, row);
  }
}

// The passers-by take the look of the first member of a randomly drawn family. On an early return
// passerByChara keeps its previous value.
void ChoosePasserByColour(CScreenStage& s) {
  if (!s.stage->passersBy || s.families.empty()) return;
  s.randomIndex = plat::RandBelow(static_cast<int>(s.families.size()));
  const Family& f = *s.families[static_cast<std::size_t>(s.randomIndex)];
  if (f.memberCharas.empty()) return;
  s.passerByChara = SubstituteMainChara(f.memberCharas.front(), s.mainCharas);
}

// Families matching this stage and area are handled in list order, so with several the last one's
// music stays.
void PrepareAreaBattleMusic(CScreenStage& s, int stage, int area) {
  for (const Family* f : s.families)
    if (f->stage == stage && f->area == area) ReplaceStageMusic(s, s.battleMusic, "Boss", f->bossMusic);
}

namespace {

// The first event talk that may run starts as the area opens; a process naming a row
// the table lacks is passed over.
void StartEventTalk(CScreenStage& s) {
  if (!s.stage->bossStage) return;
  const int p = FirstRunnableProcess(s, ProcessKindEventTalk);
  if (p < 0 || static_cast<std::size_t>(p) >= s.processParams.size()) return;
  const int param = s.processParams[static_cast<std::size_t>(p)];
  if (param < 0 || static_cast<std::size_t>(param) >= s.eventTalkData.size()) return;
  const std::vector<std::int16_t>& row = s.eventTalkData[static_cast<std::size_t>(param)];
  if (row.size() < 2) return;
  for (Chara* c : s.charas)
    if (c->status->side != 1) c->status->inExitZone = true;
  ReplaceStageMusic(s, s.music, "Boss", row[1]);
  s.screenMode = ScreenModeEventScene;
  s.eventTalkNo = param;
  s.eventProcess = p;
  s.justOpened = 1;
  // The process walk takes no action for event talks, so the done bit is written here; without it
  // the same talk would be runnable at the next area. Its flags are not set here, and eventProcess
  // keeps its number.
  if (s.processDone.size() <= static_cast<std::size_t>(p)) s.processDone.resize(static_cast<std::size_t>(p) + 1);
  s.processDone[static_cast<std::size_t>(p)] = true;
}

}  // namespace

// Builds the area named by exitStage and exitArea, with the party entering at exitPoint. A stage
// object that already exists is used as it is.
void CScreenStage::BuildStageArea() {
  if (!stage) stage = new Stage(exitStage, exitArea, false, false);
  const bool device = g_drawMode == 0 && offscreenSurface;
  if (device) surfaceDCResult = offscreenSurface->GetDC(&surfaceDC);
  LoadStagePictures();
  if (scenery) {
    scenery->SetImage(stageBackDC, stageBackInfo);
    scenery->status->backDrawType = stage->aniType;
    scenery->animCount = 0;
  } else {
    MakeSceneryLayer(*this);
  }
  for (auto* list : {&bodyGraphics, &bodyGraphicsB}) {
    for (BodyGraphic* g : *list) delete g;
    list->clear();
  }
  if (device && surfaceDC) {
    offscreenSurface->ReleaseDC(surfaceDC);
    surfaceDC = nullptr;
  }

  // Must come before the loops below: they walk charas and comActions, which from here on hold
  // just those who travel and their controllers.
  DropOldArea(*this);
  for (Chara* c : charas) GiveStageGauges(*this, *c);
  EnterAreaParty(*this, exitPoint);
  StringChara* font = StageFieldFont(*this);
  for (COMAction* a : comActions) {
    a->Reset(stage);
    a->font = font;
  }
  ChoosePasserByColour(*this);
  // Set before the event talk, which may change it to the event scene.
  screenMode = ScreenModePlay;
  StartEventTalk(*this);
  PlaceStageWeapons();
  // The players' screenX has to be set before PlaceAreaCamera, which reads it as the starting
  // position when following a single player.
  for (Chara* c : charas) {
    c->status->exitRequest = false;
    if (c->status->playerNumber > 0) c->status->screenX = 304.0;
  }
  AddStageObjects(*this);
  stageNo = exitStage;
  areaNo = exitArea;
  PrepareAreaBattleMusic(*this, exitStage, exitArea);
  PlaceStageListener(*this);
  PlaceAreaCamera(*this);
  g_techniqueLearnTimer = 3600;
  // Read after PlaceAreaCamera, so that the scenery starts at the new area's scroll.
  scenery->status->screenX = cameraX;
  if (music) music->Play(true);
  stageStartStep = 0;
}
