// The title logo of the opening: its six letters slide, drop or fade into place over the
// title picture; then the opening ends in the story's first area with the menu music.
#include <algorithm>
#include <cmath>

#include "engine/sound_globals.h"
#include "play/stage_start_shared.h"
#include "screen/screen_stage.h"
#include "screens/cutscene/cut_scene.h"
#include "screens/cutscene/opening.h"
#include "screens/menu_frame.h"
#include "stage/stage.h"
#include "text/chara_graphic.h"

namespace {

constexpr int kLetters = 6;
constexpr int kLogoX = 364;
constexpr int kLogoY = 146;

void DrawLetter(CScreenStage& s, HDC target, int k, int x, int y) {
  const int h = s.specialSheetInfo.bmHeight;
  BitBlt(target, x, y, 30, h, s.specialSheetMaskDC, 30 * k, 0, SRCPAINT);
  BitBlt(target, x, y, 30, h, s.specialSheetDC, 30 * k, 0, SRCAND);
}

void DrawFade(CScreenStage& s, int t) {
  const int w = s.specialSheetInfo.bmWidth, h = s.specialSheetInfo.bmHeight;
  if (!s.workDC) return;
  BitBlt(s.workDC, 0, 0, w, h, s.backBufferDC, kLogoX, kLogoY, SRCCOPY);
  for (int k = 0; k < kLetters; ++k) DrawLetter(s, s.workDC, k, 28 * k, 0);
  const int alpha = LogoFadeAlpha(t);
  if (alpha < 0) return;
  BLENDFUNCTION blend = {AC_SRC_OVER, 0, static_cast<BYTE>(alpha), 0};
  if (!AlphaBlend(s.backBufferDC, kLogoX, kLogoY, w, h, s.workDC, 0, 0, w, h, blend))
    StretchBlt(s.backBufferDC, kLogoX, kLogoY, w, h, s.workDC, 0, 0, w, h, SRCCOPY);
}

void DrawLogoFrame(CScreenStage& s) {
  const int t = s.animTimer;
  StretchBlt(s.backBufferDC, 0, 80, s.titleInfo.bmWidth, s.titleInfo.bmHeight, s.titleDC, 0, 0, s.titleInfo.bmWidth,
             s.titleInfo.bmHeight, SRCCOPY);
  switch (s.animStep) {
    case LogoStyleSlide:
      for (int k = 0; k < kLetters; ++k) DrawLetter(s, s.backBufferDC, k, LogoSlideX(t, k), kLogoY);
      break;
    case LogoStyleDrop:
      for (int k = 0; k < kLetters; ++k)
        DrawLetter(s, s.backBufferDC, k, kLogoX + 28 * k, LogoDropY(t, k, s.specialSheetInfo.bmHeight));
      break;
    case LogoStyleFade: DrawFade(s, t); break;
    default: break;
  }
}

// What the opening built for its scenes goes; the party, its records and the townsfolk stay
// for the set-up, which starts in the story's first area.
void EndOpening(CScreenStage& s) {
  s.familyProgress = 0;
  s.sequenceCount = 0;
  s.introLeaving = 0;
  FreeSceneVoices(g_qelvornteiVoices, 2, 9);
  FreeSceneVoices(g_eventVoices, 0, 16);
  OpeningClearScene(s);
  s.animStep = 0;
  s.slotFigureX.clear();
  s.memberGestureTimers.clear();
  s.memberGestures.clear();
  s.screenMode = ScreenModeGameModeSetup;
  s.firstFrame = 1;
  MenuStartMusic(s, "Bgms/Menu.wav", "Bgms/Menu.txt");
  s.stage = new Stage(s.stageNo, s.areaNo, false, false);
  PlaceStageListener(s);
  PointControllersAtStage(s);
  for (BodyGraphic* g : s.bodyGraphicsC) delete g;
  s.bodyGraphicsC.clear();
}

}  // namespace

int LogoSlideX(int t, int k) { return std::max(16 * t + 480 * k - 4080, kLogoX + 28 * k); }

int LogoDropY(int t, int k, int h) {
  int y = std::min(kLogoY, 2400 - 8 * t - h - 80 * k);
  if (t < 277 - 10 * k) {
    // The hop: 16 pixels up at its top, back on the rest line 12 frames later.
    const int u = 267 - 10 * k - t;
    y = static_cast<int>(0.125 * u * u - 16 + y);
    y = std::min(y, kLogoY);
  }
  return y;
}

int LogoFadeAlpha(int t) { return t > 304 ? -1 : std::min(255, 2 * (304 - t)); }

void OpeningLogo(CScreenStage& s) {
  if (s.animTimer >= 1)
    DrawLogoFrame(s);
  else
    EndOpening(s);
}
