// The result screen that closes every versus and arena match: the first pad pressed acts
// by the kind of match, the page slide carries on, and the panel of the kind is drawn
// over the frozen scene the HUD has just drawn.
#include <cstddef>

#include "WinMain.h"
#include "engine/settings.h"
#include "engine/sound.h"
#include "platform/d3d9.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/betting/betting_steps.h"
#include "screens/betting/duel_result.h"
#include "screens/menu_frame.h"
#include "screens/versus/duel_setup.h"

namespace {

// Punch or Start hands the match over to the settlement of the betting house.
void leaveArena(CScreenStage& s) {
  s.screenMode = ScreenModeBetting;
  s.step = BetStateSettle;
  s.justOpened = 1;
  if (s.battleMusic) s.battleMusic->Stop();
  MenuStartMusic(s, "Bgms/Opening.wav", "Bgms/Opening.txt");
  s.panelX = s.animStep = s.animTimer = s.subCursor = s.cursor = 0;
  // The settlement starts with the first member taking part.
  for (std::size_t m = 0; m < s.gamblers.size(); ++m) {
    if (!s.gamblers[m]) continue;
    s.operatingPlayer = static_cast<int>(m);
    break;
  }
}

// Punch or Start: on to the next round's stage, or, after the last, back to the first page.
void leaveSeries(CScreenStage& s) {
  ResultDropBubbles(s);
  s.screenMode = ScreenModeDuelSetup;
  s.pageCursor = s.operatingPlayer = 0;
  s.duelCharaRoulette = 0;
  s.duelStageCursor = 0;
  s.duelStageIsDuel = 0;
  ResultFreeMatch(s);
  if (s.duelRoundNo < s.duelMatchNum) {
    s.step = DuelPageStageSelect;
    ++s.duelRoundNo;
    MenuStartMusic(s, "Bgms/Menu.wav", "Bgms/Menu.txt");
  } else {
    s.step = DuelPageKind;
    s.ResetVersus(true);
    MenuStartMusic(s, "Bgms/Opening.wav", "Bgms/Opening.txt");
  }
}

}  // namespace

void CScreenStage::RunDuelResult() {
  // 1. The first pad pressed this frame.
  const MenuInput in = MenuReadEveryPad(*this, MenuPadValues::Presses);
  const bool leave = in.confirm || in.start;

  // 2. Acting by the kind of match; another kind value does nothing.
  const bool arena = g_arenaMatch != 0;
  const int kind = g_duelKind;
  if (arena) {
    if (leave) leaveArena(*this);
  } else if (kind == DuelKindBattle) {
    UpdateBattleResult();
  } else if (kind == DuelKindContinuous) {
    if (leave) leaveSeries(*this);
  }

  // 3. The slide carries on toward the page for the next screen.
  MenuSlidePage(*this);

  // 4. The HUD let go of the surface's DC; it is taken again for this panel.
  if (g_drawMode == 0 && g_pD3DDevice && offscreenSurface) surfaceDCResult = offscreenSurface->GetDC(&surfaceDC);

  // 5. The panel of the kind, from the state as this frame left it.
  if (arena) {
    ResultDrawArena(*this);
  } else if (kind == DuelKindBattle) {
    DrawBattleResult();
  } else if (kind == DuelKindContinuous) {
    ResultDrawSeries(*this);
  }

  // 6. The bubble of slot 0 until its time runs out, the blink and the hand-over.
  MenuMessageLine(*this);
  MenuBlinkAdvance(*this);
  MenuCloseFrame(*this, false);
}
