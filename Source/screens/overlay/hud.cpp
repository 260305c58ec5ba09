// The picture of play: the stage, its characters in their depth order and the overlays,
// drawn once a frame over play, the pause, the event screens and the duel result.
#include <algorithm>

#include "chara/back.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "screen/screen_stage.h"
#include "screens/title.h"
#include "sphere/damage_chara.h"
#include "sphere/finish_sphere.h"
#include "sphere/guard_sphere.h"
#include "sphere/hit_sphere.h"
#include "sphere/hold_sphere.h"

namespace {

constexpr COLORREF kDark = 0x050505;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr int kWhiteOutFrames = 19;
constexpr int kFlickerFrames = 10;

// A solid fill with the null pen, which leaves out the right column and the bottom row.
void fillRect(CScreenStage& s, COLORREF color, int left, int top, int right, int bottom) {
  if (s.brush) DeleteObject(reinterpret_cast<HGDIOBJ>(s.brush));
  s.brush = CreateSolidBrush(color);
  if (!s.backBufferDC) return;
  SelectObject(s.backBufferDC, reinterpret_cast<HGDIOBJ>(s.brush));
  SelectObject(s.backBufferDC, GetStockObject(NULL_PEN));
  Rectangle(s.backBufferDC, left, top, right, bottom);
}

// Flickering from 10 down, the band shows dark, dark, dark, white, white, and again.
bool flickerWhite(int count) { return count == 6 || count == 7 || count == 1 || count == 2; }

bool hidden(const CScreenStage& s, const Status& st) {
  if (st.scenery != 0 && (s.whiteOutCount > 0 || s.flickerCount > 0)) return true;
  return st.fellOut || st.defeated || st.inExitZone;
}

}  // namespace

void CScreenStage::DrawFlashBackground() {
  if (whiteOutCount > 0) {
    fillRect(*this, kDark, 0, 0, 641, 481);
    fillRect(*this, kWhite, 0, 80, 641, 401);
  } else if (flickerCount > 0) {
    fillRect(*this, kDark, 0, 0, 641, 481);
    fillRect(*this, flickerWhite(flickerCount) ? kWhite : kDark, 0, 80, 641, 401);
  } else if (scenery) {
    scenery->Draw(backBufferDC);
  } else {
    fillRect(*this, kDark, 0, 0, 641, 481);  // no stage picture: the dark frame alone
  }
}

int CScreenStage::StageViewWidth() const { return std::max(640, static_cast<int>(stageBackInfo.bmWidth)); }

void CScreenStage::DrawSpheresAndNumbers() {
  HDC dest = backBufferDC;
  if (functionKeyLatches[LatchHitSpheres])
    for (Chara* c : charas)
      for (HitSphere* b : c->hitSpheres) b->Draw(dest);
  if (functionKeyLatches[LatchGuardSpheres])
    for (Chara* c : charas)
      for (GuardSphere* b : c->guardSpheres) b->Draw(dest);
  for (Chara* c : charas)
    for (DamageChara* d : c->damageCharas) d->Draw(dest);
  if (functionKeyLatches[LatchFinishSpheres])
    for (Chara* c : charas)
      if (c->finishSphere) c->finishSphere->Draw(dest);
  if (functionKeyLatches[LatchHoldSpheres])
    for (Chara* c : charas)
      if (c->holdSphere) c->holdSphere->Draw(dest);
}

void CScreenStage::DrawHud() {
  // 1. and 7. (the work lists are emptied where the order is built)
  // 2. The Direct3D frame starts.
  MenuOpenFrame(*this, 0xFFC80000u, false);

  // 3. Flash requests: a white-out re-arms every frame it is asked for.
  for (Chara* c : charas) {
    Status& st = *c->status;
    if (st.flashRequest) {
      whiteOutCount = kWhiteOutFrames;
    } else if (st.blinkRequest) {
      flickerCount = kFlickerFrames;
      st.blinkRequest = false;
    }
  }

  // 4. to 6.
  DrawFlashBackground();
  DrawPanelPage();
  DrawPlayerPanels();

  // 7. and 8. The characters back to front; body boxes with F2, also of those not drawn.
  BuildDrawOrder();
  for (int index : drawOrder) {
    Chara* c = charas[static_cast<std::size_t>(index)];
    if (!hidden(*this, *c->status)) c->Draw(backBufferDC);
    if (functionKeyLatches[LatchBodyBoxes]) c->DrawBodyBox(backBufferDC);
  }

  // 9. to 12.: the choice cursor of an event question stands over the pause panel, the
  // damage numbers over everything.
  DrawOverlayMessages();
  DrawPausePanel();
  DrawChoiceCursor();
  DrawSpheresAndNumbers();
  MenuCloseFrame(*this, false);
}
