// The game-mode change of the pause menu: the set-up's five pages over copies of the
// running game's choices; "ＯＫ" rebuilds the game, a cancel on page 1 changes nothing.
#include "screens/setup/game_mode_change.h"
#include "screens/setup/game_mode_setup.h"

#include <algorithm>

#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"

namespace {

// Page 1: how many people play.
void pagePlayers(CScreenStage& s, const MenuInput& in) {
  DrawChangeCursor(s, 112 + 64 * s.newPlayerNum, 160);
  s.newPlayerNum = std::clamp(s.newPlayerNum + in.xPush, 1, ChangePlayerLimit(s));
  MenuFontText(s, FontWhite, "１Ｐ　　２Ｐ　　３Ｐ　　４Ｐ", 192, 160);
  if (in.confirm) {
    MenuSelectSound();
    s.wizardSteps[0] = 1;
    // Four fighters at most: four players skip the companions' page.
    s.newComNum = std::clamp(s.newComNum, 0, std::max(0, 4 - s.newPlayerNum));
    if (s.newPlayerNum == 4) s.wizardSteps[1] = 1;
  } else if (in.back) {
    MenuLeave(s);
  }
}

// Page 2: how many companions fight with them.
void pageComs(CScreenStage& s, const MenuInput& in) {
  DrawChangeCursor(s, 176 + 64 * s.newComNum, 224);
  s.newComNum = std::clamp(s.newComNum + in.xPush, 0, ChangeComLimit(s, s.newPlayerNum));
  if (in.confirm) {
    MenuSelectSound();
    s.wizardSteps[1] = 1;
    s.subCursor = 0;
  } else if (in.back) {
    s.wizardSteps[0] = 0;
  }
  static constexpr const char* kOptions[] = {"０Ｃ　　１Ｃ", "０Ｃ　　１Ｃ　　２Ｃ", "０Ｃ　　１Ｃ　　２Ｃ　　３Ｃ"};
  MenuFontText(s, FontWhite, kOptions[ChangeComOptions(s) - 2], 192, 224);
}

// Page 3: each chooser picks a column. A cancel in the frame whose pick ends the page is
// not taken, so page 4 always starts with every column picked.
void pagePicks(CScreenStage& s, const MenuInput& in) {
  const int columns = static_cast<int>(s.columnCharas.size());
  if (in.confirm) {
    MenuSelectSound();
    s.pickedColumns.push_back(s.subCursor);
    s.subCursor = 0;
  }
  if (static_cast<int>(s.pickedColumns.size()) >= columns) {
    s.wizardSteps[2] = 1;
  } else {
    DrawChangePickIcon(s);
    s.subCursor = SetupWalkCursor(s.subCursor, in.xPush, s.pickedColumns, columns);
    if (in.back) {
      if (!s.pickedColumns.empty()) {
        s.subCursor = s.pickedColumns.back();
        s.pickedColumns.pop_back();
      } else {
        s.wizardSteps[1] = 0;
        s.subCursor = 0;
        if (s.newPlayerNum == 4) s.wizardSteps[0] = 0;
      }
    }
  }
  DrawChangePicks(s);
}

// Page 4: co-operative or versus.
void pageMode(CScreenStage& s, const MenuInput& in) {
  DrawChangeCursor(s, 160 + 224 * s.newVersusMode, 336);
  if (in.xPush > 0) s.newVersusMode = 1;
  if (in.xPush < 0) s.newVersusMode = 0;
  if (in.confirm) {
    MenuSelectSound();
    s.wizardSteps[3] = 1;
    s.subCursor = 0;
  } else if (in.back) {
    s.wizardSteps[2] = 0;
    s.subCursor = 0;
    s.pickedColumns.clear();
  }
  DrawChangePicks(s);
}

// Page 5: "ＯＫ" rebuilds the game, "やりなおし" goes back to page 4.
void pageConfirm(CScreenStage& s, const MenuInput& in) {
  DrawChangeCursor(s, 240 + 64 * s.subCursor, 368);
  s.subCursor = std::clamp(s.subCursor + in.xPush, 0, 1);
  if (in.confirm && s.subCursor == 0)
    s.ApplyGameModeChange();
  else if (in.confirm || in.back)
    s.wizardSteps[3] = 0;
  DrawChangePicks(s);
  MenuFontText(s, FontWhite, "＞", s.newVersusMode ? 384 : 160, 336);
  MenuFontText(s, FontWhite, "ＯＫ　　やりなおし", 256, 368);
}

}  // namespace

void CScreenStage::RunGameModeChange() {
  // 1.-3. The press (the first pad with a sideways press or a button; Start only ends the
  // search), the blink and the cursor sound.
  const MenuInput in = MenuReadEveryPad(*this, MenuPadValues::SidewaysAndButtons);
  MenuBlinkAdvance(*this);
  if (in.xPush != 0) MenuSelectSound();
  // 4. A fresh opening starts from the running game's choices.
  if (firstFrame) {
    newPlayerNum = playerNum;
    newComNum = comNum;
    newVersusMode = g_versusMode;
    columnCharas.clear();
    pickedColumns.clear();
    firstFrame = 0;
  }
  // 5. The columns follow the chosen counts in every frame.
  BuildChangeColumns(*this);
  // 6. Select names the party and comes back to this page.
  if (in.select) {
    screenMode = ScreenModeNameEntry;
    MenuStartMusic(*this, "Bgms/Menu.wav", "Bgms/Menu.txt");
    justOpened = 1;
  }
  // 7. The picture: background, labels, the chosen rows and the current page.
  MenuOpenFrame(*this, 0xFFC80000u, false);
  MenuBackground(*this, 401);
  DrawChangeHeading(*this);
  if (wizardSteps[0]) DrawChangePlayers(*this);
  if (wizardSteps[1]) DrawChangeComs(*this);
  if (!wizardSteps[0])
    pagePlayers(*this, in);
  else if (!wizardSteps[1])
    pageComs(*this, in);
  else if (!wizardSteps[2])
    pagePicks(*this, in);
  else if (!wizardSteps[3])
    pageMode(*this, in);
  else
    pageConfirm(*this, in);
  DrawChangePortraits(*this);
  MenuCloseFrame(*this, false);
}
