// The set-up's choices for a versus battle, then the match build.
#include "support/versus_match.h"

#include <cstddef>
#include <numeric>

#include "engine/inputconvert.h"
#include "screen/game_state.h"
#include "screen/screen_stage.h"
#include "screens/menu_frame.h"
#include "screens/versus/duel_setup.h"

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

bool StartDrawnVersusMatch(CScreenStage& s, int stageEntry, const VersusSetup& setup) {
  // 1. The entrants on offer and taking part; nothing imported.
  OfferEveryVersusCharacter(s);
  for (std::size_t f = 0; f < s.familyNames.size(); ++f) {
    s.duelFamilies.push_back(static_cast<int>(f));
    s.duelFamilyOn.push_back(f < setup.familiesOn.size() && setup.familiesOn[f]);
  }
  // 2. The kind, the slots and their teams, all computer fighters; a series from its first match.
  const int n = std::accumulate(setup.teamSizes.begin(), setup.teamSizes.end(), 0);
  g_duelActive = 1;
  g_duelKind = setup.kind;
  g_arenaMatch = 0;
  s.duelFighterNum = n;
  s.playerNum = 0;
  s.duelTeamSizes = setup.teamSizes;
  s.duelFighterPlayers.assign(static_cast<std::size_t>(n), 0);
  s.duelMatchNum = setup.kind == DuelKindContinuous ? setup.matches : 0;
  s.duelRoundNo = 1;
  s.duelScores.clear();
  // 3. The settings and the handicaps.
  for (int row = 0; row < DuelSettingRows; ++row) DuelSettingFieldOf(s, row).Set(setup.settings[row]);
  s.handicapSkills.assign(HandicapFlagCount, false);
  for (std::size_t k = 0; k < setup.skills.size() && k < HandicapSkillCount; ++k) s.handicapSkills[k] = setup.skills[k];
  // 4. The hub's first entry, then Start on the character select.
  s.step = DuelPageHub;
  s.cursor = 0;
  MenuInput confirm;
  confirm.confirm = 1;
  s.UpdateDuelHub(confirm);
  if (s.step != DuelPageCharaSelect) return false;
  MenuInput start;
  start.start = 1;
  s.UpdateDuelCharaSelect(start);
  if (s.step != DuelPageStageSelect) return false;
  // 5. The stage page's confirm on the stage.
  s.duelStageCursor = stageEntry + 1;
  return s.BuildDuelMatch();
}

bool NextSeriesMatch(CScreenStage& s, int stageEntry) {
  if (g_duelKind != DuelKindContinuous || s.duelRoundNo >= s.duelMatchNum || s.inputs.empty()) return false;
  Inputconvert& pad = *s.inputs[0];
  pad.punchPush = 1;
  s.RunDuelResult();
  pad.punchPush = 0;
  if (s.step != DuelPageStageSelect) return false;
  s.duelStageCursor = stageEntry + 1;
  return s.BuildDuelMatch();
}

}  // namespace harness
