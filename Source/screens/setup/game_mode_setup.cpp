// The game-mode set-up before story play: how many players and companions, who plays whom,
// and co-operative or versus play, page by page; "ＯＫ" starts the story game.
#include "screens/setup/game_mode_setup.h"

#include <algorithm>

#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"

namespace {

// The blinking "＞" at the cursor from before the move, then the move held in 0 .. last.
void moveCursor(CScreenStage& s, const MenuInput& p, int x, int y, int last) {
  if (s.blinkCount < 16) MenuText(s, "＞", x, y);
  s.subCursor = std::clamp(s.subCursor + p.xPush, 0, std::max(last, 0));
}

void runPlayers(CScreenStage& s, const MenuInput& p) {
  const int last = std::min(3, SetupColumns(s) - 1);
  moveCursor(s, p, 176 + 64 * s.subCursor, 160, last);
  MenuText(s, "１Ｐ　　２Ｐ　　３Ｐ　　４Ｐ", 192, 160);
  if (p.confirm) {
    MenuSelectSound();
    s.wizardSteps[0] = 1;
    s.playerNum = s.subCursor + 1;
    s.subCursor = SetupCompanionMax(s.effects, s.playerNum, SetupColumns(s));
    if (s.playerNum == 4) {
      s.wizardSteps[1] = 1;
      s.comNum = 0;
      s.subCursor = 0;
    }
  } else if (p.back) {
    if (s.gameLoaded) {
      SetupDiscardLoadedGame(s);
    } else {
      SetupLeaveForTitle(s);
    }
  }
}

void runCompanions(CScreenStage& s, const MenuInput& p) {
  static const char* const kOptions[] = {"０Ｃ　　１Ｃ", "０Ｃ　　１Ｃ　　２Ｃ", "０Ｃ　　１Ｃ　　２Ｃ　　３Ｃ"};
  moveCursor(s, p, 176 + 64 * s.subCursor, 224, SetupCompanionMax(s.effects, s.playerNum, SetupColumns(s)));
  if (p.confirm) {
    MenuSelectSound();
    s.wizardSteps[1] = 1;
    s.comNum = s.subCursor;
    s.subCursor = 0;
  } else if (p.back) {
    s.wizardSteps[0] = 0;
    s.subCursor = s.playerNum - 1;
  }
  MenuText(s, kOptions[SetupCompanionOptions(s.effects) - 2], 192, 224);
}

void runAssignment(CScreenStage& s, const MenuInput& p) {
  if (p.confirm) {
    MenuSelectSound();
    SetupPickColumn(s);
  }
  // The last pick ends the page; a cancel in that frame is not taken as an undo.
  if (static_cast<int>(s.wizardPicks.size()) >= s.playerNum + s.comNum) {
    s.subCursor = g_versusMode ? 1 : 0;
    s.wizardSteps[2] = 1;
  } else {
    static const char* const kNext[] = {"1P", "2P", "3P", "4P"};
    const int n = static_cast<int>(s.wizardPicks.size());
    if (s.blinkCount < 16) MenuText(s, n < s.playerNum && n < 4 ? kNext[n] : "Co", 160 + 80 * s.subCursor, 280);
    s.subCursor = SetupWalkCursor(s.subCursor, p.xPush, s.wizardPicks, SetupColumns(s));
    if (p.back && !s.wizardPicks.empty()) {
      SetupUndoPick(s);
    } else if (p.back) {
      s.wizardSteps[1] = 0;
      s.subCursor = s.comNum;
      if (s.playerNum == 4) {
        s.wizardSteps[0] = 0;
        s.subCursor = 3;
      }
    }
  }
  SetupDrawPicks(s, s.wizardPicks, s.playerNum);
}

void runPlayMode(CScreenStage& s, const MenuInput& p) {
  moveCursor(s, p, 160 + 224 * s.subCursor, 336, 1);
  g_versusMode = s.subCursor == 1 ? 1 : 0;
  if (p.confirm) {
    MenuSelectSound();
    s.wizardSteps[3] = 1;
    s.subCursor = 0;
  } else if (p.back) {
    s.wizardSteps[2] = 0;
    s.subCursor = 0;
    SetupDropPicks(s);
  }
  SetupDrawPicks(s, s.wizardPicks, s.playerNum);
}

void runConfirmation(CScreenStage& s, const MenuInput& p) {
  moveCursor(s, p, 240 + 64 * s.subCursor, 368, 1);
  if (p.confirm && s.subCursor == 0) {
    s.StartStoryGame();
  } else if (p.confirm || p.back) {
    s.wizardSteps[3] = 0;
    s.subCursor = g_versusMode ? 1 : 0;
  }
  SetupDrawPicks(s, s.wizardPicks, s.playerNum);
  MenuText(s, "＞", g_versusMode ? 384 : 160, 336);
  MenuText(s, "ＯＫ　　やりなおし", 256, 368);
}

}  // namespace

void CScreenStage::RunGameModeSetup() {
  // 1. to 3. The first pad with a sideways press or a button (Start only ends the search),
  // the blink, the cursor sound.
  const MenuInput pad = MenuReadEveryPad(*this, MenuPadValues::SidewaysAndButtons);
  if (++blinkCount >= 32) blinkCount = 0;
  if (pad.xPush != 0) MenuSelectSound();

  // 4. Select opens the name entry; the page still runs in this frame.
  if (pad.select) {
    screenMode = ScreenModeNameEntry;
    MenuStartMusic(*this, "Bgms/Menu.wav", "Bgms/Menu.txt");
    justOpened = 1;
  }

  // 5. to 7. The frame, the background, the heading and the labels.
  MenuOpenFrame(*this, 0xFFC80000u, false);
  MenuBackground(*this, 401);
  MenuText(*this, "心　げーむもーど　心", 224, 96);
  MenuText(*this, "ぷれいやー", 256, 128);
  MenuText(*this, "ＣＯＭ", 272, 192);
  MenuText(*this, "きょうりょく　　　　　　　　たいせん", 176, 336);

  // 8. The rows of the finished pages, then the current page.
  const int page = static_cast<int>(std::find(wizardSteps, wizardSteps + 4, 0) - wizardSteps);
  if (page >= 1) SetupDrawPlayerCount(*this, playerNum);
  if (page >= 2) SetupDrawCompanionCount(*this, SetupCompanionOptions(effects), comNum);
  switch (page) {
    case 0: runPlayers(*this, pad); break;
    case 1: runCompanions(*this, pad); break;
    case 2: runAssignment(*this, pad); break;
    case 3: runPlayMode(*this, pad); break;
    default: runConfirmation(*this, pad); break;
  }

  // 9. and 10.
  SetupDrawPortraits(*this, namingList, SetupColumns(*this));
  MenuCloseFrame(*this, false);
}
