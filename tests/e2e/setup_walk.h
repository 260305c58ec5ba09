// The opening skipped, then the game-mode set-up walked with player 1's keys: one player,
// `companions` computer companions, the first party column, co-operative play, "ＯＫ". One
// key every few frames while the set-up shows.
#pragma once

#include <algorithm>
#include <iterator>

#include "platform/dinput.h"
#include "platform/headless/script.h"
#include "screen/screen_stage.h"

namespace e2e {

// The opening of a new story skipped with player 1's Start (Space): held through the
// storyteller's card, which a held key sends away, then tapped in the scenes and the logo.
inline void SkipOpening(const CScreenStage* s, int frame) {
  if (!s || s->screenMode != ScreenModeOpening) return;
  if (s->step == 0) {
    if (s->sequenceCount < 20) plat::headless::PressKey(DIK_SPACE);
  } else if (frame % 4 == 0) {
    plat::headless::ReleaseKey(DIK_SPACE);
  } else if (frame % 4 == 2) {
    plat::headless::TapKey(DIK_SPACE);
  }
}

inline void WalkSetUp(const CScreenStage* s, int frame, int companions = 0) {
  SkipOpening(s, frame);
  if (!s || s->screenMode != ScreenModeGameModeSetup || frame % 4 != 0) return;
  const int page =
      static_cast<int>(std::find(std::begin(s->wizardSteps), std::end(s->wizardSteps), 0) - std::begin(s->wizardSteps));
  // Every page's choice stands leftmost but the companions'; page 3 picks whatever column
  // is under the cursor.
  const int want = page == 1 ? companions : 0;
  if (page != 2 && s->subCursor > want) {
    plat::headless::TapKey(DIK_LEFT);
  } else if (page == 1 && s->subCursor < want) {
    plat::headless::TapKey(DIK_RIGHT);
  } else {
    plat::headless::TapKey(DIK_RETURN);  // player 1's punch
  }
}

}  // namespace e2e
