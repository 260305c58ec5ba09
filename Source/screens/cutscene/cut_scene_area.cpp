// Where the cut-scenes play: a story area as a still backdrop with its scenery, and the party
// drawn on it as figures of a head over a body.
#include "chara/back.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "play/stage_start_shared.h"
#include "play/stage_world.h"
#include "screen/screen_stage.h"
#include "screens/cutscene/cut_scene.h"
#include "stage/stage.h"
#include "text/chara_graphic.h"

namespace {

// A masked pair: the mask lightens, the picture darkens.
void MaskedBlt(HDC target, int x, int y, int w, int h, HDC picture, HDC mask, int sx, int sy) {
  BitBlt(target, x, y, w, h, mask, sx, sy, SRCPAINT);
  BitBlt(target, x, y, w, h, picture, sx, sy, SRCAND);
}

}  // namespace

void CScreenStage::LoadSceneArea(int stageNumber, int areaNumber, bool firstUse) {
  // 1. and 2. The area's stage; the party's controllers follow it.
  delete stage;
  stage = new Stage(stageNumber, areaNumber, false, false);
  PointControllersAtStage(*this);
  PlaceStageListener(*this);

  // 3. to 6. The old scenery goes, the pictures of the new area come doubled.
  if (!firstUse) DropSceneObjects(*this);
  LoadStagePictures();

  // 7. The background layer: made once, then given each new picture.
  if (firstUse || !scenery) {
    delete scenery;
    scenery =
        new Back(&backBufferDC, &stageBackDC, nullptr, &stageBackInfo, 0, 0, 0, 0, 0, stage->aniType, 0, 0, 0, 0, 0, 0);
  } else {
    scenery->SetImage(stageBackDC, stageBackInfo);
    scenery->status->backDrawType = stage->aniType;
  }
  scenery->animCount = 0;

  // 8. The scenery pieces of the area.
  AddSceneryObjects(*this);
}

void CScreenStage::DrawSceneArea(HDC target, int offsetX) {
  if (!target) return;
  if (scenery) {
    scenery->status->screenX = offsetX;
    scenery->Draw(target);
  }
  for (Chara* c : charas) {
    if (!c) continue;
    c->status->screenX = c->status->x + offsetX;
    c->Draw(target);
  }
}

void CScreenStage::DrawPartyFigure(HDC target, Chara* c, int x, int headY, int cellX, bool mirrored) {
  if (!target || !c || !c->status || faceGraphics.empty() || !faceGraphics[0]) return;
  // The sheets are shared: this figure's colours go in right before it is drawn.
  c->Recolor();
  const int faceRow = 16 * c->status->accessory;
  const int faceX = mirrored ? c->faceInfo.bmWidth - 32 : 0;
  MaskedBlt(target, mirrored ? x + 2 : x, headY, 32, 16, faceGraphics[0]->sheetDC, faceMaskDC, faceX, faceRow);
  const int bodyX = mirrored ? c->actionInfo.bmWidth - cellX - 34 : cellX;
  MaskedBlt(target, x, headY + 16, 34, 48, c->actionDC, c->actionMaskDC, bodyX, 0);
}
