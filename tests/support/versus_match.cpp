// The set-up's choices for a versus battle, then the match build.
#include "support/versus_match.h"

#include <cstddef>
#include <numeric>

#include "screen/game_state.h"
#include "screen/screen_stage.h"

namespace harness {

bool StartVersusBattle(CScreenStage& s, int duelStage, const std::vector<int>& entrants, int players,
                       const std::vector<int>& teamSizes) {
  const std::size_t n = entrants.size();
  OfferEveryVersusCharacter(s);
  s.duelCharaChoice = entrants;
  s.duelTeamSizes = teamSizes.empty() ? std::vector<int>(n, 1) : teamSizes;
  s.duelFighterPlayers.clear();
  for (std::size_t k = 0; k < n; ++k)
    s.duelFighterPlayers.push_back(static_cast<short>(static_cast<int>(k) < players ? k + 1 : 0));
  s.duelWeaponChoice.assign(n, 0);
  s.handicapSkills.assign(64, false);
  s.duelFighterNum = static_cast<int>(n);
  s.playerNum = players;
  g_duelActive = 1;
  g_duelKind = DuelKindBattle;
  g_arenaMatch = 0;
  g_duelDifficulty = 3;
  s.duelStageCursor = std::accumulate(s.areaCounts.begin(), s.areaCounts.end(), 0) + duelStage + 1;
  return s.BuildDuelMatch();
}

}  // namespace harness
