// The ending's scene, composed on its own 640 x 480 surface and put onto the back buffer:
// layout A (steps 1-6) with up to ten figures and two bystanders, layout B (steps 7-12)
// with four figures in a row and bystander 0; figures drawn by their states 0 to 7.
#include "chara/chara.h"
#include "chara/status.h"
#include "screen/screen_stage.h"
#include "screens/cutscene/ending_steps.h"
#include "text/chara_graphic.h"
#include "text/string_chara.h"

namespace {

constexpr int kSceneW = 640, kSceneH = 480;
constexpr int kFadeEnd = 8064, kBrightEnd = 8127;
constexpr int kRollAlpha = 191;

// One masked cell: the mask brightens, the picture darkens, over the same rectangle.
void maskedCell(HDC target, HDC image, HDC mask, int x, int y, int w, int h, int sx, int sy) {
  BitBlt(target, x, y, w, h, mask, sx, sy, SRCPAINT);
  BitBlt(target, x, y, w, h, image, sx, sy, SRCAND);
}

bool isRollStep(int step) {
  return step == EndingStepYesStaffRoll || step == EndingStepNoStaffRoll || step == EndingStepHardStaffRoll;
}

// The scene's alpha in a roll step: dimming over the lead-in, dim through the cast part,
// bright again before the credits; -1 for the opaque copy.
int rollAlpha(int lead, int count) {
  if (lead > 64 && lead <= 128 && count < kFadeEnd) return (lead + 127) % 256;
  if (lead <= 64 && count < kFadeEnd) return kRollAlpha;
  if (lead <= 64 && count < kBrightEnd) return (count + 63) % 256;
  return -1;
}

}  // namespace

void CScreenStage::DrawEndingFigure(std::size_t i, int x, int y) {
  Chara* c = EndingFigure(*this, i);
  const int state = i < memberGestures.size() ? memberGestures[i] : -1;
  if (!c || state < 0 || state > 7) return;
  HDC dc = endingSceneDC;
  HDC face = !faceGraphics.empty() && faceGraphics[0] ? faceGraphics[0]->sheetDC : nullptr;
  const int W = c->actionInfo.bmWidth, F = c->faceInfo.bmWidth, r = 16 * c->status->accessory;
  const bool turned = i < figureTurned.size() && figureTurned[i];
  int* timer = i < memberGestureTimers.size() ? &memberGestureTimers[i] : nullptr;
  auto head = [&](int sx, int hx, int hy) { maskedCell(dc, face, faceMaskDC, hx, hy, 32, 16, sx, r); };
  auto body = [&](int sx, int sy, int bx, int by, int w, int h) {
    maskedCell(dc, c->actionDC, c->actionMaskDC, bx, by, w, h, sx, sy);
  };
  c->Recolor();
  switch (state) {
    case 0:
    case 1: {
      if (state == 1 && timer && *timer == 0) *timer = 14;
      const bool talking = state == 1 && timer && *timer < 8;
      if (turned) {
        head(F - 32, x, y);
        body(talking ? W - 256 : W - 34, 0, x - 2, y + 16, 34, 48);
      } else {
        head(0, x, y);
        body(talking ? 222 : 0, 0, x, y + 16, 34, 48);
      }
      break;
    }
    case 2: {
      const int t = timer ? *timer : 0;
      if (t < 8 || (t >= 16 && t < 24)) {
        head(F - 32, x, y);
        body(W - 34, 0, x - 2, y + 16, 34, 48);
      } else if (t < 32) {
        head(F - 32, x, y - 2);
        body(t < 16 ? W - 68 : W - 102, 0, x - 2, y + 14, 34, 48);
      }
      if (timer && *timer == 0) *timer = 32;
      break;
    }
    case 3: body(188, 1920, x, y, 34, 64); break;
    case 4:
    case 5:
      head(0, x, y);
      body(222, state == 4 ? 1884 : 1932, x, y + 16, 34, 48);
      break;
    case 6:
      maskedCell(dc, face, faceMaskDC, x + 48, y + 32, 16, 16, 112, r);
      body(0, 416, x, y + 32, 64, 32);
      break;
    case 7: {
      const int m = (timer ? *timer : 0) % 8;
      head(0, x, y);
      if (m == 0 || m >= 5) {
        body(222, 2252, x, y + 16, 34, 48);
      } else {
        body(0, 0, x, y + 16, 34, 48);
      }
      break;
    }
    default: break;
  }
}

void CScreenStage::DrawEndingScene() {
  if (step <= EndingStepNarrator) return;
  if (step <= EndingStepNoScene2) {
    // Layout A: the backdrop centred on x 448, bystanders 0 and 1, every figure.
    DrawSceneArea(endingSceneDC, 448 - stageBackInfo.bmWidth / 2);
    for (std::size_t k = 0; k < sceneCharas.size(); ++k) {
      Chara* b = sceneCharas[k];
      if (!b) continue;
      b->Action();
      b->Recolor();
      if (k >= 2) continue;
      b->ChoosePose();
      if (endingSceneDC) b->Draw(endingSceneDC);
    }
    for (std::size_t i = 0; i < partyCharas.size(); ++i) {
      int x = 0, y = 0;
      EndingSlotA(*this, i, x, y);
      if (endingSceneDC) DrawEndingFigure(i, x, y);
      if (step == EndingStepNoScene2 && i < slotFigureX.size()) ++slotFigureX[i];
    }
    if (talkShown && !fonts.empty() && fonts[0] && endingSceneDC)
      fonts[0]->DrawString(endingSceneDC, "＞", 192 + 192 * subCursor, 448);
  } else {
    // Layout B: from 0, figures 0-3 in a row; bystander 0 from step 9 on.
    if (endingCount >= 0) {
      DrawSceneArea(endingSceneDC, 0);
      for (std::size_t i = 0; i < 4; ++i) {
        int x = 0, y = 0;
        EndingSlotB(*this, i, x, y);
        if (endingSceneDC) DrawEndingFigure(i, x, y);
        if (step == EndingStepNoBranch && i < slotFigureX.size()) ++slotFigureX[i];
      }
    }
    Chara* b = EndingBystander(*this, 0);
    if (step == EndingStepHardScene2 && b) b->status->screenX += 1.0;
    if (step >= EndingStepHardScene && b) {
      b->Action();
      b->ChoosePose();
      if (endingSceneDC) b->Draw(endingSceneDC);
    }
    if (step == EndingStepNoBranch || step == EndingStepHardScene2 || step == EndingStepHardScene3) ++endingCount;
  }
  if (endingCount >= 0) PutEndingScene();
}

void CScreenStage::PutEndingScene() {
  if (!endingSceneDC || !backBufferDC) return;
  const int alpha = isRollStep(step) ? rollAlpha(gambleWait, endingCount) : -1;
  if (alpha >= 0) {
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, static_cast<BYTE>(alpha), 0};
    if (AlphaBlend(backBufferDC, 0, 0, kSceneW, kSceneH, endingSceneDC, 0, 0, kSceneW, kSceneH, blend)) return;
  }
  BitBlt(backBufferDC, 0, 0, kSceneW, kSceneH, endingSceneDC, 0, 0, SRCCOPY);
}
