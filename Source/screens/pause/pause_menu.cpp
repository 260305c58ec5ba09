// The pause menu: the cursor over the ten entries of the sliding panel, opening the menu
// screens and the map; an arena match has its own branch (pause_arena.cpp).
#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/inputconvert.h"
#include "engine/sound.h"
#include "platform/random.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/pause/pause_entries.h"
#include "story/special_effects.h"
#include "text/speak_chara.h"

namespace {

constexpr int kPanelInputX = -320;  // the panel is more than half in
constexpr int kPanelInX = -640;

// The highest player whose own pad shows a Confirm press this frame, or -1.
int lastConfirmPlayer(const CScreenStage& s) {
  int found = -1;
  for (int p = 0; p < MenuPlayerPads(s); ++p) {
    const Inputconvert* pad = s.inputs[static_cast<std::size_t>(p)];
    if (pad && pad->punchPush > 0) found = p;
  }
  return found;
}

void clearSpeechSlots(CScreenStage& s) {
  for (SpeakChara*& slot : s.speechSlots) {
    delete slot;
    slot = nullptr;
  }
}

// What an entry needs set before its screen runs.
void setUpEntry(CScreenStage& s, int mode, int confirmer) {
  const int page = confirmer < 0 ? 0 : confirmer;
  switch (mode) {
    case ScreenModeItems:
      s.justOpened = 1;
      clearSpeechSlots(s);
      s.pageNo = page;
      break;
    case ScreenModeStatus:
      s.statusDownPoints.resize(static_cast<std::size_t>(std::max(s.playerNum + s.comNum, 0)));
      for (std::vector<int>& amounts : s.statusDownPoints) amounts.insert(amounts.end(), 10, 0);
      s.pageNo = page;
      break;
    case ScreenModeAllot:
    case ScreenModeTechniques: s.pageNo = page; break;
    case ScreenModeSave:
      s.step = 0;
      s.cursor = 1;
      s.justOpened = 1;
      s.randomIndex = plat::Rand() * 8 / 32768;
      break;
    case ScreenModeTactics:
      s.cursor = 0;
      s.justOpened = 1;
      s.pageNo = page;
      break;
    case ScreenModeGameModeChange:
    case ScreenModeRevive: s.firstFrame = 1; break;
    default: break;
  }
}

void confirmEntry(CScreenStage& s, int confirmer) {
  PauseStopBattleMusic(s);
  s.blinkCount = 0;
  if (s.messageWindows.empty()) clearSpeechSlots(s);
  const int mode = PauseEntryMode(s.pauseColumn, s.pauseLine);
  if (mode == ScreenModeRevive && !PauseReviveOffered(s)) return;
  s.screenMode = mode;
  setUpEntry(s, mode, confirmer);
  MenuStartMusic(s, "Bgms/Menu.wav", "Bgms/Menu.txt");
}

void openMap(CScreenStage& s) {
  PauseStopBattleMusic(s);
  s.animCount = 0;
  s.familyMapX.clear();
  s.familyMapY.clear();
  s.familyMapX2.clear();
  s.familyMapY2.clear();
  s.familyMapMove.clear();
  s.screenMode = ScreenModeMap;
  s.justOpened = 1;
  MenuStartMusic(s, "Bgms/Map.wav", "Bgms/Map.txt");
}

}  // namespace

void CScreenStage::RunPause() {
  // 1. A fresh pause (or a changed question) starts without the windows of before.
  if (justOpened) {
    MenuDeleteWindows(messageWindows);
    MenuDeleteWindows(talkLines);
    if (g_arenaMatch && step == 1) PauseArenaQuestion(*this);
    if (countdowns.empty()) countdowns.resize(1, 0);
    countdowns[0] = MessageFrames(messageSpeed);
    justOpened = 0;
  }
  // 2. Presses count only once the panel is more than half in; held keys never.
  const MenuInput in = panelX < kPanelInputX ? MenuReadInput(*this, false) : MenuInput();
  // 3. The blink waits for the panel to come fully in.
  if (blinkCount >= 32)
    blinkCount = 0;
  else if (panelX == kPanelInX)
    ++blinkCount;
  const int confirmer = lastConfirmPlayer(*this);
  if (g_arenaMatch) {
    PauseArena(*this, in, confirmer);
    return;
  }
  // 5. A sideways press beats up and down; the cursor sound plays even at an end.
  if (in.xPush != 0) {
    pauseColumn = std::clamp(pauseColumn + in.xPush, 0, PauseColumns - 1);
  } else if (in.yPush > 0) {
    pauseLine = 1;
  } else if (in.yPush < 0) {
    pauseLine = 0;
  }
  if (in.xPush != 0 || in.yPush != 0) MenuSelectSound();
  // 6. and 7. Confirm beats Back.
  if (in.confirm)
    confirmEntry(*this, confirmer);
  else if (in.back)
    openMap(*this);
  // 8. The release stays set once the effect has been on here.
  if (PauseEffectOn(*this, EffectLimitRelease)) g_limitRelease = 1;
}
