// How many fighters each team has, and which player steers which fighter slot.
#include <numeric>

#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/versus/duel_setup.h"

// Divides the fighters among the teams, then gives each fighter slot a player or the computer.
// Both pages move subCursor sideways and change the value under it with up and down, working on
// the lists the count pages built: duelTeamSizes and duelFighterPlayers. The team page lets nobody
// leave while fighters are unplaced. From the player page a series goes on to the match count,
// other kinds straight to the hub.
void CScreenStage::UpdateDuelTeamAssign(const MenuInput& in) {
  const int teams = static_cast<int>(duelTeamSizes.size());
  // A slot number brought back from the player page lands on the last team, silently.
  subCursor += in.xPush;
  if (subCursor < 0)
    subCursor = 0;
  else if (subCursor >= teams)
    subCursor = teams > 0 ? teams - 1 : 0;
  else if (in.xPush != 0)
    MenuSelectSound();
  // With 4 fighters split 2 and 2, raising a team gives 3, the sum 5 exceeds 4 and the step is
  // undone. A fighter therefore changes teams by lowering one team first, then raising the other.
  if (teams > 0) {
    int& size = duelTeamSizes[static_cast<std::size_t>(subCursor)];
    size += in.yPush;
    if (size < 1)
      size += 1;
    else if (in.yPush != 0)
      MenuSelectSound();
    // No team grows past the fighters there are.
    if (std::accumulate(duelTeamSizes.begin(), duelTeamSizes.end(), 0) > duelFighterNum) size -= 1;
  }
  const int placed = std::accumulate(duelTeamSizes.begin(), duelTeamSizes.end(), 0);
  if (placed < duelFighterNum) {
    if (in.confirm || in.start || in.back) {
      ShowDuelHelp("わりふりにんずうが　あまっています心", "");
      MenuSelectSound();
    }
  } else if (in.back) {
    // The team count page splits the teams evenly every frame, so a division made here by hand is
    // lost on going back.
    step = DuelPageTeamNum;
    ClearMessageWindows();
  } else if (in.confirm || in.start) {
    step = DuelPagePlayerAssign;
    subCursor = 0;
    ShowDuelHelp("ぷれいやーを　わりふってください心", "");
    MenuSelectSound();
  }
}

void CScreenStage::UpdateDuelPlayerAssign(const MenuInput& in) {
  const int slots = static_cast<int>(duelFighterPlayers.size());
  subCursor += in.xPush;
  if (slots > 0)
    MenuClampCursor(subCursor, 0, slots - 1, 1, in.xPush);
  else
    subCursor = 0;
  if (subCursor >= 0 && subCursor < slots) {
    // 0 (computer), then players 1 .. playerNum, no wrap.
    int player = duelFighterPlayers[static_cast<std::size_t>(subCursor)] + in.yPush;
    MenuClampCursor(player, 0, playerNum, 1, in.yPush);
    duelFighterPlayers[static_cast<std::size_t>(subCursor)] = static_cast<std::int16_t>(player);
  }
  if (in.back) {
    // subCursor keeps its slot number here; the team page clamps it.
    step = DuelPageTeamAssign;
    ClearMessageWindows();
  } else if ((in.confirm || in.start) && g_duelKind == DuelKindContinuous) {
    step = DuelPageMatchNum;
    subCursor = 0;
    ShowDuelHelp("たいせんかいすうを　えらんでください心", "");
    MenuSelectSound();
  } else if (in.confirm || in.start) {
    step = DuelPageHub;
    subCursor = 0;
    ShowDuelHelp("そのほかの　せっていを　おこないますか？", "");
    MenuSelectSound();
  }
}
