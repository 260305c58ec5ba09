// The opening of a new story game: the storyteller's card, three scenes that Start skips,
// the title logo, and the hand-over to the game-mode set-up.
#include "screens/cutscene/opening.h"

#include <cstddef>

#include "chara/chara.h"
#include "platform/random.h"
#include "screen/screen_stage.h"
#include "screens/cutscene/cut_scene.h"
#include "screens/menu_frame.h"

namespace {

// The storyteller speaks narrator lines 2 to 9.
constexpr int kNarratorFirstLine = 2;
constexpr int kNarratorLastCount = 7;
constexpr int kTokenStart = 3;

}  // namespace

int OpeningTokenChara(const CScreenStage& s) {
  int token = kTokenStart;
  for (std::size_t i = 0; i < s.mainCharas.size() && i < 4; ++i)
    if (s.mainCharas[i] == token) token = OpeningDefaultCharas[i];
  return token;
}

void OpeningRestartMusic(CScreenStage& s) { MenuStartMusic(s, "Bgms/Opening.wav", "Bgms/Opening.txt"); }

void OpeningStartLogo(CScreenStage& s) {
  s.step = OpeningStepLogo;
  s.animTimer = OpeningLogoFrames;
  s.animStep = plat::RandBelow(3);
  MenuDeleteWindows(s.messageWindows);
  OpeningRestartMusic(s);
}

void CScreenStage::RunOpening() {
  // 1. and 2.
  const SceneInput in = ReadSceneInput(*this);
  if (firstFrame) OpeningSetUp(*this);

  // 3.
  SceneFrameBegin(*this);
  for (Chara* c : sceneCharas)
    if (c) c->CountDown();

  // 4. Start skips the scenes to the logo, and cuts the logo short.
  if (step >= OpeningStepScene1 && step <= OpeningStepScene3 && in.start) {
    OpeningStartLogo(*this);
  } else if (step == OpeningStepLogo && in.start) {
    animTimer = 0;
    MenuDeleteWindows(messageWindows);
  }

  // 5. and 6.
  const int token = OpeningTokenChara(*this);
  switch (step) {
    case OpeningStepNarrator: ShowNarratorCard(kNarratorFirstLine, kNarratorLastCount, true); break;
    case OpeningStepScene1: OpeningScene1(*this, token); break;
    case OpeningStepScene2: OpeningScene2(*this, token); break;
    case OpeningStepScene3: OpeningScene3(*this, token); break;
    case OpeningStepLogo: OpeningLogo(*this); break;
    default: break;
  }

  // 7.
  if (step >= OpeningStepScene1 && step <= OpeningStepLogo) MenuDrawMessageWindows(*this, panelX);
  SceneAdvanceCounters(*this);

  // 8. The card has sunk: the first scene.
  if (step == OpeningStepNarrator && introExitCount > 22) {
    step = OpeningStepScene1;
    sequenceCount = 0;
    familyProgress = 0;
    introLeaving = 0;
    OpeningStartScene1(*this);
  }

  // 9. and 10.
  SceneFrameEnd(*this);
}
