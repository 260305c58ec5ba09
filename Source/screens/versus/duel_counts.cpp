// The numbers of fighters, players, teams and matches.
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/versus/duel_defaults.h"
#include "screens/versus/duel_setup.h"

namespace {

// Fewest fighters and teams: a battle needs two sides, a series one.
int duelLeast() { return g_duelKind == DuelKindContinuous ? 1 : 2; }

// Every team one fighter, then one more each from the first team on until all are placed.
void splitTeamsEvenly(std::vector<int>& sizes, int fighters) {
  if (sizes.empty()) return;
  int sum = 0;
  for (int& size : sizes) {
    size = 1;
    ++sum;
  }
  for (std::size_t i = 0; sum < fighters; i = (i + 1) % sizes.size(), ++sum) ++sizes[i];
}

}  // namespace

void CScreenStage::UpdateDuelFighterNum(const MenuInput& in) {
  const int least = duelLeast();
  duelFighterNum += in.yPush;
  MenuClampCursor(duelFighterNum, least, 8, 1, in.yPush);
  if (in.xPush != 0) {
    duelFighterNum = in.xPush > 0 ? 8 : least;
    MenuSelectSound();
  }
  if (in.back && g_duelKind != DuelKindContinuous) {
    // Back to the sources: "つぎへ" reads the saves again.
    step = DuelPageSource;
    cursor = 3;
    ClearDuelImports(*this);
    ClearMessageWindows();
  } else if (in.back) {
    // Back to the kind page: the series starts over.
    step = DuelPageKind;
    justOpened = 1;
    cursor = 1;
    ClearDuelSeries(*this, true);
    ClearMessageWindows();
  } else if (in.confirm || in.start) {
    ClearMessageWindows();
    step = DuelPagePlayerNum;
    ShowDuelHelp("ぷれいやーのにんずうを　えらんでください心", "");
    MenuSelectSound();
  }
}

void CScreenStage::UpdateDuelPlayerNum(const MenuInput& in) {
  // Checked every frame: a fighter count lowered on the page before takes the players along.
  playerNum += in.yPush;
  if (playerNum < 0)
    playerNum = 0;
  else if (playerNum > duelFighterNum)
    playerNum = duelFighterNum;
  else if (in.yPush != 0)
    MenuSelectSound();
  if (in.xPush != 0) {
    playerNum = in.xPush > 0 ? duelFighterNum : 0;
    MenuSelectSound();
  }
  if (in.back) {
    step = DuelPageFighterNum;
    ClearMessageWindows();
  } else if (in.confirm || in.start) {
    // One fighter per team to begin with; the players take the first slots.
    step = DuelPageTeamNum;
    const std::size_t slots = duelFighterNum > 0 ? static_cast<std::size_t>(duelFighterNum) : 0;
    duelTeamSizes.assign(slots, 1);
    duelFighterPlayers.assign(slots, 0);
    for (int i = 0; i < playerNum && static_cast<std::size_t>(i) < slots; ++i)
      duelFighterPlayers[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i + 1);
    ShowDuelHelp("ちーむすうを　えらんでください心", "");
    MenuSelectSound();
  }
}

void CScreenStage::UpdateDuelTeamNum(const MenuInput& in) {
  const int teams = static_cast<int>(duelTeamSizes.size());
  if (in.yPush > 0 && teams < duelFighterNum)
    duelTeamSizes.push_back(1);
  else if (in.yPush < 0 && teams > duelLeast())
    duelTeamSizes.pop_back();
  if (in.yPush != 0) MenuSelectSound();
  splitTeamsEvenly(duelTeamSizes, duelFighterNum);
  if (in.back) {
    step = DuelPagePlayerNum;
    duelTeamSizes.clear();
    duelFighterPlayers.clear();
    ClearMessageWindows();
  } else if (in.confirm || in.start) {
    step = DuelPageTeamAssign;
    subCursor = 0;
    ShowDuelHelp("ちーむのわりふりを　きめてください心", "");
    MenuSelectSound();
  }
}

void CScreenStage::UpdateDuelMatchNum(const MenuInput& in) {
  int matches = duelMatchNum + StepWithRepeat(repeatY, in.yPush, in.yHold);
  MenuClampCursor(matches, 1, 9, 1, in.yPush);
  if (in.xPush != 0) {
    matches = in.xPush > 0 ? 9 : 1;
    MenuSelectSound();
  }
  duelMatchNum = static_cast<std::int16_t>(matches);
  if (in.back) {
    step = DuelPagePlayerAssign;
    ClearMessageWindows();
  } else if (in.confirm || in.start) {
    // The hub opens on its first entry and the series on its first match.
    step = DuelPageHub;
    subCursor = 0;
    cursor = 0;
    duelRoundNo = 1;
    ShowDuelHelp("そのほかの　せっていを　おこないますか？", "");
    MenuSelectSound();
  }
}
