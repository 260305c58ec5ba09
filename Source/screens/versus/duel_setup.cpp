// The versus set-up screen: one frame, the help bubble and the held-key repeat.
#include "screens/versus/duel_setup.h"

#include <cstddef>
#include <numeric>

#include "play/stage_start_shared.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/title.h"

// Until its pages are built the screen starts a duel of player 1 against player 2: the
// first and third versus characters on the first duel stage.
void CScreenStage::RunDuelSetup() {
  DropStageCharacters(*this);
  duelMainCharas.clear();
  for (std::size_t r = 0; r < duelCharaData.size(); ++r) duelMainCharas.push_back(static_cast<int>(r));
  for (std::size_t r = 0; r < duelCharaData2.size(); ++r) duelMainCharas.push_back(static_cast<int>(r));
  duelMainCharaOn.assign(duelMainCharas.size(), true);
  duelFamilies.clear();
  duelFamilyOn.clear();
  importCharaNumbers.assign(8, {});
  duelCharaChoice = {0, 2};
  duelTeamSizes = {1, 1};
  duelFighterPlayers = {1, 2};
  duelWeaponChoice = {0, 0};
  duelFighterNum = playerNum = 2;
  g_duelActive = 1;
  g_duelKind = DuelKindBattle;
  g_arenaMatch = 0;
  duelStageCursor = std::accumulate(areaCounts.begin(), areaCounts.end(), 0) + 1;
  if (!BuildDuelMatch()) {
    DrawBlankFrame();
    LeaveForTitle(*this, 2);
    justOpened = 0;
    return;
  }
  DrawBlankFrame();
}

void CScreenStage::ShowDuelHelp(const char*, const char*) {}
void CScreenStage::ClearMessageWindows() { MenuDeleteWindows(messageWindows); }
void CScreenStage::ClearTalkLines() { MenuDeleteWindows(talkLines); }
