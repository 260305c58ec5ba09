// The arena's match card: the entrants drawn from the listed families and the underlings,
// the stage, each entrant's weapon and strength, and the win and quinella odds.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

#include "platform/random.h"
#include "play/story_human.h"
#include "screen/screen_stage.h"
#include "screen/tables_codes.h"
#include "screens/betting/betting_steps.h"
#include "screens/betting/match_card.h"
#include "screens/facility/facility_pad.h"
#include "screens/versus/duel_profile.h"
#include "stage/stage.h"
#include "story/calculate_status.h"
#include "story/saturate.h"

namespace {

// Leading FAMILYDATA rows whole enough to field underlings.
int fieldableFamilies(const CScreenStage& s) {
  int n = 0;
  while (static_cast<std::size_t>(n) < s.familyBytes.size() &&
         s.familyBytes[static_cast<std::size_t>(n)].size() >= ArenaFamilyBytes)
    ++n;
  return n;
}

// The candidates' count and the underling families U of the listed family types; a type
// the tables lack counts for nothing.
void countCandidates(CScreenStage& s, int& families) {
  families = 0;
  for (int f : s.listedFamilyTypes) {
    if (f < 0 || static_cast<std::size_t>(f) >= s.familyTypeColumn0.size()) continue;
    s.betCandidateNum += static_cast<int>(s.familyTypeColumn0[static_cast<std::size_t>(f)].size());
    const auto& numbers = s.familyTypeNumbers;
    if (static_cast<std::size_t>(f) < numbers.size() && !numbers[static_cast<std::size_t>(f)].empty() &&
        numbers[static_cast<std::size_t>(f)][0] >= 0)
      ++families;
  }
  families = std::min(families, fieldableFamilies(s));
}

// The story character of candidate `v`: the member lists of the listed types one after
// the other.
int candidateChara(const CScreenStage& s, int v) {
  for (int f : s.listedFamilyTypes) {
    if (f < 0 || static_cast<std::size_t>(f) >= s.familyTypeColumn0.size()) continue;
    const std::vector<std::int16_t>& members = s.familyTypeColumn0[static_cast<std::size_t>(f)];
    if (v < static_cast<int>(members.size())) return members[static_cast<std::size_t>(v)];
    v -= static_cast<int>(members.size());
  }
  return 0;
}

// The card's entrants: each slot a story character (2 per candidate) or an underling (3
// per family), no more story slots than candidates, no code twice.
void drawEntrants(CScreenStage& s, int C, int U) {
  const int n = std::min(ArenaEntrantMax, C + UnderlingCodesPerFamily * U);
  std::size_t story = 0;
  do {
    s.betEntrantIsStoryChara.clear();
    for (int i = 0; i < n; ++i) {
      const auto k = static_cast<short>(plat::RandBelow(2 * C + 3 * U));
      s.betEntrantIsStoryChara.push_back(k < 2 * C);
    }
    story =
        static_cast<std::size_t>(std::count(s.betEntrantIsStoryChara.begin(), s.betEntrantIsStoryChara.end(), true));
  } while (story > static_cast<std::size_t>(C));
  std::vector<short> codes;
  for (int i = 0; i < n; ++i) {
    const bool isStory = s.betEntrantIsStoryChara[static_cast<std::size_t>(i)];
    short v = 0;
    do {
      v = static_cast<short>(isStory ? plat::RandBelow(C) : C + plat::RandBelow(UnderlingCodesPerFamily * U));
    } while (std::find(codes.begin(), codes.end(), v) != codes.end());
    codes.push_back(v);
  }
  for (int i = 0; i < n; ++i) {
    const short v = codes[static_cast<std::size_t>(i)];
    s.betEntrants.push_back(
        static_cast<std::int16_t>(s.betEntrantIsStoryChara[static_cast<std::size_t>(i)] ? candidateChara(s, v) : v));
  }
}

// The card's stage at random among every story area and duel stage, loaded to see
// whether it has holes.
void drawStage(CScreenStage& s) {
  s.betStageIndex = plat::RandBelow(static_cast<int>(s.countryNames.size()));
  const int areas = std::accumulate(s.areaCounts.begin(), s.areaCounts.end(), 0);
  s.duelStageIsDuel = s.betStageIndex >= areas ? 1 : 0;
  int stageNo = s.betStageIndex - areas, areaNo = 0;
  if (!s.duelStageIsDuel) ArenaStoryArea(s.areaCounts, s.betStageIndex, stageNo, areaNo);
  if (s.stage != s.savedStage) delete s.stage;
  s.stage = new Stage(stageNo, areaNo, s.duelStageIsDuel != 0, false);
  s.betStageHasHoles = s.stage->deleteAreaCol1.empty() ? 0 : 1;
}

}  // namespace

void CScreenStage::MakeMatchCard() {
  // 1. The last card and every ticket on it go.
  betEntrants.clear();
  betEntrantIsStoryChara.clear();
  winOdds.clear();
  betCandidateNum = 0;
  betStageIndex = 0;
  betStageHasHoles = 0;
  pairOdds.clear();
  betTicketWins.clear();
  duelWeaponChoice.clear();
  for (auto& codes : betTicketCodes) codes.clear();
  for (auto& amounts : betTicketAmounts) amounts.clear();
  for (auto& picks : tipsterPicks) picks.clear();

  // 2-6. The entrants, 7. the stage.
  int families = 0;
  countCandidates(*this, families);
  drawEntrants(*this, betCandidateNum, families);
  drawStage(*this);

  // 8. Each entrant's weapon and weight.
  const auto n = betEntrants.size();
  std::vector<double> weights;
  double total = 0;
  for (std::size_t e = 0; e < n; ++e) {
    ArenaEntrant a;
    duelWeaponChoice.push_back(DuelDrawnWeapon(*this, ArenaEntrantAt(*this, static_cast<int>(e), a) ? a.styleRow : -1));
    weights.push_back(ArenaWeight(EntrantStatSum(static_cast<int>(e)), betStageHasHoles != 0));
    total += weights.back();
  }

  // 9. Win odds: ten times the reciprocal of the entrant's share.
  for (std::size_t e = 0; e < n; ++e) winOdds.push_back(ArenaDrawnOdds(ArenaWinBase(weights[e], total)));
  // 10. Quinella odds: the reciprocal of the chance that the two take places 1 and 2.
  for (std::size_t i = 0; i + 1 < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j)
      pairOdds.push_back(ArenaDrawnOdds(ArenaPairBase(weights[i], weights[j], total)));
  }

  // 11-12. The tipsters' forecasts and the hostess's greeting.
  MakeTipsterPredictions(weights, total);
  SetUpBettingTalk();
  animStep = 0;
  animTimer = 0;
}
